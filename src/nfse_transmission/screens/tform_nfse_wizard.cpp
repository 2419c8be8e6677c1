/*
 * Builds the wizard's pages in code and drives them: each step's handler checks its own page,
 * fills the widgets of the next and calls mostraPasso, which does the page change. The operation
 * is not stored; operacao() reads it from the radio buttons whenever a rule needs it, and the
 * widgets carry the user's choices until btnConfirmaClick gathers them into a PedidoWizardNFSe.
 * Printing leaves that path at step 2, through imprime. The processing reports back through
 * functions the constructor installs, and its answer reaches the memo when a run ends. inicia has
 * to run before the first show, because FormShow settles the offers from the city and opening mode
 * only once.
 */
#include "nfse_transmission/screens/tform_nfse_wizard.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "core/routines/log.h"
#include "invoices/nfse/emailnfse.h"
#include "nfse_transmission/data/notaswizardnfse.h"
#include "nfse_transmission/novalima/tform_impnfsenl.h"
#include "nfse_transmission/rules/tform_nfse.h"
#include "nfse_transmission/rules/wsnfse.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lavrix::nfse_transmission {

namespace {

using ::lavrix::text::s;
using Op = OperacaoWizardNFSe;

// One row of step 1. The texts are UTF-8 literals, so they go through QString::fromUtf8; nome
// becomes the widget's object name through QLatin1String and must stay plain ASCII.
struct OfertaWizard {
    Op op;
    const char* nome;
    const char* titulo;
    const char* descricao;
};

// Row order is the order on screen. Each operation may appear only once, because passo1 stores the
// buttons in a map keyed by op, and a second row would replace the first. FormShow looks up
// Cancelamento and Impressao without a null check, so those two rows must stay.
const OfertaWizard kOfertasWizard[] = {
    {Op::EnvioLote, "rbRPSws", "Recepção e Processamento de Lote de RPS: ",
     "será gerado um arquivo XML com um lote de RPS que será enviado automaticamente através de WebService"},
    {Op::GerarNfse, "rbNFSeWs", "Geração da NFS-e: ",
     "será gerado um arquivo XML com até 3 RPS e geração automática das NFS-e, através de WebService"},
    {Op::ConsultaSituacaoLote, "rbConsultaSituacaoLoteWs", "Consulta Situação de Lote de RPS: ",
     "consulta os dados de uma NFS-e pelo o número do lote enviado"},
    {Op::ConsultaPorRps, "rbConsultaNFSePorRPSWs", "Consulta de NFS-e por RPS: ", "consulta os dados da NFSe pelo número do RPS."},
    {Op::ConsultaLote, "rbConsultaLoteWs", "Consulta de Lote de RPS:", "verifica o status de processamento de um lote enviado"},
    {Op::Cancelamento, "rbCancelamentoNFSeWs", "Cancelamento de NFS-e:", " cancela uma NFS-e já emitida"},
    {Op::Impressao, "rbImpressao", "Impressão: ", "impressão da NFS-e"},
};

// Returns the same pointer with its concrete type, so a widget can be created, named and assigned
// to its member in one expression.
template <class W>
W* nomeadoWizard(W* w, const char* nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

QPushButton* botaoWizard(QWidget* pai, const char* nome, const QString& texto)
{
    return nomeadoWizard(new QPushButton(texto, pai), nome);
}

// What the installation profile changes in the wizard.
PerfilWizardNFSe perfilWizardNFSe() { return PerfilDoWizardNFSe(core::datamGer().instalacao()); }

} // namespace

// The window deletes itself on close (WA_DeleteOnClose), so it must be created with new, and the
// caller must not use its pointer after that. The pages are built first, because what follows
// reads their widgets.
TForm_NFSe_Wizard::TForm_NFSe_Wizard(QWidget* parent) : QDialog(parent), processamento(core::database())
{
    setObjectName(s("Form_NFSe_Wizard"));
    setWindowTitle(s("Nota Fiscal de Serviços Eletrônica"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    paginas = nomeadoWizard(new QTabWidget(this), "paginas");
    paginas->addTab(passo1(), s("Apresentação"));
    paginas->addTab(passo2(), s("Seleção das Notas Fiscais"));
    paginas->addTab(passo3(), s("Opções"));
    paginas->addTab(passo4(), s("Processamento"));
    raiz->addWidget(paginas);
    resize(760, 540);
    // Needs all four pages built, even to show the first: mostraPasso ends in atualizaPronto,
    // which reads the fields and the button of step 3 whatever page is showing.
    mostraPasso(tabPasso1);

    // The ports are functions, so core::database() is asked for when a session is created, not
    // when the window opens.
    processamento.criaBH = [] { return CriaSessaoNFSeBH(core::database()); };
    processamento.criaNL = [](bool homologacao, const QString& pasta) { return CriaSessaoNFSeNL(core::database(), homologacao, pasta); };
    processamento.gravaRetorno = [](const QString& cidade, const QString& arquivo) {
        db::Database db = core::database();
        invoices::GravaRetornoXMLNFSe(db, cidade, arquivo);
    };
    processamento.gravaLog = [](const QString& linha) { core::GravaLog(QString(), s("LogNFSe"), linha); };
    // A new maximum also restarts the bar at zero, so a run that sets it again for another stage
    // counts from the beginning.
    processamento.progressoMaximo = [this](int m) {
        progresso->setMaximum(m);
        progresso->setValue(0);
    };
    processamento.progressoPasso = [this] { progresso->setValue(progresso->value() + 1); };
    // Evaluated at the moment of the call, so the processing sees the notes the panel holds then,
    // marked or not.
    processamento.notasRegistro = [this] { return tabPasso2->todas(); };
    // Both addresses are copied once, at construction, while rgHomologOficialClick reads the
    // configuration again each time it fills edtURL.
    processamento.enderecoOficial = enderecoOficial();
    processamento.enderecoHomologacao = enderecoHomologacao();
    imprimeNotas = ImprimeNotasWizardNFSe;

    // Starts before inicia has set the city. That does no harm: Timer1Timer returns at once while
    // CidadeNFSe is not Belo Horizonte, and the timer simply ticks again a second later.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    ui::conecta(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

// Creates one radio button and description per row of kOfertasWizard. The buttons share the parent
// tabPasso1, which makes Qt treat them as one exclusive group; operacao() relies on at most one
// being checked.
QWidget* TForm_NFSe_Wizard::passo1()
{
    tabPasso1 = new QWidget(paginas);
    auto* l = new QVBoxLayout(tabPasso1);
    l->addWidget(new QLabel(s("Escolha a operação que deseja realizar:"), tabPasso1));
    auto* g = new QGridLayout;
    int linha = 0;
    for (const OfertaWizard& o : kOfertasWizard) {
        auto* rb = nomeadoWizard(new QRadioButton(QString::fromUtf8(o.titulo), tabPasso1), o.nome);
        auto* d = new QLabel(QString::fromUtf8(o.descricao), tabPasso1);
        d->setWordWrap(true);
        g->addWidget(rb, linha, 0);
        // The row advances here, after both widgets of the offer have used it; moving the
        // increment to the line before would put the description one row below its button.
        g->addWidget(d, linha++, 1);
        radios.insert(o.op, rb);
        // Asks operacao() rather than using the signal's argument, since a change of choice emits
        // toggled for the button left as well as for the one entered. The handler uses
        // btnProximoPasso1, created further down, so no button may be checked before then.
        ui::conecta(rb, &QRadioButton::toggled, this, [this] { btnProximoPasso1->setEnabled(operacao() != Op::Nenhuma); });
    }
    g->setColumnStretch(1, 1);
    l->addLayout(g);
    lblMotivoOperacoes = new QLabel(tabPasso1);
    lblMotivoOperacoes->setObjectName(s("lblMotivoOperacoes"));
    lblMotivoOperacoes->setWordWrap(true);
    lblMotivoOperacoes->setVisible(false);
    l->addWidget(lblMotivoOperacoes);
    l->addStretch();
    auto* b = new QHBoxLayout;
    b->addStretch();
    btnProximoPasso1 = botaoWizard(tabPasso1, "btnProximoPasso1", s("Próximo passo"));
    btnProximoPasso1->setEnabled(false);
    auto* cancela = botaoWizard(tabPasso1, "btnCancelaPasso1", s("Cancela"));
    b->addWidget(btnProximoPasso1);
    b->addWidget(cancela);
    l->addLayout(b);
    ui::conecta(btnProximoPasso1, &QPushButton::clicked, this, [this] { btnProximoPasso1Click(); });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { close(); });
    return tabPasso1;
}

// Step 2 is a panel of its own; the members assigned here are second pointers to its widgets, kept
// so the wizard's handlers can reach them directly. tabPasso2 itself must be set before
// defineRegistro or any step change.
QWidget* TForm_NFSe_Wizard::passo2()
{
    tabPasso2 = new PainelNotasWizardNFSe(paginas);
    lblInstrucao = tabPasso2->lblInstrucao;
    gridNotas = tabPasso2->gridNotas;
    chkImpEnderecoCob = tabPasso2->chkImpEnderecoCob;
    chkEnviaEmail = tabPasso2->chkEnviaEmail;
    btnProximoPasso2 = tabPasso2->btnProximoPasso2;
    // FormCreate: the e-mail box only for the profile that offers it.
    chkEnviaEmail->setVisible(perfilWizardNFSe().enviaEmail);
    // The panel reports changes of the selection, and the wizard alone decides what they enable,
    // because that depends on the operation chosen in step 1.
    ui::conecta(tabPasso2, &PainelNotasWizardNFSe::selecaoAlterada, this, [this] { gridNotasCellClick(); });
    ui::conecta(tabPasso2->btnAnteriorPasso2, &QPushButton::clicked, this, [this] { mostraPasso(tabPasso1); });
    ui::conecta(btnProximoPasso2, &QPushButton::clicked, this, [this] { btnProximoPasso2Click(); });
    ui::conecta(tabPasso2->btnCancelaPasso2, &QPushButton::clicked, this, [this] { close(); });
    return tabPasso2;
}

// Creates the fields of every operation at once; tabPasso3Show later shows those the current one
// needs. PastaXML is still empty here and is filled when the step is shown.
QWidget* TForm_NFSe_Wizard::passo3()
{
    tabPasso3 = new QWidget(paginas);
    auto* l = new QVBoxLayout(tabPasso3);
    auto* forma = new QGroupBox(s("Forma de geração: "), tabPasso3);
    forma->setObjectName(s("rgHomologOficial"));
    auto* fl = new QHBoxLayout(forma);
    rbHomologacao = nomeadoWizard(new QRadioButton(s("Homologação"), forma), "rbHomologacao");
    rbOficial = nomeadoWizard(new QRadioButton(s("Oficial"), forma), "rbOficial");
    rbOficial->setChecked(true);
    fl->addWidget(rbHomologacao);
    fl->addWidget(rbOficial);
    fl->addStretch();
    l->addWidget(forma);
    // Adds a label, an edit and, when botao is not null, a "..." button beside it. The widgets go
    // out through reference parameters, so each call fills the members named in it.
    auto campo = [&](QLabel*& rotulo, const char* nomeRotulo, QLineEdit*& edit, const char* nome, QPushButton** botao,
                     const char* nomeBotao) {
        rotulo = nomeadoWizard(new QLabel(tabPasso3), nomeRotulo);
        l->addWidget(rotulo);
        auto* h = new QHBoxLayout;
        edit = nomeadoWizard(new QLineEdit(tabPasso3), nome);
        h->addWidget(edit, 1);
        if (botao) {
            *botao = botaoWizard(tabPasso3, nomeBotao, s("..."));
            (*botao)->setFixedWidth((*botao)->fontMetrics().horizontalAdvance(s("...")) + 24);
            h->addWidget(*botao);
        }
        l->addLayout(h);
        // textEdited fires for the user's typing but not for setText, so code that fills a field
        // has to call atualizaPronto itself, as the save buttons and rgHomologOficialClick do.
        ui::conecta(edit, &QLineEdit::textEdited, this, [this] { atualizaPronto(); });
        ui::conecta(edit, &QLineEdit::editingFinished, this, [this] { atualizaPronto(); });
    };
    campo(lblURL, "lblURL", edtURL, "edtURL", nullptr, nullptr);
    campo(lblNomeXML, "lblNomeXML", edtNomeXML, "edtNomeXML", &btnSalvaOrigem, "btnSalvaOrigem");
    campo(lblNomeXMLRecebido, "lblNomeXMLRecebido", edtNomeXMLRecebido, "edtNomeXMLRecebido", &btnSalvaDestino, "btnSalvaDestino");
    campo(lblRps, "lblRps", edtRps, "edtRps", nullptr, nullptr);
    lblRps->setText(s("Número do RPS a ser consultado:"));
    campo(lblProtocolo, "lblProtocolo", edtProtocolo, "edtProtocolo", nullptr, nullptr);
    lblProtocolo->setText(s("Protocolos referentes aos lotes de RPS a serem consultados:"));
    lblCodigoCancelamento = nomeadoWizard(new QLabel(s("Código do cancelamento:"), tabPasso3), "lblCodigoCancelamento");
    edtCodigoCancelamento = nomeadoWizard(new QComboBox(tabPasso3), "edtCodigoCancelamento");
    // The empty first item stands for no choice made. The whole text of the item, such as "1- Erro
    // na Emissão", is what atualizaPronto and btnConfirmaClick pass on, so rewording an item
    // changes the value the rules receive.
    edtCodigoCancelamento->addItems({QString(), s("1- Erro na Emissão"), s("2- Serviço não concluído")});
    l->addWidget(lblCodigoCancelamento);
    l->addWidget(edtCodigoCancelamento);
    memNotas = nomeadoWizard(new QPlainTextEdit(tabPasso3), "memNotas");
    memNotas->setReadOnly(true);
    memNotas->setMaximumHeight(70);
    lblQuantidade = nomeadoWizard(new QLabel(tabPasso3), "lblQuantidade");
    l->addWidget(lblQuantidade);
    l->addWidget(memNotas);
    l->addStretch();
    auto* b = new QHBoxLayout;
    b->addStretch();
    auto* anterior = botaoWizard(tabPasso3, "btnAnteriorPasso3", s("Passo anterior"));
    btnProximoPasso3 = botaoWizard(tabPasso3, "btnProximoPasso3", s("Próximo passo"));
    auto* cancela = botaoWizard(tabPasso3, "btnCancelaPasso3", s("Cancela"));
    b->addWidget(anterior);
    b->addWidget(btnProximoPasso3);
    b->addWidget(cancela);
    l->addLayout(b);
    // clicked, unlike toggled, is not emitted by setChecked; btnProximoPasso1Click, which sets the
    // environment from the invoice, therefore calls rgHomologOficialClick afterwards.
    ui::conecta(rbHomologacao, &QRadioButton::clicked, this, [this] { rgHomologOficialClick(); });
    ui::conecta(rbOficial, &QRadioButton::clicked, this, [this] { rgHomologOficialClick(); });
    ui::conecta(edtCodigoCancelamento, &QComboBox::currentIndexChanged, this, [this] { atualizaPronto(); });
    // Proposes the current name, or the XML folder when the field is empty. An empty answer from
    // the prompt leaves the field as it was.
    auto salva = [this](QLineEdit* edit) {
        const QString nome = ui::prompts().saveFile(s("Salvar"), edit->text().isEmpty() ? PastaXML : edit->text(), s("XML (*.XML *.xml)"));
        if (!nome.isEmpty()) edit->setText(nome);
        atualizaPronto();
    };
    // salva is captured by value because it is a local of passo3 and is gone by the time the
    // button is clicked.
    ui::conecta(btnSalvaOrigem, &QPushButton::clicked, this, [this, salva] { salva(edtNomeXML); });
    ui::conecta(btnSalvaDestino, &QPushButton::clicked, this, [this, salva] { salva(edtNomeXMLRecebido); });
    ui::conecta(anterior, &QPushButton::clicked, this, [this] {
        // The query by RPS jumps from step 1 straight to step 3, so going back has to skip the
        // selection page too.
        mostraPasso(operacao() == Op::ConsultaPorRps ? tabPasso1 : tabPasso2);
    });
    ui::conecta(btnProximoPasso3, &QPushButton::clicked, this, [this] { btnProximoPasso3Click(); });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { close(); });
    return tabPasso3;
}

// Starts in the state before processing: Confirmar, Passo anterior and Cancela visible, Fechar
// hidden. fimProcessamento reverses this once a run has ended.
QWidget* TForm_NFSe_Wizard::passo4()
{
    tabPasso4 = new QWidget(paginas);
    auto* l = new QVBoxLayout(tabPasso4);
    lblConfirma = nomeadoWizard(new QLabel(s("Clique no botão \"Confirma\" para iniciar o processamento do serviço"), tabPasso4),
                                "lblConfirma");
    cbConferir = nomeadoWizard(new QCheckBox(s("Conferir o XML antes de enviar"), tabPasso4), "cbConferir");
    lblAguarde = nomeadoWizard(new QLabel(s("Aguarde o processamento do serviço..."), tabPasso4), "lblAguarde");
    lblAguarde->setVisible(false);
    progresso = nomeadoWizard(new QProgressBar(tabPasso4), "progresso");
    progresso->setValue(0);
    memResposta = nomeadoWizard(new QPlainTextEdit(tabPasso4), "memResposta");
    memResposta->setReadOnly(true);
    l->addWidget(lblConfirma);
    l->addWidget(cbConferir);
    l->addWidget(lblAguarde);
    l->addWidget(progresso);
    l->addWidget(memResposta, 1);
    auto* b = new QHBoxLayout;
    btnVoltaPasso1 = botaoWizard(tabPasso4, "btnVoltaPasso1", s("Volta 1º Passo"));
    b->addWidget(btnVoltaPasso1);
    b->addStretch();
    btnAnteriorPasso4 = botaoWizard(tabPasso4, "btnAnteriorPasso4", s("Passo anterior"));
    btnConfirma = botaoWizard(tabPasso4, "btnConfirma", s("Confirmar"));
    btnCancelaPasso4 = botaoWizard(tabPasso4, "btnCancelaPasso4", s("Cancela"));
    btnFechar = botaoWizard(tabPasso4, "btnFechar", s("Fechar"));
    btnFechar->setVisible(false);
    btnVoltaPasso1->setVisible(false);
    for (QPushButton* x : {btnAnteriorPasso4, btnConfirma, btnCancelaPasso4, btnFechar}) b->addWidget(x);
    l->addLayout(b);
    ui::conecta(btnVoltaPasso1, &QPushButton::clicked, this, [this] { btnVoltaPasso1Click(); });
    ui::conecta(btnAnteriorPasso4, &QPushButton::clicked, this, [this] { mostraPasso(tabPasso3); });
    ui::conecta(btnConfirma, &QPushButton::clicked, this, [this] { btnConfirmaClick(); });
    ui::conecta(btnCancelaPasso4, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    return tabPasso4;
}

// Takes the city as text: " 2 " gives 2, while empty or non-numeric text gives 0, which is neither
// Belo Horizonte nor Nova Lima. The mode is only stored here; FormShow applies it.
void TForm_NFSe_Wizard::inicia(const QString& cidadeNFSe, const QString& acao)
{
    bool ok = false;
    CidadeNFSe = cidadeNFSe.trimmed().toInt(&ok);
    if (!ok) CidadeNFSe = 0;
    ModoAbertura = acao;
}

// Keeps a plain pointer that nothing here deletes. The register has to outlive the window, since
// it is called again after printing starts and after each run.
void TForm_NFSe_Wizard::defineRegistro(ui_common::RegistroNotasNFSe* registro)
{
    m_registro = registro;
    tabPasso2->defineRegistro(registro);
}

void TForm_NFSe_Wizard::atualizaRegistro()
{
    // Without a register the wizard still processes; there is just no list to refresh.
    if (m_registro) m_registro->atualiza();
}

// Qt can send a show event more than once, for instance when a minimized window is restored, so
// FormShow guards itself with m_mostrado.
void TForm_NFSe_Wizard::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui::executa(this, [this] { FormShow(); });
}

// Enables the operations offered for this city and mode, explains the others and preselects the
// one the register asked for. Later calls return at once, so a city set after the first show no
// longer changes the offers.
void TForm_NFSe_Wizard::FormShow()
{
    // The offers are settled once, when the window first shows.
    if (m_mostrado) return;
    m_mostrado = true;
    const QList<Op> oferecidas = OperacoesOferecidasNFSe(CidadeNFSe, ModoAbertura);
    for (auto it = radios.begin(); it != radios.end(); ++it) it.value()->setEnabled(oferecidas.contains(it.key()));
    const QString motivo = MotivoOperacoesNFSe(CidadeNFSe, ModoAbertura);
    lblMotivoOperacoes->setText(motivo);
    lblMotivoOperacoes->setVisible(!motivo.isEmpty());
    edtRps->setEnabled(true);
    // An operation that is not offered is never preselected: its button is disabled, and checking
    // it would let the user go on with it. setChecked emits toggled, which is what enables
    // "Próximo passo".
    if (ModoAbertura == QLatin1String("cancelar") && radios.value(Op::Cancelamento)->isEnabled())
        radios.value(Op::Cancelamento)->setChecked(true);
    if (ModoAbertura == QLatin1String("imprimir") && radios.value(Op::Impressao)->isEnabled())
        radios.value(Op::Impressao)->setChecked(true);
    // Cleared last, because the offers, the reason text and both preselections above depend on it.
    ModoAbertura.clear();
}

// Derives the operation from the checked button, so there is no second copy to keep in step.
// Nenhuma means nothing is checked yet, and callers use it to block the way forward.
OperacaoWizardNFSe TForm_NFSe_Wizard::operacao() const
{
    for (auto it = radios.begin(); it != radios.end(); ++it)
        if (it.value()->isChecked()) return it.key();
    return Op::Nenhuma;
}

// Hides the tabs of all other steps, so the user can move only through the buttons and their
// checks. The page's own show routine runs before atualizaPronto, because tabPasso3Show may fill
// in file names that the readiness rule then has to see.
void TForm_NFSe_Wizard::mostraPasso(QWidget* aba)
{
    for (int i = 0; i < paginas->count(); ++i) paginas->setTabVisible(i, paginas->widget(i) == aba);
    paginas->setCurrentWidget(aba);
    if (aba == tabPasso2) tabPasso2Show();
    if (aba == tabPasso3) tabPasso3Show();
    atualizaPronto();
}

QString TForm_NFSe_Wizard::enderecoOficial() const { return LeConfiguracaoWsNFSe().enderecoOficial + s("?wsdl"); }
QString TForm_NFSe_Wizard::enderecoHomologacao() const { return LeConfiguracaoWsNFSe().enderecoHomologacao + s("?wsdl"); }

// Most operations go on to the invoice selection. The query by RPS needs a single invoice, so it
// takes the panel's current one, not the marked ones, and fills step 3 from it.
void TForm_NFSe_Wizard::btnProximoPasso1Click()
{
    const Op op = operacao();
    if (op == Op::Nenhuma) return;
    if (op != Op::ConsultaPorRps) {
        mostraPasso(tabPasso2);
        return;
    }
    const NotaWizardNFSe n = tabPasso2->atual();
    edtRps->setText(n.numRps);
    // A known RPS number is shown but locked; if the invoice has none, the field opens so the
    // number can be typed. With "152" the field is disabled, with an empty text it is enabled.
    edtRps->setEnabled(n.numRps.isEmpty());
    (n.homologacao ? rbHomologacao : rbOficial)->setChecked(true);
    // Sets the address that belongs to the environment just chosen; checking the radio button from
    // code does not do it.
    rgHomologOficialClick();
    memNotas->setPlainText(NotasEntreAspas({n.numero}));
    mostraPasso(tabPasso3);
}

void TForm_NFSe_Wizard::tabPasso2Show()
{
    tabPasso2->mostra(operacao(), perfilWizardNFSe().enviaEmail);
}

// Cancelling and printing require exactly one marked invoice, the other operations at least one.
// With three marked, a batch can go on but a cancellation cannot. The e-mail box also needs
// exactly one, and a profile that offers it.
void TForm_NFSe_Wizard::gridNotasCellClick()
{
    const int marcadas = tabPasso2->marcadas();
    const Op op = operacao();
    btnProximoPasso2->setEnabled(op == Op::Cancelamento || op == Op::Impressao ? marcadas == 1 : marcadas >= 1);
    chkEnviaEmail->setEnabled(marcadas == 1 && perfilWizardNFSe().enviaEmail);
}

// Ends the path for printing, which has no step 3. For the rest it validates the marked invoices
// and carries their numbers and protocols into step 3.
void TForm_NFSe_Wizard::btnProximoPasso2Click()
{
    const Op op = operacao();
    if (op == Op::Impressao) {
        imprime();
        return;
    }
    const QList<NotaWizardNFSe> sel = tabPasso2->selecao();
    // Checked before anything is written to step 3, so a refused selection leaves its fields
    // untouched and the user on the same page.
    if (!ValidaSelecaoNotas(op, sel)) {
        ui::showMessage(s("Foram selecionadas notas que já foram enviadas para a prefeitura oficialmente ou canceladas. \rNão é "
                          "permitida nova emissão ou cancelamento dessas notas. Faça outra seleção de notas."));
        return;
    }
    QStringList numeros;
    for (const NotaWizardNFSe& n : sel) numeros << n.numero;
    memNotas->setPlainText(NotasEntreAspas(numeros));
    // Replaces the protocols on every pass, so text typed earlier in step 3 does not survive a
    // return to the selection. The call below does the same to the address.
    edtProtocolo->setText(ProtocolosDaSelecao(sel));
    rgHomologOficialClick();
    mostraPasso(tabPasso3);
}

// Fits the page to the city and operation, then proposes file names. It runs on each entry to step
// 3, coming back from step 4 included, so it must not overwrite what the user has entered.
void TForm_NFSe_Wizard::tabPasso3Show()
{
    const Op op = operacao();
    const bool bh = CidadeNFSe == kCidadeBeloHorizonte;
    // A file to send is asked for only in Belo Horizonte, and only for the operations that submit
    // something; queries and Nova Lima ask just for the place of the received XML.
    const bool comEnvio = bh && (op == Op::EnvioLote || op == Op::GerarNfse || op == Op::Cancelamento);
    lblNomeXML->setText(s("Informe o caminho e nome do arquivo XML que será gerado para ENVIO:"));
    for (QWidget* w : {static_cast<QWidget*>(lblNomeXML), static_cast<QWidget*>(edtNomeXML), static_cast<QWidget*>(btnSalvaOrigem)})
        w->setVisible(comEnvio);
    lblNomeXMLRecebido->setText(comEnvio ? s("Informe o caminho e nome para gravação do arquivo XML que será RECEBIDO:")
                                         : s("Informe o caminho onde serão gravados os XMLs"));
    const bool rps = op == Op::ConsultaPorRps, lotes = op == Op::ConsultaLote || op == Op::ConsultaSituacaoLote;
    lblRps->setVisible(rps);
    edtRps->setVisible(rps);
    lblProtocolo->setVisible(lotes);
    edtProtocolo->setVisible(lotes);
    lblCodigoCancelamento->setVisible(op == Op::Cancelamento);
    edtCodigoCancelamento->setVisible(op == Op::Cancelamento);
    memNotas->setVisible(!rps);
    lblQuantidade->setVisible(!rps);
    // Counts the separators in the memo and adds one: three invoices joined by ", " hold two
    // separators, giving 3. The empty text is handled apart, or it would count as 1. A change of
    // separator in NotasEntreAspas would break this count.
    const int quantidade = memNotas->toPlainText().isEmpty() ? 0 : int(memNotas->toPlainText().count(s(", "))) + 1;
    lblQuantidade->setText(s("Notas Selecionadas - Quantidade: ") + QString::number(quantidade) + s(" nota(s)"));
    db::Database db = core::database();
    // Read again at each entry; the save prompts and the request in btnConfirmaClick use this
    // value.
    PastaXML = PastaXmlWizard(RpsPathXmlWizard(db));
    const qint64 n = ProximoLoteArquivosWizard(db);
    // Both proposals use the same batch number n, so the sent and received files match, and only
    // an empty field is filled, which keeps a name the user chose.
    if (comEnvio && edtNomeXML->text().isEmpty()) edtNomeXML->setText(NomeLotePadrao(PastaXML, n));
    if (edtNomeXMLRecebido->text().isEmpty()) edtNomeXMLRecebido->setText(NomeRespostaPadrao(PastaXML, n));
}

// Nova Lima has a single address, so there the radio button does not change the URL, though
// btnConfirmaClick still passes the choice as homologacao. Any address typed by hand is
// overwritten.
void TForm_NFSe_Wizard::rgHomologOficialClick()
{
    if (CidadeNFSe == kCidadeNovaLima) {
        lblURL->setText(s("URL do ambiente de emissão da NFS-e de Nova Lima"));
        edtURL->setText(LeConfiguracaoWsNFSe().enderecoNovaLima);
    } else if (rbHomologacao->isChecked()) {
        lblURL->setText(s("URL do ambiente de homologação"));
        edtURL->setText(enderecoHomologacao());
    } else {
        lblURL->setText(s("URL do ambiente oficial"));
        edtURL->setText(enderecoOficial());
    }
    atualizaPronto();
}

// Collects the fields as they stand and lets Passo3Pronto decide for the current operation. Cheap
// and without side effects beyond the button, so it can be called after any change.
void TForm_NFSe_Wizard::atualizaPronto()
{
    CamposPasso3 c;
    c.url = edtURL->text();
    c.arquivoEnvio = edtNomeXML->text();
    c.arquivoResposta = edtNomeXMLRecebido->text();
    c.protocolos = edtProtocolo->text();
    c.rps = edtRps->text();
    c.codigoCancelamento = edtCodigoCancelamento->currentText();
    c.pedeArquivoEnvio = CidadeNFSe == kCidadeBeloHorizonte;
    btnProximoPasso3->setEnabled(Passo3Pronto(operacao(), c));
}

// Stops an official cancellation unless the selected invoices allow it; in homologation that check
// does not apply.
void TForm_NFSe_Wizard::btnProximoPasso3Click()
{
    const Op op = operacao();
    if (op == Op::Cancelamento && rbOficial->isChecked() && !CancelamentoOficialPermitido(tabPasso2->selecao())) {
        ui::showMessage(s("A nota selecionada ainda não foi enviada oficialmente para a prefeitura, portanto, não pode ser cancelada "
                          "em ambiente oficial."));
        return;
    }
    cbConferir->setVisible(op == Op::EnvioLote);
    // Set afresh from the profile on each entry to step 4, so a tick changed by hand is lost by
    // going back to step 3 and forward again.
    cbConferir->setChecked(op == Op::EnvioLote && perfilWizardNFSe().conferir);
    lblConfirma->setVisible(true);
    mostraPasso(tabPasso4);
}

// Gathers the widgets into a request and runs it here, without returning until Executa ends. The
// two local guards do the cleanup, so the page is restored and the answer shown even when Executa
// throws.
void TForm_NFSe_Wizard::btnConfirmaClick()
{
    ocultaBotoesPasso4();
    lblConfirma->setVisible(false);
    lblAguarde->setVisible(true);
    memResposta->clear();
    progresso->setValue(0);
    // Declared before copia and so destroyed after it: the answer is already in the memo when
    // fimProcessamento refreshes the register.
    struct Fim {
        TForm_NFSe_Wizard* w;
        ~Fim() { w->fimProcessamento(); }
    } fim{this};
    PedidoWizardNFSe p;
    p.operacao = operacao();
    p.cidade = CidadeNFSe;
    p.homologacao = rbHomologacao->isChecked();
    p.url = edtURL->text().trimmed();
    if (CidadeNFSe == kCidadeBeloHorizonte && edtNomeXML->isVisible()) p.arquivoEnvio = edtNomeXML->text().trimmed();
    p.arquivoResposta = edtNomeXMLRecebido->text().trimmed();
    p.protocolos = edtProtocolo->text().trimmed();
    p.rps = edtRps->text().trimmed();
    p.codigoCancelamento = edtCodigoCancelamento->currentText();
    p.pastaXml = PastaXML;
    p.conferir = cbConferir->isVisible() && cbConferir->isChecked();
    // Mirrors step 1: the query by RPS skipped the selection page, so it uses the current invoice
    // instead of the marked ones.
    p.selecao = p.operacao == Op::ConsultaPorRps ? QList<NotaWizardNFSe>{tabPasso2->atual()} : tabPasso2->selecao();
    // The serial goes in before the run and is copied back by copia afterwards, so a value set
    // during one run is used again by the next.
    processamento.serialCertificado = SerialCertificado;
    // Cleared so that a run that fails early does not show the answer of an earlier one.
    processamento.resposta.clear();
    struct Copia {
        TForm_NFSe_Wizard* w;
        ~Copia()
        {
            w->SerialCertificado = w->processamento.serialCertificado;
            w->memResposta->setPlainText(w->processamento.resposta);
        }
    } copia{this};
    processamento.Executa(p);
}

void TForm_NFSe_Wizard::ocultaBotoesPasso4()
{
    for (QPushButton* b : {btnConfirma, btnAnteriorPasso4, btnVoltaPasso1, btnCancelaPasso4}) b->setVisible(false);
}

// Leaves Fechar as the only button, so the same request cannot be confirmed twice from this page,
// and refreshes the register whether the run succeeded or not.
void TForm_NFSe_Wizard::fimProcessamento()
{
    progresso->setValue(0);
    ocultaBotoesPasso4();
    lblAguarde->setVisible(false);
    btnFechar->setVisible(true);
    btnFechar->setEnabled(true);
    btnFechar->setText(s("Fechar"));
    atualizaRegistro();
}

void TForm_NFSe_Wizard::btnVoltaPasso1Click()
{
    memResposta->clear();
    btnConfirma->setVisible(true);
    btnAnteriorPasso4->setVisible(true);
    btnCancelaPasso4->setVisible(true);
    btnFechar->setVisible(false);
    btnVoltaPasso1->setVisible(false);
    mostraPasso(tabPasso1);
}

// Prints the marked invoices, after checking that all belong to the wizard's city; one from
// another city stops the whole print. The numbers are collected before the register is filtered,
// because filtering renews the list and the marks have to be set again from them.
void TForm_NFSe_Wizard::imprime()
{
    QStringList numeros;
    for (const NotaWizardNFSe& n : tabPasso2->selecao()) {
        if (n.cidade != CidadeNFSe) {
            ui::warning(s("Foi identificado notas com municípios diferentes, não é possível emitir o relatório !"));
            return;
        }
        numeros << n.numero;
    }
    if (m_registro) {
        // The register narrowed to the city (its search run again), the
        // printed invoices still marked; the order of its order box.
        m_registro->filtraCidade(CidadeNFSe);
        tabPasso2->selecionaNumeros(numeros);
        OrdemImpressao = m_registro->ordemImpressao();
    }
    // Without a register, OrdemImpressao keeps the value it had, 0 unless set from outside.
    ImpressaoWizardNFSe imp;
    imp.cidade = CidadeNFSe;
    imp.notas = numeros;
    imp.ordem = OrdemImpressao;
    imp.enderecoCobranca = chkImpEnderecoCob->isChecked();
    imp.enviaEmail = chkEnviaEmail->isChecked();
    if (imprimeNotas) imprimeNotas(imp);
}

// Picks the form by city and presses its print button from code, with no window opened here. Every
// city other than Belo Horizonte takes the Nova Lima form.
void ImprimeNotasWizardNFSe(const ImpressaoWizardNFSe& imp)
{
    const QString ordem = QString::number(imp.ordem);
    db::Database db = core::database();
    // A generic lambda, because the two forms share these member names but not a type. All the
    // fields must be set before btnImprimirVariasClick, which starts the print.
    const auto imprimeCom = [&](auto& f) {
        f.edtNF = imp.notas;
        f.edtOrdenacaoImp = ordem;
        f.cbImpEnderecoCob = imp.enderecoCobranca;
        f.chkEnviaEmail = imp.enviaEmail;
        f.btnImprimirVariasClick();
    };
    if (imp.cidade == kCidadeBeloHorizonte) {
        TForm_NFSe f(db);
        imprimeCom(f);
    } else {
        TForm_ImpNFSeNL f(db);
        imprimeCom(f);
    }
}

// Runs the integrity analysis at most once per window. When ExisteNFSeErroEnvio finds nothing, the
// user notices nothing and stays on the current step.
void TForm_NFSe_Wizard::Timer1Timer()
{
    if (CidadeNFSe != kCidadeBeloHorizonte || IntegridadeVerificada) return;
    // The flag is set and the timer stopped before the analysis, so a tick delivered while it is
    // still running cannot start a second one.
    IntegridadeVerificada = true;
    Timer1->stop();
    if (!processamento.ExisteNFSeErroEnvio()) return;
    // Takes the user from whatever step is showing to step 4 and locks Fechar for the duration. It
    // is a callback, so the page changes only when the processing calls it.
    processamento.aoAnalisar = [this] {
        mostraPasso(tabPasso4);
        ocultaBotoesPasso4();
        lblConfirma->setVisible(false);
        cbConferir->setVisible(false);
        btnFechar->setVisible(true);
        btnFechar->setEnabled(false);
        btnFechar->setText(s("Aguarde"));
    };
    // Unlocks Fechar and shows the answer on every way out, an exception included; otherwise the
    // button would stay disabled at "Aguarde".
    struct Fim {
        TForm_NFSe_Wizard* w;
        ~Fim()
        {
            w->btnFechar->setEnabled(true);
            w->btnFechar->setText(s("Fechar"));
            w->progresso->setValue(0);
            w->memResposta->setPlainText(w->processamento.resposta);
        }
    } fim{this};
    processamento.serialCertificado = SerialCertificado;
    processamento.AnalisaIntegridadeNFSe();
    SerialCertificado = processamento.serialCertificado;
}

} // namespace lavrix::nfse_transmission
