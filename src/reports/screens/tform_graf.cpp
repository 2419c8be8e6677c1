/*
 * Runs the statistics window: filters, grouping and display mode on one side, the count or folder
 * listing on the other. The constructor builds the controls and FormCreate then fills them and
 * applies the user's restrictions. Button1Click checks the input and ImprimeGeral turns the
 * controls into one PedidoResultadoEstatistica, read either as a paged listing or as a complete
 * count. LimpaResultado closes the result and forgets the loaded filter, so a filter number must
 * be set after it. Code that overwrites the controls, such as Busca and Button12Click, has to call
 * travaWorkflow and Seguranca again.
 */
#include "reports/screens/tform_graf.h"

#include "core/access/access.h"
#include "core/datamodule/consultasdados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "reports/data/catalogoestatistica.h"
#include "reports/data/condicoesestatistica.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/rules/ajusteestatistica.h"
#include "reports/rules/segurancapastas.h"
#include "reports/screens/montadorfiltros.h"
#include "reports/screens/painelfiltrocondicoes.h"
#include "reports/screens/painelresultadoestatistica.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::reports {

namespace {

// Object names of the money edits, which ValidaValores checks and Button12Click sets back to 0.
// Each must exist in the window, since the result of edit() is used there without a null test.
const char* const kValoresEstatistica[] = {"edtProcCausaIni", "edtProcCausaFim", "edtProcProvavelIni", "edtProcProvavelFim",
                                           "edtProcArbitrarioIni", "edtProcArbitrarioFim", "edtProcFinalIni", "edtProcFinalFim"};

// The condition tabs after the folder one, in pgcMain's order, with their captions.
struct AbaMainEstatistica {
    AbaEstatistica aba;
    const char* titulo;
    const char* legenda;
};
// The order here is the order of the tabs. AbaEstatistica::Pastas has no entry because its
// conditions sit on the "Filtros diretos" tab inside the folder page.
const AbaMainEstatistica kAbasMainEstatistica[] = {
    {AbaEstatistica::Movimentacoes, "Movimentações", "Exibir pastas cujas Movimentações estejam nos filtros abaixo:"},
    {AbaEstatistica::Objetos, "Objetos", "Exibir pastas que os Objetos estejam nos filtros abaixo:"},
    {AbaEstatistica::Distribuicoes, "Distribuições", "Exibir pastas que as Distribuições estejam nos filtros abaixo:"},
    {AbaEstatistica::Litisconsortes, "Litis Consórcio", "Exibir pastas que os Litis Consórcio estejam nos filtros abaixo:"},
    {AbaEstatistica::NaoClientes, "Não-clientes", "Exibir pastas que os Não-Clientes estejam nos filtros abaixo:"},
    {AbaEstatistica::Prazos, "Prazos/OS", "Exibir pastas que os Prazos/OS estejam nos filtros abaixo:"},
    {AbaEstatistica::Produtos, "Produtos", "Exibir pastas cujos Produtos estejam nos filtros abaixo:"},
    {AbaEstatistica::Trabalhista, "Trabalhista", "Exibir pastas cujos dados Trabalhistas estejam nos filtros abaixo:"},
    {AbaEstatistica::Pareceres, "Pareceres", "Exibir pastas cujos Pareceres estejam nos filtros abaixo:"},
};

// Either of the two Currency readings is enough for the text to pass, and blanks around it do not
// count.
bool valorEstatisticaValido(const QString& texto)
{
    const QString t = texto.trimmed();
    return Currency::parseBr(t).has_value() || Currency::parse(t).has_value();
}

} // namespace

// Inicia comes before the tabs are built, and FormCreate comes last because it looks up controls
// by name and calls methods that use them. m_resultado has to exist before its buttons can be
// connected.
Tform_graf::Tform_graf(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("form_graf"));
    setWindowTitle(QStringLiteral("Estatísticas e Saneamentos de Processos"));
    setAttribute(Qt::WA_DeleteOnClose);
    dmRelatorios().Inicia();

    auto* raiz = new QHBoxLayout(this);
    auto* divisor = new QSplitter(this);
    raiz->addWidget(divisor);
    Panel1 = new QWidget(divisor);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* v = new QVBoxLayout(Panel1);
    pgcMain = new QTabWidget(Panel1);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    pgcMain->setTabPosition(QTabWidget::South);
    auto* pastas = new QWidget;
    auto* vp = new QVBoxLayout(pastas);
    vp->addWidget(new QLabel(QStringLiteral("Usar Pastas/Processos que possuam os filtros abaixo:"), pastas));
    pgcRelatorios = new QTabWidget(pastas);
    pgcRelatorios->setObjectName(QStringLiteral("pgcRelatorios"));
    pgcRelatorios->setDocumentMode(true);
    pgcRelatorios->addTab(montaPastas(), QStringLiteral("Pastas/Processos"));
    pgcRelatorios->addTab(montaComplementos(), QStringLiteral("Complementos"));
    pgcRelatorios->addTab(montaWorkflow(), QStringLiteral("Workflow"));
    tabMovimentacoes = montaMovimentacoes();
    pgcRelatorios->addTab(tabMovimentacoes, QStringLiteral("Movimentações"));
    pgcRelatorios->addTab(montaProcessos(), QStringLiteral("Processos"));
    pgcRelatorios->addTab(montaObjetos(), QStringLiteral("Objetos"));
    pgcRelatorios->addTab(montaAbaCondicoes(AbaEstatistica::Pastas, {}), QStringLiteral("Filtros diretos"));
    pgcRelatorios->addTab(montaRelacionamento(), QStringLiteral("Relacionamento"));
    pgcRelatorios->addTab(montaFormato(), QStringLiteral("Formato"));
    vp->addWidget(pgcRelatorios, 1);
    pgcMain->addTab(pastas, QStringLiteral("Pastas/Processos"));
    for (const AbaMainEstatistica& a : kAbasMainEstatistica)
        pgcMain->addTab(montaAbaCondicoes(a.aba, QString::fromUtf8(a.legenda)), QString::fromUtf8(a.titulo));
    v->addWidget(pgcMain, 1);
    v->addWidget(montaImpressao());
    m_resultado = new PainelResultadoEstatistica(divisor);
    divisor->setStretchFactor(0, 0);
    divisor->setStretchFactor(1, 1);

    ui::conecta(m_resultado->botaoProcurar(), &QPushButton::clicked, this, [this] { Button1Click(); });
    // isHidden reports the panel's own state, so each click turns it over, whether or not the
    // window itself is on screen.
    ui::conecta(m_resultado->botaoExpandirFiltros(), &QToolButton::clicked, this, [this] { Panel1->setVisible(Panel1->isHidden()); });
    connect(m_resultado, &PainelResultadoEstatistica::abrePasta, this, [this](const QString& p) { abrePasta(p); });
    FormCreate();
}

// After a normal close Encerra has already run from closeEvent and is called again here; this call
// also covers a window destroyed without being closed.
Tform_graf::~Tform_graf() { dmRelatorios().Encerra(); }

// Builds the lower part of the filter side: the grouping lists, the mode radios and the saved
// filter buttons. It runs before m_resultado is created, so nothing in it may trigger a handler
// that reaches LimpaResultado.
QWidget* Tform_graf::montaImpressao()
{
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("pnlImpressao"));
    auto* v = new QVBoxLayout(p);
    grpAgrupa = new QGroupBox(QStringLiteral("Agrupa processos por : "), p);
    grpAgrupa->setObjectName(QStringLiteral("GroupBox1"));
    auto* h = new QHBoxLayout(grpAgrupa);
    C_Agrupa = new QListWidget(grpAgrupa);
    C_Agrupa->setObjectName(QStringLiteral("C_Agrupa"));
    C_Agrupa->setSelectionMode(QAbstractItemView::ExtendedSelection);
    h->addWidget(C_Agrupa, 1);
    auto* botoes = new QVBoxLayout;
    // The action is a generic parameter so that each button can pass its own lambda. The button is
    // returned for extra settings, such as the tooltip below.
    const auto botao = [&](QBoxLayout* l, const char* nome, const char* texto, auto acao) {
        auto* b = new QToolButton(p);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(texto));
        ui::conecta(b, &QToolButton::clicked, this, acao);
        l->addWidget(b);
        return b;
    };
    botao(botoes, "SB_Expandir_Obs", "Expandir Observação", [this] { SB_Expandir_ObsClick(); })->setToolTip(QStringLiteral("Expandir Observação"));
    botao(botoes, "Button31", ">", [this] { Button31Click(); });
    botao(botoes, "Button33", "<", [this] { Button33Click(); });
    botao(botoes, "Button32", "<<", [this] { Button32Click(); });
    h->addLayout(botoes);
    Lagrupa = new QListWidget(grpAgrupa);
    Lagrupa->setObjectName(QStringLiteral("Lagrupa"));
    Lagrupa->setSelectionMode(QAbstractItemView::ExtendedSelection);
    h->addWidget(Lagrupa, 1);
    auto* ordem = new QVBoxLayout;
    botao(ordem, "SB_OrdenarCima", "▲", [this] { ordena(true); });
    botao(ordem, "SB_OrdenarBaixo", "▼", [this] { ordena(false); });
    h->addLayout(ordem);
    v->addWidget(grpAgrupa);

    auto* modos = new QWidget(p);
    MontadorFiltros m(modos);
    rdmostrar = m.radios(QStringLiteral("rdmostrar"), QStringLiteral("Mostrar"),
                         {QStringLiteral("Quantidades/valores"), QStringLiteral("Processos (Muitos dados)")}, 0);
    rgusarprc = m.radios(QStringLiteral("rgusarprc"), QStringLiteral("Contagem por: "),
                         {QStringLiteral("Processos"), QStringLiteral("Objetos"), QStringLiteral("Movimentações")}, 0);
    ChkLeftJoinContagemPor = m.check(QStringLiteral("ChkLeftJoinContagemPor"), QStringLiteral("Pastas sem Movimentações"));
    ChkLeftJoinContagemPor->hide();
    m.fim();
    v->addWidget(modos);
    // Connected after the radios are built, since rdmostrarClick needs m_resultado, which does not
    // exist yet at this point.
    for (QRadioButton* b : rdmostrar->findChildren<QRadioButton*>())
        ui::conecta(b, &QRadioButton::toggled, this, [this](bool on) {
            // A change of choice toggles two radios, one off and one on. Reacting just to the one
            // turned on runs the handler once.
            if (on) rdmostrarClick();
        });
    for (QRadioButton* b : rgusarprc->findChildren<QRadioButton*>())
        ui::conecta(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) rgusarprcClick();
        });

    auto* filtros = new QHBoxLayout;
    const auto filtro = [&](const char* nome, const char* texto, auto acao) {
        auto* b = new QPushButton(QString::fromUtf8(texto), p);
        b->setObjectName(QString::fromLatin1(nome));
        ui::conecta(b, &QPushButton::clicked, this, acao);
        filtros->addWidget(b);
    };
    filtro("Button11", "Salvar filtro", [this] { Button11Click(); });
    filtro("Button12", "Limpar filtro", [this] { Button12Click(); });
    // This button and the next open the same list window; the last argument tells picking a filter
    // from removing one.
    filtro("Button13", "Selecionar filtro", [this] { ui_common::abreListaFiltros(this, *this, false); });
    filtro("Button14", "Remover filtro", [this] { ui_common::abreListaFiltros(this, *this, true); });
    v->addLayout(filtros);
    lblPesquisa = new QLabel(p);
    lblPesquisa->setObjectName(QStringLiteral("lblPesquisa"));
    v->addWidget(lblPesquisa);
    return p;
}

// Puts the window in its starting state. Seguranca follows AplicaRegrasTela, so its unit and
// client settings are applied over whatever the screen rules did to the same controls.
void Tform_graf::FormCreate()
{
    db::Database& d = core::database();
    m_listaTipoP.clear();
    m_listaTribunal.clear();
    m_resultadoVazio = false;
    pgcMain->setCurrentIndex(0);
    pgcRelatorios->setCurrentIndex(0);
    m_usaNovaDistribuicao = core::datamGer().sistemaLogico(QStringLiteral("usa_nova_distribuicao"));
    chbProcessoAtual->setVisible(m_usaNovaDistribuicao);
    chbExibeAtual->setVisible(m_usaNovaDistribuicao);
    // The grouping catalogue: the folder view's fields by caption.
    const CargaCampos carga = CarregaCamposAgrupamento(camposCatalogoPastasEstatistica(),
                                                       ajusteCargaCampos(TdmRelatorios::ajustesDaSessao(d)));
    // Button31Click passes row numbers of C_Agrupa together with this catalogue, so the list must
    // not be sorted or filtered on its own.
    m_filtrosPasta = carga.catalogo;
    C_Agrupa->addItems(carga.campos);
    AjustaLabels();
    m_workflowTravado = WorkflowTravadoDoUsuario(d, core::session().userCode);
    travaWorkflow();
    ui_common::AplicaRegrasTela(this);
    Seguranca();
    // -1 stands for "no saved filter loaded" throughout the window.
    m_idFiltroAtual = -1;
    ui_common::ConfiguraComponentes(this);
}

// Puts the configured names of the value fields on their labels. The labels are found by object
// name and used without a null test, so the tabs must be built first and the names kept.
void Tform_graf::AjustaLabels()
{
    const core::LegendasValor& l = core::legendas();
    findChild<QLabel*>(QStringLiteral("lblProcProvavel"))->setText(l.valorProvavel + QStringLiteral(" entre"));
    findChild<QLabel*>(QStringLiteral("lblProcArbitrario"))->setText(l.valorArbitrado + QStringLiteral(" entre"));
    findChild<QLabel*>(QStringLiteral("lblProcFinal"))->setText(l.valorFinal + QStringLiteral(" entre"));
    findChild<QLabel*>(QStringLiteral("lblProcPossibPerda"))->setText(l.possibPerdaCurta);
}

// Holds the workflow status at the one fixed for the user and does nothing when there is none. It
// has to run again after the combos are cleared or restored. ImprimeGeral passes m_workflowTravado
// to the selection as well, so the query does not depend on what the combo shows.
void Tform_graf::travaWorkflow()
{
    if (!m_workflowTravado) return;
    // The combo keeps its codes as text, so the number is converted before the lookup. A code that
    // is not listed gives -1, which leaves the disabled combo blank.
    dblStatusWorkflow->setCurrentIndex(dblStatusWorkflow->findData(QString::number(*m_workflowTravado)));
    dblStatusWorkflow->setEnabled(false);
    if (btnLimpaStatusWorkflow) btnLimpaStatusWorkflow->setEnabled(false);
}

void Tform_graf::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Qt sends a show event each time the window is shown again. Without this flag, hiding and
    // reshowing the window would clear the result the user was looking at.
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] {
        ui_common::RestauraLayoutGrid(this, m_resultado->grade());
        LimpaResultado();
    });
}

void Tform_graf::closeEvent(QCloseEvent* e)
{
    dmRelatorios().Encerra();
    QWidget::closeEvent(e);
}

// Applies the session's restrictions to the unit and client controls. With RestringeUsuarioUnidade
// on, a user without access to all units gets a disabled combo set to the session's unit; a user
// with access gets the same starting unit but can change it.
void Tform_graf::Seguranca()
{
    const core::Session& s = core::session();
    if (core::datamGer().sistemaLogico(QStringLiteral("RestringeUsuarioUnidade"))) {
        dblUnidade->setEnabled(s.allUnits);
        if (btnUnidade) btnUnidade->setEnabled(s.allUnits);
        if (!s.unit.isEmpty()) dblUnidade->setCurrentIndex(dblUnidade->findData(s.unit));
    }
    core::travaCliente(edit(QStringLiteral("edtCliente")));
    core::travaCliente(btnCliente);
}

// Refills the account combo for the client code typed in edtCliente. A blank code leaves it empty.
// The visible text joins code and description, while the item data holds the code alone.
void Tform_graf::reabreContasCliente()
{
    dblContaCliente->clear();
    const QString cliente = edit(QStringLiteral("edtCliente"))->text().trimmed();
    if (!cliente.isEmpty())
        for (const ContaClienteLista& c : dmRelatorios().qryContaCliente(cliente))
            dblContaCliente->addItem(c.codigo + QStringLiteral(" - ") + c.descricao, c.codigo);
    // QComboBox selects the first item by itself when items are added to an empty combo. Resetting
    // it keeps an account the user never picked from looking like a choice.
    dblContaCliente->setCurrentIndex(-1);
}

// m_codigosTipoP goes into the dialog as the current choice and comes back as the new one. When
// the dialog is not confirmed the method returns early, so m_listaTipoP keeps its former codes.
void Tform_graf::SpeedButton3Click()
{
    ui_common::ApresentacaoMultiSelecao a;
    a.titulo = QStringLiteral("Tipo Projeto/Processo");
    if (!ui_common::abreMultiSelecao(this, QStringLiteral("rirod_tipop"), QStringLiteral("codigo"), QStringLiteral("descricao"), {},
                                     m_codigosTipoP, a))
        return;
    // At most the first 5001 codes are kept: with 6000 chosen, positions 0 to 5000 remain and the
    // other 999 are dropped without a message.
    if (m_codigosTipoP.size() > 5001) m_codigosTipoP = m_codigosTipoP.mid(0, 5001);
    m_listaTipoP = m_codigosTipoP;
}

void Tform_graf::SpeedButton27Click()
{
    ui_common::ApresentacaoMultiSelecao a;
    a.titulo = QStringLiteral("Local");
    if (!ui_common::abreMultiSelecao(this, QStringLiteral("rirod_tribunais"), QStringLiteral("codigo"), QStringLiteral("descricao"), {},
                                     m_codigosTribunal, a))
        return;
    if (m_codigosTribunal.size() > 5001) m_codigosTribunal = m_codigosTribunal.mid(0, 5001);
    // Kept unquoted: the selection binds each code.
    m_listaTribunal = m_codigosTribunal;
}

void Tform_graf::AjustaPesqFormato() { aplicaPesqFormato(this, m_formatos, chave(QStringLiteral("dblPesqFormato"))); }

// --- the grouping list ---------------------------------------------------

void Tform_graf::Button31Click()
{
    QList<int> selecionados;
    for (int i = 0; i < C_Agrupa->count(); ++i)
        if (C_Agrupa->item(i)->isSelected()) selecionados << i;
    QStringList lista;
    for (int i = 0; i < Lagrupa->count(); ++i) lista << Lagrupa->item(i)->text();
    const ResultadoAgrupamento r = AdicionaAgrupamento(lista, m_filtrosPasta, selecionados);
    Lagrupa->clear();
    Lagrupa->addItems(lista);
    if (!r.aviso.isEmpty()) {
        ui::warning(r.aviso);
        if (selecionados.isEmpty()) C_Agrupa->setFocus();
    }
    LimpaResultado();
}

void Tform_graf::Button33Click()
{
    for (int i = Lagrupa->count() - 1; i >= 0; --i)
        if (Lagrupa->item(i)->isSelected()) delete Lagrupa->takeItem(i);
    LimpaResultado();
}

void Tform_graf::Button32Click()
{
    Lagrupa->clear();
    LimpaResultado();
}

// MoveAgrupamento reorders the copied texts and returns the new row. Rebuilding the list loses the
// selection, so it is set again on the moved text, which lets the user press the button several
// times in a row.
void Tform_graf::ordena(bool paraCima)
{
    const int atual = Lagrupa->currentRow();
    QStringList lista;
    for (int i = 0; i < Lagrupa->count(); ++i) lista << Lagrupa->item(i)->text();
    const int novo = MoveAgrupamento(lista, atual, paraCima);
    Lagrupa->clear();
    Lagrupa->addItems(lista);
    if (novo >= 0 && novo < Lagrupa->count()) Lagrupa->setCurrentRow(novo);
}

// In spite of its caption, this button hides the filter tabs to give the grouping box their room,
// and brings them back on the next click.
void Tform_graf::SB_Expandir_ObsClick()
{
    const bool expandir = pgcMain->isVisible();
    pgcMain->setVisible(!expandir);
    // setFixedHeight sets the minimum and the maximum height alike, so expanding has to lift both
    // before the box can grow.
    if (!expandir) grpAgrupa->setFixedHeight(129);
    else grpAgrupa->setMaximumHeight(QWIDGETSIZE_MAX), grpAgrupa->setMinimumHeight(0);
}

// --- the mode controls ---------------------------------------------------

void Tform_graf::rdmostrarClick()
{
    // Closes the result first, as it belongs to the other mode. Choice 1 is the folder listing;
    // anything else counts as quantities.
    LimpaResultado();
    const bool listagem = radioMarcado(rdmostrar) == 1;
    // Must stay ahead of MostraMovimentacoesGrid. On the way back to quantities, rgusarprcClick
    // copies the tick of ChkPastasLeftJoinMovimentacoes, which MostraMovimentacoesGrid(false) then
    // hides and clears.
    MostraContagemPor(!listagem);
    for (auto it = m_mostraLinhas.cbegin(); it != m_mostraLinhas.cend(); ++it) {
        // This tab has a further checkbox that depends on its state, so MostraMovimentacoesGrid
        // handles it below. For the other tabs the loop expects an m_aplica entry under the same
        // key and uses it untested.
        if (it.key() == int(AbaEstatistica::Movimentacoes)) continue;
        it.value()->setVisible(listagem);
        m_aplica.value(it.key())->setVisible(listagem);
    }
    MostraMovimentacoesGrid(listagem);
    MostraObjetosGrid(listagem);
}

void Tform_graf::MostraContagemPor(bool mostra)
{
    // The group is shown before rgusarprcClick runs, because that method looks at its visibility
    // to decide whether the checkbox appears.
    rgusarprc->setVisible(mostra);
    if (mostra) {
        rgusarprcClick();
    } else {
        ChkLeftJoinContagemPor->hide();
        ChkLeftJoinContagemPor->setChecked(false);
    }
}

// Starts from an unticked checkbox for each choice. Counting by movements (2) shows it and takes
// over the tick of the similar checkbox on the movements tab, if that one is visible; by objects
// (1) or by processes it stays hidden.
void Tform_graf::rgusarprcClick()
{
    ChkLeftJoinContagemPor->setChecked(false);
    switch (radioMarcado(rgusarprc)) {
    case 1:
        ChkLeftJoinContagemPor->setText(QStringLiteral("Pastas sem Objetos"));
        ChkLeftJoinContagemPor->hide();
        break;
    case 2:
        ChkLeftJoinContagemPor->setText(QStringLiteral("Pastas sem Movimentações"));
        ChkLeftJoinContagemPor->setVisible(rgusarprc->isVisible());
        ChkLeftJoinContagemPor->setChecked(ChkPastasLeftJoinMovimentacoes->isVisible() && ChkPastasLeftJoinMovimentacoes->isChecked());
        break;
    default: ChkLeftJoinContagemPor->hide(); break;
    }
}

void Tform_graf::MostraMovimentacoesGrid(bool mostra)
{
    QGroupBox* g = m_mostraLinhas.value(int(AbaEstatistica::Movimentacoes));
    g->setVisible(mostra);
    ckfiltramov->setVisible(mostra);
    if (mostra) {
        cbmostramovClick();
    } else {
        ChkPastasLeftJoinMovimentacoes->hide();
        // Hiding is not enough: ImprimeGeral and opcoesAba read this tick without looking at
        // whether the box is shown.
        ChkPastasLeftJoinMovimentacoes->setChecked(false);
    }
}

void Tform_graf::MostraObjetosGrid(bool mostra)
{
    m_mostraLinhas.value(int(AbaEstatistica::Objetos))->setVisible(mostra);
    m_aplica.value(int(AbaEstatistica::Objetos))->setVisible(mostra);
}

// The checkbox for folders without movements appears when choice 1 is marked. With another choice
// it is cleared and hidden, unless cbPastaNotIn is ticked, which keeps it on screen by itself.
void Tform_graf::cbmostramovClick()
{
    if (radioMarcado(m_mostraLinhas.value(int(AbaEstatistica::Movimentacoes))) == 1) {
        ChkPastasLeftJoinMovimentacoes->show();
    } else if (!cbPastaNotIn->isChecked()) {
        ChkPastasLeftJoinMovimentacoes->setChecked(false);
        ChkPastasLeftJoinMovimentacoes->hide();
    }
}

// While the inversion is ticked, ckfiltramov is cleared and locked. Unticking unlocks it but does
// not bring back its earlier tick. The message is just a notice; the option stays on even without
// conditions.
void Tform_graf::cbPastaNotInClick()
{
    if (cbPastaNotIn->isChecked()) {
        ckfiltramov->setChecked(false);
        ckfiltramov->setEnabled(false);
        ChkPastasLeftJoinMovimentacoes->show();
        if (condicoes(AbaEstatistica::Movimentacoes)->lista().isEmpty())
            ui::information(QStringLiteral("Não há filtro de movimentações selecionado, portanto, a seleção dessa opção não fará "
                                           "efeitos em sua consulta."));
    } else {
        ckfiltramov->setEnabled(true);
        cbmostramovClick();
    }
}

// --- search --------------------------------------------------------------

bool Tform_graf::ValidaValores() const
{
    for (const char* n : kValoresEstatistica)
        if (!valorEstatisticaValido(edit(QString::fromLatin1(n))->text())) return false;
    return true;
}

void Tform_graf::Button1Click()
{
    if (!ValidaValores()) {
        ui::information(QStringLiteral("Foram informados valores financeiros inválidos."));
        return;
    }
    // Just a start date without an end date is refused; an end date alone goes through. Page 0 of
    // pgcMain has to come forward first, because tabMovimentacoes is a tab inside it and not the
    // outer tab with the same caption.
    if (!textoData(edit(QStringLiteral("edtDataMov1"))).isEmpty() && textoData(edit(QStringLiteral("edtDataMov2"))).isEmpty()) {
        ui::information(QStringLiteral("Favor informar as datas de movimentações corretamente."));
        pgcMain->setCurrentIndex(0);
        pgcRelatorios->setCurrentWidget(tabMovimentacoes);
        return;
    }
    // Removing or moving rows can bring another grouping to the top, so the first comma found in
    // the first row is dropped before the request is built: ",X" becomes "X".
    if (Lagrupa->count() > 0) {
        QString primeiro = Lagrupa->item(0)->text();
        if (const int v = primeiro.indexOf(QLatin1Char(',')); v >= 0) {
            primeiro.remove(v, 1);
            Lagrupa->item(0)->setText(primeiro);
        }
    }
    ImprimeGeral();
}

// Collects the options of one tab for MontaSQLViewAba. A tab without an entry in m_aplica or
// m_mostraLinhas yields a null pointer here, which counts as not applied or not shown as rows.
OpcoesAbaEstatistica Tform_graf::opcoesAba(AbaEstatistica aba) const
{
    OpcoesAbaEstatistica o;
    const QCheckBox* c = m_aplica.value(int(aba));
    const QGroupBox* g = m_mostraLinhas.value(int(aba));
    o.aplicar = c && c->isChecked();
    // isHidden and not isVisible: a group on a tab that is not in front is invisible but not
    // hidden, and its option must still count.
    o.mostraLinhas = g && !g->isHidden();
    if (aba == AbaEstatistica::Movimentacoes) {
        const int m = std::max(0, radioMarcado(rdgMovimentacoes));
        // The radio number is cast straight to the enum, so the order of the options must match
        // the order of the Autorizacao values. No marked radio counts as the first one.
        o.autorizacao = OpcoesAbaEstatistica::Autorizacao(m);
        o.inverter = cbPastaNotIn->isChecked();
        o.pastasSemMovimentacoes = ChkPastasLeftJoinMovimentacoes->isChecked();
        o.pastasSemMovContagem = !ChkLeftJoinContagemPor->isHidden() && ChkLeftJoinContagemPor->isChecked();
    }
    return o;
}

// Builds the request in steps: the conditions of each tab, the direct folder conditions, the
// general criteria, then modes and grouping. Errors in the conditions return before the wait
// message opens, so those paths have nothing to close.
void Tform_graf::ImprimeGeral()
{
    db::Database& d = core::database();
    PedidoResultadoEstatistica p;
    for (AbaEstatistica aba : abasEstatistica()) {
        if (aba == AbaEstatistica::Pastas) continue;
        PainelFiltroCondicoes* painel = condicoes(aba);
        const OpcoesAbaEstatistica o = opcoesAba(aba);
        const CondicaoAbaEstatistica c = MontaSQLViewAba(d, aba, painel->lista(), painel->catalogo(), o);
        if (!c.ok) {
            ui::error(c.erro);
            return;
        }
        p.condicoesAbas << c.condicao;
        // A tab counts as applied when its box is ticked, its display option is not hidden and it
        // has at least one condition. How its data is laid out, as rows or not, is recorded
        // separately on the next line.
        if (o.aplicar && o.mostraLinhas && !painel->lista().isEmpty()) p.abasAplicadas.insert(aba);
        if (o.mostraLinhas && radioMarcado(m_mostraLinhas.value(int(aba))) == 1) p.comoLinhas.insert(aba);
    }
    PainelFiltroCondicoes* pastas = condicoes(AbaEstatistica::Pastas);
    if (!pastas->lista().isEmpty()) {
        // The direct folder conditions do not go through MontaSQLViewAba, so they are checked here
        // before their expression is built.
        if (!ValidaCondicoes(d, AbaEstatistica::Pastas, pastas->lista(), pastas->catalogo())) {
            ui::error(QStringLiteral("Ocorreu um erro ao executar o filtro direto de Pastas. \nFavor validar o filtro"));
            return;
        }
        p.condicaoPastas = ExpressaoCondicoes(pastas->lista(), QString::fromLatin1(kVisaoPastasEstatistica));
    }
    p.selecao = MontaSQLView(criterios(), contextoSegurancaDaSessao(), m_workflowTravado);
    p.mostrar = radioMarcado(rdmostrar) == 1 ? MostrarEstatistica::Processos : MostrarEstatistica::Quantidades;
    p.contagem = ContagemEstatistica(std::max(0, radioMarcado(rgusarprc)));
    p.pastasSemMovContagem = !ChkLeftJoinContagemPor->isHidden() && ChkLeftJoinContagemPor->isChecked();
    // The order in Lagrupa becomes the grouping order. A text that no longer matches a field of
    // the catalogue is left out without a message.
    for (int i = 0; i < Lagrupa->count(); ++i)
        if (const auto c = campoDoAgrupamento(Lagrupa->item(i)->text(), m_filtrosPasta)) p.agrupamento << *c;
    p.pastasSemMovimentacoes = ChkPastasLeftJoinMovimentacoes->isChecked();
    p.autorizacao = OpcoesAbaEstatistica::Autorizacao(std::max(0, radioMarcado(rdgMovimentacoes)));
    p.resultadoVazio = m_resultadoVazio;
    // The flag serves one search. Button11Click clears it as well, because Button1Click or a
    // condition error may return before this point.
    m_resultadoVazio = false;
    p.limite = edit(QStringLiteral("edtQtdMovimentacao"))->text();
    p.datasDecrescentes = radioMarcado(rdgMovDatas) != 0;
    p.movimentacoesSegundoItem = radioMarcado(m_mostraLinhas.value(int(AbaEstatistica::Movimentacoes))) == 1;

    ui::MostraMensagem(QStringLiteral("Aguarde, carregando dados..."));
    try {
        if (p.mostrar == MostrarEstatistica::Processos) {
            // A listing shows its first page; the grid reads the rest on demand.
            auto l = std::make_unique<ListagemEstatistica>(d, p);
            // The instruction is read before the move, since l is null afterwards. Each search
            // replaces the clipboard's contents with it.
            if (QClipboard* c = QApplication::clipboard()) c->setText(l->inicio().instrucao);
            m_resultado->mostraListagem(std::move(l), chaveLayout());
        } else {
            ResultadoEstatistica r = LeResultadoEstatistica(d, p);
            if (QClipboard* c = QApplication::clipboard()) c->setText(r.instrucao);
            m_resultado->mostra(std::move(r), false, chaveLayout());
        }
    } catch (const std::exception& e) {
        // The wait message has to be closed on this path too, and before the error box, so that it
        // does not stay up behind it.
        ui::FechaMensagem();
        ui::error(QStringLiteral("Não foi possível carregar os dados na tela.\nCausa: ") + QString::fromUtf8(e.what()));
        return;
    }
    ui::FechaMensagem();
}

// Key of the grid layout for this user and filter. User code and underscore are held to 21
// characters before the number is added: user "U7" gives "U7_12" with filter 12 and "U7_-1" with
// none loaded.
QString Tform_graf::chaveLayout() const
{
    return (core::session().userCode + QStringLiteral("_")).left(21) + QString::number(m_idFiltroAtual);
}

void Tform_graf::LimpaResultado()
{
    m_resultado->limpa();
    m_idFiltroAtual = -1;
}

void Tform_graf::abrePasta(const QString& pasta)
{
    core::FormPastas& pastas = core::requireService<core::FormPastas>();
    // Where the installation says so, the folder search looks at every status first.
    if (PerfilDaEstatistica(core::datamGer().instalacao()).pastaEmTodosStatus) pastas.abreextTodosStatus(pasta);
    else pastas.abreext(pasta);
}

// --- saved filters -------------------------------------------------------

ui_common::Grid* Tform_graf::gradeFiltro() { return m_resultado->grade(); }

// The name must match the object name given to the grouping list in montaImpressao.
QStringList Tform_graf::listasTexto() const { return {QStringLiteral("Lagrupa")}; }

namespace {

QString visaoDaAbaFiltro(AbaEstatistica aba)
{
    if (aba == AbaEstatistica::Pastas) return QString::fromLatin1(kVisaoPastasEstatistica);
    if (aba == AbaEstatistica::Prazos) return QStringLiteral("Rirod_Agenda");
    return nomeVisao(visaoDaAba(aba));
}

// Writes a condition value as text for a saved filter; valorDoTextoFiltro reads it back and must
// keep to the same formats. Numbers carry four decimals and dates use the ISO form, so neither
// depends on the regional settings. A null value becomes an empty text.
QString textoValorFiltro(const QVariant& v, TipoFiltro tipo)
{
    if (!v.isValid() || v.isNull()) return {};
    if (tipo == TipoFiltro::Numero) return v.value<Currency>().toString(4);
    if (tipo == TipoFiltro::Data) return v.toDateTime().toString(Qt::ISODate);
    return v.toString();
}

QVariant valorDoTextoFiltro(const QString& t, TipoFiltro tipo)
{
    if (tipo == TipoFiltro::Numero) {
        const auto c = Currency::parse(t);
        // A number or date that cannot be read comes back as an invalid QVariant, not as zero or
        // some default date.
        return c ? c->toVariant() : QVariant();
    }
    if (tipo == TipoFiltro::Data) {
        const QDateTime d = QDateTime::fromString(t, Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    return t;
}

} // namespace

// Turns the conditions of each tab into plain records for saving, with an entry even for a tab
// without conditions. Line type and operator are written as their enum numbers, so renumbering
// those enums would change the meaning of filters already saved. The field's caption and type are
// not written; restauraFiltrosDiretos takes them from the catalogue.
QList<ui_common::ListaFiltroDireto> Tform_graf::filtrosDiretos() const
{
    QList<ui_common::ListaFiltroDireto> r;
    for (AbaEstatistica aba : abasEstatistica()) {
        ui_common::ListaFiltroDireto l{m_nomesListas.value(int(aba)), visaoDaAbaFiltro(aba), {}};
        for (const LinhaCondicao& c : condicoes(aba)->lista().linhas) {
            core::LinhaFiltroDireto x;
            x.tipo = core::LinhaFiltroDireto::Tipo(int(c.tipo));
            x.conector = c.conector == ConectorCondicao::E ? QStringLiteral("E")
                         : c.conector == ConectorCondicao::Ou ? QStringLiteral("OU") : QString();
            x.campo = c.campo;
            x.operador = int(c.operador);
            x.nao = c.nao;
            x.valor1 = textoValorFiltro(c.valor1, c.tipoCampo);
            x.valor2 = textoValorFiltro(c.valor2, c.tipoCampo);
            x.descricao = c.descricao;
            l.linhas << x;
        }
        r << l;
    }
    return r;
}

void Tform_graf::restauraFiltrosDiretos(const QList<ui_common::ListaFiltroDireto>& listas)
{
    // The lines come back as records, each field as its tab's catalogue has it.
    for (const ui_common::ListaFiltroDireto& l : listas) {
        // The tab is found by its list name, the reverse of the lookup in filtrosDiretos. A name
        // that belongs to no tab is skipped.
        const int aba = m_nomesListas.key(l.nome, -1);
        if (aba < 0) continue;
        PainelFiltroCondicoes* painel = m_condicoes.value(aba);
        ListaCondicoes lista;
        for (const core::LinhaFiltroDireto& x : l.linhas) {
            LinhaCondicao c;
            c.tipo = LinhaCondicao::Tipo(int(x.tipo));
            c.conector = x.conector == QLatin1String("E") ? ConectorCondicao::E
                         : x.conector == QLatin1String("OU") ? ConectorCondicao::Ou : ConectorCondicao::Nenhum;
            c.descricao = x.descricao;
            if (c.tipo == LinhaCondicao::Tipo::Condicao) {
                const auto f = std::find_if(painel->catalogo().begin(), painel->catalogo().end(),
                                            [&](const TFiltros& t) { return t.NomeCampo.compare(x.campo, Qt::CaseInsensitive) == 0; });
                // A condition whose field is not in the tab's catalogue, or whose operator is
                // outside 0 to 5, is dropped while the other lines are kept. The test also
                // protects the uses of f that follow. A new operator would need a higher limit
                // here.
                if (f == painel->catalogo().end() || x.operador < 0 || x.operador > 5) continue;
                c.campo = f->NomeCampo;
                c.rotulo = f->Rotulo;
                // The type must be set before the two values below are converted, as it decides
                // how their text is read.
                c.tipoCampo = f->Tipo;
                c.operador = OperadorCondicao(x.operador);
                c.nao = x.nao;
                c.valor1 = valorDoTextoFiltro(x.valor1, c.tipoCampo);
                c.valor2 = valorDoTextoFiltro(x.valor2, c.tipoCampo);
            }
            lista.linhas << c;
        }
        painel->defineLista(lista);
    }
}

void Tform_graf::Button11Click()
{
    // With no more than one column on view there is no grid layout to save, so a search marked to
    // give an empty result is run first to create the columns.
    if (m_resultado->colunasDaVisao() <= 1) {
        m_resultadoVazio = true;
        Button1Click();
        m_resultadoVazio = false;
    }
    ui_common::abreSalvarFiltro(this, *this, m_idFiltroAtual);
    // Without a filter number there is nothing to tie the layout to, so it is written just when a
    // filter is loaded or has been saved.
    if (m_idFiltroAtual != -1)
        ui_common::GravaLayoutGrid(this, m_resultado->grade(), core::session().userCode + QStringLiteral("_") + QString::number(m_idFiltroAtual));
}

// Clears the controls by kind and then puts back the defaults that are not blank. The order
// matters: the loops would wipe the defaults if they ran later, and the workflow lock and
// Seguranca come at the end to set the restricted fields again.
void Tform_graf::Button12Click()
{
    for (AbaEstatistica a : {AbaEstatistica::Distribuicoes, AbaEstatistica::Objetos, AbaEstatistica::Movimentacoes, AbaEstatistica::Pastas})
        condicoes(a)->limpa();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->objectName() != QLatin1String("edtPesquisa") && !e->objectName().isEmpty() && !ui_common::gridOf(e)) e->clear();
    for (QComboBox* c : findChildren<QComboBox*>())
        if (c->isEnabled()) c->setCurrentIndex(-1);
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (g->property("tipoFiltro").toString() == QLatin1String("TRadioGroup")) marcaRadio(g, 0);
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setChecked(false);
    for (QListWidget* l : findChildren<QListWidget*>())
        if (l != C_Agrupa) l->clear();
    for (PainelFiltroCondicoes* p : m_condicoes) p->defineLista({});
    combo(QStringLiteral("cbxStatus"))->setCurrentIndex(-1);
    combo(QStringLiteral("cbxProcStatus"))->setCurrentIndex(4);
    marcaRadio(rdgMovDatas, 1);
    marcaRadio(rdgFiltroRelacionamento, 2);
    edit(QStringLiteral("edtQtdMovimentacao"))->setText(QStringLiteral("0"));
    for (const char* n : kValoresEstatistica) edit(QString::fromLatin1(n))->setText(QStringLiteral("0"));
    lblPesquisa->clear();
    AjustaPesqFormato();
    travaWorkflow();
    LimpaResultado();
    Seguranca();
}

// Loads a saved filter into the controls. It may hold a workflow status or unit other than the
// current user's, so both restrictions are applied again afterwards.
void Tform_graf::Busca(int numero)
{
    const QString nome = ui_common::RestauraFiltroRelatorio(*this, numero);
    // Set after the restore, because restoring the mode radios can run rdmostrarClick, and
    // LimpaResultado would put the number back to -1.
    m_idFiltroAtual = numero;
    lblPesquisa->clear();
    if (!nome.isEmpty()) lblPesquisa->setText(QStringLiteral("Filtro utilizado: ") + nome);
    travaWorkflow();
    Seguranca();
}

// Gives null when no edit has that name. Most callers here use the result directly, so renaming a
// control means changing the name in those calls too.
QLineEdit* Tform_graf::edit(const QString& nome) const { return findChild<QLineEdit*>(nome); }
QComboBox* Tform_graf::combo(const QString& nome) const { return findChild<QComboBox*>(nome); }

// Returns the code stored with the chosen item, not its visible text. A missing combo and one
// without a choice both give an empty string.
QString Tform_graf::chave(const QString& nome) const
{
    const QComboBox* c = combo(nome);
    return c && c->currentIndex() >= 0 ? c->currentData().toString() : QString();
}

} // namespace lavrix::reports
