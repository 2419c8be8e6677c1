/*
 * Runs the main window and the user's session over the program's one connection. The first show
 * loads the installation values; setSessao attaches the start sequence, whose connect hook
 * registers the session row and sets the handler of lost connections. A user switch, a lost
 * connection, suspension and the end of the desktop session each close the data and the
 * connection, and switching or waking runs the start sequence again. ReabrirSessao makes a switch
 * silent, and m_sessaoEncerrada lets the logout be recorded and the row removed only once.
 */
#include "shell/main/tmain_form.h"

#include "shell/main/ajusteshell.h"

#include "core/audit/audit.h"
#include "core/datamodule/modulofinanceiro.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/lembreteprazos.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/dberror.h"
#include "platform/db/lostconnection.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/errors/tfrm_comunica_erro.h"
#include "shell/login/abertura.h"
#include "shell/login/passwordroutines.h"
#include "shell/login/programinfo.h"
#include "shell/main/instalacao.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/janelafilha.h"
#include "ui_common/regrastela.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace {
TMain_Form* g_instance = nullptr;

std::map<QString, TMain_Form::Fabrica>& fabricas()
{
    // Built on first use, so a factory can be registered at any moment, even during static
    // initialisation.
    static std::map<QString, TMain_Form::Fabrica> f;
    return f;
}
} // namespace

TMain_Form* TMain_Form::instancia() { return g_instance; }

TMain_Form::TMain_Form(QWidget* parent) : QMainWindow(parent)
{
    g_instance = this;
    setObjectName(QStringLiteral("Main_Form"));
    setWindowTitle(QStringLiteral("Lavrix"));
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(Qt::white);
    ui_common::PreparaAreaFilhas(mdiArea);
    setCentralWidget(mdiArea);
    // Dialogs and screens opened on their own fit the display too.
    ui_common::InstalaEnquadramentoJanelas();

    // A child of the viewport and not an MDI subwindow, so the pictures and the loading panel
    // never count as an open screen.
    auto* back = new QWidget(mdiArea->viewport());
    auto* lay = new QVBoxLayout(back);
    imageLavrix = new QLabel(back);
    imageLavrix->setObjectName(QStringLiteral("imageLavrix"));
    imageLavrix->setAlignment(Qt::AlignCenter);
    ImagemCli = new QLabel(back);
    ImagemCli->setObjectName(QStringLiteral("ImagemCli"));
    ImagemCli->setAlignment(Qt::AlignCenter);
    ImagemCli->hide();
    Panel2 = new QWidget(back);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* pl = new QVBoxLayout(Panel2);
    lblCarregando = new QLabel(QStringLiteral("Aguarde, carregando os arquivos do sistema..."), Panel2);
    Prog = new QProgressBar(Panel2);
    Prog->setObjectName(QStringLiteral("Prog"));
    Prog->setRange(0, 100);
    pl->addWidget(lblCarregando);
    pl->addWidget(Prog);
    Panel2->hide();
    // Both pictures have stretch 1 and share the free height equally; the panel takes only what it
    // needs.
    lay->addWidget(imageLavrix, 1);
    lay->addWidget(ImagemCli, 1);
    lay->addWidget(Panel2);

    // Made after mdiArea, because its constructor connects to the area's signal.
    filhas = new ChildWindows(mdiArea, this);
    connect(filhas, &ChildWindows::filhasMudaram, this, &TMain_Form::UpdateMenuItems);

    tmrAgenda = new QTimer(this);
    tmrAgenda->setObjectName(QStringLiteral("tmrAgenda"));
    // Only the first tick comes after 30 seconds; tmrAgendaTimer then sets the period from the
    // settings.
    tmrAgenda->setInterval(30000);
    ui::conecta(tmrAgenda, &QTimer::timeout, this, [this] { tmrAgendaTimer(); });
}

TMain_Form::~TMain_Form()
{
    // Cleared only if it still points here, so a window created later keeps its place.
    if (g_instance == this) g_instance = nullptr;
}

void TMain_Form::Progsta(int position)
{
    Prog->setValue(qBound(0, position, 100));
    // Painted at once, so that the bar moves even while loading keeps the event loop busy.
    Prog->repaint();
}

void TMain_Form::registraItemDeJanela(QAction* item)
{
    m_itensDeJanela << item;
    // Gives the new item its right state now instead of at the next window change.
    UpdateMenuItems();
}

void TMain_Form::UpdateMenuItems()
{
    const bool any = !mdiArea->subWindowList().isEmpty();
    for (QAction* a : m_itensDeJanela)
        if (a) a->setEnabled(any);
}

bool TMain_Form::PerguntaDecisao(const QString& sim, const QString& nao, const QString& pergunta)
{
    // Index 0 is `sim`; any other answer counts as no.
    return ui::prompts().choose(QStringLiteral("Decisao"), pergunta, {sim, nao}, 0) == 0;
}

// A second registration under the same name replaces the first.
void TMain_Form::registraModulo(const QString& nome, Fabrica fabrica) { fabricas()[nome] = std::move(fabrica); }

const QStringList& TMain_Form::ordemDeCriacao()
{
    static const QStringList order{
        QStringLiteral("TAboutBox"), QStringLiteral("TDatam_Ger"), QStringLiteral("TForm_sistema"),
        QStringLiteral("TDatam_fin"), QStringLiteral("TForm_Libera"), QStringLiteral("TForm_entrFin"),
        QStringLiteral("TRel_Flux"), QStringLiteral("TForm_soma"), QStringLiteral("TForm_entrcad"),
        QStringLiteral("TForm_RelFat"), QStringLiteral("TD_Process"), QStringLiteral("TfrmCalendario"),
        QStringLiteral("TfrmExportaContaPR"), QStringLiteral("TfrmObservacaoFT"), QStringLiteral("TfrmSelAdvogados"),
        QStringLiteral("TfrmVinculoNF"), QStringLiteral("TfrmMeioDevolucao"), QStringLiteral("Tdm"),
        QStringLiteral("TfrmCopiaContrato"), QStringLiteral("TFrm_UsuarioLavweb"), QStringLiteral("TFrm_Dyses"),
        QStringLiteral("TfrmCustomizacaoUlmo"), QStringLiteral("TDmImportacaoWendal"), QStringLiteral("TForm_NFSe"),
        QStringLiteral("TFrm_ExecutaRelatorio"), QStringLiteral("TfrmWorkflowPastas"),
        QStringLiteral("TFrm_Agenda_MultiSelecao"), QStringLiteral("TDM_Pastas"),
        QStringLiteral("TfrmVinculo_Movimentacao_Ged"), QStringLiteral("TFrm_Seguranca"),
        QStringLiteral("TFrm_Perfil_Selecionar"), QStringLiteral("TFrm_Objeto_Valores"),
        QStringLiteral("TFrm_Novos_Parametros"), QStringLiteral("TFrm_cxGrid_Export"),
        QStringLiteral("TFrm_Cliente_Selecionar_Grupo"), QStringLiteral("TFrm_Vinculo_Rito_Setor"),
        QStringLiteral("TForm_GED_Pecas_Clone"), QStringLiteral("TfrmHistFasePasta"), QStringLiteral("TDM_Agenda"),
        QStringLiteral("TForm_entrada_Contato_Cliente")};
    return order;
}

// Creates the registered modules in the fixed order of ordemDeCriacao, not in the order of
// registration. Names without a factory are skipped, and so are modules that exist already, so a
// later call adds only what has been registered since.
void TMain_Form::criaModulos()
{
    for (const QString& nome : ordemDeCriacao()) {
        if (m_modulos.count(nome)) continue;
        auto it = fabricas().find(nome);
        if (it == fabricas().end() || !it->second) continue;
        QObject* m = it->second(this);
        if (!m) continue;
        // A module without a parent is given this window and is freed with it; one that has a
        // parent stays with its owner.
        if (!m->parent()) m->setParent(this);
        m_modulos[nome] = m;
        m_criados << nome;
    }
}

QObject* TMain_Form::modulo(const QString& nome) const
{
    auto it = m_modulos.find(nome);
    return it == m_modulos.end() ? nullptr : it->second;
}

// Reports the exception first and reads ReabrirSessao only afterwards, so a value set while the
// report is on screen is honoured.
void TMain_Form::TrataExcecao(QObject* sender, const std::exception& e)
{
    TFrm_Comunica_Erro::comunica(sender, e, QString());
    // The user switch restarts the user's work silently while the flag is set.
    if (ReabrirSessao) clicaTrocaUsuario();
    ReabrirSessao = false;
}

void TMain_Form::clicaTrocaUsuario()
{
    // A click on the real button is preferred, so whatever is connected to it runs. When it is
    // missing or disabled the handler is called directly, provided there is a start sequence.
    if (auto* troca = findChild<QAbstractButton*>(QStringLiteral("SpeedButton11")); troca && troca->isEnabled())
        troca->click();
    else if (m_abertura)
        SpeedButton11Click();
}

// --- the session ---

namespace {

void log(const QString& line) { core::GravaLog(QString(), QString(), line); }

// The text of the question of the closing.
QString perguntaSair() { return QStringLiteral("*** ATENÇÃO ***\n\nDeseja sair do sistema?"); }

// Every record set of the form in edit or insert has its change cancelled,
// so the form closes without asking its own save question.
void cancelaEdicoes(QWidget* form)
{
    for (db::RecordSet* rs : form->findChildren<db::RecordSet*>()) {
        try {
            // Each cancel has its own try block, so one failing record set does not leave the
            // following ones in edit.
            if (rs->isEditing()) rs->cancel();
        } catch (...) {
        }
    }
}

// The program's connection closed on purpose (no loss for its hook).
void desconecta()
{
    db::Database& db = core::database();
    if (db.isValid()) db.close();
}

// The data modules closed and the connection with them; errors are ignored.
void fechaModulos()
{
    // Separate try blocks: a failure in one module must not keep the other, or the connection,
    // from being closed.
    try {
        core::datamGer().Fecha();
    } catch (...) {
    }
    try {
        core::FechaModuloFinanceiro();
    } catch (...) {
    }
    desconecta();
}

} // namespace

void TMain_Form::setSessao(Abertura* abertura, MainMenu* menu)
{
    m_abertura = abertura;
    m_menu = menu;
    if (m_abertura) {
        // Both hooks capture this window, which must therefore be alive whenever the start
        // sequence calls them.
        m_abertura->hooks().afterConnect = [this] { dataBase_LavrixAfterConnect(); };
        m_abertura->hooks().quit = [this] { encerra(); };
    }
}

// The number of the user's session row, or -1 while nobody is logged in. Since it depends on
// userCode, it must be read before the session is cleared.
int TMain_Form::SpidSessao() const { return core::session().userCode.isEmpty() ? -1 : core::session().sessionRow; }

void TMain_Form::dataBase_LavrixAfterConnect()
{
    // A working connection ends the state of loss, so the flags set by
    // dataBase_LavrixLostConnectError are reset. This also clears ReabrirSessao in the middle of a
    // silent switch.
    ConexaoPerdida = false;
    ReabrirSessao = false;
    TratarCampoAusente = false;
    db::Database& conexao = core::database();
    if (!conexao.isValid() || !conexao.isOpen()) return;
    // The current row number is passed in and the one returned is kept. Before the login there is
    // no user code and no row is registered here.
    if (!core::session().userCode.isEmpty()) core::session().sessionRow = RegistraSessaoUsuario(conexao, SpidSessao());
    // The automatic handling of a lost connection, unless CustReconnectAuto is "F".
    bool automatica = true;
    // If the setting cannot be read, the automatic handling stays on.
    try {
        automatica = core::ReconexaoAutomatica(conexao);
    } catch (const std::exception&) {
    }
    // Set anew on each connection, so a changed setting takes effect at the next one; the empty
    // handler turns the automatic handling off.
    if (automatica) db::setLostConnectionHandler(conexao, [this](const db::DbError& e) { dataBase_LavrixLostConnectError(e); });
    else db::setLostConnectionHandler(conexao, {});
}

// Closes what hangs on the dead connection and passes the error to core::TrataErroRede. When that
// returns false the function returns normally; otherwise it ends by throwing, after a silent user
// switch if one was asked for.
void TMain_Form::dataBase_LavrixLostConnectError(const db::DbError& e)
{
    // Closing the modules and the connection can fail on the same dead link and report a loss
    // again; the flag makes such a nested call return at once.
    if (m_perdaEmAndamento) return;
    m_perdaEmAndamento = true;
    // Resets the flag on every way out, including the exception at the end.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_perdaEmAndamento};

    ConexaoPerdida = true;
    TratarCampoAusente = true;
    // Cleared before the error is handled, so a true value found afterwards was set during the
    // handling.
    ReabrirSessao = false;
    log(QStringLiteral("DataBaseLostConnectError->Perda de conexão com o banco de dados: ") + e.text());
    db::Database& db = core::database();
    try {
        core::datamGer().Fecha();
    } catch (...) {
    }
    try {
        db.close();
    } catch (...) {
    }
    if (!db.isOpen())
        log(QStringLiteral("DataBaseLostConnectError->DataBase Forçou/Encerrou a conexão com o banco de dados."));
    // The error dialog's rule of lost connections shows the reconnection dialog.
    if (!core::TrataErroRede(this, e)) return;
    if (ReabrirSessao) clicaTrocaUsuario();
    ReabrirSessao = false;
    // Unwinds the operation that met the loss, which would otherwise go on with closed record
    // sets.
    throw ui::Abort();
}

// Changes the user without leaving the program. The order matters: the windows go before the data
// modules they may read from, and the modules before the login that opens them again.
void TMain_Form::SpeedButton11Click()
{
    // 1. The question, unless the session restarts silently.
    if (!ReabrirSessao && !ui::confirm(QStringLiteral("Deseja realmente trocar de usuário?"))) {
        ReabrirSessao = false;
        return;
    }
    // Copied because the flag does not survive the switch: dataBase_LavrixAfterConnect clears it
    // as soon as the new connection opens.
    const bool silencioso = ReabrirSessao;
    // 2. Every form, from the last created to the first, with its pending
    //    changes cancelled first; 3. the main window's component rules undone.
    try {
        FechaJanelasPrograma(mdiArea, nullptr, cancelaEdicoes);
        ui_common::DesfazRegrasTela(this);
        repaint();
    } catch (...) {
    }
    // 4. The data modules closed and the connection with them.
    ConexaoPerdida = false;
    fechaModulos();
    // 5. The login starts empty unless the same user comes back.
    if (!silencioso) core::session().userCode.clear();
    // Without a start sequence the switch ends here, with windows and connection closed.
    if (!m_abertura) {
        ReabrirSessao = false;
        return;
    }
    // 6. The start sequence with the menus disabled.
    if (m_menu) m_menu->setAllEnabled(false);
    try {
        m_abertura->run(true, silencioso);
        if (m_menu) m_menu->setAllEnabled(true);
    } catch (const std::exception& e) {
        // The failure is told and nothing of the half-built session stays:
        // back to the login, or the end of the program when it is refused.
        if (m_menu) m_menu->setAllEnabled(true);
        ReabrirSessao = false;
        ui::reportException(this, e);
        // Done while the connection is open and the session still filled: SpidSessao gives -1 once
        // the user code is gone.
        try {
            RemoveSessaoUsuario(core::database(), SpidSessao());
        } catch (...) {
        }
        fechaModulos();
        core::session().clear();
        bool entrou = false;
        try {
            // This second attempt is never silent, even when the failed one was.
            entrou = m_abertura->run(true, false);
        } catch (const std::exception& outra) {
            ui::reportException(this, outra);
        }
        if (!entrou) {
            // Clears what a failed second attempt may have left in the session.
            core::session().clear();
            // A cancelled login has ended the program already.
            if (!m_abertura->quitRequested()) encerra();
        }
    }
    // 7.
    ReabrirSessao = false;
}

void TMain_Form::encerra()
{
    // A function set from outside replaces the plain quit of the application.
    if (encerraPrograma) encerraPrograma();
    else QCoreApplication::quit();
}

void TMain_Form::FechaJanelas() { FechaJanelasPrograma(mdiArea); }

// Connects again through the start sequence. Unlike a user switch it leaves the session's user
// code in place and asks no question. Without a start sequence the connection simply stays closed.
void TMain_Form::ReautenticaSessao(bool fechaJanelas)
{
    log(QStringLiteral("Tentando nova autenticação."));
    if (fechaJanelas) FechaJanelas();
    desconecta();
    if (m_abertura) m_abertura->run(false, false);
}

// Going to sleep closes windows, connection and data module, since a connection seldom outlives
// suspension. Waking closes the windows once more, for any opened in between, and then
// authenticates again.
void TMain_Form::PrepareForSleep(bool suspendendo)
{
    if (suspendendo) {
        log(QStringLiteral("Windows Hibernando, fechando formúlários"));
        FechaJanelas();
        desconecta();
        core::datamGer().Fecha();
    } else {
        log(QStringLiteral("Windows reativando"));
        ReautenticaSessao(true);
    }
}

void TMain_Form::FimSessaoDesktop()
{
    log(QStringLiteral("Windows fechando sessão, fechando formúlários"));
    // Must come first, because the logout records and the removal of the session row need the
    // connection that is closed below.
    EncerraSessao();
    FechaJanelas();
    desconecta();
    core::datamGer().Fecha();
}

void TMain_Form::GravaLogout()
{
    db::RecordSet* audit = core::datamGer().lookup(QStringLiteral("TAudit"));
    // Nothing is recorded while the audit record set is closed.
    if (!audit || !audit->isActive()) return;
    core::GravaSeg(QStringLiteral("Log"), QStringLiteral("Logout"), core::UserSession() + core::SerialNum(),
                   programVersion(), core::TDatam_Ger::IPLocal(), 0.0);
    core::GravaSenhaAuditoria(QStringLiteral("Usuário realizou logout no Sistema"), 10);
}

// Records the logout, closes the child windows and the financial module, and removes the session
// row last, while the connection is still open. Each failure is logged or ignored so that the
// later steps still run.
void TMain_Form::EncerraSessao()
{
    if (m_sessaoEncerrada) return;
    // Set before the work starts, so a call arriving while windows are being closed returns at
    // once.
    m_sessaoEncerrada = true;
    try {
        GravaLogout();
    } catch (const std::exception& e) {
        log(QStringLiteral("Logout não registrado: ") + ui::exceptionText(e));
    }
    FechaFilhas(mdiArea);
    try {
        core::FechaModuloFinanceiro();
    } catch (...) {
    }
    try {
        RemoveSessaoUsuario(core::database(), SpidSessao());
    } catch (const std::exception& e) {
        log(QStringLiteral("Sessão não removida: ") + ui::exceptionText(e));
    }
}

// Decides whether the window may close; false means that the user answered no. After a refused
// version no question is asked, as there is no work to lose.
bool TMain_Form::FormClose()
{
    // When the desktop's end has already closed the session, the window closes without a question
    // that could hold up the logout.
    if (m_sessaoEncerrada) return true;
    const bool recusada = m_abertura && m_abertura->versionRefused();
    if (!recusada) {
        if (!ui::confirm(perguntaSair(), {}, ui::PromptKind::Warning)) return false;
    } else {
        // The refused login leaves its row before the logout's.
        if (db::RecordSet* audit = core::datamGer().lookup(QStringLiteral("TAudit")); audit && !audit->isActive()) {
            // GravaLogout writes nothing while the audit set is inactive, so it is reopened here;
            // a failure is logged and the closing goes on.
            try {
                core::datamGer().reabreAuditoria();
            } catch (const std::exception& e) {
                log(ui::exceptionText(e));
            }
        }
        core::GravaSegPar5(QStringLiteral("TControleVersao"), QStringLiteral("Logon"), core::UserSession() + core::SerialNum(),
                           programVersion(), m_abertura->lastVersionCheck().auditText(programVersion()),
                           core::TDatam_Ger::IPLocal());
    }
    EncerraSessao();
    return true;
}

void TMain_Form::closeEvent(QCloseEvent* e)
{
    if (!FormClose()) {
        // An ignored event keeps the window open, with the session untouched.
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void TMain_Form::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Qt sends a show event again when a hidden or minimised window comes back; the first-time
    // work must run only once.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TMain_Form::IniciaLembretePrazos()
{
    // The order of the tests matters: the settings are consulted only when they are open, and the
    // profile is read from disk only when the reminder is switched on.
    const bool ligado = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(QStringLiteral("exibe_mensagem_prazo"))
                        && !TemAjusteShell(perfilAtual().Codigo, DiferencaShell::SemLembretePrazos);
    if (ligado) tmrAgenda->start();
    else tmrAgenda->stop();
}

// Checks the settings again on each tick, so a changed period or a switched-off reminder applies
// without a new login.
void TMain_Form::tmrAgendaTimer()
{
    core::TDatam_Ger& dm = core::datamGer();
    if (!dm.sistemaAberto()) return;
    // The period in minutes; 0 stops the reminder after this tick.
    const int minutos = dm.sistemaInteiro(QStringLiteral("tempo_mensagem_prazo"));
    // Minutes become milliseconds: 5 gives 300000.
    if (minutos > 0) tmrAgenda->setInterval(minutos * 60000);
    else tmrAgenda->stop();
    const QString advogado = core::session().lawyerCode.trimmed();
    // A user without a lawyer code has no deadlines to count and gets no reminder.
    if (!dm.sistemaLogico(QStringLiteral("exibe_mensagem_prazo")) || advogado.isEmpty()) return;
    // Counts the lawyer's unread entries. COALESCE makes a null Status count as 0, so such rows
    // are included and only Status 1 is left out.
    const int quantidade = core::database()
                               .scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_agenda_table WHERE Advogado = :adv "
                                                      "AND prazo_lido = 0 AND COALESCE(Status, 0) <> 1"),
                                       {{QStringLiteral("adv"), advogado}})
                               .toInt();
    if (quantidade <= 0) return;
    // When no reminder service is registered, the count is dropped silently.
    if (auto* lembrete = core::service<core::LembretePrazos>()) lembrete->mostra(this, quantidade);
}

void TMain_Form::FormShow()
{
    // Comes first, because the title and the logo below are taken from the values it loads.
    carregaInstalacao();
    const Programa& p = programa();
    setWindowTitle(p.produto + QStringLiteral(" ") + p.versao);
    // A missing or unreadable logo is a null pixmap, and its label stays hidden as the constructor
    // left it.
    if (!p.logoCliente.isNull()) {
        ImagemCli->setPixmap(p.logoCliente);
        ImagemCli->show();
    }
    // Called last, so the callback finds the installation values loaded and the title set.
    if (aoMostrarPrimeiraVez) aoMostrarPrimeiraVez(*this);
}

} // namespace lavrix::shell
