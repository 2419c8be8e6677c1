#include "folders/movements/abamovimentacao.h"

#include "core/access/accesscodes.h"
#include "core/access/access.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/documentosged.h"
#include "core/routines/installation.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/dadospastas.h"
#include "core/services/fichatempomovimentacao.h"
#include "core/services/lancadoresmovimentacao.h"
#include "core/services/segurancaregistro.h"
#include "core/services/workflowpastas.h"
#include "core/session.h"
#include "folders/lawsuits/abaprocesso.h"
#include "folders/movements/correcaomovimento.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders/objects/listasobjeto.h"
#include "folders/movements/lancamentosmovimento.h"
#include "folders/movements/regrasmovimento.h"
#include "folders/movements/servicomovimentacao.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/record/consultaspasta.h"
#include "folders/record/contextopasta.h"
#include "folders/record/ganchospasta.h"
#include "folders/record/telapastas.h"
#include "folders/screen/tform_pastas.h"
#include "folders/record/tpastas.h"
#include "folders/tabs/trabalhistapasta.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/janelastexto.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/telas.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;
bool marcadoAbamovimentacao(const QVariant& v) { return v.isValid() && !v.isNull() && v.toInt() != 0; }

const char* const kCampoObrigatorio = "Movimentações";

// The movement grid's painter: with MovMostrarClienteVermelho, the rows not
// shown to the client are written in red over the shared grid colours.
class PintorMovimentacao : public ui_common::GridCellPainter {
public:
    PintorMovimentacao(ui_common::Grid* grade, db::RecordSet* mov) : GridCellPainter(grade), m_grade(grade), m_mov(mov) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QModelIndex fonte = m_grade->gridModel()->sourceIndex(index);
        if (!fonte.isValid() || fonte.row() >= m_mov->recordCount() || marcadoAbamovimentacao(m_mov->valueAt(fonte.row(), s("MCliente"))))
            return GridCellPainter::paint(painter, option, index);
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QModelIndex atual = m_grade->currentIndex();
        const bool focada = atual.isValid() && atual.row() == index.row() && atual.parent() == index.parent();
        const bool selecionada = (option.state & QStyle::State_Selected) && !focada;
        const auto cores = ui_common::PintaCelulaGrid(m_grade->dataSetState(), index.row(), focada, selecionada);
        if (!cores) {
            opt.palette.setColor(QPalette::Text, Qt::red);
            opt.palette.setColor(QPalette::HighlightedText, Qt::red);
            QStyledItemDelegate::paint(painter, opt, index);
            return;
        }
        ui_common::PintaItem(painter, opt, cores->brush, Qt::red, false);
    }

private:
    ui_common::Grid* m_grade;
    db::RecordSet* m_mov;
};

// The instance list. With ObrigaDistrMovLanProv it shows the instance,
// district, state, lawsuit number, court and division, in columns narrowed
// while the list is dropped down and given back their full widths after.
class ListaInstancias : public ui_common::ListaRestrita {
public:
    ListaInstancias(bool colunas, QWidget* pai) : ListaRestrita(pai), m_colunas(colunas)
    {
        if (!m_colunas) return;
        auto* v = new QTableView(this);
        v->setObjectName(s("grdInstancias"));
        v->horizontalHeader()->hide();
        v->horizontalHeader()->setMinimumSectionSize(1);
        v->verticalHeader()->hide();
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setShowGrid(false);
        v->setWordWrap(false);
        setView(v);
        larguras(kLargas);
    }
    // The other columns of each row, in the order of the item texts.
    void preenche(const db::RecordSet& lista)
    {
        if (!m_colunas) return;
        auto* m = qobject_cast<QStandardItemModel*>(model());
        if (!m) return;
        static const char* const campos[] = {"D_Comarca", "D_UF", "D_NumPrc", "Tribunal", "D_Vara"};
        m->setColumnCount(6);
        for (int r = 0; r < count() && r < lista.recordCount(); ++r)
            for (int c = 0; c < 5; ++c) m->setItem(r, c + 1, new QStandardItem(texto(lista.valueAt(r, s(campos[c]))).trimmed()));
        larguras(kLargas);
    }
    void showPopup() override
    {
        if (m_colunas) {
            larguras(kEstreitas);
            int total = 0;
            for (int c = 0; c < 6; ++c) total += static_cast<QTableView*>(view())->columnWidth(c);
            view()->setMinimumWidth(total + 4);
        }
        ListaRestrita::showPopup();
    }
    void hidePopup() override
    {
        ListaRestrita::hidePopup();
        if (m_colunas) larguras(kLargas);
    }

private:
    static constexpr int kEstreitas[6] = {15, 15, 3, 20, 15, 15};
    static constexpr int kLargas[6] = {40, 40, 2, 50, 70, 70};
    void larguras(const int (&caracteres)[6])
    {
        auto* v = static_cast<QTableView*>(view());
        const int letra = fontMetrics().averageCharWidth();
        for (int c = 0; c < 6 && c < model()->columnCount(); ++c) v->setColumnWidth(c, caracteres[c] * letra + 6);
    }
    bool m_colunas;
};

} // namespace

AbaMovimentacao::AbaMovimentacao(ContextoPasta& tela, QWidget* parent) : QObject(parent), m_tela(tela)
{
    core::TDatam_Ger& dm = core::datamGer();
    m_visitante = ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaVisitante), false);
    m_travaMov = dm.LeParametroLogico(s("BloquearEdicaoPastasMovimentac"));
    m_travaPublicador = dm.LeParametroLogico(s("BloqueiaMoviPublicadores"));
    m_obrigaDistr = dm.LeParametroLogico(s("ObrigaDistrMovLanProv"));
    m_vermelhoNaoCliente = dm.LeParametroLogico(s("MovMostrarClienteVermelho"));
    m_vinculoSetor = dm.LeParametroLogico(s("VinculoMovimentacaoSetor"));
    m_fechaAoGravar = dm.LeParametroLogico(s("FechaPastaAoGravarMovimentacao"));
    m_opcoesCumprir = dm.LeParametroLogico(s("HabilitaOpcoesCumprirPrazo"));
    if (const QString adv = core::session().lawyerCode; !adv.isEmpty())
        m_grupoAdvogado = texto(tela.pastas().database().scalar(s("SELECT GrupoAdv FROM Rirod_Advogado WHERE Codigo = :a"),
                                                               {{s("a"), adv}}))
                              .trimmed();
    montaListas();
    if (QWidget* pagina = tela.paginaAba(s("Movimentação"))) monta(pagina);
    tela.registraRamoAba(s("Movimentação"), [this](const QString& p) {
        // A movement being typed for this folder stays.
        if (m_mov.isEditing() && p == m_pasta) return false;
        abre(p);
        return true;
    });
    tela.registraEdicaoAba(s("Movimentação"), [this] { return m_mov.isEditing() || m_sequencia.aguardando(); });
    if (auto* form = dynamic_cast<TForm_Pastas*>(&tela)) {
        form->registraNovaMovimentacao([this](const core::MovimentacaoPredefinida& m) { return IniciaNovaMovimentacao(m); });
        form->registraMovimentacaoAtual([this] { return movimentacaoAtual(); });
        form->registraDependente({s("qryProcMov"),
                                  [this] {
                                      if (m_mov.isEditing()) m_mov.cancel();
                                      m_mov.close();
                                      m_pasta.clear();
                                  },
                                  [this](const QString& p) { abre(p); }, true, {}});
        if (AbaProcesso* processo = form->abaProcesso()) {
            // Where the list follows the lawsuit, it shows the current lawsuit's movements.
            processo->filtraMovimentosDistAtual = [this](const QVariant& dCodigo) {
                m_filtroInstancia = dCodigo;
                if (!m_pasta.isEmpty()) abre(m_pasta);
            };
        }
    }
}

QString AbaMovimentacao::pasta() const { return m_tela.pastaAtual(); }
bool AbaMovimentacao::diferenca(DiferencaPasta d) const { return TemDiferenca(core::datamGer().instalacao(), d); }

int AbaMovimentacao::movimentacaoAtual() const
{
    if (!m_mov.isActive() || m_mov.isEmpty() || m_mov.state() == db::DataSetState::Insert) return 0;
    return m_mov.value(s("Ident")).toInt();
}

QPushButton* AbaMovimentacao::botaoPainel(const QString& nome) const { return m_botoesPainel.value(nome); }

// ------------------------------------------------------------------ lists

void AbaMovimentacao::montaListas()
{
    db::Database db = m_tela.pastas().database();
    const auto lista = [&](db::RecordSet& rs, const char* sql) {
        rs.setDatabase(db);
        rs.setSql(QString::fromUtf8(sql));
        rs.setReadOnly(true);
    };
    lista(m_advogados, "SELECT Codigo, Nome, Status, Correspondente, Setor FROM Rirod_Advogado ORDER BY Nome");
    lista(m_codigos, "SELECT Codigo, Descricao, TIPOMOV, CM_Setor, MostraCli, Status, obriga_vlr_mov, obriga_decisao, "
                     "Indice_Correcao, CredDeb, exibi_aba_trabalhista FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' "
                     "ORDER BY Descricao");
    lista(m_decisoes, "SELECT Codigo, Descricao FROM Rirod_decisoes WHERE Codigo NOT LIKE '%.' ORDER BY Descricao");
    lista(m_moedas, "SELECT Simbolo, Descricao FROM Rirod_Moeda ORDER BY Descricao");
    lista(m_instancias, "SELECT r.D_Codigo, i.Descicao, r.D_Comarca, r.D_UF, r.D_NumPrc, "
                        "COALESCE(t.Descricao, r.D_Tribunal) AS Tribunal, r.D_Vara FROM Rirod_Distribuicao r "
                        "LEFT JOIN Rirod_Instancia i ON i.Codigo = r.D_Codigo_Inst "
                        "LEFT JOIN Rirod_Tribunais t ON t.Codigo = r.D_Tribunal WHERE r.Codigo_Comp = :pasta "
                        "ORDER BY r.D_Atual DESC, r.D_Codigo DESC");
    m_instancias.setParam(s("pasta"), QString());

    m_mov.setDatabase(db);
    m_mov.setSql(SqlMovimentacoes(m_visitante));
    m_mov.setUpdateTable(s("Rirod_ProcMov"), {s("Ident")});
    m_mov.setParam(s("codigo_comp"), QString());
    // Columns of the joins and the ones the screen never writes.
    for (const char* c : {"MovimentacaoOriginal", "DecisaoOriginal", "descricaoInstancia"})
        m_mov.addField(QString::fromLatin1(c), db::ColumnType::Text).setReadOnly().setInUpdate(false);
    for (const char* c : {"Ficha", "Debite_Mov", "prazo_origem", "integracao"})
        m_mov.addField(QString::fromLatin1(c), db::ColumnType::Integer).setInUpdate(false);
    m_mov.addField(s("integracao_ident"), db::ColumnType::Text).setInUpdate(false);
    m_mov.addField(s("DtHoraAtualizacaoReg"), db::ColumnType::DateTime).setInUpdate(false);
    m_mov.addField(s("Descricao"), db::ColumnType::Text).setMemo().setDisplayLabel(s("Descrição Movimentação"));
    m_mov.addField(s("Obs_expl"), db::ColumnType::Text).setMemo().setDisplayLabel(s("Explicação (opcional)"));
    m_mov.addField(s("Valor"), db::ColumnType::Numeric).setDisplayFormat(s("###,###,##0.00"));
    m_mov.addField(s("Data"), db::ColumnType::Date).setDisplayLabel(s("Data"));
    m_mov.addField(s("CodMov"), db::ColumnType::Text).setDisplayLabel(s("Movimentação"));

    m_mov.addCalculatedField(s("Vigilo"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return texto(r.value(s("codigo_hist_Pluvo"))).trimmed().isEmpty() ? s("Não") : s("Sim");
    });
    m_mov.addCalculatedField(s("MovPublicador"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return TextoPublicador(r.value(s("integracao")), texto(r.value(s("integracao_ident"))), r.value(s("codigo_hist_Pluvo")));
    });
    m_mov.addLookupField(s("NomeAdvogado"), db::ColumnType::Text, s("Advogado"), [this](const QVariant& k) -> QVariant {
        if (k.isNull() || !m_advogados.isActive()) return {};
        return m_advogados.lookup(s("Codigo"), {k}, s("Nome"));
    }).setDisplayLabel(s("Advogado"));
    // The value corrected by the movement's index up to today, or, with the
    // automatic correction, up to the folder's closing date (index of period
    // 3) or the index's latest value.
    m_mov.addCalculatedField(s("ValorMovCorrigido"), db::ColumnType::Numeric, [this](const db::RecordView& r) -> QVariant {
        try {
            FimCorrecaoMov fim;
            fim.correcaoAutomatica = core::datamGer().LeParametroLogico(s("CorrecaoAutomatica"));
            fim.hoje = QDate::currentDate();
            Tpastas& p = m_tela.pastas();
            fim.saidaPasta = p.isActive() && p.recordCount() > 0 ? p.value(s("Dt_Saida")).toDate() : QDate();
            db::Database db = m_mov.database();
            return ValorCorrigidoMov(db, r.value(s("Valor")), r.value(s("Data")).toDate(), texto(r.value(s("moeda_correcao"))), fim);
        } catch (const std::exception&) {
            return {};
        }
    }).setDisplayLabel(s("Valor Corrigido"));

    m_mov.beforeInsert = [this](db::RecordSet&) {
        if (!confirmaStatusProcesso()) throw ui::Abort();
    };
    m_mov.onNewRecord = [this](db::RecordSet& ds) { novoRegistro(ds); };
    m_mov.beforeEdit = [this](db::RecordSet&) {
        if (!confirmaStatusProcesso()) throw ui::Abort();
    };
    m_mov.afterEdit = [this](db::RecordSet& ds) {
        db::Database db = ds.database();
        AuditaMovimentacao(db, s("Alterar"), texto(ds.value(s("Codigo_Comp"))), ds.value(s("Ident")).toInt(),
                           texto(ds.value(s("Advogado"))), ds.value(s("Data")).toDate(), Currency::fromVariant(ds.value(s("Valor"))));
    };
    m_mov.beforeCancel = [this](db::RecordSet& ds) {
        if (ds.state() != db::DataSetState::Edit) return;
        db::Database db = ds.database();
        AuditaMovimentacao(db, s("Alt.Canc"), texto(ds.value(s("Codigo_Comp"))), ds.value(s("Ident")).toInt(),
                           texto(ds.value(s("Advogado"))), ds.value(s("Data")).toDate(), Currency::fromVariant(ds.value(s("Valor"))));
    };
    m_mov.beforePost = [this](db::RecordSet& ds) { antesPost(ds); };
    m_mov.afterWrite = [this](db::RecordSet& ds) { aposEscrita(ds); };
    m_mov.afterPost = [this](db::RecordSet& ds) { aposPost(ds); };
    m_mov.afterScroll = [this](db::RecordSet&) {
        atualizaLinha();
        emit movimentacaoMudou(movimentacaoAtual());
    };
    connect(&m_mov, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { aoMudarEstado(); });
    connect(&m_mov, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (f && f->name().compare(s("CodMov"), Qt::CaseInsensitive) == 0) atualizaLinha();
    });
}

void AbaMovimentacao::abreListas()
{
    for (db::RecordSet* rs : {&m_advogados, &m_codigos, &m_decisoes, &m_moedas})
        if (!rs->isActive()) rs->open();
}

void AbaMovimentacao::abre(const QString& pasta)
{
    abreListas();
    if (m_mov.isEditing()) m_mov.cancel();
    const QString anterior = m_pasta;
    m_pasta = pasta;
    if (anterior != pasta) m_filtroInstancia = QVariant();
    if (m_mov.isActive()) m_mov.close();
    QString sql = SqlMovimentacoes(m_visitante);
    if (m_filtroInstancia.isValid() && !m_filtroInstancia.isNull() && diferenca(DiferencaPasta::MovListaPorDistribuicao))
        sql.replace(s(" ORDER BY"), s(" AND a.D_Codigo = :dist ORDER BY"));
    m_mov.setSql(sql);
    m_mov.clearParams();
    m_mov.setParam(s("codigo_comp"), pasta);
    if (sql.contains(s(":dist"))) m_mov.setParam(s("dist"), m_filtroInstancia);
    m_mov.open();
    m_instancias.close();
    m_instancias.setParam(s("pasta"), pasta);
    m_instancias.open();
    if (m_ultimaGravada > 0) m_mov.locate(s("Ident"), m_ultimaGravada);
    aplicaTravas();
    atualizaLinha();
    aoMudarEstado();
    emit listaRecarregada();
}

// ------------------------------------------------------------------ layout

void AbaMovimentacao::monta(QWidget* pagina)
{
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    m_painel = new QWidget(pagina);
    m_painel->setObjectName(s("pnlMovimentacao"));
    auto* pv = new QVBoxLayout(m_painel);
    pv->setContentsMargins(0, 0, 0, 0);

    // Record buttons.
    auto* botoes = new QHBoxLayout;
    bbtInsere = BotaoNaLinha(botoes, m_painel, "bbtInsereMov", "Inserir");
    bbtEditar = BotaoNaLinha(botoes, m_painel, "bbtEditarMov", "Editar");
    bbtGravar = BotaoNaLinha(botoes, m_painel, "bbtGravarMov", "Gravar");
    bbtCancelar = BotaoNaLinha(botoes, m_painel, "bbtCancelarMov", "Cancelar");
    bbtApagar = BotaoNaLinha(botoes, m_painel, "bbtApagarMov", "Apagar");
    botoes->addStretch(1);
    pv->addLayout(botoes);
    ui::conecta(bbtInsere, &QPushButton::clicked, this, [this] { bbtInsereClick(); });
    ui::conecta(bbtEditar, &QPushButton::clicked, this, [this] { bbtEditarClick(); });
    ui::conecta(bbtGravar, &QPushButton::clicked, this, [this] { bbtGravarClick(); });
    ui::conecta(bbtCancelar, &QPushButton::clicked, this, [this] { bbtCancelarClick(); });
    ui::conecta(bbtApagar, &QPushButton::clicked, this, [this] { bbtApagarClick(); });

    // The record panel.
    m_campos = new QWidget(m_painel);
    m_campos->setObjectName(s("pnlCamposMovimentacao"));
    auto* g = new QGridLayout(m_campos);
    g->setContentsMargins(0, 0, 0, 0);
    const auto rotulo = [&](const char* t, int linha, int coluna) {
        auto* l = new QLabel(s(t), m_campos);
        g->addWidget(l, linha, coluna);
        return l;
    };

    rotulo("Advogado:", 0, 0);
    dblAdvogado = new ui_common::ListaRestrita(m_campos);
    dblAdvogado->setObjectName(s("dblAdvogadoMov"));
    btnLimpaAdvogado = BotaoPequeno("btnLimpaAdvogado", m_campos, "Limpar campo Advogado");
    CampoComBotoes(g, dblAdvogado, {btnLimpaAdvogado}, 0, 1);
    rotulo("Data:", 0, 2);
    edtData = new QLineEdit(m_campos);
    edtData->setObjectName(s("edtDataMov"));
    edtData->setMaximumWidth(100);
    dtpData = new QDateEdit(m_campos);
    dtpData->setObjectName(s("dtpDataMov"));
    dtpData->setCalendarPopup(true);
    dtpData->setDisplayFormat(s("dd/MM/yyyy"));
    {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(edtData);
        h->addWidget(dtpData);
        h->addStretch(1);
        g->addLayout(h, 0, 3);
    }

    rotulo("Movimentação:", 1, 0);
    dblCodMov = new ui_common::ListaRestrita(m_campos);
    dblCodMov->setObjectName(s("dblCodMov"));
    edtMovOriginal = new QLineEdit(m_campos);
    edtMovOriginal->setObjectName(s("edtMovimentacaoOriginal"));
    edtMovOriginal->setReadOnly(true);
    edtMovOriginal->hide();
    CampoComBotoes(g, dblCodMov, {edtMovOriginal}, 1, 1);
    rotulo("Decisão:", 1, 2);
    dblDecisao = new ui_common::ListaRestrita(m_campos);
    dblDecisao->setObjectName(s("dblDecisao"));
    edtDecisaoOriginal = new QLineEdit(m_campos);
    edtDecisaoOriginal->setObjectName(s("edtDecisaoOriginal"));
    edtDecisaoOriginal->setReadOnly(true);
    edtDecisaoOriginal->hide();
    auto* btnLimpaDecisao = BotaoPequeno("btnLimpaDecisao", m_campos, "Limpar campo Decisão");
    CampoComBotoes(g, dblDecisao, {edtDecisaoOriginal, btnLimpaDecisao}, 1, 3);

    lblValor = rotulo("Valor (opcional)", 2, 0);
    lblValor->setObjectName(s("lblValor"));
    edtValor = new QLineEdit(m_campos);
    edtValor->setObjectName(s("edtValorMov"));
    rotulo("Índice correção:", 2, 2);
    dblIndice = new ui_common::ListaRestrita(m_campos);
    dblIndice->setObjectName(s("dblIndiceCorrecao"));
    auto* btnLimpaIndice = BotaoPequeno("btnLimpaIndice", m_campos, "Limpar campo Indice Correção");
    g->addWidget(edtValor, 2, 1);
    CampoComBotoes(g, dblIndice, {btnLimpaIndice}, 2, 3);

    rotulo("Valor corrigido:", 3, 0);
    edtValorCorrigido = new QLineEdit(m_campos);
    edtValorCorrigido->setObjectName(s("edtValorCorrigidoMov"));
    edtValorCorrigido->setReadOnly(true);
    g->addWidget(edtValorCorrigido, 3, 1);
    rotulo("Distribuição:", 3, 2);
    auto* instancias = new ListaInstancias(m_obrigaDistr, m_campos);
    dblDistribuicao = instancias;
    dblDistribuicao->setObjectName(s("dblDistribuicaoMov"));
    auto* btnLimpaDistribuicao = BotaoPequeno("btnLimpaDistribuicao", m_campos, "Limpar campo Distribuição");
    CampoComBotoes(g, dblDistribuicao, {btnLimpaDistribuicao}, 3, 3);

    rotulo("Saldo da Conta:", 4, 0);
    edtSaldoConta = new QLineEdit(m_campos);
    edtSaldoConta->setObjectName(s("edtSaldoConta"));
    g->addWidget(edtSaldoConta, 4, 1);
    rotulo("Data de inserção:", 4, 2);
    edtDataInsercao = new QLineEdit(m_campos);
    edtDataInsercao->setObjectName(s("edtDataInsercao"));
    edtDataInsercao->setReadOnly(true);
    chkMostraCliente = new QCheckBox(s("Mostra Cliente?"), m_campos);
    chkMostraCliente->setObjectName(s("chkMostraCliente"));
    CampoComBotoes(g, edtDataInsercao, {chkMostraCliente}, 4, 3);

    auto* lblDocumento = rotulo("Documento:", 5, 0);
    lblDocumento->setObjectName(s("lblDocumento"));
    edtDocumento = new QLineEdit(m_campos);
    edtDocumento->setObjectName(s("edtDocumento"));
    btnProcurarArquivo = BotaoPequeno("btnProcurarArquivo", m_campos, "Procurar o arquivo", "...");
    btnAbrirArquivo = BotaoPequeno("btnAbrirArquivo", m_campos, "Abrir o arquivo", "↗");
    CampoComBotoes(g, edtDocumento, {btnProcurarArquivo, btnAbrirArquivo}, 5, 1, 3);

    lblBanner = new QLabel(m_campos);
    lblBanner->setObjectName(s("lblBannerPublicador"));
    lblBanner->setStyleSheet(s("color: #b00000; font-weight: bold;"));
    lblBanner->hide();
    g->addWidget(lblBanner, 6, 0, 1, 4);

    rotulo("Descrição:", 7, 0);
    memDescricao = new QPlainTextEdit(m_campos);
    memDescricao->setObjectName(s("memDescricaoMov"));
    // A few lines: the grid below keeps the room ("+" shows the whole text).
    const int linha = memDescricao->fontMetrics().lineSpacing();
    memDescricao->setMinimumHeight(3 * linha + 10);
    memDescricao->setMaximumHeight(5 * linha + 10);
    auto* btnExpandeDescricao = BotaoPequeno("btnExpandeDescricao", m_campos, "Expandir Descrição", "+");
    CampoComBotoes(g, memDescricao, {btnExpandeDescricao}, 7, 1, 3);
    rotulo("Explicação (opcional):", 8, 0);
    memExplicacao = new QPlainTextEdit(m_campos);
    memExplicacao->setObjectName(s("memExplicacaoMov"));
    memExplicacao->setMaximumHeight(2 * linha + 10);
    auto* btnExpandeExplicacao = BotaoPequeno("btnExpandeExplicacao", m_campos, "Expandir Explicação", "+");
    CampoComBotoes(g, memExplicacao, {btnExpandeExplicacao}, 8, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    pv->addWidget(m_campos);

    // The launch buttons of the panel and the movement's deadlines.
    auto* lancamentos = new QHBoxLayout;
    const auto lanca = [&](const char* nome, const char* legenda) {
        QPushButton* b = BotaoNaLinha(lancamentos, m_painel, nome, legenda);
        m_botoesPainel.insert(QString::fromLatin1(nome), b);
        return b;
    };
    lanca("btnNovoPrazoMov", "Novo Prazo");
    lanca("btnNovaFTMov", "Nova FT");
    lanca("btnNovoDebiteMov", "Novo Debite");
    lanca("btnCriarPeca", "Criar Peça");
    lanca("btnProvidenciaMov", "Providência Mov.");
    btnGedMov = lanca("btnGedMov", "GED Mov.");
    lanca("btnTextoPadrao", "Selecionar Texto Padrão");
    lanca("btnDigitalizacao", "Digitalização de documentos"); // shown by the screen's customer layout
    lancamentos->addStretch(1);
    pv->addLayout(lancamentos);
    m_areaPrazos = new QWidget(m_painel);
    m_areaPrazos->setObjectName(s("pnlPrazosMovimentacao"));
    auto* ap = new QVBoxLayout(m_areaPrazos);
    ap->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(m_areaPrazos);

    m_grade = new ui_common::Grid(m_painel);
    m_grade->setObjectName(s("cxGridMovimentacaoDBTableView"));
    m_grade->setMultiSelect(true);
    ui_common::bindGrid(m_grade, &m_mov,
                        {{s("Ident"), s("Número"), 60},
                         {s("Data"), s("Data"), 80},
                         {s("NomeAdvogado"), s("Advogado"), 140},
                         {s("MovimentacaoOriginal"), s("Movimentação"), 180},
                         {s("Valor"), s("Valor"), 90},
                         {s("Descricao"), s("Descrição"), 260},
                         {s("Ficha"), s("..."), 50},
                         {s("Vigilo"), s("Vigilo"), 50},
                         {s("MCliente"), s("MCliente"), 40},
                         {s("Obs_expl"), s("Obs Expl"), 120},
                         {s("ValorMovCorrigido"), s("Valor Corrigido"), 100},
                         {s("Debite_Mov"), s("Debite"), 60}});
    for (const char* oculto : {"MCliente", "Obs_expl"}) {
        const int c = m_grade->columnByField(QString::fromLatin1(oculto));
        if (c >= 0) m_grade->setColumnVisible(c, false);
    }
    m_grade->setStateProvider([this] { return m_mov.state(); });
    if (m_vermelhoNaoCliente) m_grade->view()->setItemDelegate(new PintorMovimentacao(m_grade, &m_mov));
    pv->addWidget(m_grade, 1);
    v->addWidget(m_painel, 1);

    // Bindings.
    db::bindLookupCombo(dblAdvogado, &m_mov, s("Advogado"), &m_advogados, s("Codigo"), s("Nome"));
    db::bindMaskedEdit(edtData, &m_mov, s("Data"), s("99/99/9999;_"));
    db::bindEdit(edtValor, &m_mov, s("Valor"));
    db::bindLookupCombo(dblIndice, &m_mov, s("moeda_correcao"), &m_moedas, s("Simbolo"), s("Descricao"));
    db::bindLookupCombo(dblCodMov, &m_mov, s("CodMov"), &m_codigos, s("Codigo"), s("Descricao"));
    db::bindLookupCombo(dblDecisao, &m_mov, s("Descisao"), &m_decisoes, s("Codigo"), s("Descricao"));
    db::bindCheckBox(chkMostraCliente, &m_mov, s("MCliente"), 1, 0);
    db::bindLookupCombo(dblDistribuicao, &m_mov, s("M_Distribuicao"), &m_instancias, s("D_Codigo"), s("Descicao"));
    // After the binding's own filling: the other columns of the instances.
    connect(&m_instancias, &db::RecordSet::rowsReset, instancias, [this, instancias] { instancias->preenche(m_instancias); });
    connect(&m_instancias, &db::RecordSet::stateChanged, instancias, [this, instancias](db::DataSetState st) {
        if (st == db::DataSetState::Browse) instancias->preenche(m_instancias);
    });
    db::bindEdit(edtDocumento, &m_mov, s("Documento"));
    db::bindMemo(memDescricao, &m_mov, s("Descricao"));
    db::bindMemo(memExplicacao, &m_mov, s("Obs_expl"));
    db::bindEdit(edtSaldoConta, &m_mov, s("Valor_SaldoConta"));
    db::bindEdit(edtDataInsercao, &m_mov, s("Data_Mov"));
    db::bindEdit(edtValorCorrigido, &m_mov, s("ValorMovCorrigido"));
    // The mandatory (green) fields of the panel.
    ui_common::pintaControle(dblCodMov, ui_common::corObrigatoria());
    ui_common::pintaControle(edtData, ui_common::corObrigatoria());
    chkMostraCliente->setVisible(!m_visitante);
    if (m_visitante) m_painel->setEnabled(false);

    // The code list: the folder's sector, the status and the group-10 rule.
    auto filtro = std::make_shared<FiltroCodigosMov>();
    dblCodMov->setPreparo([this, filtro] {
        abreListas();
        Tpastas& p = m_tela.pastas();
        const QString setor = p.isActive() && p.recordCount() > 0 ? texto(p.value(s("Setor"))).trimmed() : QString();
        filtro->vinculoMovimentacaoSetor = m_vinculoSetor;
        filtro->setorPasta = setor;
        filtro->somenteOcultosCliente = diferenca(DiferencaPasta::MovCodigosOcultosGrupo10) &&
                                        m_grupoAdvogado == QLatin1String("10") && setor == QLatin1String("1.1.2");
        ui_common::AjustaLarguraLookup(dblCodMov);
    });
    dblCodMov->setFiltro([this, filtro](int linha) {
        const QString codigo = dblCodMov->itemData(linha).toString();
        if (codigo.isEmpty()) return true;
        CodigoMovLista c;
        c.setor = texto(m_codigos.lookup(s("Codigo"), {codigo}, s("CM_Setor")));
        c.status = texto(m_codigos.lookup(s("Codigo"), {codigo}, s("Status")));
        c.mostraCli = marcadoAbamovimentacao(m_codigos.lookup(s("Codigo"), {codigo}, s("MostraCli")));
        return CodigoMovOferecido(c, *filtro);
    });
    ui::conecta(dblCodMov, &QComboBox::activated, this, [this](int) { codigoEscolhido(); });
    // The decision list: the code's decisions when it has any.
    dblDecisao->setPreparo([this] {
        ui_common::AjustaLarguraLookup(dblDecisao);
        const QString codigo = m_mov.isActive() && !m_mov.isEmpty() ? texto(m_mov.value(s("CodMov"))).trimmed() : QString();
        m_decisoesPermitidas = ListaDecisaoVinculo(m_mov.database(), codigo);
    });
    dblDecisao->setFiltro([this](int linha) {
        return !m_decisoesPermitidas || m_decisoesPermitidas->contains(dblDecisao->itemData(linha).toString().trimmed());
    });
    // The lawyer list: active lawyers, or those the installation's row of
    // the difference table gives.
    if (auto* advogados = dynamic_cast<ui_common::ListaRestrita*>(dblAdvogado)) {
        advogados->setFiltro([this, advogados](int linha) {
            const QString codigo = advogados->itemData(linha).toString();
            if (codigo.isEmpty() || diferenca(DiferencaPasta::MovAdvogadosSemFiltro)) return true;
            const QString status = texto(m_advogados.lookup(s("Codigo"), {codigo}, s("Status"))).trimmed();
            const int naoBloqueados =
                ValorDiferenca(core::datamGer().instalacao(), DiferencaPasta::MovAdvogadosNaoBloqueados);
            if (naoBloqueados == 1) return status != QLatin1String("Bloqueado");
            if (naoBloqueados == 2)
                return status != QLatin1String("Bloqueado") &&
                       !marcadoAbamovimentacao(m_advogados.lookup(s("Codigo"), {codigo}, s("Correspondente")));
            return status == QLatin1String("Ativo");
        });
    }

    // Small buttons.
    ui::conecta(btnLimpaAdvogado, &QPushButton::clicked, this, [this] { btnLimpaAdvogadoClick(); });
    ui::conecta(btnLimpaDecisao, &QPushButton::clicked, this, [this] { btnLimpaDecisaoClick(); });
    ui::conecta(btnLimpaIndice, &QPushButton::clicked, this, [this] { btnLimpaIndiceClick(); });
    ui::conecta(btnLimpaDistribuicao, &QPushButton::clicked, this, [this] { btnLimpaDistribuicaoClick(); });
    ui::conecta(btnExpandeDescricao, &QPushButton::clicked, this, [this] {
        if (!memDescricao->toPlainText().trimmed().isEmpty())
            ui_common::MostraTexto(memDescricao->toPlainText(), s("Movimentação"), m_painel);
    });
    ui::conecta(btnExpandeExplicacao, &QPushButton::clicked, this, [this] {
        if (!memExplicacao->toPlainText().trimmed().isEmpty())
            ui_common::MostraTexto(memExplicacao->toPlainText(), s("Explicação"), m_painel);
    });
    ui::conecta(btnProcurarArquivo, &QPushButton::clicked, this, [this] {
        if (!m_mov.isActive()) return;
        const QString arquivo = ui::prompts().openFile(
            s("Procurar o arquivo"), QString(),
            s("Arquivo do Word (*.doc);;Planilha do Excel (*.xls);;Arquivo Texto (*.txt *.rtf);;Todos os arquivos (*)"));
        if (arquivo.isEmpty()) return;
        if (!m_mov.isEditing()) m_mov.edit();
        if (m_mov.isEditing()) m_mov.setValue(s("Documento"), arquivo);
    });
    ui::conecta(btnAbrirArquivo, &QPushButton::clicked, this, [this] {
        const QString arquivo = edtDocumento->text().trimmed();
        if (!arquivo.isEmpty()) ui_common::ExecutaArquivo(arquivo);
    });
    // The date picker writes its date into the row.
    ui::conecta(dtpData, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!dtpData->hasFocus() || !m_mov.isActive() || !edtData->isEnabled() || edtData->isReadOnly()) return;
        if (m_mov.isEmpty() && !m_mov.isEditing()) return;
        if (!m_mov.isEditing()) m_mov.edit();
        if (m_mov.isEditing() && m_mov.value(s("Data")).toDate() != d) m_mov.setValue(s("Data"), QDateTime(d, QTime(0, 0)));
    });
    aoMudarEstado();
    ui_common::AplicaRegrasTela(m_painel);
}

// ------------------------------------------------------------------ record events

bool AbaMovimentacao::confirmaStatusProcesso()
{
    Tpastas& p = m_tela.pastas();
    const QString status = p.isActive() && p.recordCount() > 0 ? texto(p.value(s("StatusPrc"))).trimmed() : QString();
    if ((status == QLatin1String("Suspenso") || status == QLatin1String("Encerrado")) &&
        !ui::confirm(s("O processo desta pasta está suspenso ou encerrado. Deseja Continuar a Movimentação?")))
        return false;
    m_edicaoIniciada = true;
    return true;
}

void AbaMovimentacao::novoRegistro(db::RecordSet& ds)
{
    Tpastas& p = m_tela.pastas();
    ds.setValue(s("Codigo_Comp"), pasta());
    if (const QString tribunal = texto(p.value(s("Tribunal"))).trimmed(); !tribunal.isEmpty())
        ds.setValue(s("Tribunal"), tribunal);
    ds.setValue(s("Data"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    ds.setValue(s("Arquivado"), 0);
    ds.setValue(s("documento_criado"), 0);
    ds.setValue(s("faturada"), 0);
    db::Database db = ds.database();
    if (diferenca(DiferencaPasta::MovExigeProcesso)) {
        const QVariant d = db.scalar(s("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = :p "
                                       "ORDER BY D_Atual DESC, D_Codigo DESC LIMIT 1"),
                                     {{s("p"), pasta()}});
        if (!d.isValid() || d.isNull()) {
            ui::warning(s("Não foi cadastrado um Processo. Cadastre o processo antes da movimentação."));
            m_tela.mostraAbaPrincipal(s("Processo"));
            throw ui::Abort();
        }
        ds.setValue(s("D_Codigo"), d);
    } else if (core::datamGer().sistemaLogico(s("usa_nova_distribuicao"))) {
        const QVariant d = db.scalar(s("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1"),
                                     {{s("p"), pasta()}});
        if (d.isValid() && !d.isNull()) ds.setValue(s("M_Distribuicao"), d);
    }
    if (dtpData) dtpData->setDate(QDate::currentDate());
    if (const QString adv = core::session().lawyerCode; !adv.isEmpty()) ds.setValue(s("Advogado"), adv);
    if (diferenca(DiferencaPasta::MovNovaOcultaDoCliente)) ds.setValue(s("MCliente"), 0);
}

void AbaMovimentacao::antesPost(db::RecordSet& ds)
{
    const bool nova = ds.state() == db::DataSetState::Insert;
    const QString codMov = texto(ds.value(s("CodMov"))).trimmed();
    const QString folder = pasta();
    // 1.
    if (ds.value(s("MCliente")).isNull()) ds.setValue(s("MCliente"), core::MostraCliMov(codMov) ? 1 : 0);
    // 2.
    m_avisoPublicadorAceito = false;
    if (!nova && MovimentacaoDePublicador(ds.value(s("integracao")), ds.value(s("codigo_hist_Pluvo")))) {
        const db::Field& d = ds.fieldByName(s("Descricao"));
        const db::Field& dt = ds.fieldByName(s("Data"));
        if (texto(d.value()).trimmed() != texto(d.oldValue()).trimmed() || dt.value() != dt.oldValue()) {
            if (!ui::confirm(s("Você está alterando uma movimentação originada de uma publicação ou do Vigilo, deseja "
                               "realmente continuar?"),
                             s("Atenção"), ui::PromptKind::Warning))
                throw ui::Abort();
            m_avisoPublicadorAceito = true;
        }
    }
    // 3.
    if (core::ObrigaDecisaoMov(codMov) && texto(ds.value(s("Descisao"))).trimmed().isEmpty()) {
        ui::warning(s("Favor preencher o campo ") + s("Decisão") + s(" !"));
        if (dblDecisao && dblDecisao->isEnabled()) dblDecisao->setFocus();
        throw ui::Abort();
    }
    // 4.
    const db::Field& data = ds.fieldByName(s("Data"));
    if (nova || data.value() != data.oldValue()) {
        if (!core::VerificaDataPassada(s("Data"), false, false, data.value().toDateTime(), true)) throw ui::Abort();
    }
    // 5.
    if (!core::PodeMovimentarPasta(folder, true)) throw ui::Abort();
    // 6.
    if (m_campos && !ui_common::VerificaCamposObrigatorios(m_campos, &ds, s(kCampoObrigatorio))) throw ui::Abort();
    // 7.
    if (folder.isEmpty()) {
        ui::error(s("Não existe pasta Selecionada."));
        throw ui::Abort();
    }
    // 8.
    if (EhCodigoGrupo(codMov)) {
        ui::error(s("Não e permitido Grupos no Codigo de Movimentação"));
        throw ui::Abort();
    }
    // 9. (the audit rows are written with the row, after the write)
    if (!nova) ds.setValue(s("Exportado"), MarcaExportadoMovimentacao(texto(ds.value(s("Exportado")))));
    // 10.
    if (ds.value(s("documento_criado")).isNull()) ds.setValue(s("documento_criado"), 0);
    if (ds.value(s("faturada")).isNull()) ds.setValue(s("faturada"), 0);
    // 11. The insertion moment (the update never writes it again).
    if (nova) ds.setValue(s("Data_Mov"), QDateTime::currentDateTime());
    // 12.
    m_inserido = nova;
    // 13.
    if (texto(ds.value(s("Advogado"))).trimmed().isEmpty()) ds.setValue(s("Advogado"), QVariant());
    // 14.
    if (!ds.value(s("Valor")).isNull())
        ds.setValue(s("Valor"), ValorComSinal(Currency::fromVariant(ds.value(s("Valor"))), credDeb(codMov)).toVariant());
}

void AbaMovimentacao::aposEscrita(db::RecordSet& ds)
{
    // Inside the writer's transaction: the audit rows carry the number the
    // insert returned and the signed value, and go only with a stored row.
    db::Database db = ds.database();
    const int ident = ds.value(s("Ident")).toInt();
    const QString folder = texto(ds.value(s("Codigo_Comp")));
    AuditaMovimentacao(db, m_inserido ? s("Inserir") : s("Gravar"), folder, ident, texto(ds.value(s("Advogado"))),
                       ds.value(s("Data")).toDate(), Currency::fromVariant(ds.value(s("Valor"))));
    if (m_avisoPublicadorAceito)
        core::GravaSegNaConexao(db, core::session().userCode, s("TProcMov"), s("Alterar"), s("Pub-Vigilo"),
                                QString::number(ident), s("Alt.Com.Msg"), Currency::fromDouble(10));
    // The rules that fire on every new movement (contract workflows).
    if (m_inserido) AplicaRegrasMovimentacao(db, ident);
}

void AbaMovimentacao::aposPost(db::RecordSet& ds)
{
    // 1. The number the insert returned.
    const int ident = ds.value(s("Ident")).toInt();
    if (ident > 0) m_ultimaGravada = ident;
    m_edicaoIniciada = false;
    // 2.
    if (m_travaMov) travaPainel(true);
}

// ------------------------------------------------------------------ buttons

void AbaMovimentacao::bbtInsereClick()
{
    if (!m_mov.isActive() || m_mov.isEditing() || m_sequencia.aguardando()) return;
    if (pasta().isEmpty()) return;
    if (!core::PodeMovimentarPasta(pasta(), true)) return;
    try {
        m_mov.append();
    } catch (const ui::Abort&) {
        return;
    }
    if (!m_mov.isEditing()) return;
    if (m_travaMov) travaPainel(false);
    if (dblCodMov) dblCodMov->setFocus();
}

void AbaMovimentacao::bbtEditarClick()
{
    if (!m_mov.isActive() || m_mov.isEmpty() || m_mov.isEditing() || m_sequencia.aguardando()) return;
    try {
        m_mov.edit();
    } catch (const ui::Abort&) {
        return;
    }
    if (!m_mov.isEditing()) return;
    if (m_travaMov) travaPainel(false);
}

bool AbaMovimentacao::IniciaNovaMovimentacao(const core::MovimentacaoPredefinida& m)
{
    if (m.pasta.isEmpty() || m.pasta != pasta() || m_sequencia.aguardando()) return false;
    if (!m_mov.isActive() || m_pasta != m.pasta) abre(m.pasta);
    if (m_mov.isEditing()) m_mov.cancel();
    if (!core::PodeMovimentarPasta(m.pasta, true)) return false;
    try {
        m_mov.append();
    } catch (const ui::Abort&) {
        return false;
    }
    if (!m_mov.isEditing()) return false;
    if (m_travaMov) travaPainel(false);
    if (!m.codMov.isEmpty()) m_mov.setValue(s("CodMov"), m.codMov);
    if (!m.descricao.isEmpty()) m_mov.setValue(s("Descricao"), m.descricao);
    if (!m.obsExpl.isEmpty()) m_mov.setValue(s("Obs_expl"), m.obsExpl);
    if (!m.advogado.isEmpty()) m_mov.setValue(s("Advogado"), m.advogado);
    if (m.data.isValid()) m_mov.setValue(s("Data"), QDateTime(m.data, QTime(0, 0)));
    m_mov.setValue(s("MCliente"), m.mCliente ? 1 : 0);
    m_prazoPendente = m.prazoOrigem;
    return true;
}

void AbaMovimentacao::bbtGravarClick()
{
    // A store whose follow-ups are still open: the second press does nothing.
    if (m_sequencia.aguardando() || !m_mov.isEditing()) return;
    grava(true);
}

bool AbaMovimentacao::grava(bool peloBotao)
{
    Tpastas& pastas = m_tela.pastas();
    const bool nova = m_mov.state() == db::DataSetState::Insert;
    // 1.
    if (!nova && !core::VerificaAcesso(QString::fromLatin1(core::access::PastaIncluir))) return false;
    // 2.
    if (texto(pastas.value(s("Numero"))).trimmed().isEmpty()) {
        ui::warning(s("Número da pasta inválida !"));
        m_tela.mostraAbaPasta(false);
        return false;
    }
    // 3.
    const QString codMov = texto(m_mov.value(s("CodMov"))).trimmed();
    if (codMov.isEmpty()) {
        ui::warning(s("Favor selecionar a movimentação !"));
        if (dblCodMov) dblCodMov->setFocus();
        return false;
    }
    // 4.
    const QDateTime data = m_mov.value(s("Data")).toDateTime();
    if (!data.isValid() || !core::DataValida(data.date().toString(s("dd/MM/yyyy")), false, true)) {
        ui::warning(s("Data inválida !"));
        if (edtData) edtData->setFocus();
        return false;
    }
    // 5.
    if (nova && diferenca(DiferencaPasta::MovNovaPrazoAgora)) m_mov.setValue(s("Prazo"), QDateTime::currentDateTime());
    // 6.
    const int idPasta = pastas.value(s("id_pasta")).toInt();
    m_mov.setValue(s("id_pasta"), idPasta > 0 ? idPasta : 0);
    // 7.
    if (core::ObrigaValorMovimentacao(codMov) && m_mov.value(s("Valor")).isNull()) {
        ui::warning(s("Favor preencher o valor da movimentação."));
        if (edtValor) edtValor->setFocus();
        return false;
    }
    // 8. The row is found again by the number its insert returned.
    core::DefineChaveGravacao(m_mov, s("Ident"));
    if (!core::SalvaDataSet(m_mov, s("Rirod_ProcMov"))) return false;
    aposGravacao(m_ultimaGravada, nova, peloBotao);
    return true;
}

void AbaMovimentacao::aposGravacao(int ident, bool nova, bool peloBotao)
{
    const QString folder = pasta();
    Tpastas& pastas = m_tela.pastas();
    // 3. The highlighted lists follow the list (and the current lawsuit where it filters).
    if (!pastas.isEditing()) emit listaRecarregada();
    // 4.
    m_tela.mostraAbaPrincipal(s("Movimentação"));
    // 5. The deadline this movement complies with.
    if (m_prazoPendente > 0 &&
        (core::datamGer().sistemaLogico(s("Abre_Pasta_Cumprir_Prazo")) || m_opcoesCumprir)) {
        try {
            db::Database db = m_mov.database();
            VinculaPrazoMovimentacao(db, m_prazoPendente, folder, ident);
        } catch (const std::exception& e) {
            m_prazoPendente = 0;
            if (!core::TrataErroRede(qobject_cast<QWidget*>(parent()), e))
                ui::error(s("Erro ao vincular o prazo na movimentação"));
            return;
        }
    }
    // 6. The follow-ups of a new row, in their fixed order; then the rest.
    QList<SequenciaAcompanhamentos::Passo> passos;
    if (nova) {
        const auto passo = [&](const char* tipo, const char* mensagem) {
            const QString t = QString::fromLatin1(tipo);
            passos << SequenciaAcompanhamentos::Passo{
                t, s("*** ATENÇÃO ***\r\n") + s(mensagem),
                [this, t, ident](std::function<void()> fim) { return abreAcompanhamento(t, ident, std::move(fim)); }};
        };
        passo("Ged", "Favor inserir GED da movimentação.");
        passo("FT", "Favor inserir a Ficha Tempo da movimentação.");
        passo("Debite", "Favor inserir o Debite da movimentação.");
        passo("Objeto", "Favor inserir ou editar o Objeto.");
    }
    const QString codMov = texto(m_mov.value(s("CodMov"))).trimmed();
    m_sequencia.inicia(
        passos,
        [codMov](const QString& tipo) {
            core::DadosPastas* dados = core::service<core::DadosPastas>();
            return dados && dados->VerificaAlertaCodMov(codMov, tipo);
        },
        [this, ident, peloBotao, codMov] {
            ui::executa(this, [&] {
                // 7.
                if (core::DadosPastas* dados = core::service<core::DadosPastas>();
                    dados && dados->VerificaAlertaCodMov(codMov, s("WorkFlow")))
                    etapaWorkflow();
                fimAcompanhamentos(ident, peloBotao);
            });
        });
}

bool AbaMovimentacao::abreAcompanhamento(const QString& tipo, int ident, std::function<void()> fim)
{
    if (tipo == QLatin1String("Objeto")) {
        // The objects tab starts or edits the folder's object for the movement.
        m_tela.mostraAbaPrincipal(s("Objetos"));
        if (!m_tela.objetoDaMovimentacao(pasta(), ident)) return false;
        fim();
        return true;
    }
    core::LancadorAcompanhamento* lancador = nullptr;
    if (tipo == QLatin1String("Ged")) lancador = core::service<core::LancadorGedMovimentacao>();
    else if (tipo == QLatin1String("FT")) lancador = core::service<core::LancadorFichaMovimentacao>();
    else if (tipo == QLatin1String("Debite")) lancador = core::service<core::LancadorDebiteMovimentacao>();
    const bool modal = !lancador && tipo == QLatin1String("FT") && core::service<core::FichaTempoMovimentacao>();
    if (!lancador && !modal) return false;
    Tpastas& p = m_tela.pastas();
    core::TDatam_Ger& dm = core::datamGer();
    core::EntradaAcompanhamento e;
    e.pasta = pasta();
    e.movimentacao = ident;
    e.observacao = texto(m_mov.value(s("Descricao")));
    e.data = m_mov.value(s("Data")).toDate();
    e.advogado = texto(m_mov.value(s("Advogado")));
    e.cliente = texto(p.value(s("Cliente")));
    e.setor = texto(p.value(s("Setor")));
    e.conta = texto(p.value(s("PRConta")));
    e.tipoEntrada = p.value(s("GeraFt")).toInt();
    e.obrigaFT = dm.LeParametroLogico(s("ObrigaFT"));
    // The time sheet and the expense get what their launch buttons hand over
    // (observation text by profile, sector, the expense's city).
    if (tipo == QLatin1String("FT") || tipo == QLatin1String("Debite")) {
        db::Database db = m_mov.database();
        const DadosLancamento d = DadosLancamento::doMovimento(p, m_mov);
        const ContextoLancamento c = ContextoLancamento::atual(db);
        const auto copia = [&e](const auto& x) {
            e.observacao = x.obs;
            e.data = x.data;
            e.advogado = x.advogado;
            e.cliente = x.cliente;
            e.setor = x.setor;
            e.conta = x.conta;
        };
        if (tipo == QLatin1String("FT")) {
            const EntradaFicha f = FichaAposMovimento(db, d, c);
            copia(f);
            e.tipoEntrada = f.tipoEntrada;
        } else {
            const EntradaDebite x = DebiteDoMovimento(db, d, c);
            copia(x);
            e.cidade = QString::number(x.cidade);
            e.uf = x.uf;
        }
    }
    if (modal) {
        // The time-sheet subsystem's modal entry: the wait ends when it returns.
        core::EntradaFichaTempoMovimentacao f;
        f.pasta = e.pasta;
        f.obs = e.observacao;
        f.entradaUnica = e.obrigaFT;
        f.data = e.data;
        f.tipoEntrada = e.tipoEntrada;
        f.movimentacao = ident;
        f.conta = e.conta;
        f.setor = e.setor;
        f.advogado = e.advogado;
        f.cliente = e.cliente;
        core::service<core::FichaTempoMovimentacao>()->EntradaObrigatoria(f);
        fim();
        return true;
    }
    core::AvisosAcompanhamento avisos;
    avisos.fechada = fim;
    QWidget* pai = qobject_cast<QWidget*>(parent());
    return lancador->abre(pai, e, avisos);
}

void AbaMovimentacao::etapaWorkflow()
{
    m_tela.etapaWorkflowMovimentacao(m_ultimaGravada);
}

void AbaMovimentacao::etapaTrabalhista(const QString& codMov)
{
    if (codMov.isEmpty()) return;
    Tpastas& p = m_tela.pastas();
    db::Database db = m_mov.database();
    // The check creates the folder's empty labour record when it has none.
    const bool completo = ValidaCamposTrabalhistas(db, codMov, p.value(s("id_pasta")).toInt());
    if (completo && !ExibeAbaTrabalhista(db, codMov)) return;
    const int registros = db.scalar(s("SELECT COUNT(*) FROM Rirod_Trabalhista WHERE Codigo_Comp = :p"), {{s("p"), pasta()}})
                              .toInt();
    const QString cliente = texto(p.value(s("Cliente")));
    const auto audita = [&](const QString& texto) {
        core::GravaSeg(s("Trabalhista"), s("Mensagem"), pasta(), cliente, texto + codMov);
    };
    if (registros == 1) audita(s("Aberto em modo de edição : "));
    else if (registros > 1) audita(s("Encontrado 2 registros trabalhista: "));
    else audita(s("Aberto em modo de inserção : "));
    m_tela.mostraAbaPrincipal(s("Trabalhista"));
    if (registros > 1) {
        ui::information(s("Exitem dois registros trabalhista cadastrados, favor alterar o qual você deseja."));
        return;
    }
    // One record is edited, none inserted, through the tab's own buttons.
    QWidget* pagina = m_tela.paginaAba(s("Trabalhista"));
    auto* botao = pagina ? pagina->findChild<QPushButton*>(registros == 1 ? s("btnEditarTrabalhista")
                                                                        : s("btnInserirTrabalhista"))
                         : nullptr;
    if (botao && botao->isEnabled()) botao->click();
}

void AbaMovimentacao::fimAcompanhamentos(int ident, bool peloBotao)
{
    Tpastas& p = m_tela.pastas();
    const QString folder = pasta();
    // 8.
    if (diferenca(DiferencaPasta::MovPedeAnotacao) && ui::confirm(s("Deseja inserir uma \"Anotação Relatório?\""))) {
        m_tela.mostraAbaPrincipal(s("Anotação"));
    }
    // 9.
    if (!(diferenca(DiferencaPasta::MovRecarregaPastaComDesempenho) &&
          !core::datamGer().LeParametroLogico(s("HabilitaDesempenhoPastas"))) &&
        p.isActive() && !p.isEditing() && p.recordCount() > 0) {
        p.refresh();
        p.locate(s("Codigo_Comp"), folder);
    }
    // 10.
    p.informaQuantidade(p.recordCount());
    if (peloBotao) {
        // Back in "Gravar": the titles, the labour data, the closing date.
        if (ganchosPasta().AtualizaTitulo) {
            db::Database db = m_mov.database();
            ganchosPasta().AtualizaTitulo(db, folder);
        }
        etapaTrabalhista(texto(m_mov.lookup(s("Ident"), {ident}, s("CodMov"))).trimmed());
        if (diferenca(DiferencaPasta::PastaInativaDataSaida) && texto(p.value(s("Status"))).trimmed() == QLatin1String("Inativa") &&
            !p.isEditing()) {
            p.edit();
            if (p.isEditing()) {
                p.setValue(s("Dt_Saida"), QDateTime::currentDateTime());
                core::SalvaDataSet(p);
            }
        }
    }
    if (m_mov.isActive() && !m_mov.isEditing()) {
        if (!m_mov.locate(s("Ident"), ident)) {
            m_mov.refresh();
            m_mov.locate(s("Ident"), ident);
        }
        if (m_grade) ui_common::PosicionaGrid(m_grade, m_grade->columnByField(s("Ident")), ident);
    }
    if (m_travaMov) travaPainel(true);
    emit movimentacaoGravada(ident);
    // The screen opened by the agenda for a compliance closes itself.
    const bool cumprimento = m_prazoPendente > 0;
    m_prazoPendente = 0;
    if (cumprimento && m_fechaAoGravar) fechaTelaCumprimento();
}

void AbaMovimentacao::fechaTelaCumprimento()
{
    auto* form = dynamic_cast<QWidget*>(&m_tela);
    if (!form) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) sub->close();
    else form->close();
}

void AbaMovimentacao::bbtCancelarClick()
{
    if (!m_mov.isEditing()) return;
    if (core::RegistroAlterado(m_mov) &&
        !ui::confirm(s("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    m_mov.cancel();
    m_edicaoIniciada = false;
    abre(pasta());
    if (m_travaMov) travaPainel(true);
    const bool cumprimento = m_prazoPendente > 0;
    m_prazoPendente = 0;
    if (cumprimento && m_fechaAoGravar) fechaTelaCumprimento();
}

void AbaMovimentacao::bbtApagarClick()
{
    if (m_mov.isEditing() || m_sequencia.aguardando()) return;
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::MovimentacaoApagar))) return;
    if (!ui::confirm(s("Deseja apagar este Registro?"))) return;
    if (!m_mov.isActive() || m_mov.isEmpty()) {
        ui::warning(s("Nenhum registro selecionado!"));
        return;
    }
    // 1.
    QList<int> linhas = m_grade ? ui_common::linhasSelecionadas(m_grade) : QList<int>();
    if (linhas.isEmpty()) linhas << m_mov.row();
    QList<int> idents;
    for (int l : linhas) idents << m_mov.valueAt(l, s("Ident")).toInt();
    // 2.
    if (diferenca(DiferencaPasta::MovExclusaoConfirmaArquivo) && !texto(m_mov.valueAt(linhas.last(), s("Documento"))).trimmed().isEmpty() &&
        !ui::confirm(s("Esta movimentação possui arquivo anexado, deseja realmente apagar?")))
        return;
    const QString folder = pasta();
    // 3.-5. Copies, audit rows, the delete and the documents in one transaction.
    try {
        db::Database db = m_mov.database();
        ApagaMovimentacoes(db, folder, idents);
    } catch (const std::exception& e) {
        if (core::TrataErroRede(qobject_cast<QWidget*>(parent()), e)) return;
        ui::error(s("Erro interno no Sistema!\rErro: ") + QString::fromUtf8(e.what()));
    }
    m_ultimaGravada = 0;
    abre(folder);
    m_mov.first();
}

void AbaMovimentacao::limpaCampo(const char* campo, bool gravaSempre)
{
    if (!m_mov.isActive() || (m_mov.isEmpty() && !m_mov.isEditing())) return;
    const bool navegando = !m_mov.isEditing();
    if (navegando) m_mov.edit();
    if (!m_mov.isEditing()) return;
    m_mov.setValue(QString::fromLatin1(campo), QVariant());
    // A new row being typed is stored only by "Gravar".
    if ((gravaSempre || navegando) && m_mov.state() == db::DataSetState::Edit) grava(false);
}

void AbaMovimentacao::btnLimpaAdvogadoClick()
{
    if (dblAdvogado && dblAdvogado->currentText().isEmpty()) return;
    limpaCampo("Advogado", true);
}
void AbaMovimentacao::btnLimpaDistribuicaoClick() { limpaCampo("M_Distribuicao", true); }
void AbaMovimentacao::btnLimpaDecisaoClick() { limpaCampo("Descisao", false); }
void AbaMovimentacao::btnLimpaIndiceClick() { limpaCampo("moeda_correcao", false); }

// ------------------------------------------------------------------ panel

QString AbaMovimentacao::credDeb(const QString& codigo) const
{
    if (codigo.isEmpty()) return {};
    if (m_codigos.isActive()) {
        const QVariant v = m_codigos.lookup(s("Codigo"), {codigo}, s("CredDeb"));
        if (v.isValid()) return texto(v);
    }
    return texto(m_mov.database().scalar(s("SELECT CredDeb FROM Rirod_CodMov WHERE Codigo = :c"), {{s("c"), codigo}}));
}

bool AbaMovimentacao::dePublicador() const
{
    if (!m_mov.isActive() || m_mov.isEmpty()) return false;
    return MovimentacaoDePublicador(m_mov.value(s("integracao")), m_mov.value(s("codigo_hist_Pluvo")));
}

void AbaMovimentacao::codigoEscolhido()
{
    if (!m_mov.isEditing()) return;
    const QString codigo = texto(m_mov.value(s("CodMov"))).trimmed();
    if (codigo.isEmpty()) return;
    m_mov.setValue(s("MCliente"), marcadoAbamovimentacao(m_codigos.lookup(s("Codigo"), {codigo}, s("MostraCli"))) ? 1 : 0);
    if (core::datamGer().LeParametroLogico(s("CorrecaoAutomatica"))) {
        const QString indice = texto(m_codigos.lookup(s("Codigo"), {codigo}, s("Indice_Correcao"))).trimmed();
        m_mov.setValue(s("moeda_correcao"), indice.isEmpty() ? QVariant() : QVariant(indice));
    }
    // A decision of another code does not stay.
    const std::optional<QStringList> permitidas = ListaDecisaoVinculo(m_mov.database(), codigo);
    const QString decisao = texto(m_mov.value(s("Descisao"))).trimmed();
    if (!decisao.isEmpty() && permitidas && !permitidas->contains(decisao)) m_mov.setValue(s("Descisao"), QVariant());
    aplicaLegendaValor(credDeb(codigo), false);
}

void AbaMovimentacao::aplicaLegendaValor(const QString& flag, bool indiceSegueAdvogado)
{
    if (!lblValor) return;
    const LegendaValor l = LegendaValorMovimentacao(flag);
    lblValor->setText(l.texto);
    const QString cor = l.vermelho ? s("color: red;") : QString();
    lblValor->setStyleSheet(cor);
    edtValor->setStyleSheet(cor);
    if (!l.indiceHabilitado) {
        if (m_mov.isEditing() && !m_mov.value(s("moeda_correcao")).isNull()) m_mov.setValue(s("moeda_correcao"), QVariant());
        dblIndice->setEnabled(false);
    } else {
        dblIndice->setEnabled(indiceSegueAdvogado ? dblAdvogado->isEnabled() : true);
    }
}

void AbaMovimentacao::atualizaLinha()
{
    if (!m_painel) return;
    const bool temLinha = m_mov.isActive() && (!m_mov.isEmpty() || m_mov.isEditing());
    const bool editando = m_mov.isEditing();
    const bool nova = m_mov.state() == db::DataSetState::Insert;
    // 1.
    const QDate data = temLinha ? m_mov.value(s("Data")).toDate() : QDate();
    {
        const QSignalBlocker b(dtpData);
        dtpData->setDate(data.isValid() ? data : QDate::currentDate());
    }
    // 3.
    const int ident = temLinha && !nova ? m_mov.value(s("Ident")).toInt() : 0;
    btnGedMov->setText(ident > 0 ? s("GED Mov.") + core::QtdDocsGEDTexto(ident, pasta(), s("Pastas")) : s("GED Mov."));
    // 5. The document fields while no digitisation file was made.
    if (diferenca(DiferencaPasta::MovDocumentoTravado)) {
        const bool criado = temLinha && marcadoAbamovimentacao(m_mov.value(s("documento_criado")));
        for (QWidget* w : {static_cast<QWidget*>(edtDocumento), static_cast<QWidget*>(btnProcurarArquivo),
                           static_cast<QWidget*>(btnAbrirArquivo), static_cast<QWidget*>(m_botoesPainel.value(s("btnDigitalizacao")))})
            if (w) w->setEnabled(!criado);
        const QString restrito = core::InstallationSettings::value(s("Movimentacoes/AdvogadoRestrito")).toString().trimmed();
        const QStringList liberados =
            core::InstallationSettings::value(s("Movimentacoes/AdvogadosLiberados")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QString advMov = temLinha ? texto(m_mov.value(s("Advogado"))).trimmed() : QString();
        const bool ehRestrito = !restrito.isEmpty() && advMov == restrito;
        if (diferenca(DiferencaPasta::MovAdvogadoRestritoTravado)) dblAdvogado->setEnabled(editando || !ehRestrito);
        bool liberado = false;
        for (const QString& c : liberados) liberado = liberado || c.trimmed() == core::session().lawyerCode;
        const bool mostra = !ehRestrito || liberado;
        for (const char* nome : {"lblDocumento", "edtDocumento", "btnProcurarArquivo", "btnAbrirArquivo", "btnDigitalizacao"})
            if (QWidget* w = m_painel->findChild<QWidget*>(QString::fromLatin1(nome))) w->setVisible(mostra);
    }
    // 6. A stored code or decision that left the lists shows its description.
    const bool mostraCodigo = !editando && temLinha && dblCodMov->currentText().isEmpty() &&
                              !texto(m_mov.value(s("MovimentacaoOriginal"))).isEmpty();
    edtMovOriginal->setText(mostraCodigo ? texto(m_mov.value(s("MovimentacaoOriginal"))) : QString());
    edtMovOriginal->setStyleSheet(mostraCodigo ? s("background-color: #ccffcc;") : QString());
    edtMovOriginal->setVisible(mostraCodigo);
    dblCodMov->setVisible(!mostraCodigo);
    const bool mostraDecisao = !editando && temLinha && dblDecisao->currentText().isEmpty() &&
                               !texto(m_mov.value(s("DecisaoOriginal"))).isEmpty();
    edtDecisaoOriginal->setText(mostraDecisao ? texto(m_mov.value(s("DecisaoOriginal"))) : QString());
    edtDecisaoOriginal->setStyleSheet(mostraDecisao ? s("background-color: #ccffcc;") : QString());
    edtDecisaoOriginal->setVisible(mostraDecisao);
    dblDecisao->setVisible(!mostraDecisao);
    // 7.
    aplicaTravas();
    // 8.
    aplicaLegendaValor(temLinha ? credDeb(texto(m_mov.value(s("CodMov"))).trimmed()) : QString(), true);
    // 9.
    const bool publicador = temLinha && dePublicador();
    lblBanner->setVisible(publicador);
    lblBanner->setText(publicador ? BannerPublicador(texto(m_mov.value(s("MovPublicador"))), m_mov.value(s("codigo_hist_Pluvo")))
                                  : QString());
}

void AbaMovimentacao::travaPainel(bool travar)
{
    m_desbloqueado = !travar;
    aplicaTravas();
}

void AbaMovimentacao::aplicaTravas()
{
    if (!m_campos) return;
    const bool editando = m_mov.isEditing();
    // Movement lock: the fields are read-only outside an insert or an
    // explicit "Editar".
    const bool travado = m_travaMov && !(editando && m_desbloqueado);
    for (QWidget* w : m_campos->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(w)) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e != edtValorCorrigido && e != edtDataInsercao && e != edtMovOriginal && e != edtDecisaoOriginal)
                e->setReadOnly(travado);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            m->setReadOnly(travado);
        } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QDateEdit*>(w) ||
                   qobject_cast<QPushButton*>(w)) {
            w->setEnabled(!travado);
        }
    }
    // Publisher lock: the description and the date of a movement that came
    // from a publication or from the monitoring product.
    if (!m_travaMov && m_travaPublicador) {
        const bool trava = dePublicador() && m_mov.state() != db::DataSetState::Insert;
        memDescricao->setReadOnly(trava);
        edtData->setReadOnly(trava);
        dtpData->setEnabled(!trava);
    }
}

void AbaMovimentacao::aoMudarEstado()
{
    if (!bbtInsere) return;
    const db::DataSetState st = m_mov.state();
    const bool editando = st == db::DataSetState::Edit;
    const bool inserindo = st == db::DataSetState::Insert;
    const bool navegando = !editando && !inserindo;
    const bool ativo = m_mov.isActive();
    bbtGravar->setEnabled(!navegando);
    bbtCancelar->setEnabled(!navegando);
    bbtInsere->setEnabled(navegando && ativo);
    bbtApagar->setEnabled(navegando && ativo);
    bbtEditar->setEnabled(navegando && ativo);
    for (const char* nome : {"btnNovoPrazoMov", "btnNovaFTMov", "btnNovoDebiteMov"})
        if (QPushButton* b = m_botoesPainel.value(QString::fromLatin1(nome))) b->setEnabled(navegando);
    btnGedMov->setEnabled(navegando);
    if (QPushButton* d = m_botoesPainel.value(s("btnDigitalizacao"))) d->setEnabled(navegando);
    m_grade->setEnabled(navegando);
    if (auto* form = dynamic_cast<TForm_Pastas*>(&m_tela)) form->TravaAbasMovimentacao(!navegando);
    aplicaTravas();
}

} // namespace lavrix::folders
