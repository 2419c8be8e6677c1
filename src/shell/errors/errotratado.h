#pragma once
// The classification of an error that no screen handled (ErroTratado).
// Known errors are recognised by their exception type and the engine's code,
// never by the words of their text (the one exception is the marker
// "MSG-Lavrix->" of messages meant for the user). A known error gets its
// short Portuguese message (or none) and the error dialog is not shown; a
// lost connection starts a recovery; only an unknown error leaves the
// dialog to be shown.
//
// The rules are tried in their numbered order; numbers without a rule here
// belong to errors this program cannot raise (a system date format, a
// component registration, a word-processor document, an assertion ...) or to later
// subsystems, which register theirs with registraRegraErro.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>

namespace lavrix::shell {

// Where the error arose, as the identification found it.
struct LocalErro {
    QPointer<QObject> componente;  // the failing object (the sender), may be gone
    QString nomeComponente;        // its objectName
    QString componenteErro;        // ComponenteErro: class name + " -> " + name
    QPointer<QWidget> formulario;  // FormularioErro: the form above it, or none
};

// What the classification did.
struct ResultadoErro {
    int regra = 0;                 // the last rule that acted (0: none matched)
    bool fecharSemMostrar = false; // FecharSemMostrar: handled, the dialog is not shown
};

// Classifies e and acts as its rule says (messages through the prompt
// service, log lines through GravaLog).
ResultadoErro ErroTratado(const std::exception& e, const LocalErro& local);

// A rule of a later subsystem, tried at the place of its number: true when
// it acted on the error (showed its message, or silenced it), which ends the
// classification. It runs before the rule of the same number here, so a rule
// that narrows a fixed one registers under the fixed one's number (the
// message of one foreign key registers as 7, ahead of the general one).
using RegraErro = std::function<bool(const std::exception& e, const LocalErro& local)>;
void registraRegraErro(int numero, RegraErro regra);
// Forgets the registered rules (tests).
void limpaRegrasErro();

// What the error path reaches outside itself; tests replace it.
struct AmbienteErro {
    // The reconnection dialog of a lost connection, shown modally; installed
    // by the reconnection. While none is installed the full reconnection
    // (ReconectarBD) runs in its place.
    std::function<void()> dialogoReconexao;
    // Ends the program (no user identified). Default: the application exits.
    std::function<void()> encerraPrograma;
    // The pause of the full reconnection between closing the connection and
    // opening it again: 5000 ms in an event loop (user input held back).
    std::function<void()> esperaReconexao;
};
AmbienteErro& ambienteErro();

// Texts of the rules that other code compares with.
QString mensagemUsuarioNaoIdentificado();
QString mensagemConexaoRecuperada();
QString mensagemConexaoNaoRecuperada();

} // namespace lavrix::shell
