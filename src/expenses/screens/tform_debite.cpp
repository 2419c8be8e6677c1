/*
 * Runs the expense screen: search, data and control tabs, a grid and the buttons, all around the
 * record set m_registro, whose address the data panels share. A caller creates the form and enters
 * through inicia, iniciaPasta, iniciaCont_Cli or ProcuraDebite; each runs a first search, and the
 * folder and contact entries then append a prefilled expense. The record set's signals lead back
 * to estadoMudou and registroMudou, which set buttons, panels and tabs. An insert or edit ends in
 * gravarClick or cancelarClick, and closing the form cancels one still open.
 */
#include "expenses/screens/tform_debite.h"

#include "core/datamodule/atualizacaoarquivos.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contasidentificadoras.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/money/valormoeda.h"
#include "core/routines/localsettings.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "expenses/data/pesquisadebites.h"
#include "expenses/rules/listasdebite.h"
#include "core/programflags.h"
#include "core/session.h"
#include "expenses/data/contratodebite.h"
#include "expenses/data/debites.h"
#include "expenses/data/pastadebite.h"
#include "expenses/data/registrodebites.h"
#include "expenses/rules/debite.h"
#include "expenses/rules/sessaodebite.h"
#include "expenses/screens/impressaodebitetela.h"
#include "expenses/screens/painelcontroledebite.h"
#include "expenses/screens/painelopcoesdebite.h"
#include "expenses/screens/paineldadosdebite.h"
#include "expenses/screens/paineldadosintegracaodebite.h"
#include "expenses/screens/painelpesquisadebite.h"
#include "expenses/screens/tform_revisadb.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telamovimentacoespasta.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"

#include <QShowEvent>
#include <QMdiSubWindow>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;
using ::lavrix::text::texto;

namespace {

// A QPointer turns null by itself when the form is destroyed, so aberta() cannot hand out a
// dangling pointer. The reference lets the constructor and destructor assign to the one shared
// instance.
QPointer<TForm_Debite>& telaDebiteAberta()
{
    static QPointer<TForm_Debite> t;
    return t;
}

// Auto-default is off so that Enter does not press a button when the form sits in a dialog;
// keyPressEvent uses Enter to move between fields.
QPushButton* botaoTelaDebite(QWidget* pai, const char* nome, const QString& rotulo)
{
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(s(nome));
    b->setAutoDefault(false);
    return b;
}

bool acessoDebite(const char* codigo) { return core::VerificaAcesso(s(codigo), false); }

} // namespace

// The form built last, or null when it is gone. A newer form takes the place of an older one, and
// the older one's destructor then leaves that entry alone.
TForm_Debite* TForm_Debite::aberta() { return telaDebiteAberta().data(); }

// The order matters. The record set is prepared before the panels that receive its address, and
// montaBotoes runs before the rights are applied because it creates BtEditar and opcoes. Most
// signals are connected only after the layout and first lists are in place, so filling them does
// not trigger the reactions.
TForm_Debite::TForm_Debite(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Form_Debite"));
    setWindowTitle(s("Debites"));
    // close() therefore also deletes the form; callers must not keep a plain pointer to it past
    // that point.
    setAttribute(Qt::WA_DeleteOnClose);
    telaDebiteAberta() = this;
    db::Database base = core::database();
    PreparaRegistroDebites(m_registro, base);
    preparaCamposCalculados();
    m_registro.setReadOnly(false);

    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    pesquisa = new PainelPesquisaDebite(PageControl1);
    dados = new PainelDadosDebite(&m_registro, PageControl1);
    dadosIntegracao = new PainelDadosIntegracaoDebite(&m_registro, PageControl1);
    controle = new PainelControleDebite(&m_registro, PageControl1);
    // The positions 0 to 3 are used as fixed numbers elsewhere: 1 is the standard data tab and 2
    // the integration one. Inserting a tab before them means changing setTabVisible, setTabEnabled
    // and isTabEnabled calls and the currentChanged handler.
    PageControl1->addTab(pesquisa, s("Pesquisa"));
    PageControl1->addTab(dados, s("Dados"));
    PageControl1->addTab(dadosIntegracao, s("Dados"));
    PageControl1->addTab(controle, s("Controle"));
    v->addWidget(PageControl1, 2);
    grdDebites = new ui_common::Grid(this);
    grdDebites->setObjectName(s("grdDebites"));
    v->addWidget(grdDebites, 1);
    v->addWidget(montaBotoes());

    // Creation: the edit button, the rights and profile, the lists.
    core::TDatam_Ger& dm = core::datamGer();
    // Either parameter alone is enough to bring in the separate edit step and its button.
    m_confirmaEdicao = dm.sistemaLogico(s("Confirma_edicao_debite")) || dm.LeParametroLogico(s("UsaRateioUCusteio"));
    m_usaFiltroContrato = dm.LeParametroLogico(s("UsarFiltroDebitesPorContrato"));
    BtEditar->setVisible(m_confirmaEdicao);
    DireitosTelaDebite d;
    d.instalacao = dm.instalacao();
    d.layoutIntegracao = dm.LeParametroLogico(s("DebiteCabIntegracao"));
    m_integracao = d.layoutIntegracao;
    // One "Dados" tab: the integration layout's or the standard one.
    PageControl1->setTabVisible(1, !m_integracao);
    PageControl1->setTabVisible(2, m_integracao);
    d.todosStatus = acessoDebite(core::access::StatusDebiteTodos);
    d.statusRestrito = acessoDebite(core::access::StatusDebiteRestrito);
    d.valoresCliente = acessoDebite(core::access::DebiteValoresCliente);
    d.filtroValorCliente = acessoDebite(core::access::DebiteFiltroValorCliente);
    d.statusFatura = acessoDebite(core::access::DebiteStatusFatura);
    d.revisar = acessoDebite(core::access::DebiteRevisar);
    d.setorQuillon = acessoDebite(core::access::DebiteSetorQuillon);
    d.bloquearPagoAoAdv = dm.LeParametroLogico(s("BloquearCampoPagoAoAdv"));
    d.todasUnidades = core::session().allUnits;
    m_layout = LayoutDaTelaDebite(d);
    dados->aplicaLayout(m_layout);
    controle->aplicaLayout(m_layout);
    opcoes->aplicaLayout(m_layout);
    // Lodrim keeps every sector the user's rule allows by code (the group
    // codes only while closed).
    const bool setoresTodos = ComportamentoDebiteDaInstalacao(dm.instalacao()).setoresTodosPorCodigo;
    // With setoresTodos the ordering parameter is ignored and the user's profile rule becomes a
    // condition on the sector code; in the other case the condition is empty.
    dados->preencheSetores(SetoresDebite(base, !setoresTodos && dm.LeParametroLogico(s("OrdenacaoSetorCustoPorDescrica")),
                                         setoresTodos,
                                         setoresTodos ? core::WherePerfilRegra(s("Setor.Codigo"), s("setor_custo"))
                                                      : db::SqlCondition()));
    // Hidden statuses are left out here, so the test for "Cancelado" below sees only the visible
    // ones.
    QList<QPair<int, QString>> status;
    for (const core::StatusDebite& st : dm.statusDebite())
        // "Todos" (999) is the list's own last entry.
        if (st.visivel && st.codigo != s("999")) status << qMakePair(st.codigo.toInt(), st.descricao);
    pesquisa->preencheStatus(status);
    // Found by caption, not by code: estadoMudou shows BtCancelarDebite only when a visible status
    // reads exactly "Cancelado".
    m_canceladoVisivel = false;
    for (const auto& st : status)
        if (st.second == s("Cancelado")) m_canceladoVisivel = true;
    PageControl1->setCurrentWidget(pesquisa);

    m_conversao.multiplasMoedas = dm.LeParametroLogico(s("MultiplasMoedas"));
    dados->mostraMoeda(m_conversao.multiplasMoedas, MoedasDebite(base));
    pesquisa->mostraFiltrosOpcionais(d.layoutIntegracao, m_conversao.multiplasMoedas, MoedasDebite(base));
    if (ComportamentoDebiteDaInstalacao(dm.instalacao()).renomeiaEmpreendimento)
        pesquisa->lblEmpreendimento->setText(s("Classificação"));
    if (m_integracao) pesquisa->aplicaLegendas(m_layout.legendaCliente, m_layout.legendaConta, m_layout.legendaTipo);
    pesquisa->lblValorCliente->setVisible(m_layout.filtroValorCliente);
    pesquisa->edtValorCliente->setVisible(m_layout.filtroValorCliente);
    preparaGrade();
    // Users bound to one client search only that client's expenses.
    core::travaCliente(pesquisa->edtCliente);
    core::travaCliente(pesquisa->spCliente);
    // Users whose profile restricts clients keep the handed client and folder.
    if (core::RegraPerfilCliente()) {
        dados->edtCliente->setReadOnly(true);
        dados->edtPasta->setReadOnly(true);
    }

    ui::conecta(pesquisa->BtProcura, &QPushButton::clicked, this, [this] { procuraClick(); });
    // Another server order: the grid's own column order gives way.
    ui::conecta(pesquisa->cbListarPor, &QComboBox::currentIndexChanged, this, [this] { grdDebites->setSort(-1, Qt::AscendingOrder); });
    // Ulmo's retroactive lock on entering the standard data tab: the date of
    // an expense not after the closing or the time-sheet lock date is kept.
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba != 1 || !dataRetroativaTravada() || !m_registro.isActive() || m_registro.isEmpty()) return;
        core::TDatam_Ger& dm = core::datamGer();
        dados->edtData->setEnabled(DataDebiteLiberada(m_registro.fieldByName(s("Data")).asDate(),
                                                      dm.sistemaData(s("Dt_Fecha")).date(),
                                                      dm.sistemaData(s("dt_bloq_ft")).date()));
    });
    // From here on the record set drives the form: a change of state resets buttons and panels, a
    // change of row resets what depends on the record.
    connect(&m_registro, &db::RecordSet::stateChanged, this, [this] { estadoMudou(); });
    connect(&m_registro, &db::RecordSet::currentChanged, this, [this] { registroMudou(); });
    connect(&m_registro, &db::RecordSet::fieldChanged, this, [this] { aplicaRegraNaoCobrar(); });
    ui::conecta(dados, &PainelDadosDebite::naoCobrarMudou, this, [this](bool marcado) { reageNaoCobrar(marcado); });
    ui::conecta(dados, &PainelDadosDebite::pastaDigitada, this, [this] { pastaDigitada(); });
    ui::conecta(dados, &PainelDadosDebite::clienteSaiu, this, [this] { clienteSaiu(); });
    ui::conecta(dados, &PainelDadosDebite::advogadoSaiu, this, [this] { advogadoSaiu(false); });
    ui::conecta(dados, &PainelDadosDebite::advServSaiu, this, [this] { advogadoSaiu(true); });
    ui::conecta(dados, &PainelDadosDebite::contaSaiu, this, [this] { contaSaiu(); });
    ui::conecta(dados, &PainelDadosDebite::obsEntrou, this, [this] { obsEntrou(); });
    ui::conecta(dadosIntegracao, &PainelDadosIntegracaoDebite::clienteSaiu, this, [this] { clienteSaiu(); });
    ui::conecta(dadosIntegracao, &PainelDadosIntegracaoDebite::advogadoSaiu, this, [this] { advogadoSaiu(false); });
    // Signal to signal: choosing an account on the integration panel emits the standard panel's
    // contaSaiu, so the one handler connected above serves both layouts.
    connect(dadosIntegracao->cbConta, &QComboBox::activated, dados, &PainelDadosDebite::contaSaiu);
    connect(dadosIntegracao, &PainelDadosIntegracaoDebite::tipoEscolhido, dados, &PainelDadosDebite::tipoEscolhido);
    ui::conecta(pesquisa, &PainelPesquisaDebite::clienteSaiu, this, [this] { clientePesquisaSaiu(); });
    ligaAcoes();
    ligaGravacao();
    // Kept as a member because inicia fills the search tab's type list from it later.
    m_tiposDebite = TiposDebite(base);
    dados->preencheTipos(m_tiposDebite);
    dadosIntegracao->preencheTipos(m_tiposDebite);
    // An expense type registered or changed while the screen is open is listed at once.
    core::registraAtualizacaoCadastro(s("Rirod_TipoDebite"), donoCadastros(), [this] {
        // This callback captures the form, so the destructor has to withdraw it under the same
        // donoCadastros() key. It refreshes both data panels, whichever of them is visible.
        db::Database atual = core::database();
        m_tiposDebite = TiposDebite(atual);
        dados->preencheTipos(m_tiposDebite);
        dadosIntegracao->preencheTipos(m_tiposDebite);
    });
    if (m_integracao) dadosIntegracao->AbreConta(ContasDebite(base));
    dados->preencheUnidades(UnidadesDebite(base));
    dados->preencheCidades(UFsDebite(base), CidadesDebite(base));
    // Both panels receive this as a function, not as a finished context, so the insert state,
    // parameters and current folder and client are read at the time of each call and not frozen at
    // construction.
    const auto contextoListas = [this] {
        ContextoListasDebite c;
        c.instalacao = core::datamGer().instalacao();
        c.inserindo = inserindo();
        c.setorCustoInativo = core::datamGer().sistemaTexto(s("SetorCustoInativo")).trimmed() == s("1");
        c.advogadosPermitidos = core::ValoresPerfilRegra(s("advogado"), false);
        c.setoresPermitidos = core::ValoresPerfilRegra(s("setor_custo"), false);
        // Without the contract filter or a current row there is no contract to look up, and
        // tiposContrato keeps its default.
        if (m_usaFiltroContrato && m_registro.isActive() && !m_registro.isEmpty()) {
            db::Database base = m_registro.database();
            const QString contrato =
                ContratoDoDebite(base, texto(m_registro.value(s("Pasta"))), texto(m_registro.value(s("Cliente"))));
            c.tiposContrato = TiposPermitidosContrato(LeDespesasContrato(base, contrato));
        }
        return c;
    };
    dados->defineContextoListas(contextoListas);
    dadosIntegracao->defineContextoListas(contextoListas);
    // Comes after the layouts and list fills, so the screen rules are applied over what those have
    // set.
    ui_common::AplicaRegrasTela(this);
    // Sets the buttons and tabs once by hand, without waiting for the record set's first change of
    // state.
    estadoMudou();
    resize(1000, 700);
}

// Both panels are told, even though one is hidden, so that they cannot disagree about the folder
// field.
void TForm_Debite::liberaPasta(bool livre)
{
    dados->liberaPasta(livre);
    dadosIntegracao->liberaPasta(livre);
}

// Code that moves to the record's tab has to go through here, since the other data tab is hidden.
// The casts give the two panel classes a common type for the conditional.
QWidget* TForm_Debite::abaDadosEmUso() const
{
    return m_integracao ? static_cast<QWidget*>(dadosIntegracao) : static_cast<QWidget*>(dados);
}

QLineEdit* TForm_Debite::campoDataEmUso() const { return m_integracao ? dadosIntegracao->edtData : dados->edtData; }

// The object's address makes the key distinct among forms that are alive together, so one form
// closing does not withdraw another's callback.
QString TForm_Debite::donoCadastros() const { return s("TForm_Debite:%1").arg(quintptr(this)); }

// The empty callback withdraws the one registered by the constructor. closeEvent empties m_avisos
// before it notifies, so the caller hears of the end here only if the form is destroyed without
// that having happened. The shared pointer is cleared only if it still names this form.
TForm_Debite::~TForm_Debite()
{
    core::registraAtualizacaoCadastro(s("Rirod_TipoDebite"), donoCadastros(), {});
    if (m_avisos.fechada) m_avisos.fechada();
    if (telaDebiteAberta() == this) telaDebiteAberta() = nullptr;
}

// Besides the buttons this creates opcoes, which the constructor uses right afterwards. The
// printing controls have a container of their own so that estadoMudou can hide them in one step.
QWidget* TForm_Debite::montaBotoes()
{
    pnlBotoes = new QWidget(this);
    pnlBotoes->setObjectName(s("pnlBotoes"));
    auto* v = new QVBoxLayout(pnlBotoes);
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    BtOk = botaoTelaDebite(pnlBotoes, "BtOk", s("&OK"));
    BtCancelar = botaoTelaDebite(pnlBotoes, "BtCancelar", s("&Cancelar"));
    BtGravar = botaoTelaDebite(pnlBotoes, "BtGravar", s("&Gravar"));
    BtInserir = botaoTelaDebite(pnlBotoes, "BtInserir", s("&Inserir"));
    BtApagar = botaoTelaDebite(pnlBotoes, "BtApagar", s("&Apagar"));
    BtEditar = botaoTelaDebite(pnlBotoes, "BtEditar", s("&Editar"));
    BtCancelarDebite = botaoTelaDebite(pnlBotoes, "BtCancelarDebite", s("Cancelar Debite"));
    BtAguardDocumento = botaoTelaDebite(pnlBotoes, "BtAguardDocumento", s("Aguard.Documento"));
    BtAguardDocumento->setToolTip(s("Alterar o Status do debite para Aguardando Documento"));
    for (QPushButton* b : {BtOk, BtCancelar, BtGravar, BtInserir, BtApagar, BtEditar, BtCancelarDebite, BtAguardDocumento})
        h->addWidget(b);
    h->addStretch();
    // The listing, receipt and document panel, hidden while a record is edited.
    pnlImpressao = new QWidget(pnlBotoes);
    pnlImpressao->setObjectName(s("pnlImpressao"));
    auto* p = new QHBoxLayout(pnlImpressao);
    p->setContentsMargins(0, 0, 0, 0);
    BtListagem = botaoTelaDebite(pnlImpressao, "BtListagem", s("Listagem"));
    BtDebite = botaoTelaDebite(pnlImpressao, "BtDebite", s("Debite"));
    BtGED = botaoTelaDebite(pnlImpressao, "BtGED", s("GED"));
    BtRevisar = botaoTelaDebite(pnlImpressao, "BtRevisar", s("Revisar"));
    BtVisualizaGED = botaoTelaDebite(pnlImpressao, "BtVisualizaGED", s("..."));
    BtVisualizaGED->setToolTip(s("Visualização dos arquivos GED"));
    BtExportar = botaoTelaDebite(pnlImpressao, "BtExportar", s("Exportar para Excel"));
    for (QPushButton* b : {BtListagem, BtDebite, BtGED, BtRevisar, BtVisualizaGED, BtExportar}) p->addWidget(b);
    opcoes = new PainelOpcoesDebite(pnlImpressao);
    p->addWidget(opcoes, 1);
    v->addWidget(pnlImpressao);
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { okClick(); });
    ui::conecta(BtCancelar, &QPushButton::clicked, this, [this] { cancelarClick(); });
    ui::conecta(BtGravar, &QPushButton::clicked, this, [this] { gravarClick(); });
    ui::conecta(BtInserir, &QPushButton::clicked, this, [this] { inserirClick(); });
    ui::conecta(BtApagar, &QPushButton::clicked, this, [this] { apagarClick(); });
    ui::conecta(BtEditar, &QPushButton::clicked, this, [this] { editarClick(); });
    ui::conecta(BtRevisar, &QPushButton::clicked, this, [this] { revisarClick(); });
    ui::conecta(BtDebite, &QPushButton::clicked, this, [this] { DebiteClick(*this); });
    ui::conecta(BtListagem, &QPushButton::clicked, this, [this] { ListagemClick(*this); });
    ui::conecta(BtExportar, &QPushButton::clicked, this, [this] {
        // With the record set closed or empty there is nothing to export, and the click is
        // ignored.
        if (m_registro.isActive() && !m_registro.isEmpty()) ui_common::ExportaCxGrid(grdDebites);
    });
    return pnlBotoes;
}

// ---------------------------------------------------------------- entries

void TForm_Debite::inicia()
{
    // Common start of all the entries: fills the lists, applies the filter locks, chooses the
    // period, runs the first search and shows the form. An entry that appends an expense does so
    // after this, because the search works on the same record set.
    core::TDatam_Ger& dm = core::datamGer();
    const ComportamentoDebite& perfil = ComportamentoDebiteDaInstalacao(dm.instalacao());
    db::Database base = m_registro.database();
    // novoRegistro and inserirClick use this list too, so it has to be loaded before either of
    // them runs.
    m_advogados = AdvogadosDebite(base);
    dados->preencheAdvogados(m_advogados);
    dadosIntegracao->preencheAdvogados(m_advogados);
    pesquisa->preencheListas(m_advogados, m_tiposDebite, UnidadesDebite(base));
    pesquisa->cbAdvogado->setEnabled(m_layout.filtroAdvogado);
    pesquisa->cbStatus->setEnabled(m_layout.listaStatus);
    // Users restricted to their own lawyer, and Mervot's users of every status.
    if (m_layout.advogadoProprio || (perfil.advogadoProprioNoFiltro && m_layout.escolhaTipo))
        pesquisa->defineAdvogado(core::session().lawyerCode);
    pesquisa->cbStatus->setCurrentIndex(0);
    const QDate hoje = QDate::currentDate();
    // The first matching case wins. Seven days back applies to installations with that profile and
    // to folder calls, so on 10 March the period is 3 to 10 March; next comes the start date
    // computed from the parameter; otherwise the whole current month.
    if (perfil.periodoSeteDias || m_chamadaPasta) {
        pesquisa->definePeriodo(hoje.addDays(-7), hoje);
    } else if (dm.LeParametroLogico(s("DataInicialPorQtdDias"))) {
        // The start date arrives as text and is parsed back, so this format has to match what
        // DataInicioPesquisa returns.
        const QDate de = QDate::fromString(core::DataInicioPesquisa(dm.LeParametroInteiro(s("DataInicialPorQtdDias"))),
                                           s("dd/MM/yyyy"));
        pesquisa->definePeriodo(de, hoje);
    } else {
        // The end is the last day of the month, not today: on 14 February 2023 the period is 1 to
        // 28 February.
        pesquisa->definePeriodo(QDate(hoje.year(), hoje.month(), 1), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    }
    abreext();
    habilitaAbaRegistro();
    show();
}

// The first search runs with whatever the number field holds, which Seg_Alta replaces with a fixed
// number. The field is emptied afterwards in either case, which is why ProcuraDebite fills in its
// number again after inicia.
void TForm_Debite::abreext()
{
    if (core::datamGer().sistemaLogico(s("Seg_Alta"))) pesquisa->edtNumero->setText(s("999887743"));
    procuraClick();
    pesquisa->edtNumero->clear();
}

// Used by the button, by abreext and by ProcuraDebite, so m_salvos is emptied before every one of
// these searches.
void TForm_Debite::procuraClick()
{
    m_salvos.clear();
    pesquisaDebite();
    dados->edtData->setEnabled(true);
}

void TForm_Debite::salvaSeEditando()
{
    if (m_registro.isEditing()) gravarClick();
}

// The flag, state and city have to be set before the calls that read them: inicia takes the
// seven-day period from the flag, and novoRegistro passes the other two into the new expense.
void TForm_Debite::iniciaPasta(const ui_common::EntradaDebitePasta& e)
{
    m_chamadaPasta = true;
    m_ufEntrada = e.uf;
    m_cidadeEntrada = e.cidade;
    inicia();
    salvaSeEditando();
    novoRegistro();
    // Unlike iniciaCont_Cli, this entry does not pass true again at the end; inserirClick does so
    // for the next expense inserted by hand.
    liberaPasta(false);
    // Optional values are written only when the caller gives them, so the defaults set by
    // novoRegistro survive an empty one. For the movement, zero or less counts as not given.
    if (!e.advogado.isEmpty()) m_registro.setValue(s("Advogado"), e.advogado);
    m_registro.setValue(s("Pasta"), e.pasta);
    if (!e.obs.isEmpty()) m_registro.setValue(s("Obs"), e.obs);
    if (e.data.isValid()) m_registro.setValue(s("Data"), e.data.startOfDay());
    m_registro.setValue(s("Cliente"), e.cliente);
    if (e.movimentacao > 0) m_registro.setValue(s("Mov"), e.movimentacao);
    if (!e.setor.isEmpty()) m_registro.setValue(s("Setor"), e.setor);
    if (!e.conta.isEmpty()) m_registro.setValue(s("PRConta"), e.conta);
    habilitaAbaRegistro();
    PageControl1->setCurrentWidget(abaDadosEmUso());
    dados->lblAviso->clear();
    campoDataEmUso()->setFocus();
    // The account once more, after the client's reactions.
    if (!e.conta.isEmpty()) m_registro.setValue(s("PRConta"), e.conta);
    if (m_integracao) {
        db::Database base = m_registro.database();
        m_registro.setValue(s("cpf"), RefClientePastaDebite(base, e.pasta));
    }
    // Reset at the end so that a later inicia on this form does not take the folder period again.
    m_chamadaPasta = false;
}

// Follows the same order as iniciaPasta: search first, settle an open edit, append, then write the
// contact's values over the defaults. Lawyer, folder and client are written even when empty.
void TForm_Debite::iniciaCont_Cli(const ui_common::LancamentoDeContato& l)
{
    inicia();
    salvaSeEditando();
    novoRegistro();
    liberaPasta(false);
    m_registro.setValue(s("Advogado"), l.advogado);
    m_registro.setValue(s("Pasta"), l.pasta);
    if (!l.texto.isEmpty()) m_registro.setValue(s("Obs"), l.texto);
    if (l.data.isValid()) m_registro.setValue(s("Data"), l.data.startOfDay());
    m_registro.setValue(s("Cliente"), l.cliente);
    if (l.idContato > 0) m_registro.setValue(s("Id_Cont"), l.idContato);
    dados->chkNaoCobrar->setChecked(true); // its reaction: status 2 and the history line
    // Written outright as well, because setChecked signals nothing when the box is already ticked
    // and the reaction would then not set the status.
    m_registro.setValue(s("Status"), 2);
    habilitaAbaRegistro();
    PageControl1->setCurrentWidget(abaDadosEmUso());
    dados->lblAviso->clear();
    campoDataEmUso()->setFocus();
    // Passed only after folder and client have been written, which leaves the folder field free
    // for the user.
    liberaPasta(true);
}

// Two searches run: the one inside inicia, begun with -1 in the number field, and then the real
// one. Before the second, the paid, status and date filters are opened, since any of them could
// hide the wanted expense. If nothing is found the form stays on the search tab.
void TForm_Debite::ProcuraDebite(int numero)
{
    pesquisa->edtNumero->setText(s("-1"));
    inicia();
    pesquisa->edtNumero->setText(QString::number(numero));
    pesquisa->definePago(PagoDebite::Todos);
    pesquisa->cbStatus->setCurrentIndex(pesquisa->cbStatus->count() - 1);
    pesquisa->chkUsarDatas->setChecked(false);
    procuraClick();
    // The next search runs on the current month again.
    const QDate hoje = QDate::currentDate();
    pesquisa->definePeriodo(QDate(hoje.year(), hoje.month(), 1), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    if (!m_registro.isEmpty()) PageControl1->setCurrentWidget(abaDadosEmUso());
}

// Called once the demanded expense has been appended and filled in. Folder and movement are copied
// now because gravaCancelObrigatorio runs after the record was cancelled, when the current row no
// longer holds them.
void TForm_Debite::marcaObrigatorio(const core::AvisosAcompanhamento& avisos)
{
    m_avisos = avisos;
    m_modo = ModoDebiteObrigatorio::Aguardando;
    m_pastaObrigatoria = texto(m_registro.value(s("Pasta")));
    m_movObrigatoria = m_registro.value(s("Mov")).toInt();
}

// ---------------------------------------------------------------- new record

void TForm_Debite::novoRegistro()
{
    // Collects what the defaults depend on (parameters, session, lawyers, last expense, caller's
    // state and city), lets PreparaNovoDebite decide the values, and only then appends and writes
    // them. New default rules belong in that function, not in the writes below.
    core::TDatam_Ger& dm = core::datamGer();
    const core::Session& sessao = core::session();
    ContextoNovoDebite c;
    c.instalacao = dm.instalacao();
    c.layoutIntegracao = m_integracao;
    c.login = sessao.userCode;
    c.advogadoUsuario = sessao.lawyerCode;
    c.unidadeUsuario = sessao.unit;
    c.todasUnidades = sessao.allUnits;
    c.advogados = m_advogados;
    c.utilizaSetorPastaNoDebite = dm.LeParametroLogico(s("UtilizaSetorPastaNoDebite"));
    c.levarIdentCliParaDebite = dm.LeParametroLogico(s("LevarIdentCliParaDebite"));
    c.pesquisarCtaIdentAntesCliente = dm.LeParametroLogico(s("PesquisarCtaIdentAntesCliente"));
    c.fichaTempoSimplificada = dm.sistemaLogico(s("FichaTempoSimplificada"));
    // The last expense kept in the session is part of the input, so defaults can differ from one
    // insert to the next.
    c.memoria = sessaoDebite().ultimo;
    c.uf = m_ufEntrada;
    c.cidade = m_cidadeEntrada;
    c.agora = QDateTime::currentDateTime();
    const RegistroNovoDebite r = PreparaNovoDebite(c);
    // A row can only be appended to an open record set.
    if (!m_registro.isActive()) m_registro.open();
    m_registro.append();
    const auto poe = [this](const char* campo, const QVariant& v) { m_registro.setValue(s(campo), v); };
    poe("DebPago", r.debPago);
    poe("Quantidade", r.quantidade.toVariant());
    poe("Data", r.data.startOfDay());
    poe("Tipo", r.tipo);
    poe("Revisado_DB", r.revisado ? 1 : 0);
    poe("Status", r.status);
    // Empty texts are skipped, so the field keeps what the append gave it instead of receiving an
    // empty string. The trailing underscore keeps the imported texto function visible.
    const auto texto_ = [&poe](const char* campo, const QString& v) {
        if (!v.isEmpty()) poe(campo, v);
    };
    texto_("Unidade", r.unidade);
    texto_("Advogado", r.advogado);
    texto_("Setor", r.setor);
    texto_("UF", r.uf);
    // -1 stands for no city, so the field is left untouched in that case.
    if (r.cidade != -1) poe("DBT_CPT_ID", r.cidade);
    if (r.valoresAdvZerados) {
        poe("ValorUnitario_Adv", 0);
        poe("Valor_Adv", 0);
    }
    texto_("Cliente", r.cliente);
    texto_("TipoDeb", r.tipoDeb);
    texto_("Obs", r.obs);
    texto_("Hist", r.hist);
    texto_("Usuario", r.usuario);
    if (r.primeirasOpcoes) poe("prestacao_conta", s("Sim"));
    dados->mostraNaoCobrar(false);
}

// True only for an expense not yet stored; editing an existing one also counts as isEditing but
// not as inserting.
bool TForm_Debite::inserindo() const { return m_registro.state() == db::DataSetState::Insert; }

// ---------------------------------------------------------------- buttons

void TForm_Debite::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Show events come again whenever the window is reshown, for instance after being minimised.
    // The flag limits the restoring to the first, so the user's later changes to the grid are not
    // overwritten.
    if (!m_gradeRestaurada) {
        m_gradeRestaurada = true;
        pesquisa->chkGridSimplificado->setChecked(
            core::LeConfigLocalLogico(s("ConsultaSimplificadaGrid"), s("Debite")));
        // The simplified mode is applied before the saved layout is restored, so the restored
        // layout has the last word.
        aplicaGradeSimplificada(pesquisa->chkGridSimplificado->isChecked());
        ui::executa(this, [this] { ui_common::RestauraLayoutGrid(this, grdDebites); });
    }
    // Applies only when the form sits in an MDI subwindow; as a plain window it keeps its own
    // size.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
}

// A refused save leaves the form open with the user's data; with nothing being edited it closes at
// once.
void TForm_Debite::okClick()
{
    if (m_registro.isEditing() && !gravarClick()) return;
    close();
}

// Returns true only when the expense was saved, which okClick relies on before closing. The date
// checks come first, so a refused date never reaches salvaDebite.
bool TForm_Debite::gravarClick()
{
    const QDate data = m_registro.fieldByName(s("Data")).asDate();
    // 1 January 1900 is the earliest date accepted; 31 December 1899 or an empty date is refused
    // and the focus returns to the field.
    if (!data.isValid() || data < QDate(1900, 1, 1)) {
        ui::warning(s("Data do debite inválida !"));
        campoDataEmUso()->setFocus();
        return false;
    }
    const QVariant antiga = m_registro.fieldByName(s("Data")).oldValue();
    // The past-date check runs only for a changed date or one without an old value, as in a new
    // expense. Correcting the description of an old expense therefore does not bring it up.
    if (antiga.toDate() != data || antiga.isNull()) {
        core::CampoData campo{s("Data"), QVariant(data), antiga, inserindo()};
        if (!core::VerificaDataPassadaCampo(campo, true, true, true)) return false;
    }
    return salvaDebite();
}

// The question is asked only if something was altered; an untouched insert or edit is cancelled
// directly.
void TForm_Debite::cancelarClick()
{
    if (!m_registro.isEditing()) return;
    if (core::RegistroAlterado(m_registro)
        && !ui::confirm(s("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    // The cancel writes its audit row (beforeCancel): the demanded expense's
    // in mode 10, which then reports the cancel.
    m_registro.cancel();
    m_novoPorInserir = false;
}

void TForm_Debite::inserirClick()
{
    if (!core::VerificaAcesso(s(core::access::DebiteInserir))) return;
    novoRegistro();
    habilitaAbaRegistro();
    PageControl1->setCurrentWidget(abaDadosEmUso());
    dados->lblAviso->clear();
    campoDataEmUso()->setFocus();
    const ComportamentoDebite& perfil = ComportamentoDebiteDaInstalacao(core::datamGer().instalacao());
    m_novoPorInserir = true;
    // A null value, not an empty text, leaves the currency unset on an expense inserted by hand.
    m_registro.setValue(s("moeda"), QVariant());
    dados->edtData->setEnabled(true);
    if (perfil.advogadoDoUsuarioAoInserir) {
        const QString adv = core::session().lawyerCode;
        m_registro.setValue(s("Advogado"), adv);
        // The sector follows the lawyer only if that lawyer is in the loaded list; otherwise the
        // sector from novoRegistro stays.
        if (const AdvogadoDebite* a = AchaAdvogadoDebite(m_advogados, adv)) m_registro.setValue(s("Setor"), a->setor);
    }
    if (!perfil.modeloInserir.isEmpty()) m_registro.setValue(s("Obs"), perfil.modeloInserir);
    liberaPasta(true);
    // Has to come after novoRegistro and the lawyer's block, because both may fill the unit or
    // sector that this empties again.
    limpaRestricoesPerfil();
}

// Users whose profile narrows the units or sectors of expense searches
// choose them on every new expense.
void TForm_Debite::limpaRestricoesPerfil()
{
    if (core::ValoresPerfilRegra(s("unidade"), true)) m_registro.setValue(s("Unidade"), QVariant());
    if (core::ValoresPerfilRegra(s("setor"), true)) m_registro.setValue(s("Setor"), QVariant());
}

// Checks run in a fixed order: access right, a row at rest, the expense's facts read by number,
// refusals other than payment, the question, then payment. Only after all of them is the expense
// deleted.
void TForm_Debite::apagarClick()
{
    const bool sarvek = ComportamentoDebiteDaInstalacao(core::datamGer().instalacao()).apagarSarvek;
    if (!core::VerificaAcesso(s(sarvek ? core::access::DebiteApagarSarvek : core::access::DebiteApagar))) return;
    if (m_registro.isEmpty() || m_registro.isEditing()) return;
    db::Database base = m_registro.database();
    const int numero = m_registro.value(s("Numero")).toInt();
    const std::optional<DebiteExclusao> fatos = LeDebiteExclusao(base, numero);
    // No facts for this number means there is nothing to delete, and the click ends without a
    // message.
    if (!fatos) return;
    // The paid refusal comes after the question, as the users know it.
    DebiteExclusao semPagamento = *fatos;
    // Payment is masked in the copy only, so this check cannot refuse for it; the real value stays
    // in fatos. A paid expense with no other obstacle thus passes here, gets the question, and is
    // refused after "yes".
    semPagamento.debPago = s("N");
    const RecusaExclusaoDebite recusa =
        VerificaExclusaoDebite(semPagamento, core::datamGer().LeParametroLogico(s("UsaRateioUCusteio")));
    if (recusa == RecusaExclusaoDebite::Rateio) {
        ui::warning(MensagemRecusaExclusaoDebite(recusa));
        return;
    }
    if (recusa != RecusaExclusaoDebite::Nenhuma) {
        ui::information(MensagemRecusaExclusaoDebite(recusa));
        return;
    }
    if (!ui::confirm(s("Apagar este registro?"))) return;
    if (fatos->debPago.trimmed() == s("S")) {
        ui::information(MensagemRecusaExclusaoDebite(RecusaExclusaoDebite::Pago));
        return;
    }
    // The values are copied from the current row before ApagaDebite removes it; the refresh at the
    // end then takes the row out of the record set.
    ExclusaoDebite e;
    e.numero = numero;
    e.valorAdv = Currency::fromVariant(m_registro.value(s("Valor_Adv")));
    e.cliente = texto(m_registro.value(s("Cliente")));
    e.advogado = texto(m_registro.value(s("Advogado")));
    ApagaDebite(base, e);
    m_novoPorInserir = false;
    m_registro.refresh();
}

// With UsaRateioUCusteio on, the origin is read by number from the database before editing starts,
// and an expense generated by a cost split is refused. Without that parameter the lookup is
// skipped.
void TForm_Debite::editarClick()
{
    if (m_registro.isEmpty() || m_registro.isEditing()) return;
    if (core::datamGer().LeParametroLogico(s("UsaRateioUCusteio"))) {
        db::Database base = m_registro.database();
        const std::optional<DebiteExclusao> fatos = LeDebiteExclusao(base, m_registro.value(s("Numero")).toInt());
        if (fatos && fatos->geradoPorRateio) {
            ui::warning(s("Esse debite foi gerado a partir de um rateio de CPR, portanto, não pode ser alterado."));
            return;
        }
    }
    PageControl1->setCurrentWidget(abaDadosEmUso());
    m_registro.edit();
    // edit() changes the state, and estadoMudou then enables the panel; the focus can only be set
    // after that, and only if the panel did become enabled.
    if (!m_integracao && dados->isEnabled()) dados->edtData->setFocus();
}

void TForm_Debite::revisarClick()
{
    if (!core::VerificaAcesso(s(core::access::DebiteRevisar))) return;
    if (m_registro.isEmpty()) return;
    // The dialog works on the form's own record set, so it starts on the current row. exec()
    // blocks until it is closed, which lets it live on the stack.
    TForm_revisaDb revisao(&m_registro, this);
    revisao.exec();
}

// ---------------------------------------------------------------- state

void TForm_Debite::estadoMudou()
{
    // Runs on every change of state. BotoesDoEstadoDebite decides the button states from the three
    // flags, so a change to those rules belongs there; this method only carries them to the
    // widgets.
    const bool editando = m_registro.isEditing();
    const BotoesDebite b = BotoesDoEstadoDebite(editando, m_canceladoVisivel, m_confirmaEdicao);
    BtOk->setEnabled(b.ok);
    BtGravar->setEnabled(b.gravar);
    BtCancelar->setEnabled(b.cancelar);
    BtApagar->setEnabled(b.apagar);
    BtInserir->setEnabled(b.inserir);
    BtEditar->setEnabled(b.editar);
    BtCancelarDebite->setEnabled(b.cancelarDebite);
    BtCancelarDebite->setVisible(m_canceladoVisivel);
    BtAguardDocumento->setEnabled(b.aguardDocumento);
    BtGED->setEnabled(!editando);
    // Grid and printing panel share one flag, so the user cannot move to another row while a
    // record is being edited.
    grdDebites->setEnabled(b.gradeEPainel);
    pnlImpressao->setVisible(b.gradeEPainel);
    dados->setEnabled(b.painelRegistro && PageControl1->isTabEnabled(1));
    dadosIntegracao->setEnabled(b.painelRegistro && PageControl1->isTabEnabled(2));
    controle->setEnabled(b.painelRegistro);
    habilitaAbaRegistro();
    aplicaMultiSelecao();
}

void TForm_Debite::registroMudou()
{
    // While editing, the panels belong to the user's entry; resetting them here would wipe the
    // client name or change locks in the middle of typing.
    if (m_registro.isEditing()) return;
    const bool comLinha = m_registro.isActive() && !m_registro.isEmpty();
    atualizaPainelRegistro();
    aplicaRegraNaoCobrar();
    // Browsing: the name panels start empty and the record's name shows.
    dados->lblNomeCliente->clear();
    dadosIntegracao->lblNomeCliente->clear();
    // Has to follow the two clears, which would otherwise remove the name it finds.
    LocalizaNomeCliente();
    // Ulmo's retroactive lock: an expense of a closed period keeps its date.
    if (comLinha && dataRetroativaTravada()) {
        core::TDatam_Ger& dm = core::datamGer();
        dados->edtData->setEnabled(DataDebiteLiberada(m_registro.fieldByName(s("Data")).asDate(),
                                                      dm.sistemaData(s("Dt_Fecha")).date(),
                                                      dm.sistemaData(s("dt_bloq_deb")).date()));
    }
    habilitaAbaRegistro();
}

// The user's component rule on "Não Cobrar" wins over the record's own
// enabling, except while the rules are being configured.
void TForm_Debite::aplicaRegraNaoCobrar()
{
    if (!core::ModoEdicaoPermissoes) ui_common::AplicaRegraComponente(dados->chkNaoCobrar, this);
}

// All three conditions have to hold: the installation's profile has the rule, the general
// parameter is on, and the user lacks the right. Any one failing leaves the date free.
bool TForm_Debite::dataRetroativaTravada() const
{
    core::TDatam_Ger& dm = core::datamGer();
    return ComportamentoDebiteDaInstalacao(dm.instalacao()).reabreDataRetroativa
           && dm.LeParametroLogico(s("BloqueioGeralDataRetroativa")) && !acessoDebite(core::access::DebiteDataRetroativa);
}

void TForm_Debite::habilitaAbaRegistro()
{
    // Collects the facts about the current row and the user, and leaves the decision to
    // AbaRegistroHabilitada. With no row, status, payment and creator keep their defaults.
    AbaRegistroDebite a;
    a.editando = m_registro.isEditing();
    if (m_registro.isActive() && !m_registro.isEmpty()) {
        a.status = m_registro.value(s("Status")).toInt();
        a.debPago = texto(m_registro.value(s("DebPago")));
        // Upper and lower case are ignored, so an expense stored by "ANA" counts as the own one of
        // user "ana".
        a.criador = texto(m_registro.value(s("Usuario"))).compare(core::session().userCode, Qt::CaseInsensitive) == 0;
    }
    a.acessoTodos = acessoDebite(core::access::DebiteRegistroTodos);
    a.segAlta = core::datamGer().sistemaLogico(s("Seg_Alta"));
    a.acessoPagos = acessoDebite(core::access::DebitePagoSegAlta);
    // Editing takes precedence over an empty list, so the tab stays reachable while the very first
    // expense is being inserted.
    const bool vazio = !a.editando && (!m_registro.isActive() || m_registro.isEmpty());
    PageControl1->setTabEnabled(1, !vazio && AbaRegistroHabilitada(a));
    PageControl1->setTabEnabled(2, PageControl1->isTabEnabled(1)); // the integration tab follows
}

// ---------------------------------------------------------------- closing

void TForm_Debite::gravaCancelObrigatorio()
{
    // Uses the folder and movement kept by marcaObrigatorio, since closeEvent has already
    // cancelled the record. It still reads client and value from the record set, so it has to run
    // before that is closed. Movement 57 is recorded as "Cod. Mov: 57".
    db::Database base = m_registro.database();
    core::GravaSegNaConexao(base, core::session().userCode, s("TDebite"), s("Cancel Deb. Obrigat."), m_pastaObrigatoria,
                   s("Cod. Mov: ") + QString::number(m_movObrigatoria), texto(m_registro.value(s("Cliente"))),
                   Currency::fromVariant(m_registro.value(s("Valor_Adv"))));
}

// The open folder screen shows the expenses made for its movements.
void TForm_Debite::atualizaMovimentacoesPasta()
{
    // Without the folder service or an open folder screen the cast gives null and nothing happens.
    // The parameter passed along is read at the time of the call.
    const auto pastas = core::service<core::FormPastas>();
    if (auto* t = dynamic_cast<ui_common::TelaMovimentacoesPasta*>(pastas ? pastas->telaAberta() : nullptr))
        ui::executa(this, [t] { t->AtualizaMovimentacoesAposDebite(core::datamGer().LeParametroInteiro(s("NumMaximoRegParaAtualizarMov"))); });
}

// Enter moves to the next field, as Tab does, except in multi-line text, where it has to remain a
// line break. Only keys the focused widget did not accept arrive here.
void TForm_Debite::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm_Debite::closeEvent(QCloseEvent* e)
{
    // The flag makes the closing work run once, even if a second close event arrives before the
    // form is deleted.
    if (!m_fechamentoFeito) {
        m_fechamentoFeito = true;
        // Closing goes on whatever the audit row's fate (the guard reports a
        // failure). Cancelling the demanded expense writes its row once.
        if (m_registro.isEditing()) m_registro.cancel();
        if (m_modo == ModoDebiteObrigatorio::Aguardando) ui::executa(this, [this] { gravaCancelObrigatorio(); });
        // Comes after the cancel and the audit row, which both need the record set open, and
        // before the folder screen is refreshed.
        m_registro.close();
        atualizaMovimentacoesPasta();
        m_modo = ModoDebiteObrigatorio::Normal;
        if (m_avisos.fechada) {
            // The callback is copied and m_avisos emptied before the call, so the destructor finds
            // nothing left to notify and the caller is told once.
            const auto fechada = m_avisos.fechada;
            m_avisos = {};
            fechada();
        }
    }
    QWidget::closeEvent(e);
}

} // namespace lavrix::expenses
