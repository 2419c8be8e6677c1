#pragma once
// The external document program of the folder screen ("Integração GED"):
// a command line of the settings row (comando_jed for a folder with "%p",
// comando_jed_mov for a movement with "%m") started as a program with its
// own argument list. The line comes from shared data, so the program runs
// only when this workstation's installation settings list it, and never
// through a shell: each argument reaches the program as one element, the
// marker replaced inside it, whatever blanks the replacement holds.
#include <QString>
#include <QStringList>
#include <functional>

namespace lavrix::folders {

// Key of the installation settings listing the programs the command lines
// may start (one entry per program, separated by ";" or a list); the
// simplified folder screens read the same key.
inline constexpr const char* kChaveProgramasPermitidos = "Integracao/ProgramasPermitidos";

struct ComandoExterno {
    QString programa;
    QStringList argumentos;
};

// Splits the command line at blanks (double quotes group a blank into one
// part) into the program and its arguments, then replaces every marker in
// each part by the value. An empty line gives an empty program.
ComandoExterno MontaComandoExterno(const QString& linha, const QString& marcador, const QString& valor);

// Whether the installation settings list the program (compared exactly,
// after trimming).
bool ProgramaPermitido(const QString& programa);

// Starts a program detached with its argument list; false when it could not
// be started. Tests install a recorder; nullptr restores QProcess.
using LancadorPrograma = std::function<bool(const QString& programa, const QStringList& argumentos)>;
void defineLancadorPrograma(LancadorPrograma lancador);

// Builds the command and starts it: nothing for an empty line; a program
// the installation does not list, or one that cannot be started, is told
// to the user. True when started.
bool ExecutaComandoExterno(const QString& linha, const QString& marcador, const QString& valor);

} // namespace lavrix::folders
