/*
 * Builds the slip manager window and runs its list. The opening list, a search and a re-read go
 * through abreLista, which loads a statement into the one read-only record set m_boletos, binds
 * the grid the first time and then refreshes the details page. Moving to another row reaches the
 * details through the record set's currentChanged signal, which m_abrindo silences while a list is
 * loading. The constructor leaves the list empty, so inicia or a search has to follow it.
 */
#include "bankslips/screens/tfrm_gerenciador_boleto.h"

#include "bankslips/data/gerenciadorboletodados.h"
#include "bankslips/rules/regrasgerenciador.h"
#include "bankslips/screens/acoesgerenciadorboleto.h"
#include "bankslips/screens/paineldadosboleto.h"
#include "bankslips/screens/painelpesquisaboletos.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridpopup.h"
#include "ui_common/layoutfluxo.h"
#include "ui_common/regrastela.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::bankslips {

using ::lavrix::text::s;

namespace {

// Goes back to null by itself when the window is destroyed, so aberta() gives nullptr after a
// close and not a dangling pointer.
QPointer<TFrm_Gerenciador_Boleto> g_gerenciadorBoleto;

constexpr int kAlturaPesquisa = 430;
constexpr int kAlturaDados = 489;

QPushButton* botaoGerenciador(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(s(texto), pai);
    b->setObjectName(s(nome));
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    return b;
}

} // namespace

TFrm_Gerenciador_Boleto* TFrm_Gerenciador_Boleto::aberta() { return g_gerenciadorBoleto.data(); }

TFrm_Gerenciador_Boleto::TFrm_Gerenciador_Boleto(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Frm_Gerenciador_Boleto"));
    setWindowTitle(s("Gerenciador de Boleto"));
    // Closing destroys the window with its children, so no pointer to it or its panels may be kept
    // past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    g_gerenciadorBoleto = this;

    auto* v = new QVBoxLayout(this);
    pnlTopo = new QWidget(this);
    pnlTopo->setObjectName(s("pnlTopo"));
    auto* topo = new QVBoxLayout(pnlTopo);
    topo->setContentsMargins(0, 0, 0, 0);
    // The button bar wraps as the window narrows (the manager's actions
    // join the search, clearing and export buttons here).
    pnlBotoes = new QWidget(pnlTopo);
    pnlBotoes->setObjectName(s("pnlBotoes"));
    auto* botoes = new ui_common::LayoutFluxo(pnlBotoes);
    btnProcura = botaoGerenciador(pnlBotoes, "btnProcura", "&Procura");
    btnLimpar = botaoGerenciador(pnlBotoes, "btnLimpar", "Limpar");
    btnExportarExcel = botaoGerenciador(pnlBotoes, "btnExportarExcel", "Exportar para Excel");
    for (QPushButton* b : {btnProcura, btnLimpar, btnExportarExcel}) botoes->addWidget(b);
    pgcPrincipal = new QTabWidget(pnlTopo);
    pgcPrincipal->setObjectName(s("pgcPrincipal"));
    tsPesquisa = new PainelPesquisaBoletos(pgcPrincipal);
    pgcDados = new PainelDadosBoleto(pgcPrincipal);
    pgcPrincipal->addTab(tsPesquisa, s("Pesquisa"));
    pgcPrincipal->addTab(pgcDados, s("Dados"));
    pgcPrincipal->setCurrentIndex(0);
    topo->addWidget(pnlBotoes);
    topo->addWidget(pgcPrincipal, 1);
    v->addWidget(pnlTopo);
    montaGrid();
    v->addWidget(cxGridBoletos, 1);
    // Receives the window itself, so it is created only after the button bar, the pages and the
    // grid exist.
    acoes = new AcoesGerenciadorBoleto(this);
    // The page signal is connected further down, so the first page needs this direct call to get
    // its height.
    AjustaTela();

    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { Procura(); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { Limpar(); });
    ui::conecta(btnExportarExcel, &QPushButton::clicked, this, [this] { ui_common::ExportaCxGrid(cxGridBoletos); });
    ui::conecta(pgcPrincipal, &QTabWidget::currentChanged, this, [this](int) { AjustaTela(); });
    resize(1200, 800);
}

TFrm_Gerenciador_Boleto::~TFrm_Gerenciador_Boleto() = default;

void TFrm_Gerenciador_Boleto::montaGrid()
{
    m_boletos = new db::RecordSet(this);
    m_boletos->setReadOnly(true);
    cxGridBoletos = new ui_common::Grid(this);
    cxGridBoletos->setObjectName(s("cxGridBoletos"));
    montaPopup();
    // Opening a statement can move the current row. Without the m_abrindo test the details would
    // be read in the middle of the load; abreLista refreshes them itself once the rows are in.
    connect(m_boletos, &db::RecordSet::currentChanged, this, [this] {
        if (!m_abrindo) ui::executa(this, [this] { AtualizaInfoBoleto(); });
    });
}

// The menu is kept in m_popup because it is attached twice: when the columns are bound and again
// on the first show, after ConfiguraGrid.
void TFrm_Gerenciador_Boleto::montaPopup()
{
    auto* popup = new QMenu(this);
    popup->setObjectName(s("PopupMenuBoletos"));
    const auto acao = [&](const char* nome, const char* texto, auto&& fazer) {
        QAction* a = popup->addAction(s(texto));
        a->setObjectName(s(nome));
        ui::conecta(a, &QAction::triggered, this, fazer);
    };
    acao("SelecionarTodos1", "Selecionar Todos", [this] { cxGridBoletos->view()->selectAll(); });
    acao("DesmarcarTodos1", "Desmarcar Todos", [this] { cxGridBoletos->view()->clearSelection(); });
    acao("CustomizarGrid1", "Customizar Grid", [this] {
        ui_common::Customizar1Click(cxGridBoletos);
        cxGridBoletos->setMultiSelect(true);
    });
    acao("ExportarparaoExcel1", "Exportar para o Excel", [this] { ui_common::ExportaCxGrid(cxGridBoletos); });
    m_popup = popup;
}

void TFrm_Gerenciador_Boleto::abreLista(const ConsultaBoletos& consulta)
{
    m_abrindo = true;
    if (m_boletos->isActive()) m_boletos->close();
    m_boletos->setDatabase(core::database());
    m_boletos->setSql(consulta.sql);
    // Parameters of the previous statement must not stay behind under names the new one does not
    // use.
    m_boletos->clearParams();
    for (auto it = consulta.params.cbegin(); it != consulta.params.cend(); ++it) m_boletos->setParam(it.key(), it.value());
    try {
        m_boletos->open();
    } catch (...) {
        // The flag has to drop before the exception goes on, or row changes would stop refreshing
        // the details until another list opened.
        m_abrindo = false;
        throw;
    }
    // Columns are built once and reused by later lists, so every statement passed here must return
    // these field names.
    if (cxGridBoletos->columnCount() == 0) {
        ui_common::bindGrid(cxGridBoletos, m_boletos,
                            {{s("codigo_boleto"), s("ID"), 60},
                             {s("Remessa"), s("Remessa"), 55},
                             {s("nome_sacado"), s("Nome"), 220},
                             {s("cpfcnpj_sacado"), s("CPF/CNPJ"), 110},
                             {s("nosso_numero"), s("Nosso Número"), 100},
                             {s("num_doc"), s("Nº Documento"), 90},
                             {s("data_vencimento"), s("Vencimento"), 80},
                             {s("valor_liquido"), s("Vl.Líquido"), 90},
                             {s("DescSituacao"), s("Situação"), 110},
                             {s("Banco"), s("Banco"), 140},
                             {s("DescTipo"), s("Tipo"), 50},
                             {s("NumeroNFSe"), s("Número da NFSe"), 100},
                             {s("codigo_conta_bancaria"), s("Conta"), 60},
                             {s("NumeroRemessa"), s("Número da Remessa"), 60},
                             {s("situacao"), s("Cod.Situação"), 50}});
        // Hiding "situacao" does not affect the details: AtualizaInfoBoleto reads it from the
        // record set, not from the column.
        for (const char* oculta : {"codigo_conta_bancaria", "NumeroRemessa", "situacao"})
            cxGridBoletos->setColumnVisible(cxGridBoletos->columnByField(s(oculta)), false);
        cxGridBoletos->updateColumn(cxGridBoletos->columnByField(s("Remessa")),
                                    [](ui_common::GridColumn& c) { c.type = ui_common::ValueType::Boolean; });
        cxGridBoletos->updateColumn(cxGridBoletos->columnByField(s("codigo_boleto")),
                                    [](ui_common::GridColumn& c) { c.footerCount = s("Qtde"); });
        cxGridBoletos->updateColumn(cxGridBoletos->columnByField(s("valor_liquido")), [](ui_common::GridColumn& c) {
            c.footerSum = true;
            c.mask = s("##,#####0.00");
            c.alignment = s("D");
        });
        cxGridBoletos->setFooterVisible(true);
        // Found by object name; if there is no such child, the count and the total simply keep the
        // normal weight.
        if (QWidget* rodape = cxGridBoletos->findChild<QWidget*>(s("footer"))) {
            QFont f = rodape->font();
            f.setBold(true);
            rodape->setFont(f);
        }
        cxGridBoletos->rememberDesign();
        cxGridBoletos->setPopupMenu(m_popup);
        cxGridBoletos->setMultiSelect(true);
    }
    cxGridBoletos->refreshFooter();
    // Dropped before first(), so row changes count again from here. The direct refresh below also
    // covers an empty list, where first() is not called.
    m_abrindo = false;
    if (!m_boletos->isEmpty()) m_boletos->first();
    AtualizaInfoBoleto();
}

// Needs an open database. "Today" is the local date of the machine, not the server's.
void TFrm_Gerenciador_Boleto::inicia()
{
    tsPesquisa->carregaGrupos(LeGruposClienteBoleto(core::database()));
    abreLista(ConsultaAberturaBoletos(core::database().dialect(), QDate::currentDate()));
}

void TFrm_Gerenciador_Boleto::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The parent is a QMdiSubWindow only when the screen is embedded; otherwise the cast gives
    // null and nothing is maximised. This runs on each show, the set-up below only on the first.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] {
        ui_common::AplicaRegrasTela(this);
        ui_common::ConfiguraGrid(cxGridBoletos);
        cxGridBoletos->setPopupMenu(m_popup);
        cxGridBoletos->setFooterVisible(true);
        cxGridBoletos->setMultiSelect(true);
        // The saved layout comes last, so it is applied over the general grid settings and not
        // replaced by them.
        ui_common::RestauraLayoutGrid(this, cxGridBoletos);
        pgcDados->configuraGrids(this);
    });
}

// The layout is saved while the grid still exists. A grid that was never bound has no columns and
// is skipped, so it cannot replace a good layout with an empty one.
void TFrm_Gerenciador_Boleto::closeEvent(QCloseEvent* event)
{
    ui::executa(this, [this] {
        // The layout is the logged user's.
        if (cxGridBoletos->columnCount() > 0 && !core::session().userCode.isEmpty())
            ui_common::GravaLayoutGrid(this, cxGridBoletos);
    });
    QWidget::closeEvent(event);
}

void TFrm_Gerenciador_Boleto::AjustaTela()
{
    pnlTopo->setFixedHeight(pgcPrincipal->currentWidget() == pgcDados ? kAlturaDados : kAlturaPesquisa);
}

// Returns to the search page and to the first details tab, but leaves the listed rows alone until
// the next search.
void TFrm_Gerenciador_Boleto::LimparFiltro()
{
    tsPesquisa->limpaFiltro();
    pgcPrincipal->setCurrentWidget(tsPesquisa);
    pgcDados->setCurrentIndex(0);
}

void TFrm_Gerenciador_Boleto::Limpar() { tsPesquisa->limpaTudo(); }

// The ID is normalised before the filter is read from the fields. With no filter filled, the
// current list stays as it was.
bool TFrm_Gerenciador_Boleto::Procura()
{
    tsPesquisa->normalizaIdBoleto();
    const FiltroBoletos f = tsPesquisa->filtro();
    if (!FiltroPreenchido(f)) {
        ui::warning(s("Nenhum filtro preenchido !"));
        return false;
    }
    abreLista(ConsultaPesquisaBoletos(core::database().dialect(), f, QDate::currentDate()));
    return true;
}

// Older filters are cleared first, since one left filled could exclude the requested slip from the
// search.
void TFrm_Gerenciador_Boleto::AbrirBoleto(int boleto)
{
    LimparFiltro();
    tsPesquisa->defineIdBoleto(boleto);
    Procura();
}

// Does nothing before a first list was opened. A slip that no longer matches the statement, for
// example after its status changed, is not found and the list stays on its first row.
void TFrm_Gerenciador_Boleto::Reabre(int boleto)
{
    if (m_boletos->sql().isEmpty()) return;
    abreLista({m_boletos->sql(), m_boletos->params()});
    if (boleto <= 0) return;
    for (int i = 0; i < m_boletos->recordCount(); ++i)
        if (m_boletos->valueAt(i, s("codigo_boleto")).toInt() == boleto) {
            m_boletos->setRow(i);
            break;
        }
}

void TFrm_Gerenciador_Boleto::AtualizaInfoBoleto()
{
    // An empty list shows no slip's details.
    if (!m_boletos->isActive() || m_boletos->isEmpty()) {
        pgcDados->limpa();
        return;
    }
    const int id = m_boletos->value(s("codigo_boleto")).toInt();
    const int situacao = m_boletos->value(s("situacao")).toInt();
    // Not a grid column, yet every list statement must return "tipo_boleto": with the status it is
    // passed on to read the slip's details.
    const int tipo = m_boletos->value(s("tipo_boleto")).toInt();
    pgcDados->mostra(*m_boletos, LeDetalhesBoleto(core::database(), id, situacao, tipo));
}

} // namespace lavrix::bankslips
