/*
 * Lists one client's proposals and lets the user edit, number, close, refuse and print them, on
 * top of the generic record screen TfrmCadastroPadrao. The client lives in a static of
 * propostas_tela and supplies the search filter, the default of new rows and the agenda list.
 * Gravar, OK and the close or refuse actions all save through grava, and the row is checked in
 * qryPadraoBeforePost; a refusal at either point is raised as ui::Abort. After a save the search
 * runs again and the cursor returns to the saved key.
 */
#include "contracts/screens/tform_propostas.h"

#include "contracts/data/propostas.h"
#include "contracts/rules/propostas.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/abascliente_regras.h"
#include "registries/screens/abadetalhecliente.h"
#include "ui_common/acesso.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/listagemregistro.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace propostas_tela {

// A QPointer turns null by itself when the widget is destroyed, so aberta() can be asked after the
// screen is gone and registraTelaPropostas then makes a new one.
QPointer<TForm_Propostas>& instancia()
{
    static QPointer<TForm_Propostas> p;
    return p;
}

// Inicia and AbreProposta write this value. The new-row defaults, the search filter, the agenda
// and clienteDaLinha read it at the moment they run, so a change reaches them without any further
// call.
QString& cliente()
{
    static QString c;
    return c;
}

// The proposals grid: alternate rows white and light grey, dark grey text,
// the current row in bold.
class PintorPropostas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call has to come first, as it fills the option and would overwrite the changes made
    // here. Row 0 is white, row 1 grey, row 2 white again.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        const auto* vista = qobject_cast<const QAbstractItemView*>(o->widget);
        const QColor texto(0x40, 0x40, 0x40);
        o->backgroundBrush = i.row() % 2 ? QColor(0xe0, 0xe0, 0xe0) : QColor(Qt::white);
        o->palette.setColor(QPalette::Text, texto);
        o->palette.setColor(QPalette::HighlightedText, texto);
        // With the selected state removed the style doesn't paint its highlight over the alternate
        // colours, which leaves bold as the mark of the current row.
        o->state &= ~QStyle::State_Selected;
        o->font.setBold(vista && vista->currentIndex().row() == i.row());
    }
};

// The label goes in the given column and the combo in the next, so a field takes two grid columns:
// col 2 puts the label in 2 and the combo in 3. The user sees the name; the code is kept as the
// item's data.
QComboBox* comboCodigos(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const char* nome, const char* rotulo,
                        const char* campo, const QList<QPair<QString, QString>>& itens, int linha, int col)
{
    registries::rotuloAba(g, pai, s(nome), s(rotulo), linha, col);
    auto* c = new QComboBox(pai);
    c->setObjectName(s(nome));
    for (const auto& [codigo, nomeItem] : itens) c->addItem(nomeItem, codigo);
    db::bindComboBox(c, rs, s(campo));
    g->addWidget(c, linha, col + 1);
    return c;
}

} // namespace propostas_tela

// The build order matters: montaDados creates btnNumerar, btnSetor and cbxTipo, which montaBotoes
// connects, and pnlNumerar, which is hidden afterwards.
TForm_Propostas::TForm_Propostas(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(s("Form_Propostas"));
    Titulo = s("Propostas");
    Tabela = s("rirod_Propostas");
    Chave = {s("Id_prop")};
    const AcessosPropostas a = acessosPropostas(core::datamGer().instalacao());
    AcessoGravar = s(a.gravar);
    AcessoInserir = s(a.inserir);
    AcessoApagar = s(a.apagar);
    AcessoEditar = s(a.editar);
    AcessoOk = s(a.ok);
    pnlTopo->setFixedHeight(400);
    // Runs for each new row, so the client is the one remembered at that moment, not the one at
    // construction.
    qryPadrao->onNewRecord = [](db::RecordSet& r) {
        r.setValue(s("Cliente"), propostas_tela::cliente());
        r.setValue(s("p_Versao"), 1);
        r.setValue(s("p_PrevisaoEntrega"), QDate::currentDate());
        r.setValue(s("P_Status"), s("Ativa"));
    };
    montaPesquisa();
    montaDados();
    montaBotoes();
    pnlNumerar->hide();
    grid->setItemDelegate(new propostas_tela::PintorPropostas(grid));
    // The bold current row follows the cursor.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid->viewport(), [this] { grid->viewport()->update(); });
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { ui::executa(this, [this] { btnGEDClick(); }); });
    FormCreate();
    propostas_tela::instancia() = this;
}

TForm_Propostas::~TForm_Propostas() = default;

TForm_Propostas* TForm_Propostas::aberta() { return propostas_tela::instancia(); }
QString TForm_Propostas::clienteAtual() { return propostas_tela::cliente(); }

void TForm_Propostas::montaPesquisa()
{
    auto* f = new QFormLayout(tbsPesquisa);
    edtPesqNumero = new QLineEdit(tbsPesquisa);
    edtPesqNumero->setObjectName(s("edtPesqNumero"));
    f->addRow(s("Número da Proposta"), edtPesqNumero);
    cbxPesqStatus = new QComboBox(tbsPesquisa);
    cbxPesqStatus->setObjectName(s("cbxPesqStatus"));
    cbxPesqStatus->addItems(statusProposta().mid(0, 5) << s("Todos"));
    // Index -1 leaves the text empty, so the screen starts with no status chosen.
    cbxPesqStatus->setCurrentIndex(-1);
    f->addRow(s("Status"), cbxPesqStatus);
    f->addRow(btnProcura);
}

// The object names are also looked up at run time: qryPadraoBeforePost finds the control of a
// missing field by name to focus it. Renaming a control breaks that jump unless the name returned
// by the rule changes too.
void TForm_Propostas::montaDados()
{
    using registries::campoAba;
    using registries::campoData;
    auto* g = new QGridLayout(tbsDados);
    db::RecordSet* rs = qryPadrao;
    campoAba(g, tbsDados, rs, s("edtNumero"), s("Número"), s("p_numero"), 0, 0);
    pnlNumerar = new QWidget(tbsDados);
    pnlNumerar->setObjectName(s("pnlNumerar"));
    auto* ln = new QHBoxLayout(pnlNumerar);
    ln->setContentsMargins(0, 0, 0, 0);
    btnNumerar = new QPushButton(s("Numerar"), pnlNumerar);
    btnNumerar->setObjectName(s("btnNumerar"));
    ln->addWidget(btnNumerar);
    g->addWidget(pnlNumerar, 0, 2);
    campoAba(g, tbsDados, rs, s("edtDescricao"), s("Descricão"), s("Descricao"), 1, 0, 3);
    registries::rotuloAba(g, tbsDados, s("cbxStatus"), s("Status"), 2, 0);
    auto* status = new QComboBox(tbsDados);
    status->setObjectName(s("cbxStatus"));
    status->addItems(statusProposta());
    db::bindComboBox(status, rs, s("P_Status"));
    g->addWidget(status, 2, 1);
    campoAba(g, tbsDados, rs, s("edtVersao"), s("Versão"), s("p_Versao"), 2, 2);
    campoData(g, tbsDados, rs, s("edtEntrega"), s("Entrega"), s("p_PrevisaoEntrega"), 3, 0, false);
    campoData(g, tbsDados, rs, s("edtFechamento"), s("Fechamento"), s("p_previsaofechamento"), 3, 2, false);
    campoData(g, tbsDados, rs, s("edtValidade"), s("D. Validade"), s("p_validade"), 4, 0, false);
    campoAba(g, tbsDados, rs, s("edtProbabilidade"), s("Prob. Fechamento (%)"), s("p_propabilidade"), 4, 2);
    campoAba(g, tbsDados, rs, s("edtValor1"), s("Valor 1"), s("Valor1"), 5, 0);
    campoAba(g, tbsDados, rs, s("edtValor2"), s("Valor 2"), s("Valor2"), 5, 2);
    campoAba(g, tbsDados, rs, s("edtCondPag"), s("Cond. pag."), s("p_condicapag"), 6, 0);
    campoAba(g, tbsDados, rs, s("edtQuantidade"), s("Quant."), s("P_Quantidade"), 6, 2);
    db::Database& db = core::database();
    const auto usuarios = dados::usuariosSistema(db);
    propostas_tela::comboCodigos(g, tbsDados, rs, "cbxVendedor", "Vendedor", "P_vendedor", usuarios, 7, 0);
    propostas_tela::comboCodigos(g, tbsDados, rs, "cbxResponsavel", "Responsável", "Responsavel", usuarios, 7, 2);
    campoAba(g, tbsDados, rs, s("edtProduto"), s("Produto"), s("Produto"), 8, 0);
    campoAba(g, tbsDados, rs, s("edtLideInterno"), s("Lide Interno"), s("Indicacao"), 8, 2);
    campoAba(g, tbsDados, rs, s("edtLideExterno"), s("Lide Externo"), s("P_LideExterno"), 9, 0);
    campoAba(g, tbsDados, rs, s("edtSetor"), s("Setor"), s("P_Setor"), 9, 2)->setReadOnly(true);
    btnSetor = new QPushButton(s("..."), tbsDados);
    btnSetor->setObjectName(s("btnSetor"));
    btnSetor->setToolTip(s("Procura no Arquivo"));
    btnSetor->setFixedWidth(30);
    g->addWidget(btnSetor, 9, 4);
    registries::rotuloAba(g, tbsDados, s("cbxTipo"), s("Tipo"), 10, 0);
    cbxTipo = new QComboBox(tbsDados);
    cbxTipo->setObjectName(s("cbxTipo"));
    cbxTipo->addItems(dados::tiposContato(db));
    db::bindComboBox(cbxTipo, rs, s("P_Tipo"));
    g->addWidget(cbxTipo, 10, 1);
    campoAba(g, tbsDados, rs, s("edtPorcentagem"), s("(%)"), s("P_Porcentagem"), 10, 2);
    propostas_tela::comboCodigos(g, tbsDados, rs, "cbxUnidade", "Unidade", "P_Unidade", dados::unidadesNegocio(db), 11, 0);
    registries::rotuloAba(g, tbsDados, s("memObs"), s("Observações"), 12, 0);
    auto* obs = new QPlainTextEdit(tbsDados);
    obs->setObjectName(s("memObs"));
    obs->setMaximumHeight(60);
    db::bindMemo(obs, rs, s("p_OBS"));
    g->addWidget(obs, 12, 1, 1, 3);

    // Made without a parent because addTab hands the page to the tab widget, which then owns it.
    tbsAgenda = new QWidget;
    tbsAgenda->setObjectName(s("tbsAgenda"));
    pgcPadrao->addTab(tbsAgenda, s("Agenda"));
    auto* la = new QVBoxLayout(tbsAgenda);
    grdAgenda = new QTableWidget(0, 5, tbsAgenda);
    grdAgenda->setObjectName(s("grdAgenda"));
    grdAgenda->setHorizontalHeaderLabels({s("Pasta"), s("Prazo"), s("Status"), s("Cumprimento"), s("Descrição")});
    grdAgenda->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAgenda->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAgenda->verticalHeader()->hide();
    grdAgenda->horizontalHeader()->setStretchLastSection(true);
    la->addWidget(grdAgenda);
    ui::conecta(grdAgenda, &QTableWidget::cellDoubleClicked, this, [this] { abrePrazoDaLista(); });
}

void TForm_Propostas::montaBotoes()
{
    auto* col = qobject_cast<QVBoxLayout*>(Panel9->layout());
    const auto botao = [this, col](QPushButton*& b, const char* nome, const char* texto, void (TForm_Propostas::*acao)()) {
        b = new QPushButton(s(texto), Panel9);
        b->setObjectName(s(nome));
        // Inserts before the layout's last item, which stays at the end: with 6 items the first
        // button takes position 5 and the next 6, so they appear in the order of the calls below.
        col->insertWidget(col->count() - 1, b);
        ui::conecta(b, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
    };
    botao(btnFechada, "btnFechada", "Fechada", &TForm_Propostas::btnFechadaClick);
    botao(btnRecusada, "btnRecusada", "Recusada", &TForm_Propostas::btnRecusadaClick);
    botao(btnGED, "btnGED", "GED", &TForm_Propostas::btnGEDClick);
    botao(btnNovoPrazo, "btnNovoPrazo", "Novo prazo", &TForm_Propostas::btnNovoPrazoClick);
    btnRelatorio->show();
    ui::conecta(btnNumerar, &QPushButton::clicked, this, [this] { btnNumerarClick(); });
    ui::conecta(btnSetor, &QPushButton::clicked, this, [this] { btnSetorClick(); });
    // activated fires only when the user picks an entry. Moving to another row changes the combo
    // without it, so a stored percentage isn't overwritten while browsing.
    ui::conecta(cbxTipo, &QComboBox::activated, this, [this] { tipoEscolhido(); });
}

// An empty client is taken over too, and btnProcuraClick then adds no client condition. The number
// and status filters stay as the user left them.
void TForm_Propostas::Inicia(const QString& cliente)
{
    propostas_tela::cliente() = cliente.trimmed();
    btnProcuraClick();
    carregaAgenda();
}

// An empty client keeps the remembered one, unlike in Inicia. The status filter is cleared so that
// an earlier choice can't hide the wanted number.
void TForm_Propostas::AbreProposta(const QString& numero, const QString& cliente)
{
    if (!cliente.trimmed().isEmpty()) propostas_tela::cliente() = cliente.trimmed();
    cbxPesqStatus->setCurrentIndex(-1);
    edtPesqNumero->setText(numero.trimmed());
    btnProcuraClick();
    carregaAgenda();
}

// The base handler runs first, then each filled filter adds a condition. grava calls this method
// too, so a save reloads with the filters on the screen.
void TForm_Propostas::btnProcuraClick()
{
    TfrmCadastroPadrao::btnProcuraClick();
    const QString numero = edtPesqNumero->text().trimmed();
    if (!numero.isEmpty()) filtraIgual(s("p_numero"), numero);
    if (!propostas_tela::cliente().isEmpty()) filtraIgual(s("Cliente"), propostas_tela::cliente());
    if (filtraStatusProposta(cbxPesqStatus->currentText())) filtraIgual(s("P_Status"), cbxPesqStatus->currentText());
    // The ordering has to follow the last condition, as SQL allows no WHERE terms after ORDER BY.
    filtra(s("ORDER BY Id_prop"), {}, {});
    abrePesquisa();
}

void TForm_Propostas::btnInserirClick()
{
    m_numerada = false;
    TfrmCadastroPadrao::btnInserirClick();
}

void TForm_Propostas::btnGravarClick()
{
    if (!ui_common::acessoPermitido(AcessoGravar)) return;
    if (!qryPadrao->isEditing()) return;
    grava();
}

// A failed save leaves grava by exception, so the base step isn't reached. When no save is tried
// the base step runs directly.
void TForm_Propostas::btnOkClick()
{
    if (qryPadrao->isEditing() && ui_common::acessoPermitido(AcessoOk, false)) grava();
    TfrmCadastroPadrao::btnOkClick();
}

// Returns only after a successful save; otherwise it throws ui::Abort, so callers have no result
// to test.
void TForm_Propostas::grava()
{
    const bool novo = qryPadrao->state() == db::DataSetState::Insert;
    // Only a new row gets a key here; an existing one must keep its Id_prop, or the save would no
    // longer point at the same record.
    if (novo) core::DefineChaveGravacao(*qryPadrao, s("Id_prop"));
    const bool gravou = core::SalvaDataSet(*qryPadrao, Tabela, true, [this](const std::exception& e) {
        // A number another user took meanwhile: the user numbers again.
        const auto* erro = dynamic_cast<const db::DbError*>(&e);
        // Two users can pass the lookup in qryPadraoBeforePost with the same number before either
        // has saved. The database's unique violation then decides, and it gets the same message as
        // the lookup.
        if (erro && erro->kind() == db::ErrorKind::UniqueViolation)
            ui::error(s("ja existe proposta com este número."));
        else
            ui::reportException(this, e);
    });
    if (!gravou) throw ui::Abort();
    m_numerada = false;
    // Taken before btnProcuraClick reloads the set. If the saved row no longer meets the filters,
    // for example after its status changed, it isn't in the new result and locate has nothing to
    // find.
    const QVariant id = qryPadrao->value(s("Id_prop"));
    btnProcuraClick();
    qryPadrao->locate(s("Id_prop"), id);
}

// Each refusal throws ui::Abort, which stops the post. The client is filled in before the required
// fields are checked, so the check sees the final value; the audit record comes last, so a row
// refused here leaves none.
void TForm_Propostas::qryPadraoBeforePost(db::RecordSet& ds)
{
    TfrmCadastroPadrao::qryPadraoBeforePost(ds);
    if (ds.value(s("Cliente")).toString().trimmed().isEmpty()) ds.setValue(s("Cliente"), propostas_tela::cliente());
    // The rule reads the row through the function it is given and returns the label for the
    // message and the object name of the control to focus.
    if (const auto falta = campoObrigatorioVazioProposta([&ds](const QString& c) { return ds.value(c); })) {
        ui::warning(s("O campo ") + QString::fromUtf8(falta->rotulo) + s(" é obrigatório. Favor verificar."));
        if (QWidget* w = findChild<QWidget*>(QLatin1String(falta->controle))) w->setFocus();
        throw ui::Abort();
    }
    if (!ui_common::VerificaCamposObrigatorios(this, qryPadrao, s("Propostas"))) throw ui::Abort();
    const QString numero = ds.value(s("p_numero")).toString().trimmed();
    const bool novo = ds.state() == db::DataSetState::Insert;
    // Only a new row is looked up, and a blank number skips the lookup.
    if (novo && !numero.isEmpty() && registries::NumeroPropostaEmUso(core::database(), numero, QVariant())) {
        ui::error(s("ja existe proposta com este número."));
        throw ui::Abort();
    }
    core::GravaSeg(s("Propostas"), novo ? s("Inserir") : s("Alterar"), numero, ds.value(s("P_Status")).toString(),
                   ds.value(s("Cliente")).toString(), Currency(ds.value(s("Id_prop")).toInt()));
}

void TForm_Propostas::btnApagarClick()
{
    if (!ui_common::acessoPermitido(AcessoApagar)) return;
    if (!qryPadrao->isActive() || qryPadrao->isEmpty() || qryPadrao->isEditing()) return;
    if (!ui::confirm(s("Tem certeza que deseja apagar este registro?"))) return;
    // The audit record is written first, while the row's number, status and client can still be
    // read from the set.
    core::GravaSeg(s("Propostas"), s("Apagar"), qryPadrao->value(s("p_numero")).toString(),
                   qryPadrao->value(s("P_Status")).toString(), clienteDaLinha(),
                   Currency(qryPadrao->value(s("Id_prop")).toInt()));
    if (!core::ApagaDataSet(*qryPadrao, true)) throw ui::Abort();
    HabilitaCamposPadrao();
}

void TForm_Propostas::dsPadraoStateChange()
{
    TfrmCadastroPadrao::dsPadraoStateChange();
    // Guards against a state change that comes before the controls exist. btnGED is created after
    // btnFechada and btnRecusada, so testing it covers the three buttons used below; keep that
    // order in montaBotoes.
    if (!pnlNumerar || !btnGED) return;
    const bool editando = qryPadrao->isEditing();
    pnlNumerar->setVisible(editando);
    for (QPushButton* b : {btnGED, btnFechada, btnRecusada}) b->setEnabled(!editando);
}

void TForm_Propostas::btnNumerarClick()
{
    if (!qryPadrao->isEditing()) return;
    qryPadrao->setValue(s("p_numero"), registries::NumeraProposta(core::database(), QDate::currentDate()));
    m_numerada = true;
}

void TForm_Propostas::btnFechadaClick() { desfecho(true); }
void TForm_Propostas::btnRecusadaClick() { desfecho(false); }

// Closes (true) or refuses (false) the current proposal. The row must be saved and not in edit,
// since this method starts its own edit and saves it at once.
void TForm_Propostas::desfecho(bool fechar)
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty() || qryPadrao->isEditing()) return;
    if (qryPadrao->value(s("Id_prop")).toInt() <= 0) return;
    const QString impedimento = impedimentoDesfecho(qryPadrao->value(s("P_Status")).toString(), fechar);
    if (!impedimento.isEmpty()) {
        ui::error(impedimento);
        return;
    }
    if (!ui::confirm(perguntaDesfecho(fechar))) return;
    const DesfechoProposta d =
        desfechoProposta(fechar, qryPadrao->value(s("p_OBS")).toString(), core::session().userCode, QDateTime::currentDateTime());
    qryPadrao->edit();
    qryPadrao->setValue(s("P_Status"), d.status);
    qryPadrao->setValue(s("p_OBS"), d.obs);
    if (d.fechamento) qryPadrao->setValue(s("p_previsaofechamento"), *d.fechamento);
    // Records the outcome itself; the save below passes through qryPadraoBeforePost, which adds
    // its own "Alterar" record.
    core::GravaSeg(s("Propostas"), d.operacao, qryPadrao->value(s("p_numero")).toString(), d.status, clienteDaLinha(),
                   Currency(qryPadrao->value(s("Id_prop")).toInt()));
    grava();
}

void TForm_Propostas::btnGEDClick()
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty() || qryPadrao->isEditing()) return;
    const int id = qryPadrao->value(s("Id_prop")).toInt();
    if (id <= 0) return;
    ui_common::AbreGED(s("Propostas"), clienteDaLinha(), id);
}

// The sixth argument of IniciaExt is the entry's ident: 0 here because the entry is new, while
// abrePrazoDaLista passes a real one. An unnumbered proposal gives just "PROP:" as the last
// argument.
void TForm_Propostas::btnNovoPrazoClick()
{
    if (!qryPadrao->isActive() || qryPadrao->isEmpty() || qryPadrao->isEditing()) return;
    core::requireService<core::AgendaPrazos>().IniciaExt(clienteDaLinha(), qryPadrao->value(s("P_vendedor")).toString(), 0, -1,
                                                         QString(), 0, s("inserir"),
                                                         s("PROP:") + qryPadrao->value(s("p_numero")).toString());
}

void TForm_Propostas::btnSetorClick()
{
    if (!qryPadrao->isEditing()) return;
    const bool inserindo = qryPadrao->state() == db::DataSetState::Insert;
    const QString atual = qryPadrao->value(s("P_Setor")).toString();
    const QString escolhido = ui_common::escolheCodigo(inserindo ? s("IniciaSetMerrow") : s("IniciaSet"), atual);
    if (escolhido != atual) qryPadrao->setValue(s("P_Setor"), escolhido);
    cbxTipo->setFocus();
}

void TForm_Propostas::tipoEscolhido()
{
    if (!qryPadrao->isEditing()) return;
    const auto p = dados::percentualTipoContato(core::database(), cbxTipo->currentText());
    // A type without a percentage clears the field, so the value of the type chosen before doesn't
    // remain.
    qryPadrao->setValue(s("P_Porcentagem"), p ? QVariant(*p) : QVariant());
}

// Fills the list with the entries of the remembered client, not of the current proposal, so moving
// through the rows doesn't change it.
void TForm_Propostas::carregaAgenda()
{
    const QList<PrazoCliente> prazos = dados::prazosCliente(core::database(), propostas_tela::cliente());
    grdAgenda->setRowCount(0);
    grdAgenda->setRowCount(int(prazos.size()));
    for (int i = 0; i < prazos.size(); ++i) {
        const PrazoCliente& p = prazos[i];
        const QStringList valores{p.pasta, p.dataPrazo.isValid() ? p.dataPrazo.toString(s("dd/MM/yyyy")) : QString(),
                                  statusPrazoProposta(p.status), cumprimentoPrazoProposta(p.status, p.statusExecucao), p.obs};
        for (int c = 0; c < valores.size(); ++c) {
            auto* item = new QTableWidgetItem(valores[c]);
            // The key isn't among the shown columns, so it is kept on the item; abrePrazoDaLista
            // reads it from column 0.
            item->setData(Qt::UserRole, p.ident);
            grdAgenda->setItem(i, c, item);
        }
    }
}

void TForm_Propostas::abrePrazoDaLista()
{
    // Without a current row item() returns null, ident becomes 0 and nothing is opened.
    const QTableWidgetItem* item = grdAgenda->item(grdAgenda->currentRow(), 0);
    const int ident = item ? item->data(Qt::UserRole).toInt() : 0;
    if (ident <= 0) return;
    core::requireService<core::AgendaPrazos>().IniciaExt(QString(), QString(), 0, -1, QString(), ident, s("prazoPasta"), QString());
}

// A row with a blank client falls back to the remembered one, as the save does.
QString TForm_Propostas::clienteDaLinha() const
{
    const QString c = qryPadrao->value(s("Cliente")).toString().trimmed();
    return c.isEmpty() ? propostas_tela::cliente() : c;
}

void TForm_Propostas::imprime()
{
    const QString titulo = s("Propostas e Documentos ");
    auto rel = ui_common::ListagemDaGrade(*grid, titulo);
    ui_common::ExibeRelatorio(*rel, titulo);
}

void registraTelaPropostas()
{
    // One instance: a second opening brings the open one with the new client.
    ui_common::registerScreen(s("TForm_Propostas"), [](QWidget* parent, const ui_common::ScreenRequest& r) -> QWidget* {
        TForm_Propostas* tela = TForm_Propostas::aberta();
        if (!tela) tela = new TForm_Propostas(parent);
        // Only an entry starting with "Inicia", in any letter case, sets a client and searches.
        // Another entry returns the screen as it is.
        if (r.entry.startsWith(s("Inicia"), Qt::CaseInsensitive)) tela->Inicia(r.argument());
        return tela;
    });
}

} // namespace lavrix::contracts
