/*
 * Builds the four pages of the Notazz wizard in code and drives the steps up to the point where
 * "Executar" takes over. Two radio groups hold the whole choice: passo() and ambiente() read them
 * on demand, so no copy can get out of step. btnProximoClick turns that choice into a query
 * through mostraLista, fills Lst_NF and swaps the option page for the list. mostraRetorno later
 * opens the message page beside it. defineNotas must be called before the first "Próximo passo",
 * since its numbers are passed to each query.
 */
#include "nfse_transmission/screens/tfrmintegracaonotazz.h"

#include "core/routines/numeros.h"
#include "nfse_transmission/screens/camposnfseenvio.h"
#include "core/session.h"
#include "invoices/data/legendasnotaf.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::nfse_transmission {

namespace {

using ::lavrix::text::s;

// The object name goes through Latin-1 and should stay plain ASCII, while the caption goes through
// s() because captions carry accented letters.
QPushButton* botaoNotazz(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(s(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// The parent passed in decides the exclusive group: Qt unchecks sibling radio buttons of the same
// parent. Environment and service buttons therefore need different group boxes as parents, or
// choosing a service would clear the environment.
QRadioButton* opcaoNotazz(QWidget* pai, const char* nome, const char* texto)
{
    auto* r = new QRadioButton(s(texto), pai);
    r->setObjectName(QString::fromLatin1(nome));
    return r;
}

// Auto-raise draws the button flat until the mouse is over it, which suits the small tools above
// the list.
QToolButton* botaoPlanoNotazz(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(s(texto));
    b->setAutoRaise(true);
    return b;
}

} // namespace

// Each page function assigns the widget members it creates, and these hold no valid pointer before
// that. The four addTab calls must therefore come before mostraPagina and before the connections.
TfrmIntegracaoNotaZZ::TfrmIntegracaoNotaZZ(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmIntegracaoNotaZZ"));
    setWindowTitle(s("NFS-e integrada com Notazz"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setModal(true);
    // The dialog deletes itself when closed, so it has to be created with new and not used after
    // the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    PageControl1->addTab(paginaOpcao(), s(" Opção "));
    PageControl1->addTab(paginaNotas(), s("Notas"));
    PageControl1->addTab(paginaMensagens(), s("Mensagens de Retorno"));
    PageControl1->addTab(paginaPDF(), s("PDF / XML"));
    raiz->addWidget(PageControl1);
    resize(860, 560);
    // Called with true so that the other three pages start hidden; later calls pass false and add
    // pages to those already visible.
    mostraPagina(tsOpcao, true);
    ui_common::ConfiguraComponentes(this);

    ui::conecta(btnSairOpcao, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnProximo, &QPushButton::clicked, this, [this] { btnProximoClick(); });
    // The three tools share marca and differ in the mode number: 0 checks, 1 unchecks, 2 inverts.
    ui::conecta(btnMarcarTodos, &QToolButton::clicked, this, [this] { marca(0); });
    ui::conecta(btnDesmarcarTodos, &QToolButton::clicked, this, [this] { marca(1); });
    ui::conecta(btnInverterSelecao, &QToolButton::clicked, this, [this] { marca(2); });
    ui::conecta(btnVoltar, &QPushButton::clicked, this, [this] { btnVoltarClick(); });
    // Leaving from the list page asks for confirmation, unlike the "Sair" buttons of the other
    // pages, which close directly.
    ui::conecta(btnSairNotas, &QPushButton::clicked, this, [this] {
        if (ui::confirm(s("Deseja realmente cancelar a operação?"), {}, ui::PromptKind::Warning)) close();
    });
    ui::conecta(btnExecutar, &QPushButton::clicked, this, [this] { btnExecutarClick(); });
    ui::conecta(btnSairMensagens, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnExibirPDF, &QPushButton::clicked, this, [this] { btnExibirPDFClick(); });
    ui::conecta(btnExibirXML, &QPushButton::clicked, this, [this] { btnExibirXMLClick(); });
    ui::conecta(btnSairPDF, &QPushButton::clicked, this, [this] { close(); });
}

// Builds the option page with a default in each radio group, so that passo() and ambiente() have
// an answer even if the user presses "Próximo passo" straight away.
QWidget* TfrmIntegracaoNotaZZ::paginaOpcao()
{
    tsOpcao = new QWidget(PageControl1);
    tsOpcao->setObjectName(s("tsOpcao"));
    auto* raiz = new QVBoxLayout(tsOpcao);
    auto* boasVindas = new QLabel(s("Bem vindo ao assistente de Nota Fiscal Eletrônica integrado com a Notazz"), tsOpcao);
    boasVindas->setObjectName(s("lblBemVindo"));
    boasVindas->setStyleSheet(s("font-weight: bold;"));
    raiz->addWidget(boasVindas);

    auto* rgAmbiente = new QGroupBox(s("Ambiente NFSe : "), tsOpcao);
    rgAmbiente->setObjectName(s("rgAmbiente"));
    auto* la = new QHBoxLayout(rgAmbiente);
    rbHomologacao = opcaoNotazz(rgAmbiente, "rbHomologacao", "Homologação");
    rbProducao = opcaoNotazz(rgAmbiente, "rbProducao", "Produção");
    la->addWidget(rbHomologacao);
    la->addWidget(rbProducao);
    la->addStretch();
    // Production is preselected: if the user changes nothing, ambiente() gives 1 and the queries
    // and cancellation run against production.
    rbProducao->setChecked(true);
    raiz->addWidget(rgAmbiente);

    auto* rgServicos = new QGroupBox(s(" Selecione o tipo de serviço desejado : "), tsOpcao);
    rgServicos->setObjectName(s("rgServicos"));
    auto* ls = new QVBoxLayout(rgServicos);
    rbEnvio = opcaoNotazz(rgServicos, "rbEnvio", "Envio de NFSe");
    rbConsulta = opcaoNotazz(rgServicos, "rbConsulta", "Consulta / Retorno de NFSe");
    rbCancelamento = opcaoNotazz(rgServicos, "rbCancelamento", "Cancelamento de NFSe");
    rbLinks = opcaoNotazz(rgServicos, "rbLinks", "Acesso ao link da nota fiscal em PDF ou XML");
    // The button order on screen follows this list; passo() tests the buttons by name, so
    // reordering them here does not change the result.
    for (QRadioButton* r : {rbEnvio, rbConsulta, rbCancelamento, rbLinks}) ls->addWidget(r);
    rbEnvio->setChecked(true);
    raiz->addWidget(rgServicos);

    // Offered by the other NFS-e wizard; hidden in every step here.
    chkNFSeCanceladas = new QCheckBox(s("NFSe canceladas"), tsOpcao);
    chkNFSeCanceladas->setObjectName(s("chkNFSeCanceladas"));
    chkNFSeAprovadas = new QCheckBox(s("NFSe Aprovadas"), tsOpcao);
    chkNFSeAprovadas->setObjectName(s("chkNFSeAprovadas"));
    chkEnviarEmail = new QCheckBox(s("Enviar NFSe por Email"), tsOpcao);
    chkEnviarEmail->setObjectName(s("chkEnviarEmail"));
    for (QCheckBox* c : {chkNFSeCanceladas, chkNFSeAprovadas, chkEnviarEmail}) {
        // An explicit hide lasts when the page itself is shown, whereas a child left alone would
        // appear together with its parent.
        c->setVisible(false);
        raiz->addWidget(c);
    }
    raiz->addStretch();

    auto* botoes = new QHBoxLayout;
    btnSairOpcao = botaoNotazz(tsOpcao, "btnSairOpcao", "Sair");
    btnProximo = botaoNotazz(tsOpcao, "btnProximo", "Próximo passo");
    botoes->addStretch();
    botoes->addWidget(btnSairOpcao);
    botoes->addWidget(btnProximo);
    raiz->addLayout(botoes);
    return tsOpcao;
}

// Builds the list page: banner, check tools, invoice list, cancellation reason and buttons. The
// reason box starts hidden and btnProximoClick shows it for the cancellation step.
QWidget* TfrmIntegracaoNotaZZ::paginaNotas()
{
    tsNotas = new QWidget(PageControl1);
    tsNotas->setObjectName(s("tsNotas"));
    auto* raiz = new QVBoxLayout(tsNotas);
    pnlAcao = new QLabel(tsNotas);
    pnlAcao->setObjectName(s("pnlAcao"));
    // Lets the label paint its own background, so the banner can show as a coloured strip.
    pnlAcao->setAutoFillBackground(true);
    pnlAcao->setMargin(6);
    raiz->addWidget(pnlAcao);

    auto* ferramentas = new QHBoxLayout;
    btnMarcarTodos = botaoPlanoNotazz(tsNotas, "btnMarcarTodos", "Marcar Todos");
    btnDesmarcarTodos = botaoPlanoNotazz(tsNotas, "btnDesmarcarTodos", "Desmarcar Todos");
    btnInverterSelecao = botaoPlanoNotazz(tsNotas, "btnInverterSelecao", "Inverter seleção");
    for (QToolButton* b : {btnMarcarTodos, btnDesmarcarTodos, btnInverterSelecao}) ferramentas->addWidget(b);
    ferramentas->addStretch();
    raiz->addLayout(ferramentas);

    // The seven headings must keep the same order and number as the values mostraLista passes for
    // each row, because the two are matched by position.
    Lst_NF = listaMarcavelNFSe(tsNotas, "Lst_NF",
                         {s("Número"), s("Cliente"), s("Valor"), s("Número NFSe"), s("Status na Notazz"), s("Ambiente"),
                          s("Utiliza Integração Notazz")});
    // Stops in-place editing of the cells; the check boxes still react, as Qt toggles them without
    // opening an editor.
    Lst_NF->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raiz->addWidget(Lst_NF, 1);

    grpMotivoCancelamento = new QGroupBox(s(" Motivo do cancelamento : "), tsNotas);
    grpMotivoCancelamento->setObjectName(s("grpMotivoCancelamento"));
    auto* lm = new QVBoxLayout(grpMotivoCancelamento);
    memoMotivoCancelamento = new QPlainTextEdit(grpMotivoCancelamento);
    memoMotivoCancelamento->setObjectName(s("memoMotivoCancelamento"));
    memoMotivoCancelamento->setMaximumHeight(70);
    lm->addWidget(memoMotivoCancelamento);
    grpMotivoCancelamento->setVisible(false);
    raiz->addWidget(grpMotivoCancelamento);

    auto* botoes = new QHBoxLayout;
    btnEnviarOutlook = botaoNotazz(tsNotas, "btnEnviarOutlook", "Enviar Outlook");
    btnEnviarOutlook->setVisible(false);
    btnVoltar = botaoNotazz(tsNotas, "btnVoltar", "Passo anterior");
    btnSairNotas = botaoNotazz(tsNotas, "btnSairNotas", "Sair");
    btnExecutar = botaoNotazz(tsNotas, "btnExecutar", "Executar");
    botoes->addWidget(btnEnviarOutlook);
    botoes->addStretch();
    for (QPushButton* b : {btnVoltar, btnSairNotas, btnExecutar}) botoes->addWidget(b);
    raiz->addLayout(botoes);
    return tsNotas;
}

// Builds the page where mostraRetorno writes the outcome of a run. The memo is read-only, so the
// user can select and copy the text but not change it.
QWidget* TfrmIntegracaoNotaZZ::paginaMensagens()
{
    tsMensagens = new QWidget(PageControl1);
    tsMensagens->setObjectName(s("tsMensagens"));
    auto* raiz = new QVBoxLayout(tsMensagens);
    auto* grupo = new QGroupBox(s("Informações retornadas : "), tsMensagens);
    grupo->setObjectName(s("grpRetorno"));
    auto* lg = new QVBoxLayout(grupo);
    memoRetorno = new QPlainTextEdit(grupo);
    memoRetorno->setObjectName(s("memoRetorno"));
    memoRetorno->setReadOnly(true);
    lg->addWidget(memoRetorno);
    raiz->addWidget(grupo, 1);
    btnSairMensagens = botaoNotazz(tsMensagens, "btnSairMensagens", "Sair");
    raiz->addWidget(btnSairMensagens, 0, Qt::AlignRight);
    return tsMensagens;
}

QWidget* TfrmIntegracaoNotaZZ::paginaPDF()
{
    tsPDF = new QWidget(PageControl1);
    tsPDF->setObjectName(s("tsPDF"));
    auto* raiz = new QVBoxLayout(tsPDF);
    // Counting from zero, the PDF link is column 3 and the XML link column 4. Code that picks a
    // link by column number depends on this order.
    grdPDF = listaMarcavelNFSe(tsPDF, "grdPDF", {s("Número"), s("Cliente"), s("Status"), s("Link do PDF"), s("Link do XML")});
    raiz->addWidget(grdPDF, 1);
    auto* botoes = new QHBoxLayout;
    btnExibirPDF = botaoNotazz(tsPDF, "btnExibirPDF", "Exibir PDF");
    btnExibirXML = botaoNotazz(tsPDF, "btnExibirXML", "Exibir XML");
    btnSairPDF = botaoNotazz(tsPDF, "btnSairPDF", "Sair");
    botoes->addWidget(btnExibirPDF);
    botoes->addWidget(btnExibirXML);
    botoes->addStretch();
    botoes->addWidget(btnSairPDF);
    raiz->addLayout(botoes);
    return tsPDF;
}

// Stores the numbers and the callback without running a query, so rows already on screen stay as
// they are until the next "Próximo passo".
void TfrmIntegracaoNotaZZ::defineNotas(const QStringList& notas, std::function<void()> atualizaRegistro)
{
    m_notas = notas;
    m_atualizaRegistro = std::move(atualizaRegistro);
}

// Tests three of the four buttons and takes sending as the remaining case, so a valid step comes
// back even if no button were checked.
PassoNotazz TfrmIntegracaoNotaZZ::passo() const
{
    if (rbConsulta->isChecked()) return PassoNotazz::Consulta;
    if (rbCancelamento->isChecked()) return PassoNotazz::Cancelamento;
    if (rbLinks->isChecked()) return PassoNotazz::Links;
    return PassoNotazz::Envio;
}

// Anything other than a checked homologation button counts as production. The same 0 and 1 are
// used for the environment stored in each listed invoice.
int TfrmIntegracaoNotaZZ::ambiente() const { return rbHomologacao->isChecked() ? 0 : 1; }

// Names the environment chosen on the option page; the environment column of the list is taken
// from each invoice instead.
QString TfrmIntegracaoNotaZZ::legendaAmbiente() const { return ambiente() == 0 ? s("Homologação") : s("Produção"); }

// Shows a page and makes it current. With sozinha true the others are hidden; with false they keep
// their state. From the list, opening the messages with false leaves both tabs visible, so the
// user can switch between them.
void TfrmIntegracaoNotaZZ::mostraPagina(QWidget* pagina, bool sozinha)
{
    for (int i = 0; i < PageControl1->count(); ++i) {
        QWidget* w = PageControl1->widget(i);
        if (w == pagina) PageControl1->setTabVisible(i, true);
        else if (sozinha) PageControl1->setTabVisible(i, false);
    }
    PageControl1->setCurrentWidget(pagina);
}

void TfrmIntegracaoNotaZZ::banner(const QString& texto, bool vermelho)
{
    bannerNFSe(pnlAcao, texto, vermelho);
}

// Replaces the rows with the invoices the query returns for this kind of list, the numbers in
// m_notas and the chosen environment. It neither changes page nor warns on an empty result;
// btnProximoClick does both.
void TfrmIntegracaoNotaZZ::mostraLista(ListaNotazz lista)
{
    Lst_NF->clear();
    db::Database db = core::database();
    for (const NotaNotazzListada& n : ListaNotasNotazz(db, lista, m_notas, ambiente())) {
        // The value becomes a double just to be formatted for display. Status and flags are turned
        // into text here too, so code that reads the row back gets captions, not codes.
        itemMarcavelNFSe(Lst_NF, {n.numero, n.nome, s("R$ ") + core::FormataDecimais(2, true, n.valor.toDouble()), n.numeroNFSe,
                                  invoices::LegendaStatusGateway(n.status), n.ambiente == 0 ? s("Homologação") : s("Produção"),
                                  n.usaNotazz ? s("Sim") : s("Não")});
    }
    // Runs after the rows are in, as the widths are taken from their contents.
    for (int c = 0; c < Lst_NF->columnCount(); ++c) Lst_NF->resizeColumnToContents(c);
}

// The step-specific lists differ just in the value handed to mostraLista, so a change to columns
// or filtering belongs there.
void TfrmIntegracaoNotaZZ::ListaNotasEnvio() { mostraLista(ListaNotazz::Envio); }
void TfrmIntegracaoNotaZZ::ListaNotasConsulta() { mostraLista(ListaNotazz::Consulta); }
void TfrmIntegracaoNotaZZ::ListaNotasCancelamento() { mostraLista(ListaNotazz::Cancelamento); }
void TfrmIntegracaoNotaZZ::ListaNotasLinks() { mostraLista(ListaNotazz::Links); }

// Prepares the list page for the chosen step and opens it if there are rows. Each early return
// comes before the page change, so after a refusal or an empty result the user is still on the
// options and can choose again.
void TfrmIntegracaoNotaZZ::btnProximoClick()
{
    // Cleared before the switch because the refused cancellation returns without calling
    // mostraLista; otherwise rows of an earlier step would remain in Lst_NF.
    Lst_NF->clear();
    grpMotivoCancelamento->setVisible(false);
    switch (passo()) {
    case PassoNotazz::Envio:
        ListaNotasEnvio();
        banner(s("ENVIO DE NFSE ->"), false);
        break;
    case PassoNotazz::Consulta:
        ListaNotasConsulta();
        banner(s("CONSULTA DE NFSE ->"), false);
        break;
    case PassoNotazz::Cancelamento:
        // Cancellation is refused in homologation before any query runs, so the reason box stays
        // hidden and the banner unchanged.
        if (ambiente() == 0) {
            ui::information(s("Não é possível cancelar uma nota fiscal em ambiente de homologação"));
            return;
        }
        ListaNotasCancelamento();
        grpMotivoCancelamento->setVisible(true);
        banner(s("CANCELAMENTO DE NFSE ->"), true);
        break;
    case PassoNotazz::Links:
        ListaNotasLinks();
        banner(s("LINK DO PDF / XML ->"), false);
        break;
    }
    // The list itself is the test for a result: zero rows means that the query matched none of the
    // register's invoices for this step and environment.
    if (Lst_NF->topLevelItemCount() == 0) {
        ui::warning(s("Não foram encontradas notas fiscais para a opção desejada."));
        return;
    }
    // The list page is made current before the option page is hidden. In the opposite order Qt
    // would have to pick another current tab by itself for a moment. Passing false leaves a
    // message or link page from an earlier run visible.
    mostraPagina(tsNotas, false);
    PageControl1->setTabVisible(PageControl1->indexOf(tsOpcao), false);
    btnExecutar->setEnabled(true);
    btnSairNotas->setEnabled(true);
}

// Mirrors the page change of btnProximoClick: first show the options, then hide the list. The rows
// are kept until the next "Próximo passo" clears them.
void TfrmIntegracaoNotaZZ::btnVoltarClick()
{
    mostraPagina(tsOpcao, false);
    PageControl1->setTabVisible(PageControl1->indexOf(tsNotas), false);
}

void TfrmIntegracaoNotaZZ::marca(int modo) { marcaListaNFSe(Lst_NF, modo); }

QStringList TfrmIntegracaoNotaZZ::notasMarcadas() const { return marcadosNFSe(Lst_NF); }

// Locks or frees the three buttons of the list page as a group. The check tools and the list are
// not affected, so code that needs a stable selection should take notasMarcadas() before it
// starts.
void TfrmIntegracaoNotaZZ::botoesExecucao(bool habilitados)
{
    for (QPushButton* b : {btnExecutar, btnSairNotas, btnVoltar}) b->setEnabled(habilitados);
}

// Rebuilds the whole memo, so the text of the previous run is replaced. Two successes and one
// error give five lines: the title, two results, the error heading and the error. With both lists
// empty the memo is left blank.
void TfrmIntegracaoNotaZZ::mostraRetorno(const QString& titulo, const QStringList& sucessos, const QStringList& erros)
{
    QStringList linhas;
    // The title belongs to the successes: a run with nothing but errors starts directly with the
    // error heading.
    if (!sucessos.isEmpty()) linhas << titulo << sucessos;
    if (!erros.isEmpty()) linhas << s("============== NOTAS COM ERROS ==============") << erros;
    memoRetorno->setPlainText(linhas.join(QLatin1Char('\n')));
    // The list page stays visible beside the messages, which allows the user to return to it and
    // run again.
    mostraPagina(tsMensagens, false);
}

} // namespace lavrix::nfse_transmission
