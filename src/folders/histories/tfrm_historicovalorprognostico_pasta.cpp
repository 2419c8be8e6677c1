/*
 * Edits the prognosis entries of one folder on top of the base form's record set qryPadrao. The
 * constructor opens three read-only lists, gives qryPadrao its query, lookup columns and handlers,
 * and builds the edit panel bound to it. Inicia then supplies the folder code and opens the
 * entries; the same code is kept in m_idPasta for entries inserted later. Inserting fills in the
 * owner columns, posting validates and then audits, and a ui::Abort thrown from a handler is how
 * an operation is refused.
 */
#include "folders/histories/tfrm_historicovalorprognostico_pasta.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"
#include "ui_common/listarestrita.h"
#include "ui_common/telas.h"
#include "platform/text/texthelpers.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// The name under which audita records the operations on these entries.
const char* const kArquivo = "Hist_ValorPrognostico";

// A lookup column of the entries: a column of the list whose key matches.
db::LookupFunction descricao(db::RecordSet* lista, const char* chave, const char* campo)
{
    // The closure keeps the three raw pointers, so the list and both strings must outlive it; the
    // constructor passes member record sets and string literals. A null key or a closed list gives
    // an empty value instead of a search.
    return [lista, chave, campo](const QVariant& v) -> QVariant {
        if (v.isNull() || !lista->isActive()) return {};
        return lista->lookup(s(chave), {v}, s(campo));
    };
}

} // namespace

TFrm_HistoricoValorPrognostico_Pasta::TFrm_HistoricoValorPrognostico_Pasta(QWidget* parent)
    : TfrmCadastroPadraoCx(parent)
{
    setObjectName(s("Frm_HistoricoValorPrognostico_Pasta"));
    setWindowFlag(Qt::Window);
    Titulo = s("Histórico de Valor Prognóstico");
    Tabela = s("Rirod_Hist_ValorPrognostico");
    Chave = {s("HVP_ID")};
    const QString acesso = QString::fromLatin1(core::access::HistoricoValorPrognostico);
    AcessoGravar = AcessoInserir = AcessoApagar = AcessoEditar = AcessoOk = acesso;

    // Prepares and opens one of the lists on the connection of qryPadrao. All three are opened
    // before the lookup columns and pickers that read them are set up.
    const auto lista = [this](db::RecordSet& rs, const char* sql) {
        rs.setParent(this);
        rs.setDatabase(qryPadrao->database());
        rs.setSql(s(sql));
        rs.setReadOnly(true);
        rs.open();
    };
    lista(m_possibilidades, "SELECT PS_Id, Codigo FROM Rirod_P_Sucesso ORDER BY Codigo");
    lista(m_usuarios, "SELECT Codigo, Nome, id_usuario FROM Rirod_Sistema ORDER BY Nome");
    lista(m_moedas, "SELECT Codigo, Simbolo, Descricao FROM Rirod_Moeda ORDER BY Simbolo");

    qryPadrao->setSql(s("SELECT HVP_ID, HVP_ID_P_ID, HVP_ID_PS_ID, HVP_ID_S_ID, DataHistorico, VlPrognostico, "
                        "HVP_ID_M_ID, Observacao, Inativo, DataCadastro FROM Rirod_Hist_ValorPrognostico "
                        "WHERE HVP_ID_P_ID = :pasta ORDER BY DataHistorico DESC, HVP_ID DESC"));
    // The folder starts at 0, like m_idPasta, until Inicia sets the real one.
    qryPadrao->setParam(s("pasta"), 0);
    // The three _Ext columns are not in the SELECT; each is worked out from a key column and one
    // of the lists. An entry with HVP_ID_S_ID 7, for instance, shows the Nome of the m_usuarios
    // row whose id_usuario is 7.
    qryPadrao->addLookupField(s("Usuario_Ext"), db::ColumnType::Text, s("HVP_ID_S_ID"),
                              descricao(&m_usuarios, "id_usuario", "Nome"));
    qryPadrao->addLookupField(s("Moeda_Ext"), db::ColumnType::Text, s("HVP_ID_M_ID"),
                              descricao(&m_moedas, "Codigo", "Descricao"));
    qryPadrao->addLookupField(s("PossibilidadePerda_Ext"), db::ColumnType::Text, s("HVP_ID_PS_ID"),
                              descricao(&m_possibilidades, "PS_Id", "Codigo"));
    qryPadrao->afterInsert = [this](db::RecordSet& ds) { qryPadraoAfterInsert(ds); };
    qryPadrao->beforeDelete = [this](db::RecordSet& ds) { qryPadraoBeforeDelete(ds); };
    qryPadrao->afterOpen = [this](db::RecordSet&) { rotulaColunas(); };
    // After the grid's model has taken the fields (it connected first).
    connect(qryPadrao, &db::RecordSet::rowsReset, this, [this] { ordenaColunas(); });

    // The edit panel.
    auto* grade = new QGridLayout(tbsDados);
    int linha = 0;
    // Adds one row to the panel: the caption in column 0, the field in column 1 and an optional
    // extra widget in column 2. It advances linha, so the order of the calls is the order on
    // screen.
    const auto rotulo = [&](const char* texto, QWidget* campo, QWidget* extra = nullptr) {
        grade->addWidget(new QLabel(s(texto), tbsDados), linha, 0);
        grade->addWidget(campo, linha, 1);
        if (extra) grade->addWidget(extra, linha, 2);
        ++linha;
    };
    edtDataHistorico = new QDateEdit(tbsDados);
    edtDataHistorico->setObjectName(s("edtDataHistorico"));
    edtDataHistorico->setDisplayFormat(s("dd/MM/yyyy"));
    edtDataHistorico->setCalendarPopup(true);
    rotulo("Data histórico", edtDataHistorico);
    DBLCMoeda = new ui_common::ListaRestrita(tbsDados);
    DBLCMoeda->setObjectName(s("DBLCMoeda"));
    rotulo("Moeda ", DBLCMoeda);
    edtValorPrognostico = new QLineEdit(tbsDados);
    edtValorPrognostico->setObjectName(s("edtValorPrognostico"));
    rotulo("Valor prognóstico", edtValorPrognostico);
    DBLCPossibilidadePerda_HVP_ID_PS_ID = new ui_common::ListaRestrita(tbsDados);
    DBLCPossibilidadePerda_HVP_ID_PS_ID->setObjectName(s("DBLCPossibilidadePerda_HVP_ID_PS_ID"));
    auto* limpa = new QPushButton(s("X"), tbsDados);
    limpa->setObjectName(s("SpeedButton7"));
    limpa->setToolTip(s("Limpar"));
    limpa->setFixedWidth(24);
    rotulo("Possibilidade de Perda", DBLCPossibilidadePerda_HVP_ID_PS_ID, limpa);
    memObservacao = new QPlainTextEdit(tbsDados);
    memObservacao->setObjectName(s("memObservacao"));
    rotulo("Observações :", memObservacao);
    grade->setColumnStretch(1, 1);
    // Five fields leave linha at 5, so row 4, the notes, takes the spare height. A field added
    // after the notes would take that stretch instead.
    grade->setRowStretch(linha - 1, 1);

    db::bindDateEdit(edtDataHistorico, qryPadrao, s("DataHistorico"));
    db::bindLookupCombo(DBLCMoeda, qryPadrao, s("HVP_ID_M_ID"), &m_moedas, s("Codigo"), s("Simbolo"));
    db::bindEdit(edtValorPrognostico, qryPadrao, s("VlPrognostico"));
    db::bindLookupCombo(DBLCPossibilidadePerda_HVP_ID_PS_ID, qryPadrao, s("HVP_ID_PS_ID"), &m_possibilidades,
                        s("PS_Id"), s("Codigo"));
    db::bindMemo(memObservacao, qryPadrao, s("Observacao"));
    // Shared by the two closures below: the preparation replaces its contents and the filter looks
    // each item up in it. The profile rule is thus evaluated once for each preparation and not for
    // each item. While the set is empty the filter rejects every item.
    auto permitidas = std::make_shared<QSet<QString>>();
    DBLCPossibilidadePerda_HVP_ID_PS_ID->setPreparo([this, permitidas] {
        ui_common::AjustaLarguraLookup(DBLCPossibilidadePerda_HVP_ID_PS_ID);
        const QStringList l = possibilidadesOferecidas();
        *permitidas = QSet<QString>(l.begin(), l.end());
    });
    DBLCPossibilidadePerda_HVP_ID_PS_ID->setFiltro([this, permitidas](int i) {
        return permitidas->contains(DBLCPossibilidadePerda_HVP_ID_PS_ID->itemData(i).toString());
    });
    ui::conecta(limpa, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });

    ui_common::ConfiguraComponentes(this);
    FormCreate();
}

void TFrm_HistoricoValorPrognostico_Pasta::Inicia(int idPasta)
{
    // Kept because qryPadraoAfterInsert copies it into new entries; the query parameter alone
    // would only select the existing ones.
    m_idPasta = idPasta;
    qryPadrao->close();
    qryPadrao->setParam(s("pasta"), idPasta);
    qryPadrao->open();
    HabilitaCamposPadrao();
}

void TFrm_HistoricoValorPrognostico_Pasta::showEvent(QShowEvent* e)
{
    TfrmCadastroPadraoCx::showEvent(e);
    // Qt sends a show event each time the window is shown again, so the flag limits FormShow to
    // the first one.
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

void TFrm_HistoricoValorPrognostico_Pasta::FormShow()
{
    // Only the data tab: the entries are always those of the folder.
    const int pesquisa = pgcPadrao->indexOf(tbsPesquisa);
    // indexOf gives -1 when the page is not in the tab widget. removeTab takes the page out
    // without deleting it, so tbsPesquisa remains a valid pointer.
    if (pesquisa >= 0) pgcPadrao->removeTab(pesquisa);
    pgcPadrao->setCurrentWidget(tbsDados);
}

void TFrm_HistoricoValorPrognostico_Pasta::rotulaColunas()
{
    // The order of the visible rows here is the column order on screen, because their titles go
    // into m_ordemColunas in this sequence. Hidden fields stay in the record set, where the code
    // still needs them as keys.
    struct Coluna {
        const char* campo;
        const char* titulo;
        bool visivel;
    } colunas[] = {
        {"DataCadastro", "Data de Cadastro", true},
        {"Usuario_Ext", "Usuário", true},
        {"DataHistorico", "Data Histórico", true},
        {"Moeda_Ext", "Moeda", true},
        {"VlPrognostico", "Valor", true},
        {"PossibilidadePerda_Ext", "Possibilidade de Perda", true},
        {"Observacao", "Observação", true},
        {"HVP_ID_S_ID", "Código Usuário", false},
        {"HVP_ID_M_ID", "Código Moeda", false},
        {"HVP_ID_PS_ID", "Código Personalidade Perda", false},
        {"HVP_ID", "Código", false},
        {"HVP_ID_P_ID", "Código Pasta", false},
        {"Inativo", "Inativo", false},
    };
    QStringList visiveis;
    for (const Coluna& c : colunas) {
        db::Field* f = qryPadrao->findField(s(c.campo));
        if (!f) continue;
        f->setDisplayLabel(s(c.titulo));
        f->setVisible(c.visivel);
        if (c.visivel) visiveis << s(c.titulo);
    }
    qryPadrao->fieldByName(s("VlPrognostico")).setDisplayFormat(s("#,##0.00"));
    // Titles are stored, not field names, since ordenaColunas recognises a column by its header
    // text. The visible titles must therefore stay distinct.
    m_ordemColunas = visiveis;
}

void TFrm_HistoricoValorPrognostico_Pasta::ordenaColunas()
{
    QHeaderView* cabecalho = grid->horizontalHeader();
    QAbstractItemModel* modelo = grid->model();
    if (!modelo) return;
    // Places the columns from left to right. A later move takes a column from further right, so
    // the positions already filled do not shift. With A, B, C on screen and C, A wanted, C goes
    // from 2 to 0, giving C, A, B, and A is then already at 1.
    for (int posicao = 0; posicao < m_ordemColunas.size(); ++posicao)
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->headerData(c, Qt::Horizontal).toString() == m_ordemColunas.at(posicao))
                cabecalho->moveSection(cabecalho->visualIndex(c), posicao);
    // Each column gets the same width, but the last one on screen then stretches over the
    // remaining space.
    for (int c = 0; c < modelo->columnCount(); ++c) cabecalho->resizeSection(c, 150);
    cabecalho->setStretchLastSection(true);
}

void TFrm_HistoricoValorPrognostico_Pasta::btnInserirClick()
{
    // The base insert needs an open record set; it is opened here with the folder parameter last
    // set.
    if (!qryPadrao->isActive()) qryPadrao->open();
    TfrmCadastroPadraoCx::btnInserirClick();
}

void TFrm_HistoricoValorPrognostico_Pasta::qryPadraoAfterInsert(db::RecordSet& ds)
{
    const int usuario = core::session().userId;
    // The owner columns are filled first and the missing ones reported afterwards. An id of 0 or
    // less counts as not identified for both the user and the folder.
    if (m_idPasta > 0) ds.setValue(s("HVP_ID_P_ID"), m_idPasta);
    if (usuario > 0) ds.setValue(s("HVP_ID_S_ID"), usuario);
    if (usuario <= 0) {
        ui::information(s("Atenção, não foi identificado o código interno do usuário logado, verifique se o cadastro de "
                          "usuário está atualizado no Lavrix."));
        // The new row is cancelled before the exception leaves the handler, so that the record set
        // is not left in the middle of an insert.
        ds.cancel();
        throw ui::Abort();
    }
    if (m_idPasta <= 0) {
        ui::information(s("Atenção, não foi identificado o código interno da Pasta vínculada, informe o suporte do "
                          "Lavrix."));
        ds.cancel();
        throw ui::Abort();
    }
}

void TFrm_HistoricoValorPrognostico_Pasta::qryPadraoBeforePost(db::RecordSet& ds)
{
    TfrmCadastroPadraoCx::qryPadraoBeforePost(ds);
    // The message is followed by an exception, so the first failed check ends the method: later
    // checks do not run and the audit call at the end is not reached.
    const auto recusa = [](const QString& texto) {
        ui::information(texto);
        throw ui::Abort();
    };
    // Both the stored key and the text shown are tested, so a key for which the picker shows no
    // text is refused as well.
    if (ds.value(s("HVP_ID_M_ID")).isNull() || DBLCMoeda->currentText().trimmed().isEmpty())
        recusa(s("Atenção, é obrigatório informar a \"Moeda\"."));
    const QVariant possibilidade = ds.value(s("HVP_ID_PS_ID"));
    // A key of 0 counts as not chosen, the same as null.
    if (possibilidade.isNull() || possibilidade.toInt() == 0)
        recusa(s("Atenção, é obrigatório informar a \"Possibilidade de Perda\"."));
    // Zero and negative values are refused; 0.01 is accepted.
    if (ds.fieldByName(s("VlPrognostico")).asDouble() <= 0)
        recusa(s("Atenção, o valor prognóstico deve ser maior que R$ 0,00."));
    // The state still tells a new entry from a changed one here, because this runs before the
    // post.
    audita(ds.state() == db::DataSetState::Insert ? s("Inserir") : s("Editar"), ds);
}

// Runs before the delete, while the value and the loss possibility can still be read from the row.
void TFrm_HistoricoValorPrognostico_Pasta::qryPadraoBeforeDelete(db::RecordSet& ds) { audita(s("Apagar"), ds); }

void TFrm_HistoricoValorPrognostico_Pasta::audita(const QString& operacao, db::RecordSet& ds)
{
    // The value is written in Brazilian notation with two decimals: 1234.5 becomes 1.234,50.
    const QString valor = QLocale(QLocale::Portuguese, QLocale::Brazil)
                              .toString(ds.fieldByName(s("VlPrognostico")).asDouble(), 'f', 2);
    const QString possibilidade = ds.value(s("PossibilidadePerda_Ext")).toString();
    core::GravaSeg(QString::fromLatin1(kArquivo), operacao, valor, possibilidade, QString(), 0.0);
}

void TFrm_HistoricoValorPrognostico_Pasta::btnOkClick()
{
    // Closes without saving what is pending.
    if (qryPadrao->isEditing()) qryPadrao->cancel();
    close();
}

void TFrm_HistoricoValorPrognostico_Pasta::SpeedButton7Click()
{
    // Without a row there is nothing to put into edit, so an empty record set is accepted only
    // when an edit is already under way.
    if (!qryPadrao->isActive() || (qryPadrao->isEmpty() && !qryPadrao->isEditing())) return;
    if (!qryPadrao->isEditing()) qryPadrao->edit();
    // A null key is refused by qryPadraoBeforePost, so another possibility has to be chosen before
    // the entry can be saved.
    qryPadrao->setValue(s("HVP_ID_PS_ID"), QVariant());
}

QStringList TFrm_HistoricoValorPrognostico_Pasta::possibilidadesOferecidas()
{
    const core::FiltroPerfil regra =
        core::FiltroPerfilRegra(s("Codigo"), core::TipoRegraPerfil(7), true, false);
    QStringList r;
    // The rule is tested against Codigo, but PS_Id is returned, because the picker's filter
    // compares item keys. An empty rule admits every row.
    for (int i = 0; i < m_possibilidades.recordCount(); ++i)
        if (regra.vazio() || regra.aceita(m_possibilidades.valueAt(i, s("Codigo"))))
            r << m_possibilidades.valueAt(i, s("PS_Id")).toString();
    return r;
}

} // namespace lavrix::folders
