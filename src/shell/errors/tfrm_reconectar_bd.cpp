/*
 * Runs the reconnection dialog from its forced appearance to the swap of the program's connection.
 * Each attempt, started by Timer1 or the button, goes through Btn_ReconectarClick, which hands the
 * probe to a worker thread, and the worker's signals come back to inicioTrabalhador,
 * sucessoTrabalhador or MostraFalha. m_emAndamento admits one attempt at a time and switches the
 * animated text on. m_restabelecida and m_encerrando are the two keys that let the window close,
 * so one of them has to be set before close() is called.
 */
#include "shell/errors/tfrm_reconectar_bd.h"

#include "core/routines/log.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "shell/errors/t_thread_reconect.h"
#include "shell/main/childwindows.h"
#include "shell/main/tmain_form.h"
#include "ui_common/comunicaerro.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {

// Set by the constructor and cleared by the destructor; mostra uses it to keep a second dialog
// from opening.
TFrm_Reconectar_BD* g_instancia = nullptr;

void logBd(const QString& line) { core::GravaLog(QString(), QString(), line); }

TFrm_Reconectar_BD::Sonda& sondaInstalada()
{
    // A function-local static is built on first use, so setSonda works however early it is called.
    // Empty means that sonda() supplies the real connection.
    static TFrm_Reconectar_BD::Sonda s;
    return s;
}

std::function<void()>& encerra()
{
    static std::function<void()> f;
    return f;
}

// The blue of the message label (colour value 14453016, a BGR value).
const char* const kAzul = "#1889DC";

} // namespace

QString TFrm_Reconectar_BD::textoAguarde()
{
    return QStringLiteral("Aguarde, tentando restabelecer a conexão com o servidor");
}

QString TFrm_Reconectar_BD::textoRestabelecendo()
{
    return QStringLiteral("Aguarde, restabelecendo conexão com o servidor......");
}

TFrm_Reconectar_BD::TFrm_Reconectar_BD(const db::ConnectionParameters& parametros, QWidget* parent)
    : QDialog(parent), m_parametros(parametros)
{
    g_instancia = this;
    setObjectName(QStringLiteral("Frm_Reconectar_BD"));
    setWindowTitle(QStringLiteral("Conexão com o Banco de Dados"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(591, 226);

    auto* fundo = new QWidget(this);
    fundo->setObjectName(QStringLiteral("Panel1"));
    fundo->setAutoFillBackground(true);
    fundo->setStyleSheet(QStringLiteral("#Panel1 { background: white; border: 1px solid #9a9a9a; }"));
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(fundo);

    auto* layout = new QVBoxLayout(fundo);
    layout->setContentsMargins(12, 12, 12, 12);
    Lbl_Msg_Conexao = new QLabel(textoAguarde(), fundo);
    Lbl_Msg_Conexao->setObjectName(QStringLiteral("Lbl_Msg_Conexao"));
    Lbl_Msg_Conexao->setAlignment(Qt::AlignCenter);
    Lbl_Msg_Conexao->setMinimumHeight(36);
    QFont destaque = Lbl_Msg_Conexao->font();
    destaque.setBold(true);
    destaque.setPointSizeF(destaque.pointSizeF() * 1.15);
    Lbl_Msg_Conexao->setFont(destaque);
    pintaMensagem(QString::fromLatin1(kAzul), textoAguarde());
    layout->addWidget(Lbl_Msg_Conexao);

    auto* perdida = new QLabel(QStringLiteral("A conexão com o servidor foi perdida devido a alguma falha na rede "), fundo);
    perdida->setObjectName(QStringLiteral("Label1"));
    perdida->setAlignment(Qt::AlignCenter);
    auto* semAcesso = new QLabel(
        QStringLiteral("O Lavrix não está conseguindo acesso ao servidor, favor comunicar a sua equipe T.I"), fundo);
    semAcesso->setObjectName(QStringLiteral("Label2"));
    semAcesso->setAlignment(Qt::AlignCenter);
    semAcesso->setWordWrap(true);
    layout->addSpacing(8);
    layout->addWidget(perdida);
    layout->addWidget(semAcesso);
    layout->addStretch(1);

    auto* botoes = new QHBoxLayout;
    Btn_Reconectar = new QPushButton(QStringLiteral("Tentar conectar"), fundo);
    Btn_Reconectar->setObjectName(QStringLiteral("Btn_Reconectar"));
    Btn_Reconectar->setMinimumWidth(150);
    Btn_Fechar = new QPushButton(QStringLiteral("Fechar"), fundo);
    Btn_Fechar->setObjectName(QStringLiteral("Btn_Fechar"));
    Btn_Fechar->setMinimumWidth(110);
    // Enter must not press the button that ends the program.
    Btn_Fechar->setAutoDefault(false);
    botoes->addStretch(1);
    botoes->addWidget(Btn_Reconectar);
    botoes->addWidget(Btn_Fechar);
    botoes->addStretch(1);
    layout->addLayout(botoes);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    // Single shot: only the first attempt starts by itself, and after a failure the user has to
    // ask for the next.
    Timer1->setSingleShot(true);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    // Ticks for the dialog's whole life; Timer2Timer ignores the ticks that fall outside an
    // attempt.
    Timer2->start();

    ui::conecta(Btn_Reconectar, &QPushButton::clicked, this, [this] { Btn_ReconectarClick(); });
    ui::conecta(Btn_Fechar, &QPushButton::clicked, this, [this] { Btn_FecharClick(); });
    ui::conecta(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    ui::conecta(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
}

TFrm_Reconectar_BD::~TFrm_Reconectar_BD()
{
    // Cleared only by its owner: a dialog built later has already put itself here and must stay
    // registered.
    if (g_instancia == this) g_instancia = nullptr;
    // A running probe ends before its dialog goes (it reports to it).
    for (T_Thread_Reconect* t : findChildren<T_Thread_Reconect*>()) {
        // The workers are children of this dialog, and destroying a QThread that still runs aborts
        // the program. The signals are cut first so that no result reaches a half-destroyed
        // dialog; wait() then blocks until the probe returns.
        t->disconnect(this);
        t->wait();
    }
}

TFrm_Reconectar_BD* TFrm_Reconectar_BD::instancia() { return g_instancia; }

T_Thread_Reconect* TFrm_Reconectar_BD::trabalhador() const { return m_trabalhador.data(); }

void TFrm_Reconectar_BD::mostra()
{
    // While a dialog is open, a further call only raises it and returns at once; the first call
    // stays in exec() until the dialog closes.
    if (g_instancia) {
        g_instancia->raise();
        return;
    }
    auto* dialogo = new TFrm_Reconectar_BD(db::connectionParameters(core::database()));
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    ui_common::DesabilitaMinimizar(dialogo);
    dialogo->exec();
}

void TFrm_Reconectar_BD::setSonda(Sonda sonda) { sondaInstalada() = std::move(sonda); }

TFrm_Reconectar_BD::Sonda TFrm_Reconectar_BD::sonda()
{
    if (sondaInstalada()) return sondaInstalada();
    // Captures nothing and takes the parameters as an argument, so it can run in the worker
    // without touching the dialog.
    return [](const db::ConnectionParameters& p) {
        db::Database prova = db::openConnection(p);
        prova.close();
    };
}

void TFrm_Reconectar_BD::setEncerraPrograma(std::function<void()> f) { encerra() = std::move(f); }

void TFrm_Reconectar_BD::pintaMensagem(const QString& cor, const QString& texto)
{
    Lbl_Msg_Conexao->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; padding: 6px; }").arg(cor));
    Lbl_Msg_Conexao->setText(texto);
}

void TFrm_Reconectar_BD::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Each showing starts locked and idle, whatever an earlier one left behind.
    m_restabelecida = false;
    m_emAndamento = false;
    Timer1->start();
}

void TFrm_Reconectar_BD::closeEvent(QCloseEvent* e)
{
    if (!m_restabelecida && !m_encerrando) {
        e->ignore();
        return;
    }
    // Timer1 may still be pending when "Fechar" is pressed within the first 1.5 s; left running,
    // it would start an attempt on a closed dialog.
    Timer1->stop();
    Timer2->stop();
    QDialog::closeEvent(e);
}

void TFrm_Reconectar_BD::reject()
{
    // Escape closes nothing before the connection is back.
    if (m_restabelecida || m_encerrando) QDialog::reject();
}

void TFrm_Reconectar_BD::done(int r)
{
    // accept() and reject() both end here, so this guard also covers the ways of closing that do
    // not pass through closeEvent.
    if (m_restabelecida || m_encerrando) QDialog::done(r);
}

void TFrm_Reconectar_BD::Timer1Timer()
{
    Timer1->stop();
    try {
        Btn_ReconectarClick();
    } catch (const std::exception&) {
    }
}

void TFrm_Reconectar_BD::Timer2Timer()
{
    if (!m_emAndamento) return;
    // The dots run from 1 to 7: m_pontos 0 gives one dot and 6 gives seven, then 7 is set back to
    // 0 and the next text has one dot again.
    if (m_pontos > 6) m_pontos = 0;
    const QString texto = textoAguarde() + QString(m_pontos + 1, QLatin1Char('.'));
    // m_trabalhador is a QPointer and turns null once the finished worker is deleted; the label is
    // then written directly.
    if (m_trabalhador) m_trabalhador->AtualizaMensagem(texto);
    else Lbl_Msg_Conexao->setText(texto);
    ++m_pontos;
}

void TFrm_Reconectar_BD::Btn_ReconectarClick()
{
    // Timer1 and the button can both ask: a click after 1 s starts the attempt, and the timer
    // firing at 1.5 s stops here.
    if (m_emAndamento) return;
    pintaMensagem(QString::fromLatin1(kAzul), textoAguarde());
    Btn_Reconectar->setText(QStringLiteral("Conectando....."));
    Btn_Reconectar->setEnabled(false);
    Lbl_Msg_Conexao->setText(textoRestabelecendo());
    Lbl_Msg_Conexao->setVisible(true);
    // Painted at once, because closing the windows below keeps the event loop from doing it.
    repaint();
    try {
        // A window that fails to close must not prevent the attempt.
        fechaOutrasJanelas();
    } catch (...) {
    }
    // The probe is fetched for each attempt, so a setSonda call during one takes effect from the
    // next.
    auto* t = new T_Thread_Reconect(m_parametros, sonda(), this);
    // Connected before start(), or a quick worker could report before anyone listens.
    connect(t, &T_Thread_Reconect::iniciou, this, &TFrm_Reconectar_BD::inicioTrabalhador);
    connect(t, &T_Thread_Reconect::conectou, this, &TFrm_Reconectar_BD::sucessoTrabalhador);
    connect(t, &T_Thread_Reconect::falhou, this, &TFrm_Reconectar_BD::MostraFalha);
    connect(t, &T_Thread_Reconect::mensagemMudou, Lbl_Msg_Conexao, [this](const QString& texto) {
        Lbl_Msg_Conexao->setText(texto);
        repaint();
    });
    // The worker deletes itself after its run; the dialog does not collect one per attempt.
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    m_trabalhador = t;
    // Running from here, so the waiting text is animated at once.
    m_emAndamento = true;
    t->start();
}

void TFrm_Reconectar_BD::fechaOutrasJanelas()
{
    TMain_Form* principal = TMain_Form::instancia();
    // Without a main window there is no MDI area, and nullptr is passed in its place.
    FechaJanelasPrograma(principal ? principal->mdiArea : nullptr, this, [](QWidget* w) { core::FechaDataSetsForm(w); });
}

void TFrm_Reconectar_BD::inicioTrabalhador()
{
    m_emAndamento = true;
    if (TMain_Form* principal = TMain_Form::instancia()) principal->ConexaoPerdida = false;
}

void TFrm_Reconectar_BD::sucessoTrabalhador()
{
    // The server answers: the program's connection is opened again here, on
    // the thread that uses it.
    TMain_Form* principal = TMain_Form::instancia();
    try {
        // The new connection is opened before the old one is touched: if this throws, the program
        // keeps its previous database object and the attempt ends as a failure.
        db::Database nova = db::openConnection(m_parametros);
        db::Database antiga = core::database();
        core::setDatabase(nova);
        if (antiga.isValid()) {
            // The handler is removed before close(), so that closing the dead connection cannot
            // report it as lost again.
            db::setLostConnectionHandler(antiga, {});
            antiga.close();
        }
        if (principal) principal->dataBase_LavrixAfterConnect();
    } catch (const std::exception& e) {
        logBd(QStringLiteral("ThreadExec->Erro ao conectar no BD, não foi possível restabelecer"));
        logBd(ui::exceptionText(e));
        // The probe succeeded but the real connection did not; the dialog returns to the failed
        // state, where the user can try again.
        MostraFalha(ui::exceptionText(e));
        return;
    }
    if (principal) principal->ReabrirSessao = true;
    logBd(QStringLiteral("ThreadExec-> Conexão restabelecida com sucesso"));
    if (principal) principal->ConexaoPerdida = false;
    // Has to precede close(), which closeEvent would otherwise ignore.
    m_restabelecida = true;
    m_emAndamento = false;
    Lbl_Msg_Conexao->setVisible(!Lbl_Msg_Conexao->isVisible());
    close();
}

// The error text is not displayed; the label shows a fixed message. Clearing m_emAndamento stops
// the dots, which would overwrite it, and lets the button start another attempt.
void TFrm_Reconectar_BD::MostraFalha(const QString&)
{
    if (TMain_Form* principal = TMain_Form::instancia()) principal->ReabrirSessao = false;
    m_emAndamento = false;
    pintaMensagem(QStringLiteral("red"), QStringLiteral("Error na conexão"));
    Btn_Reconectar->setText(QStringLiteral("Tentar conectar"));
    Btn_Reconectar->setEnabled(true);
}

void TFrm_Reconectar_BD::Btn_FecharClick()
{
    // Set first, since closeEvent, reject and done all refuse while the connection is still down.
    m_encerrando = true;
    // An installed function replaces the quit entirely; the dialog closes in either case.
    if (encerra()) encerra()();
    else QCoreApplication::quit();
    close();
}

} // namespace lavrix::shell
