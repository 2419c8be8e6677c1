/*
 * Builds the folder search page: a quick column on the left and, on the right, a stack that shows
 * either a single large button or the tabbed detailed criteria. Each panel owns its own fields,
 * while the page keeps what spans panels: the picked movement codes, the labour filter, the
 * phase-history condition and the free and format fields. A search starts as a signal of the quick
 * column that the page re-emits; whoever answers it calls criterios(), which asks the panels in
 * turn to write into one CriteriosPesquisa. Limpar() undoes the input by sweeping the whole window
 * and then resetting the state that lives outside the widgets. The tabs must exist before the list
 * rules and starting values are applied, because those go through the panel pointers.
 */
#include "folders/search/paginapesquisapastas.h"

#include "folders/rules/diferencaspasta.h"
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/localsettings.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "folders/parties/regraspastas.h"
#include "folders/record/tpastas.h"
#include "folders/search/montapesquisapastas.h"
#include "folders/search/panels/colunarapida.h"
#include "folders/search/panels/formulariopesquisa.h"
#include "folders/search/panels/paineldadosgerais.h"
#include "folders/search/panels/painelprocessos.h"
#include "folders/search/panels/painelanotacao.h"
#include "folders/search/panels/painelemprestimos.h"
#include "folders/search/panels/painellavsync.h"
#include "folders/search/panels/painelmovimentacoes.h"
#include "folders/search/panels/painelobjetos.h"
#include "folders/search/panels/painelpareceres.h"
#include "folders/search/panels/painelvalores.h"
#include "folders/search/panels/painelvigilo.h"
#include "folders/search/tfrm_pesquisa_trabalhista.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/gridtexts.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telas.h"
#include "core/programflags.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace lavrix::folders {

// The order matters here: the quick column and the stack come first, montaAbas() then creates the
// panels, and the starting values and filtrosListas() follow because they dereference those
// panels. The panel pointers have no initial value before montaAbas() sets them.
PaginaPesquisaPastas::PaginaPesquisaPastas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsPesquisa"));
    auto* h = new QHBoxLayout(this);
    m_coluna = new ColunaRapida(this);
    h->addWidget(m_coluna);
    // The signal is passed straight on; no search runs in this class.
    connect(m_coluna, &ColunaRapida::procurar, this, &PaginaPesquisaPastas::procurar);
    connect(m_coluna, &ColunaRapida::limpar, this, [this] { Limpar(); });

    auto* direita = new QStackedWidget(this);
    pnlDetalhada = new QWidget(direita);
    pnlDetalhada->setObjectName(QStringLiteral("pnlPesquisaDetalhada"));
    auto* centro = new QGridLayout(pnlDetalhada);
    auto* btnPesquisaDetalhada = new QPushButton(QStringLiteral("Pesquisa &Detalhada"), pnlDetalhada);
    btnPesquisaDetalhada->setObjectName(QStringLiteral("btnPesquisaDetalhada"));
    btnPesquisaDetalhada->setMinimumSize(220, 60);
    centro->addWidget(btnPesquisaDetalhada, 0, 0, Qt::AlignCenter);
    pgcPesquisa = new QTabWidget(direita);
    pgcPesquisa->setObjectName(QStringLiteral("pgcPesquisa"));
    // The first widget added to a QStackedWidget becomes its current one, so adding the button
    // page before the tabs is what makes the screen open with the detailed page hidden.
    direita->addWidget(pnlDetalhada);
    direita->addWidget(pgcPesquisa);
    h->addWidget(direita, 1);
    montaAbas();
    ui::conecta(btnPesquisaDetalhada, &QPushButton::clicked, this, [this] { pesquisaDetalhada(); });
    // The same toggle beside the tabs hides the detailed page again.
    auto* ocultar = new QPushButton(QStringLiteral("Pesquisa Detalhada"), pgcPesquisa);
    ocultar->setObjectName(QStringLiteral("btnOcultaDetalhada"));
    pgcPesquisa->setCornerWidget(ocultar, Qt::TopRightCorner);
    ui::conecta(ocultar, &QPushButton::clicked, this, [this] { pesquisaDetalhada(); });

    // State of a new screen: status "Todos", the list of last inserted
    // folders empty, the per-machine options read, the detailed page hidden,
    // a client-bound user's client fixed.
    m_coluna->statusTodos();
    // Only the exact text "-1" turns the option on; "0" or any other stored text leaves it off.
    // gravaOpcoesLocais() writes the same two values.
    m_coluna->defineGridSimplificado(core::LeConfigLocal(QStringLiteral("ConsultaSimplificadaGrid"), QStringLiteral("PASTAS")) ==
                                     QLatin1String("-1"));
    m_dadosGerais->defineExibeUltimas(core::LeConfigLocal(QStringLiteral("MostrarUltimasInclusoes"), QStringLiteral("PASTAS")) ==
                                      QLatin1String("-1"));
    m_coluna->fixaClienteDaSessao();
    filtrosListas();
}

PaginaPesquisaPastas::~PaginaPesquisaPastas() = default;

// Gives the lists their row limits as functions instead of fixed values, so a limit that depends
// on the profile or on another field is worked out when the function is called. Installation
// differences, by contrast, are read once here and captured, so they stay as they were when the
// page was built.
void PaginaPesquisaPastas::filtrosListas()
{
    // Lawyer lists: the lawyer profile rule; some installations offer only
    // the active lawyers.
    const bool soAtivos = TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::SoAdvogadosAtivos);
    // The result is optional: without the active-lawyers difference the profile rule is handed
    // back untouched, even when it holds no value. With it, the active lawyers and the profile
    // rule are combined through fp::ambos.
    auto advogados = [soAtivos]() -> std::optional<QStringList> {
        const std::optional<QStringList> perfil = fp::regraPerfil("advogado");
        if (!soAtivos) return perfil;
        return fp::ambos(fp::valoresDe(dados::advogadosAtivos()), perfil);
    };
    // Every lawyer list gets its own copy of the same function, including the one on the movements
    // tab below; a new lawyer list needs the assignment too, or it is not limited by this rule.
    for (ListaPesquisa* l : m_dadosGerais->listasAdvogado()) l->regra = advogados;
    m_movimentacoes->listaAdvogado()->regra = advogados;

    // Loans: the people who may hold folders (keyed by name), within the
    // lawyer profile rule.
    const bool correspondentes = TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::EmprestimoSemCorrespondentes);
    m_emprestimos->listaPessoa()->regra = [correspondentes]() {
        return fp::valoresDe(dados::pessoasEmprestimo(correspondentes, fp::regraPerfil("advogado")));
    };

    // Units: the active ones within the unit rule.
    m_dadosGerais->listaUnidade()->regra = [] {
        return fp::ambos(fp::valoresDe(dados::unidadesAtivas()), fp::regraPerfil("unidade"));
    };

    // Process types: with a cost sector typed, the types linked to it and
    // the types linked to no sector, within the type rule; the list of the
    // legal-opinion tab keeps its own limit (RestringePasta) on top.
    auto tipos = [this]() -> std::optional<QStringList> {
        const std::optional<QStringList> perfil = fp::regraPerfil("tipo_projeto");
        // The sector is read from the quick column at each call, so a sector typed after the page
        // was built still counts. Text made only of spaces is trimmed to nothing and gives the
        // profile rule alone.
        const QString setor = m_coluna->setor().trimmed();
        if (setor.isEmpty()) return perfil;
        // The sector goes in as the named query value "setor" and is not pasted into the SQL text.
        return fp::ambos(fp::valoresDe(SqlTiposProcessoDoSetor(), {{QStringLiteral("setor"), setor}}), perfil);
    };
    m_processos->listaTipo()->regra = tipos;
    m_pareceres->listaTipo()->regra = tipos;

    // Lists widened to their longest entry when they open.
    QList<ListaPesquisa*> ajustadas = m_dadosGerais->listasAjustadas() + m_distribuicoes->listasAjustadas() +
                                      m_objetos->listasAjustadas();
    ajustadas << m_movimentacoes->listaAdvogado() << m_emprestimos->listaPessoa() << m_processos->listaTipo()
              << m_pareceres->listaTipo() << m_movimentacoes->listaCodigo()
              << m_processos->listaTribunal();
    for (ListaPesquisa* l : std::as_const(ajustadas)) l->largura = LarguraLista::Ajustada;

    // The page's own callbacks are looked up when the panel calls, not now, so the screen may
    // assign regraVigiloPasta and contextoVaras after construction. Until it does, the panels
    // receive an empty QVariant and a default ContextoVaras, and no empty std::function is called.
    m_vigilo->regraDaPasta = [this] { return regraVigiloPasta ? regraVigiloPasta() : QVariant(); };
    m_distribuicoes->contextoVaras = [this] { return contextoVaras ? contextoVaras() : ContextoVaras(); };
    m_distribuicoes->setor = [this] { return m_coluna->setor(); };
    m_dadosGerais->codigoCliente = [this] { return m_coluna->codigoCliente(); };
}

// Counterpart of the two reads in the constructor: section, names and the "-1"/"0" values must
// stay the same in both places, or the options are lost between sessions.
void PaginaPesquisaPastas::gravaOpcoesLocais() const
{
    core::GravaConfigLocal(QStringLiteral("ConsultaSimplificadaGrid"), QStringLiteral("PASTAS"),
                           m_coluna->gridSimplificado() ? QStringLiteral("-1") : QStringLiteral("0"));
    core::GravaConfigLocal(QStringLiteral("MostrarUltimasInclusoes"), QStringLiteral("PASTAS"),
                           m_dadosGerais->exibeUltimasInseridas() ? QStringLiteral("-1") : QStringLiteral("0"));
}

// Creates the panels and adds the tabs in a fixed order that other code relies on by number:
// counting from 0, "Movimentações" is 3 and "Campos livres" is 4. A tab inserted before them means
// changing calendarioClicado(), mostraCamposLivres() and the setTabVisible() call below.
void PaginaPesquisaPastas::montaAbas()
{
    m_dadosGerais = new PainelDadosGerais;
    connect(m_dadosGerais, &PainelDadosGerais::historicoFasePedido, this, [this] {
        // The earlier condition is dropped before the dialog opens, so afterwards the page holds
        // only what defineFiltroHistoricoFase() has received since.
        m_filtroHistoricoFase = {};
        if (QWidget* w = ui_common::createScreen(QStringLiteral("TfrmHistFase_Filtro"), this)) ui_common::showModal(w);
    });
    pgcPesquisa->addTab(fp::rolavel(m_dadosGerais), QStringLiteral("Dados Gerais"));
    m_processos = new PainelProcessos;
    pgcPesquisa->addTab(m_processos, QStringLiteral("Processos"));
    m_distribuicoes = new PainelDistribuicoes;
    // The divisions panel is given the district list of the processes panel, so the processes
    // panel has to be created first.
    m_distribuicoes->defineComarcaProcessos(m_processos->listaComarca());
    pgcPesquisa->addTab(m_distribuicoes, QStringLiteral("Distribuições"));
    m_movimentacoes = new PainelMovimentacoes;
    connect(m_movimentacoes, &PainelMovimentacoes::pedeCodigos, this, [this] { multiCodMov(); });
    // The picked codes are kept by the page and not by the panel, so the panel's clearing must be
    // repeated on m_codMov; otherwise the next criterios() would still send the old codes.
    connect(m_movimentacoes, &PainelMovimentacoes::codigosLimpos, this, [this] { m_codMov.clear(); });
    connect(m_movimentacoes, &PainelMovimentacoes::diaClicado, this, [this](const QDate& d) { calendarioClicado(d); });
    pgcPesquisa->addTab(m_movimentacoes, QStringLiteral("Movimentações"));
    pgcPesquisa->addTab(abaCamposLivres(), QStringLiteral("Campos livres"));
    pgcPesquisa->addTab(fp::rolavel(abaFormato()), QStringLiteral("Formato"));
    m_valores = new PainelValores;
    pgcPesquisa->addTab(m_valores, QStringLiteral("Valores"));
    m_objetos = new PainelObjetos;
    pgcPesquisa->addTab(m_objetos, QStringLiteral("Objetos"));
    m_anotacao = new PainelAnotacao;
    pgcPesquisa->addTab(m_anotacao, QStringLiteral("Anotação Relatório"));
    m_emprestimos = new PainelEmprestimos;
    pgcPesquisa->addTab(m_emprestimos, QStringLiteral("Empréstimos"));
    m_pareceres = new PainelPareceres;
    // The type selection of the legal-opinion tab is handled by the processes panel: it receives
    // the list here, and the two connections below send the picker and clear requests to it.
    m_processos->defineListaTiposPareceres(m_pareceres->listaTipo());
    connect(m_pareceres, &PainelPareceres::pedeTipos, this, [this] { m_processos->multiTipos(true); });
    connect(m_pareceres, &PainelPareceres::tiposLimpos, this, [this] { m_processos->esqueceTipos(); });
    pgcPesquisa->addTab(fp::rolavel(m_pareceres), QStringLiteral("Pareceres"));
    m_vigilo = new PainelVigilo;
    pgcPesquisa->addTab(m_vigilo, QStringLiteral("Vigilo"));
    pgcPesquisa->addTab(abaTrabalhista(), QStringLiteral("Trabalhista"));
    m_lavsync = new PainelLavsync;
    pgcPesquisa->addTab(m_lavsync, QStringLiteral("Lavsync"));
    // Free fields come from the settings (hidden until laid out).
    pgcPesquisa->setTabVisible(4, false);
    // Connected after the tabs are added, so the change of current tab caused by the first
    // addTab() does not reach the handler. The page is recognised by object name, not by number,
    // and widget(i) is null when there is no current tab (index -1), hence the test before the
    // name is read.
    ui::conecta(pgcPesquisa, &QTabWidget::currentChanged, this, [this](int i) {
        if (pgcPesquisa->widget(i) && pgcPesquisa->widget(i)->objectName() == QLatin1String("tsObjetos")) m_objetos->mostraCausas();
    });
}

// Public as well as connected to the panel's signal, so it checks for itself that the movements
// tab is in front; in other cases the date is ignored and the period stays as it is.
void PaginaPesquisaPastas::calendarioClicado(const QDate& d)
{
    // Only while the detailed page shows "Movimentações".
    if (!detalhadaVisivel() || pgcPesquisa->currentIndex() != 3) return;
    m_movimentacoes->periodoDoCalendario(d);
}

// Builds three label and edit pairs, without captions and hidden. The pairs are kept in
// m_camposLivres, which camposLivres() exposes for the screen to lay out; the tab itself is shown
// separately through mostraCamposLivres().
QWidget* PaginaPesquisaPastas::abaCamposLivres()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsCamposLivres"));
    auto* g = new QGridLayout(p);
    for (int n = 1; n <= 3; ++n) {
        auto* rotulo = new QLabel(p);
        rotulo->setObjectName(QStringLiteral("lblPesqCampoLivre%1").arg(n));
        auto* edit = new QLineEdit(p);
        edit->setObjectName(QStringLiteral("edtPesqCampoLivre%1").arg(n));
        fp::marca(edit, fp::kTagCriterio);
        rotulo->setBuddy(edit);
        rotulo->hide();
        edit->hide();
        g->addWidget(rotulo, n - 1, 0);
        g->addWidget(edit, n - 1, 1);
        // Field names count from 1 and the array from 0: edtPesqCampoLivre1 is m_camposLivres[0]
        // and sits in grid row 0.
        m_camposLivres[n - 1] = {rotulo, edit};
    }
    g->setRowStretch(3, 1);
    return p;
}

// Builds the format list and fifteen hidden fields whose use depends on the chosen format.
// AjustaCamposPesqFormato() receives the format's key and the field pairs whenever the user picks
// a format or presses the clear button.
QWidget* PaginaPesquisaPastas::abaFormato()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsFormato"));
    auto* g = new QGridLayout(p);
    cbxFormato = fp::lista(p, "cbxPesqFormato", dados::listaFormatos());
    auto* limpa = fp::botao(p, "btnLimpaPesqFormato", QStringLiteral("X"), QStringLiteral("Limpar"));
    g->addWidget(new QLabel(QStringLiteral("Formato:"), p), 0, 0);
    g->addWidget(cbxFormato, 0, 1, 1, 2);
    g->addWidget(limpa, 0, 3);
    for (int n = 1; n <= 15; ++n) {
        auto* rotulo = new QLabel(p);
        rotulo->setObjectName(QStringLiteral("lblPesqFormato%1").arg(n));
        auto* edit = new QLineEdit(p);
        edit->setObjectName(QStringLiteral("edtPesqFormato%1").arg(n));
        fp::marca(edit, fp::kTagCriterio);
        rotulo->hide();
        edit->hide();
        // Row 0 belongs to the format list, so the fields fill rows 1 to 8 and then start a second
        // pair of columns. Field 8 gives row 1 + 7 % 8 = 8, column 0; field 9 gives row 1 + 8 % 8
        // = 1, column 8 / 8 * 2 = 2, with its edit in column 3. The stretch in row 9 keeps them at
        // the top.
        const int linha = 1 + (n - 1) % 8;
        const int coluna = (n - 1) / 8 * 2;
        g->addWidget(rotulo, linha, coluna);
        g->addWidget(edit, linha, coluna + 1);
        m_camposFormato[n - 1] = {rotulo, edit};
    }
    g->setRowStretch(9, 1);
    // QComboBox emits activated for a choice by the user, not for a change made in code, which is
    // why the clear button adjusts the fields itself, passing an empty key.
    ui::conecta(cbxFormato, &QComboBox::activated, this,
                [this](int) { AjustaCamposPesqFormato(core::database(), cbxFormato->chave(), m_camposFormato); });
    ui::conecta(limpa, &QToolButton::clicked, this, [this] {
        cbxFormato->limpa();
        AjustaCamposPesqFormato(core::database(), QVariant(), m_camposFormato);
    });
    return p;
}

QWidget* PaginaPesquisaPastas::abaTrabalhista()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsTrabalhista"));
    auto* v = new QVBoxLayout(p);
    btnTrabalhista = new QPushButton(QStringLiteral("Pesquisa Módulo Trabalhista"), p);
    btnTrabalhista->setObjectName(QStringLiteral("btnPesquisaTrabalhista"));
    lblFiltrosPreenchidos = new QLabel(QStringLiteral("Filtros preenchidos"), p);
    lblFiltrosPreenchidos->setObjectName(QStringLiteral("lblFiltrosPreenchidos"));
    lblFiltrosPreenchidos->hide();
    v->addWidget(btnTrabalhista, 0, Qt::AlignLeft);
    v->addWidget(lblFiltrosPreenchidos);
    // This stretch must stay the last item of the layout: abreFiltroTrabalhista() finds it as
    // count() - 1, both to insert the panel before it and to change its factor.
    v->addStretch(1);
    ui::conecta(btnTrabalhista, &QPushButton::clicked, this, [this, p, v] { abreFiltroTrabalhista(p, v); });
    return p;
}

// ------------------------------------------------------------------ commands

bool PaginaPesquisaPastas::detalhadaVisivel() const { return !pgcPesquisa->isHidden() && pgcPesquisa->parentWidget() &&
                                                            static_cast<QStackedWidget*>(pgcPesquisa->parentWidget())->currentWidget() == pgcPesquisa; }

// Switches the stack to whichever page is not showing, so one method serves both the large button
// and the button in the tab corner.
void PaginaPesquisaPastas::pesquisaDetalhada()
{
    // The cast is unchecked and relies on the stack being the direct parent of the tab widget, as
    // addWidget() in the constructor makes it. detalhadaVisivel() relies on the same, so placing
    // the tabs inside another container breaks both.
    auto* pilha = static_cast<QStackedWidget*>(pgcPesquisa->parentWidget());
    const bool mostrar = pilha->currentWidget() != pgcPesquisa;
    pilha->setCurrentWidget(mostrar ? static_cast<QWidget*>(pgcPesquisa) : pnlDetalhada);
    // For installations with this difference, each opening of the detailed page returns to the
    // first tab and sets the process status to "Ativo" again, replacing a status chosen before the
    // page was hidden. Hiding the page changes neither.
    if (mostrar && TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::PesquisaDetalhadaProcessosAtivos)) {
        pgcPesquisa->setCurrentIndex(0);
        m_processos->defineStatusProcesso(QStringLiteral("Ativo"));
    }
}

void PaginaPesquisaPastas::mostraCamposLivres(bool visivel) { pgcPesquisa->setTabVisible(4, visivel); }

void PaginaPesquisaPastas::defineSetorCusto(const QString& setor) { m_coluna->defineSetor(setor); }
void PaginaPesquisaPastas::limitaSetorAoUsuario() { m_coluna->limitaSetorAoUsuario(); }

void PaginaPesquisaPastas::fixaVisitante(const QString& advogado)
{
    m_dadosGerais->fixaAdvogado(advogado);
    m_coluna->fixaClienteContenha(advogado, false);
}

void PaginaPesquisaPastas::fixaCliente(const QString& cliente) { m_coluna->fixaClienteContenha(cliente, true); }
void PaginaPesquisaPastas::fixaUnidade(const QString& unidade, bool todasUnidades)
{
    m_dadosGerais->fixaUnidade(unidade, todasUnidades);
}
void PaginaPesquisaPastas::defineStatusPastaPrimeiro() { m_coluna->defineStatusPrimeiro(); }
void PaginaPesquisaPastas::defineStatusPastaTodos() { m_coluna->statusTodos(); }
void PaginaPesquisaPastas::defineSemUnidade(bool marcado) { m_dadosGerais->defineSemUnidade(marcado); }
void PaginaPesquisaPastas::defineRelacionamento(bool marcado) { m_coluna->defineRelacionamento(marcado); }
void PaginaPesquisaPastas::defineNumeroPastaExato(const QString& codigo) { m_dadosGerais->defineNumeroPastaExato(codigo); }
void PaginaPesquisaPastas::fixaStatusWorkflow(const QVariant& workflow) { m_coluna->fixaStatusWorkflow(workflow); }
bool PaginaPesquisaPastas::exibeUltimasInseridas() const { return m_dadosGerais->exibeUltimasInseridas(); }
QString PaginaPesquisaPastas::ultimasInseridas() const { return m_dadosGerais->ultimasInseridas(); }
void PaginaPesquisaPastas::defineUltimasInseridas(const QString& lista) { m_dadosGerais->defineUltimasInseridas(lista); }
bool PaginaPesquisaPastas::gridSimplificado() const { return m_coluna->gridSimplificado(); }
// Keeps the filter and its "Filtros preenchidos" label in step. While the labour panel is open the
// value given here lasts only until the next criterios(), which replaces it with the panel's own.
void PaginaPesquisaPastas::defineFiltroTrabalhista(const FiltroTrabalhista& f)
{
    m_filtroTrabalhista = f;
    lblFiltrosPreenchidos->setVisible(!f.isEmpty());
}

// "Pesquisa Módulo Trabalhista": the labour filter panel fills the tab in
// place of the button, starting with no labour condition.
void PaginaPesquisaPastas::abreFiltroTrabalhista(QWidget* aba, QVBoxLayout* layout)
{
    // One panel at a time: the pointer is set until the panel is cancelled or destroyed, QPointer
    // turning null by itself in the second case.
    if (m_dlgTrabalhista) return;
    auto* painel = new TFrm_Pesquisa_Trabalhista(aba);
    m_dlgTrabalhista = painel;
    defineFiltroTrabalhista({});
    // The layout holds button, label and stretch, so count() - 1 is 2 and the panel goes in just
    // before the stretch. The count is then 4, and the next line sets the stretch, now item 3, to
    // 0 so that the panel takes the free height.
    layout->insertWidget(layout->count() - 1, painel, 1);
    layout->setStretch(layout->count() - 1, 0);
    connect(painel, &TFrm_Pesquisa_Trabalhista::limpouTudo, this, [this] { defineFiltroTrabalhista({}); });
    connect(painel, &TFrm_Pesquisa_Trabalhista::cancelado, this, [this, layout] {
        defineFiltroTrabalhista({});
        // Forgetting the panel stops criterios() from asking it for conditions and lets the next
        // click on the button build a new one. Giving the stretch its factor back pushes the
        // button to the top again.
        m_dlgTrabalhista = nullptr;
        m_trabalhistaAberto = false;
        layout->setStretch(layout->count() - 1, 1);
        btnTrabalhista->show();
    });
    btnTrabalhista->hide();
    painel->show();
    m_trabalhistaAberto = true;
}
void PaginaPesquisaPastas::defineFiltroHistoricoFase(const db::SqlCondition& c) { m_filtroHistoricoFase = c; }

// Opens the picker with the codes already chosen and keeps the answer in m_codMov, from where
// criterios() copies it.
void PaginaPesquisaPastas::multiCodMov()
{
    // The picker offers what the movement-code list offers: its own filter
    // within the movement-code profile rule.
    const auto r = fp::escolhe(QStringLiteral("IniciaTipoMov"), m_codMov,
                           fp::ambos(m_movimentacoes->listaCodigo()->regra ? m_movimentacoes->listaCodigo()->regra() : std::nullopt, fp::regraPerfil("cod_mov")));
    // With no answer from the picker, the earlier codes and the state of the single list are left
    // alone.
    if (!r) return;
    m_codMov = *r;
    // A selection with at least one code locks the single-code list; Limpar() enables it again.
    if (!codigosDaLista(m_codMov).isEmpty()) fp::bloqueia(m_movimentacoes->listaCodigo(), fp::kPrata);
}

// Works on the top-level window and not just on this page, so tagged criteria elsewhere on the
// screen are emptied too. Values the widgets do not hold, such as the picked codes and the two
// filters, are reset one by one after the sweep; a new member of that kind has to be added there.
void PaginaPesquisaPastas::Limpar()
{
    QWidget* tela = window();
    for (QWidget* w : tela->findChildren<QWidget*>()) {
        bool ok = false;
        const int tag = w->property("tag").toInt(&ok);
        // A widget without a numeric "tag" property leaves ok false and is skipped. Disabled
        // widgets are skipped as well, which preserves the values of criteria locked for the user.
        if (!ok || !(tag == 10 || tag == 30 || (tag >= 500 && tag <= 999)) || !w->isEnabled()) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->clear();
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            // The order of the tests counts: ListaPesquisa is itself a QComboBox, so it must be
            // tested before the plain combo boxes, or its own limpa() would never be called.
            c->setChecked(false);
        } else if (auto* l = qobject_cast<ListaPesquisa*>(w)) {
            l->limpa();
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            cb->setCurrentIndex(cb == m_coluna->caixaStatusPasta() ? cb->findText(QStringLiteral("Todos")) : -1);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            m->clear();
        } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
            lw->clear();
        } else if (w->property("radioGroup").toBool()) {
            // A radio group cannot be left empty, so it returns to the first button found inside
            // its container, which makes the creation order of the buttons decide the default.
            if (auto* r = w->findChild<QRadioButton*>()) r->setChecked(true);
        }
    }
    // Lists greyed by the check-list dialog come back.
    for (QWidget* w : tela->findChildren<QWidget*>())
        if (w->property("cinza3D").toBool()) fp::reabilita(w);
    m_filtroHistoricoFase = {};
    m_filtroTrabalhista = {};
    lblFiltrosPreenchidos->hide();
    m_dadosGerais->limpaSelecoes();
    m_processos->limpaSelecoes();
    m_distribuicoes->limpaSelecoes();
    fp::reabilita(m_movimentacoes->listaCodigo());
    m_pareceres->limpaSelecoes();
    m_codMov.clear();
    // Done last because the sweep may have emptied the client fields; called earlier, the
    // session's client could be wiped again.
    m_coluna->fixaClienteDaSessao();
}

// ------------------------------------------------------------------ criteria

void PaginaPesquisaPastas::mostraNumerosProcesso(const CriteriosPesquisa& c)
{
    // The number appears both in the quick column and on the processes tab, so both are rewritten
    // to show the same text.
    m_coluna->mostraNumeroProcesso(c.numeroProcessoContenha);
    m_processos->mostraNumeros(c);
}

// Starts from a fresh CriteriosPesquisa at each call, so nothing carries over from the previous
// search except what the panels and members still hold. Although const, it refreshes the labour
// filter and its label, which is why m_filtroTrabalhista is mutable.
CriteriosPesquisa PaginaPesquisaPastas::criterios() const
{
    CriteriosPesquisa c;
    m_coluna->preenche(c);
    m_dadosGerais->preenche(c);
    m_processos->preenche(c);
    m_distribuicoes->preenche(c);
    m_movimentacoes->preenche(c);

    // isHidden() tells whether the field itself was hidden, whereas isVisible() would also be
    // false for a field whose tab is not in front. A hidden free field counts as empty, so text
    // left in it does not filter.
    for (int i = 0; i < 3; ++i) c.camposLivres[i] = m_camposLivres[i].edit->isHidden() ? QString() : m_camposLivres[i].edit->text();
    c.formato = cbxFormato->chave();
    for (int i = 0; i < 15; ++i) {
        // Unlike the free fields, a hidden format field still delivers its text; the flag beside
        // it tells the reader of the criteria whether the field was on display.
        c.formatoVisivel[i] = !m_camposFormato[i].edit->isHidden();
        c.valoresFormato[i] = m_camposFormato[i].edit->text();
    }

    m_valores->preenche(c);

    m_objetos->preenche(c);

    m_anotacao->preenche(c);
    m_emprestimos->preenche(c);

    m_pareceres->preenche(c);
    m_vigilo->preenche(c);
    m_lavsync->preenche(c);

    c.codMovSelecionados = m_codMov;
    // The open labour panel is asked at every search.
    if (m_dlgTrabalhista) {
        // The answer is stored as well as used, so the member and the label match the criteria of
        // the latest search.
        m_filtroTrabalhista = m_dlgTrabalhista->ETrabalhista();
        lblFiltrosPreenchidos->setVisible(!m_filtroTrabalhista.isEmpty());
    }
    c.filtroTrabalhista = m_filtroTrabalhista;
    c.filtroHistoricoFase = m_filtroHistoricoFase;
    return c;
}

} // namespace lavrix::folders
