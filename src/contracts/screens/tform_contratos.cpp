/*
 * Drives the contract screen: a search page with a tree of contracts, a data page, and further
 * tabs built from registered factories. The current row of the list decides which contract is read
 * into m_atual, and that copy feeds the data panel, the tabs and the buttons. m_estado switches
 * between browsing, editing and inserting, and handlers check it before acting. Saving collects
 * values from the panel and tabs, validates and writes them, returns to browsing and only then
 * brings the list up to date. Tabs load their own data late, when they first come into view for a
 * contract.
 */
#include "contracts/screens/tform_contratos.h"

#include "contracts/data/exclusaocontrato.h"
#include "contracts/data/pesquisacontratos.h"
#include "contracts/reports/resumocontratos.h"
#include "contracts/rules/gravacaocontrato.h"
#include "contracts/screens/controles.h"
#include "contracts/screens/paineldadoscontrato.h"
#include "contracts/screens/painelpesquisacontratos.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/programflags.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/documentosged.h"
#include "core/routines/personalizatela.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/report/previewdialog.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/tfrm_personalizar_grid.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/janelastexto.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QEvent>
#include <QSignalBlocker>
#include <algorithm>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// The table lives inside the function, so it exists on the first call even if a registration runs
// during static initialisation. A vector is used because its order becomes the tab order.
std::vector<std::pair<QString, FabricaAbaContrato>>& fabricasAbas()
{
    static std::vector<std::pair<QString, FabricaAbaContrato>> f;
    return f;
}

void mostraFalhaContrato(const FalhaContrato& f)
{
    // A failure without text shows nothing, but it is still a failure: Grava stops and moves the
    // focus all the same.
    if (f.mensagem.isEmpty()) return;
    if (f.tipo == ui::PromptKind::Error)
        ui::error(f.mensagem);
    else
        ui::warning(f.mensagem);
}

} // namespace

// Dropping an entry of the same name first keeps names unique. Registering A, B and then A again
// leaves B, A, so a replaced tab moves to the end. Forms already constructed keep the tabs they
// have.
void registraAbaContrato(const QString& nome, FabricaAbaContrato fabrica)
{
    removeAbaContrato(nome);
    fabricasAbas().emplace_back(nome, std::move(fabrica));
}

// An unknown name leaves the table as it was.
void removeAbaContrato(const QString& nome)
{
    auto& f = fabricasAbas();
    f.erase(std::remove_if(f.begin(), f.end(), [&](const auto& p) { return p.first == nome; }), f.end());
}

// The order of these calls matters. criaControles creates the pages that criaAbas adds to,
// leConfiguracao fills the m_config that aplicaInstalacao and defineEstado read, and defineEstado
// comes last because it also sets the visibility of the tabs in m_abas.
TForm_Contratos::TForm_Contratos(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("TForm_Contratos"));
    setWindowTitle(s("Contratos"));
    criaControles();
    leConfiguracao();
    criaAbas();
    aplicaInstalacao();
    defineEstado(Estado::Navegando);
}

TForm_Contratos::~TForm_Contratos() = default;

void TForm_Contratos::criaControles()
{
    db::Database& db = core::database();
    BtInsere = nomeado(new QPushButton(s("&Inserir")), "BtInsere");
    BtGrava = nomeado(new QPushButton(s("&Gravar")), "BtGrava");
    BtCancela = nomeado(new QPushButton(s("&Cancela")), "BtCancela");
    BtApaga = nomeado(new QPushButton(s("&Apagar")), "BtApaga");
    BtOk = nomeado(new QPushButton(s("&OK")), "BtOk");
    BtRelatorio = nomeado(new QPushButton(s("&Relatório")), "BtRelatorio");
    chkFrenteVerso = nomeado(new QCheckBox(s("Frente/Verso?")), "chkFrenteVerso");
    BtGED = nomeado(new QPushButton(s("GED")), "BtGED");
    auto* botoes = new QHBoxLayout;
    for (QWidget* w : QList<QWidget*>{BtInsere, BtGrava, BtCancela, BtApaga, BtOk, BtRelatorio, chkFrenteVerso, BtGED})
        botoes->addWidget(w);
    botoes->addStretch();

    m_lista = new db::RecordSet(db, QString(), this);
    m_lista->setObjectName(s("Tcontrato"));
    // The list is for display and navigation only; changes are written by GravaContrato, outside
    // this record set.
    m_lista->setReadOnly(true);
    // The amounts of the list, declared so that their format holds.
    for (const char* campo : {"Valor_cap", "valor_teto", "valor_hora_carencia", "Fat_Proj_Ativo", "Fat_Proj_Novos",
                              "Fat_Proj_Encer", "fat_proj_litis", "valor_maximo_fat", "valor_setor"})
        m_lista->addField(s(campo), db::ColumnType::Numeric);

    m_pesquisa = new PainelPesquisaContratos;
    m_arvore = new ui_common::Grid(nullptr, ui_common::Grid::Kind::TreeList);
    m_arvore->setObjectName(s("Cx_Contratos"));
    const struct {
        const char* campo;
        const char* titulo;
        ui_common::ValueType tipo;
        int largura;
    } colunas[] = {{"Numero", "Número", ui_common::ValueType::Text, 110},
                   {"Dt_Fim", "Finaliza", ui_common::ValueType::DateTime, 80},
                   {"Tipo_Cli", "Contrato com", ui_common::ValueType::Text, 100},
                   {"Cliente_ext", "Cliente/Fornecedor", ui_common::ValueType::Text, 240},
                   {"Tipo", "Tipo", ui_common::ValueType::Text, 120},
                   {"Status_ext", "Status", ui_common::ValueType::Text, 130},
                   {"Master", "Master", ui_common::ValueType::Boolean, 50}};
    for (const auto& c : colunas)
        ui_common::AdicionaColunaTreeList(m_arvore, s(c.campo), c.tipo, s(c.titulo), c.largura, s("E"), 0);
    ui_common::ConfiguraTreeList(m_arvore);
    m_arvore->setFooterVisible(true);
    m_arvore->setCellSelect(true);
    // Numero is the key and ContratoM the parent key, so a row whose ContratoM is 100 hangs below
    // the row whose Numero is 100.
    ui_common::bindKeyParentTree(m_arvore, m_lista, s("Numero"), s("ContratoM"));
    // The read-only list never enters an edit state itself, so the tree is told the state of the
    // form instead. The lambda reads m_estado at each call, which is why defineEstado repaints the
    // tree.
    m_arvore->setStateProvider([this] {
        return m_estado == Estado::Editando   ? db::DataSetState::Edit
               : m_estado == Estado::Inserindo ? db::DataSetState::Insert
                                               : db::DataSetState::Browse;
    });
    auto* customizar = nomeado(new QToolButton, "SB_Customizar_Grid");
    customizar->setText(s("Customizar Grid"));
    auto* exportar = nomeado(new QToolButton, "SB_Exportar_Excel");
    exportar->setText(s("Exportar para Excel"));
    auto* ferramentas = new QHBoxLayout;
    ferramentas->addWidget(customizar);
    ferramentas->addWidget(exportar);
    ferramentas->addStretch();

    auto* abaPesquisa = nomeado(new QWidget, "TabPesquisa");
    auto* lp = new QVBoxLayout(abaPesquisa);
    lp->addWidget(m_pesquisa);
    lp->addLayout(ferramentas);
    lp->addWidget(m_arvore, 1);
    m_dados = new PainelDadosContrato;
    PageControl1 = nomeado(new QTabWidget, "PageControl1");
    PageControl1->addTab(abaPesquisa, s("Pesquisa"));
    PageControl1->addTab(m_dados, s("Dados"));

    m_status1 = nomeado(new QLabel, "StatusBar1Panel1");
    m_status2 = nomeado(new QLabel, "StatusBar1Panel2");
    auto* barra = new QHBoxLayout;
    barra->addWidget(m_status1);
    barra->addWidget(m_status2, 1);

    auto* l = new QVBoxLayout(this);
    l->addLayout(botoes);
    l->addWidget(PageControl1, 1);
    l->addLayout(barra);
    resize(1100, 680);

    ui::conecta(BtInsere, &QPushButton::clicked, this, [this] { BtInsereClick(); });
    ui::conecta(BtGrava, &QPushButton::clicked, this, [this] { Grava(); });
    ui::conecta(BtCancela, &QPushButton::clicked, this, [this] { BtCancelaClick(); });
    ui::conecta(BtApaga, &QPushButton::clicked, this, [this] { BtApagaClick(); });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    ui::conecta(BtRelatorio, &QPushButton::clicked, this, [this] { BtRelatorioClick(); });
    ui::conecta(BtGED, &QPushButton::clicked, this, [this] { BtGEDClick(); });
    ui::conecta(m_pesquisa, &PainelPesquisaContratos::procurar, this, [this] { BtProcuraClick(); });
    ui::conecta(customizar, &QToolButton::clicked, this, [this] {
        ui_common::TFrm_Personalizar_Grid dlg(this);
        dlg.CarregaCxTreeList(m_arvore, this);
        dlg.exec();
    });
    ui::conecta(exportar, &QToolButton::clicked, this, [this] {
        if (m_lista->isActive() && !m_lista->isEmpty()) ui_common::ExportaCxTreeList(m_arvore);
    });
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });
    ui::conecta(m_dados, &PainelDadosContrato::edicaoPedida, this, [this] { edicaoPedida(); });
    // Leaving the party's code: its name, and the CPF/CNPJ check unless the
    // party is foreign.
    ui::conecta(m_dados, &PainelDadosContrato::clienteAlterado, this, [this](const QString& codigo) {
        db::Database& db = core::database();
        m_dados->mostraClienteExt(dados::nomeCliente(db, codigo));
        if (!dados::clienteEstrangeiro(db, codigo) && !core::ConfereCPFCNPJCampo(codigo)) m_dados->focaCampo(s("Cliente"));
    });
    // Row changes count only while browsing. During an edit or insertion, following them would
    // replace m_atual, the contract that the typed values are compared with and saved against.
    connect(m_lista, &db::RecordSet::currentChanged, this, [this] {
        if (m_estado == Estado::Navegando) mostraContratoDaLista();
    });
    // Mouse events of a scrolling text control arrive at its viewport, so a filter on the memo
    // itself would not see the double click.
    if (auto* memo = m_dados->findChild<QPlainTextEdit*>(s("DBMemo1"))) memo->viewport()->installEventFilter(this);
}

// A double click on a filled memo opens its text in a window and is consumed here, so the memo
// does not also select a word. With an empty memo the event takes its normal way.
bool TForm_Contratos::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        auto* memo = m_dados->findChild<QPlainTextEdit*>(s("DBMemo1"));
        if (memo && o == memo->viewport() && !memo->toPlainText().isEmpty()) {
            ui_common::MostraTexto(memo->toPlainText(), s("Observação do Contrato"), this);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Builds the tabs in registration order. A factory may return null to leave its tab out of this
// form.
void TForm_Contratos::criaAbas()
{
    for (const auto& [nome, fabrica] : fabricasAbas()) {
        AbaContrato* aba = fabrica(*this);
        if (!aba) continue;
        aba->setObjectName(nome);
        m_abas << aba;
        // A tab that belongs to the data page is housed inside the panel and gets no page of its
        // own, so PageControl1->indexOf gives -1 for it later.
        if (aba->naAbaDados()) m_dados->acolhe(aba);
        else PageControl1->addTab(aba, aba->titulo());
    }
}

void TForm_Contratos::leConfiguracao()
{
    db::Database& db = core::database();
    ParametrosTelaContratos p;
    p.instalacao = core::datamGer().instalacao();
    // Only the text 1, with or without surrounding blanks, switches this on; an empty parameter or
    // another value counts as off.
    p.gerarFatComRateio = dados::parametro(db, s("Gerar_Fat_Com_Rateio")).trimmed() == s("1");
    p.gedUsar = dados::parametro(db, s("GED_usar"));
    p.setorCustoInativo = dados::parametro(db, s("SetorCustoInativo"));
    m_config = configuracaoTelaContratos(p);
}

void TForm_Contratos::aplicaInstalacao()
{
    const QString inst = core::datamGer().instalacao();
    m_pesquisa->mostraObservacao(m_config.mostraObservacao);
    m_pesquisa->renomeiaEmpreendimento(m_config.classificacao);
    m_dados->mostraDesconsideraAgrupamento(m_config.desconsideraAgrupamento);
    // The lambda is kept by the panel and looks at m_config and m_estado when called, so its
    // answer follows later state changes.
    m_dados->setOperacaoSetor([this](bool inserindo) {
        return operacaoSetorContrato(m_config.setorSoAtivos, inserindo, m_estado != Estado::Navegando);
    });
    const bool outraParte = m_config.outraParte;
    m_pesquisa->renomeiaParte(outraParte);
    m_dados->renomeiaParte(outraParte);
    if (outraParte) {
        m_arvore->updateColumn(m_arvore->columnByField(s("Cliente_ext")),
                               [](ui_common::GridColumn& c) { c.caption = s("Outra Parte"); });
        m_arvore->updateColumn(m_arvore->columnByField(s("Tipo_Cli")), [](ui_common::GridColumn& c) { c.visible = false; });
    }
    const core::Session& sessao = core::session();
    m_pesquisa->setUnidadeHabilitada(sessao.allUnits);
    m_dados->setUnidadeHabilitada(sessao.allUnits);
    m_dados->setUsaFranquiaPeriodo(dados::parametro(core::database(), s("UsaFranquiaPeriodo")).trimmed() == s("1"));
    // A failure while filling the lists goes to the log and the form still opens. Both loads share
    // one try block, so an exception from the search panel also skips the lists of the data panel.
    try {
        m_pesquisa->carregaListas(core::database());
        m_dados->carregaListas(core::database());
    } catch (const std::exception& e) {
        core::auditLog(s("TForm_Contratos: listas: ") + QString::fromUtf8(e.what()));
    }
    if (!sessao.unit.isEmpty()) m_pesquisa->setUnidade(sessao.unit);
    core::PersonalizaTelaInstalacao(this, inst);
    ui_common::ConfiguraComponentes(this);
}

void TForm_Contratos::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Restoring a minimised window is no new showing.
    if (!e->spontaneous()) FormShow();
}

// Runs at each showing by the program, so settings read here are renewed when a hidden form is
// shown again, unlike those read in the constructor.
void TForm_Contratos::FormShow()
{
    core::TDatam_Ger& dm = core::datamGer();
    m_config.formataValores = dm.LeParametroLogico(s("MultiplasMoedas"));
    if (m_config.formataValores) core::FormataCamposValor(this);
    // The stored layout is applied at the first showing only; doing it again would discard column
    // changes made since then in the same form.
    if (!m_mostrouUmaVez) {
        m_mostrouUmaVez = true;
        ui_common::RestauraLayoutTreeList(this, m_arvore);
    }
    m_pesquisa->iniciaEscopo();
    ui_common::AplicaRegrasTela(this);
    m_config.polo = condicaoPolo(dm.instalacao());
    try {
        m_listasWorkflow = dados::leListasWorkflow(core::database());
    } catch (const std::exception& e) {
        core::auditLog(s("TForm_Contratos: listas do workflow: ") + QString::fromUtf8(e.what()));
    }
}

// Closing while browsing asks nothing. Otherwise a refused question ignores the event, and the
// form stays open with the edit intact. The layout is stored only once the close is certain.
void TForm_Contratos::closeEvent(QCloseEvent* e)
{
    if (m_estado != Estado::Navegando &&
        !ui::confirm(s("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas."))) {
        e->ignore();
        return;
    }
    ui_common::GravaLayoutTreeList(this, m_arvore);
    m_lista->close();
    QWidget::closeEvent(e);
}

// Two access codes exist for the same action, and the installation's configuration decides which
// one is tested.
bool TForm_Contratos::temAcessoPerfil(const char* codigo, const char* codigoNorvik)
{
    return ui_common::acessoPermitido(QString::fromLatin1(m_config.acessosNorvik ? codigoNorvik : codigo), true);
}

// --- search -----------------------------------------------------------------

bool TForm_Contratos::executaPesquisa(const QString& sql, const db::Params& params)
{
    // Closing, opening and moving to the first row would each be able to fire the list's signals
    // and show contracts halfway through. They are blocked until this method returns, so callers
    // must emit rowsReset and show the contract themselves.
    const QSignalBlocker bloqueio(m_lista);
    try {
        m_lista->close();
        m_lista->setSql(sql);
        m_lista->clearParams();
        for (auto it = params.begin(); it != params.end(); ++it) m_lista->setParam(it.key(), it.value());
        m_lista->open();
        m_lista->first();
    } catch (const std::exception& e) {
        // After a failed query the list is left closed, which callers recognise by isActive and
        // answer with a blank count and an empty contract.
        m_lista->close();
        ui::error(s("Erro: ") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Searches with the panel's current filter. The result is true only if the query ran and found at
// least one row.
bool TForm_Contratos::Abrecpr()
{
    const ConsultaLista c = consultaContratos(core::database(), m_pesquisa->filtro());
    const bool ok = executaPesquisa(c.sql, c.params);
    // The list's reaction switched on again and fired once.
    emit m_lista->rowsReset();
    // An open list without rows reads "0 Contratos", while a closed one clears the text.
    m_status2->setText(m_lista->isActive() ? QString::number(m_lista->recordCount()) + s(" Contratos") : QString());
    mostraContratoDaLista();
    return ok && m_lista->isActive() && !m_lista->isEmpty();
}

// The number goes into the search panel first, because the overload without arguments takes its
// whole filter from there.
bool TForm_Contratos::Abrecpr(const QString& numero)
{
    m_pesquisa->setNumeroExato(numero);
    return Abrecpr();
}

// Searches by number text alone: the query does not come from the panel, so the filters set there
// play no part.
void TForm_Contratos::abreext(const QString& texto)
{
    Inicia();
    const ConsultaLista c = consultaNumeroLike(texto);
    executaPesquisa(c.sql, c.params);
    emit m_lista->rowsReset();
    m_status2->setText(m_lista->isActive() ? QString::number(m_lista->recordCount()) + s(" Contratos") : QString());
    mostraContratoDaLista();
}

void TForm_Contratos::Inicia() { PageControl1->setCurrentIndex(0); }

void TForm_Contratos::BtProcuraClick()
{
    // Emitted before the query, so directly connected listeners have finished by the time the list
    // changes.
    emit procurarPressionado();
    Abrecpr();
}

// A closed list gives false. A successful search moves the current row, which while browsing also
// shows that contract through currentChanged.
bool TForm_Contratos::localiza(const QString& numero)
{
    if (!m_lista->isActive()) return false;
    return m_lista->locate(s("Numero"), numero);
}

// --- showing a contract ---------------------------------------------------

void TForm_Contratos::mostraContratoDaLista()
{
    // The number stays empty when the list is closed, has no rows or has no current row, and
    // mostraContrato then empties the screen.
    QString numero;
    if (m_lista->isActive() && !m_lista->isEmpty() && m_lista->row() >= 0)
        numero = m_lista->value(s("Numero")).toString();
    mostraContrato(numero);
}

// Reads the contract afresh and passes it on. If m_atual is already 10 and 10 is shown again, the
// panel and tabs get the new values but opened tabs stay open. Another number closes them,
// announces the change and opens the visible ones. An empty number counts as a change each time.
void TForm_Contratos::mostraContrato(const QString& numero)
{
    if (m_estado == Estado::Navegando) m_dados->limpaComCopia();
    // Must be worked out before m_atual is overwritten below. Callers that want the tabs reloaded
    // for the same contract blank m_atual first.
    const bool mudou = numero != m_atual.numero || numero.isEmpty();
    // A contract that no longer exists in the database yields no value, and a blank one is shown
    // in its place.
    std::optional<Contrato> c = numero.isEmpty() ? std::nullopt : dados::leContrato(core::database(), numero);
    m_atual = c ? *c : Contrato{};
    m_mostrado = m_atual;
    m_dados->mostra(m_atual, dados::nomeCliente(core::database(), m_atual.cliente));
    for (AbaContrato* a : m_abas) a->mostraContrato(m_atual);
    atualizaGED();
    atualizaBotoes();
    if (!mudou) return;
    fechaAbas();
    emit contratoAtualMudou(m_atual.numero);
    abreAbaAtual();
}

// The panel builds the contract starting from m_atual, then the tabs add their parts in the order
// of m_abas. m_atual itself stays unchanged, so it remains the basis for telling whether something
// was edited.
Contrato TForm_Contratos::valoresEditados() const
{
    Contrato c = m_dados->valores(m_atual);
    for (const AbaContrato* a : m_abas) a->completaContrato(c);
    return c;
}

void TForm_Contratos::fechaAbas()
{
    for (AbaContrato* a : m_abas) {
        a->fecha();
        // Forgetting the number is what lets abreAbaAtual open the tab again, even for the same
        // contract.
        m_abertaPara.remove(a);
    }
}

// Opens only what the user can see: the selected tab, or all tabs housed in the data panel when
// that page is selected. Nothing is opened during an edit or insertion, or without a contract.
void TForm_Contratos::abreAbaAtual()
{
    if (m_estado != Estado::Navegando || m_atual.numero.isEmpty()) return;
    QList<AbaContrato*> abrir;
    if (auto* aba = qobject_cast<AbaContrato*>(PageControl1->currentWidget())) abrir << aba;
    else if (PageControl1->currentWidget() == m_dados)
        for (AbaContrato* a : m_abas)
            if (a->naAbaDados()) abrir << a;
    for (AbaContrato* aba : abrir) {
        // A tab opened for contract 10 is skipped when the user leaves it and comes back while 10
        // is still current.
        if (m_abertaPara.value(aba) == m_atual.numero && m_abertaPara.contains(aba)) continue;
        // Noted before the call, so a nested call arriving while the tab opens does not open it a
        // second time.
        m_abertaPara.insert(aba, m_atual.numero);
        aba->abre(m_atual.numero);
    }
}

// While permissions are being edited, pages can be switched without loading contract data.
void TForm_Contratos::PageControl1Change(int)
{
    if (core::ModoEdicaoPermissoes) return;
    abreAbaAtual();
}

void TForm_Contratos::atualizaGED()
{
    const QString texto =
        m_atual.numero.isEmpty() ? QString() : core::QtdDocsGEDTexto(0, m_atual.numero, s("Contrato"));
    BtGED->setText(texto.isEmpty() ? s("GED") : s("GED ") + texto);
}

void TForm_Contratos::BtGEDClick()
{
    if (m_estado != Estado::Navegando || m_atual.numero.isEmpty()) return;
    ui_common::AbreGED(s("Contrato"), m_atual.numero);
    // The number of documents may have changed in the store, so the caption is built again.
    atualizaGED();
}

// --- states -----------------------------------------------------------------

void TForm_Contratos::defineEstado(Estado e)
{
    // Set first, because atualizaBotoes below and the tree's state provider read the member and
    // not the parameter.
    m_estado = e;
    const bool navegando = e == Estado::Navegando;
    BtOk->setEnabled(true);
    atualizaBotoes();
    BtGrava->setEnabled(!navegando);
    BtCancela->setEnabled(!navegando);
    BtInsere->setEnabled(navegando);
    // The list and the search are locked outside browsing, so the user cannot move to another
    // contract with unsaved values on screen.
    m_arvore->setEnabled(navegando);
    m_pesquisa->setEnabled(navegando);
    m_dados->defineEstado(!navegando, e == Estado::Inserindo);
    for (AbaContrato* a : m_abas) {
        // Tabs inside the data panel have no index here and are passed over. A tab that hides on
        // insertion returns with the next state, while the documents tab stays hidden in all
        // states if the configuration says so.
        const int i = PageControl1->indexOf(a);
        if (i >= 0)
            PageControl1->setTabVisible(i, !(e == Estado::Inserindo && a->ocultaAoInserir()) &&
                                               !(a->ehDocumentos() && m_config.ocultaDocumentos));
    }
    m_arvore->view()->viewport()->update();
    emit estadoMudou(e);
}

// Depends on both the state and m_atual, so it is called when either one is set by defineEstado or
// mostraContrato.
void TForm_Contratos::atualizaBotoes()
{
    // Delete and the document store need a listed contract in browse state.
    const bool comContrato = m_estado == Estado::Navegando && !m_atual.numero.isEmpty();
    BtApaga->setEnabled(comContrato);
    BtGED->setEnabled(comContrato);
}

// The panel signals that the user wants to change something, and this method decides whether
// editing begins.
void TForm_Contratos::edicaoPedida()
{
    if (m_estado != Estado::Navegando) return;
    if (m_atual.numero.isEmpty() || !temAcessoPerfil(core::access::ContratoEditar, core::access::ContratoEditarNorvik)) {
        // When refused, the stored values are shown again, which takes back whatever was already
        // changed in the controls.
        m_dados->mostra(m_atual, dados::nomeCliente(core::database(), m_atual.cliente));
        for (AbaContrato* a : m_abas) a->mostraContrato(m_atual);
        return;
    }
    m_numeroLembrado = m_atual.numero;
    defineEstado(Estado::Editando);
    // Recorded when editing begins, not when it is saved; cancelling adds its own entry,
    // "Alt.Cancel".
    core::GravaSeg(s("TContrato"), s("Alterar"), m_atual.numero, QString(), m_atual.cliente);
}

void TForm_Contratos::BtInsereClick()
{
    if (m_estado != Estado::Navegando) return;
    if (!temAcessoPerfil(core::access::ContratoInserir, core::access::ContratoInserirNorvik)) return;
    if (!m_lista->isActive()) {
        // Without an earlier search the list is opened with this prefix, so that it is active
        // during the insertion. Grava removes the prefix later if it keeps the saved contract out
        // of the list.
        m_pesquisa->setNumeroPrefixo(s("haha"));
        Abrecpr();
    }
    fechaAbas();
    m_atual = novoContrato(core::session().unit);
    m_mostrado = m_atual;
    // The state changes before the page is selected; otherwise the page change would find the form
    // browsing and could try to open tabs.
    defineEstado(Estado::Inserindo);
    PageControl1->setCurrentWidget(m_dados);
    m_dados->mostra(m_atual, QString());
    for (AbaContrato* a : m_abas) a->mostraContrato(m_atual);
    m_dados->focaCampo(s("Numero"));
}

// Returns true when the form ends up with nothing left to save, which includes a call while
// browsing. After a failed check or write it returns false and the state is unchanged, so the
// typed values stay on screen for correction.
bool TForm_Contratos::Grava()
{
    if (m_estado == Estado::Navegando) return true;
    db::Database& db = core::database();
    GravacaoContrato g;
    g.inserindo = m_estado == Estado::Inserindo;
    // m_atual still holds the contract as it was before the edit, or the blank new one on
    // insertion.
    g.anterior = m_atual;
    g.contrato = valoresEditados();
    g.instalacao = core::datamGer().instalacao();
    // Passed as a function, so the check of required controls runs at the point the validation
    // chooses, and the rules need no knowledge of the screen.
    g.camposObrigatorios = [this] {
        return ui_common::VerificaCamposObrigatorios(m_dados->controlesObrigatorios(), s("Contrato"));
    };
    if (auto falha = VerificaGravacaoContrato(db, g)) {
        mostraFalhaContrato(*falha);
        m_dados->focaCampo(falha->campo);
        return false;
    }
    const ResultadoGravacao r = GravaContrato(db, g, m_mostrado, core::session().userCode);
    if (r.falha) {
        mostraFalhaContrato(*r.falha);
        m_dados->focaCampo(r.falha->campo);
        return false;
    }
    if (!r.mensagemRolagem.isEmpty()) ui::information(r.mensagemRolagem);
    // The deadlines go after the commit, each reporting its own failure.
    OpcoesPrazoContrato o;
    // A new contract has no earlier end date or responsible person, so a null date and an empty
    // name are passed. If an edit moves the end from day 10 to day 20, day 10 is passed here and
    // r.gravado carries day 20.
    o.dtFimAntigo = g.inserindo ? QDate() : g.anterior.dtFim;
    o.responsavelAntigo = g.inserindo ? QString() : g.anterior.responsavel;
    o.comCopia = m_dados->comCopia();
    o.codMov = codMovPrazoContrato(db);
    o.clienteExt = dados::nomeCliente(db, r.gravado.cliente);
    for (const core::PedidoPrazo& p : PrazosContrato(r.gravado, o)) core::InserePrazo(p);
    m_dados->limpaComCopia();
    m_numeroLembrado = r.gravado.numero;
    // Browsing must be restored before the list is touched, since row changes are ignored and tabs
    // are not opened in the other states.
    defineEstado(Estado::Navegando);
    // Blanking the contract makes the saved one count as a change, so its tabs are closed and read
    // again.
    m_atual = Contrato{};
    // An edited contract still in the list needs only a refresh. An inserted one always causes a
    // new search. If 500 was inserted under the prefix "haha", the search misses it, the prefix is
    // cleared and 500 is listed alone.
    if (!localiza(m_numeroLembrado) || g.inserindo) {
        Abrecpr();
        if (!localiza(m_numeroLembrado)) {
            // The filters leave the saved contract out: list it alone.
            m_pesquisa->setNumeroPrefixo(QString());
            Abrecpr(m_numeroLembrado);
        }
    } else {
        m_lista->refresh();
    }
    mostraContrato(m_numeroLembrado);
    return true;
}

// The question appears only if the controls differ from m_atual, so leaving an untouched edit or
// insertion needs no confirmation.
void TForm_Contratos::BtCancelaClick()
{
    if (m_estado == Estado::Navegando) return;
    if (!(valoresEditados() == m_atual) &&
        !ui::confirm(s("Deseja cancelar as alterações? Todas as informações não gravadas serão perdidas.")))
        return;
    const bool inserindo = m_estado == Estado::Inserindo;
    // An insertion has no stored number to return to, so the entry is recorded without one and no
    // row is looked for afterwards.
    const QString numero = inserindo ? QString() : m_atual.numero;
    core::GravaSeg(s("TContrato"), s("Alt.Cancel"), numero, QString(), m_atual.cliente);
    defineEstado(Estado::Navegando);
    m_atual = Contrato{};
    if (m_lista->isActive()) {
        m_lista->refresh();
        if (!numero.isEmpty()) localiza(numero);
    }
    // Blanking m_atual above makes this a full reload from the database, replacing the abandoned
    // values in the panel and tabs.
    mostraContratoDaLista();
}

void TForm_Contratos::BtApagaClick()
{
    if (m_estado != Estado::Navegando || m_atual.numero.isEmpty()) return;
    // Deleting has a single access code for all installations, so temAcessoPerfil is not used
    // here.
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::ContratoApagar), true)) return;
    if (!ui::confirm(s("Deseja apagar este contrato e todos os registros associados a ele?"))) return;
    QString erro, aviso;
    switch (apagaContrato(core::database(), m_atual.numero, m_atual.cliente, core::session().userCode, &erro, &aviso)) {
    case ResultadoExclusao::TemPastas:
        ui::warning(s("Existem pastas associadas a este contrato. Não é possível excluir este arquivo."));
        return;
    case ResultadoExclusao::Falhou:
        // The technical text goes to the log; the user sees the notice from apagaContrato, or the
        // general message if that notice is empty.
        core::auditLog(s("TForm_Contratos: apagar ") + m_atual.numero + s(": ") + erro);
        ui::error(aviso.isEmpty() ? s("Não foi possível apagar os registros associados ao contrato. Favor verificar.") : aviso);
        return;
    case ResultadoExclusao::Apagado: break;
    }
    ui::information(s("Contrato e seus registros associados excluídos com sucesso.\n"
                      "Eventuais movimentações financeiras já geradas NÃO foram apagadas."));
    m_atual = Contrato{};
    // The same filter is run again, which drops the deleted row and shows the first remaining
    // contract, or an empty screen if none is left.
    Abrecpr();
}

// A successful Grava returns to browsing, so closeEvent does not ask about unsaved changes. If
// saving fails, the form stays open.
void TForm_Contratos::BtOkClick()
{
    if (m_estado != Estado::Navegando && !Grava()) return;
    close();
}

void TForm_Contratos::BtRelatorioClick()
{
    if (!m_lista->isActive() || m_lista->isEmpty()) return;
    db::Database& db = core::database();
    QList<LinhaResumo> linhas;
    QStringList vistos;
    for (int r = 0; r < m_lista->recordCount(); ++r) {
        const QString numero = m_lista->valueAt(r, s("Numero")).toString();
        // One contract can take up several rows. Rows 10, 10 and 11 give two report lines, and the
        // party name for 10 comes from its first row.
        if (vistos.contains(numero)) continue;
        vistos << numero;
        // The report uses values read now, not those of the list; a contract deleted since the
        // search is left out.
        if (auto c = dados::leContrato(db, numero))
            linhas << LinhaResumo{*c, m_lista->valueAt(r, s("Cliente_ext")).toString()};
    }
    auto rel = ResumoContratos(db, linhas, chkFrenteVerso->isChecked());
    auto* preview = new report::PreviewDialog(rel->prepare(), this);
    // open() returns at once while the preview is still showing, so the dialog is created on the
    // heap and deletes itself when closed.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->open();
}

// Takes the same way as a user's insertion, including the access check. It gives false if another
// edit is in progress or access is denied.
bool TForm_Contratos::insereContrato(const core::NovoContrato& novo)
{
    BtInsereClick();
    if (m_estado != Estado::Inserindo) return false;
    Contrato c = m_atual;
    c.numero = novo.numero;
    c.cliente = novo.cliente;
    c.prConta = novo.conta;
    c.descricao = novo.descricao;
    // The values are placed in the controls, not in m_atual, because Grava reads them back from
    // there. If saving fails, the form stays in insertion with these values filled in.
    m_dados->mostra(c, dados::nomeCliente(core::database(), c.cliente));
    return Grava();
}

} // namespace lavrix::contracts
