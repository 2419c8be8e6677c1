#pragma once
// The main window: the program's multi-document frame. It holds the MDI
// area, the product and client logos, the loading panel of the start
// sequence, the child-window registry and the long-lived modules, created
// once in the program's fixed order. Menus, tool bars and the start sequence
// are added by the shell's menu and start code.
#include "shell/main/childwindows.h"

#include <QMainWindow>
#include <QStringList>
#include <exception>
#include <functional>
#include <map>

class QLabel;
class QMdiArea;
class QProgressBar;
class QAction;
class QCloseEvent;
class QTimer;

namespace lavrix::db {
class DbError;
}

namespace lavrix::shell {

class Abertura;
class MainMenu;

class TMain_Form : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain_Form(QWidget* parent = nullptr);
    ~TMain_Form() override;

    // The main window of the run (nullptr before it exists).
    static TMain_Form* instancia();

    QMdiArea* mdiArea;
    QLabel* imageLavrix;
    QLabel* ImagemCli;
    QWidget* Panel2;  // loading panel
    QLabel* lblCarregando;
    QProgressBar* Prog;
    ChildWindows* filhas;

    // Loading panel's progress, 0 to 100.
    void Progsta(int position);
    // Items enabled exactly while at least one child window is open (cut,
    // copy, paste, cascade, tile, arrange, minimise all).
    void registraItemDeJanela(QAction* item);
    void UpdateMenuItems();
    // A two-button question with the caller's captions ("Decisao"); Yes for
    // the first button.
    bool PerguntaDecisao(const QString& sim, const QString& nao, const QString& pergunta);

    // Long-lived modules: factories registered by name; criaModulos() builds
    // the registered ones in the program's fixed order (ordemDeCriacao) and
    // keeps them for the run. Names not registered are skipped.
    using Fabrica = std::function<QObject*(TMain_Form*)>;
    static void registraModulo(const QString& nome, Fabrica fabrica);
    static const QStringList& ordemDeCriacao();
    void criaModulos();
    QObject* modulo(const QString& nome) const;
    QStringList modulosCriados() const { return m_criados; }

    // The unread-deadline reminder: every tempo_mensagem_prazo minutes of the
    // settings row, while exibe_mensagem_prazo is on, the logged lawyer's
    // unread open deadlines are counted and, when there are any, the
    // reminder (core::LembretePrazos) shows the count over the window's lower
    // right corner. Interval 30 s until the first tick; 0 minutes stops it.
    QTimer* tmrAgenda;
    // Switches the timer on exactly when the settings row asks for the
    // reminder (never where ajusteshell.h says so); after the start
    // sequence's first login.
    void IniciaLembretePrazos();
    // One tick of the timer.
    void tmrAgendaTimer();

    // Runs once, when the window is first shown, after the installation
    // values are read (the start sequence installs itself here).
    std::function<void(TMain_Form&)> aoMostrarPrimeiraVez;

    // The state of the program's connection, written by the lost-connection
    // handling: lost and not yet re-established; errors of missing fields are
    // consequences of the loss; the user's work restarts (silent user switch)
    // at the next pass through the error path.
    bool ConexaoPerdida = false;
    bool TratarCampoAusente = false;
    bool ReabrirSessao = false;

    // The program's error path for an error no screen handled: the global
    // error dialog, then the silent user switch when a reconnection asked for
    // it (ApplicationEvents1Exception is the same for errors that escaped an
    // event handler).
    void TrataExcecao(QObject* sender, const std::exception& e);
    void ApplicationEvents1Exception(QObject* sender, const std::exception& e) { TrataExcecao(sender, e); }

    // --- the session: switch, closing, power and desktop-session events ---
    // The start sequence and the menus the session's end and restart drive
    // (the program's start sets them; without them a switch only closes).
    void setSessao(Abertura* abertura, MainMenu* menu);
    Abertura* abertura() const { return m_abertura; }
    // The logged user's session row (-1: none).
    int SpidSessao() const;

    // After every connect of the program's connection: the three
    // lost-connection flags cleared, the session row registered again for
    // the new server process, the lost-connection hook installed (unless
    // CustReconnectAuto is "F").
    void dataBase_LavrixAfterConnect();
    // The lost-connection hook of the program's connection: the connection
    // closed, the reconnection dialog through the error dialog, the silent
    // restart, and the silent abort of the operation that met the loss.
    void dataBase_LavrixLostConnectError(const db::DbError& e);
    // The user switch ("Troca de Usuário"); silent while ReabrirSessao.
    void SpeedButton11Click();
    // Closes the screens: the child windows from the last to the first,
    // then every other visible window but this one and the wait window.
    void FechaJanelas();
    // Logs in again after a resume: database choice and login, the last
    // user code filled in.
    void ReautenticaSessao(bool fechaJanelas);
    // The computer goes to sleep (true) or wakes up (false).
    void PrepareForSleep(bool suspendendo);
    // The desktop session ends: the logout rows, the screens closed,
    // disconnected, the data module closed.
    void FimSessaoDesktop();

    // Ends the program after a failed restart whose login was refused
    // (tests replace it). Default: the application quits.
    std::function<void()> encerraPrograma;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormShow();
    // The close of the main window; false keeps the window open.
    bool FormClose();
    // The logout audit row and password event of a logged user.
    void GravaLogout();
    // The end of a session without a question: logout rows, child windows,
    // financial module, session row.
    void EncerraSessao();
    void clicaTrocaUsuario();
    void encerra();

    Abertura* m_abertura = nullptr;
    MainMenu* m_menu = nullptr;
    bool m_sessaoEncerrada = false;
    bool m_perdaEmAndamento = false;

    bool m_mostrado = false;
    QList<QAction*> m_itensDeJanela;
    std::map<QString, QObject*> m_modulos;
    QStringList m_criados;
};

} // namespace lavrix::shell
