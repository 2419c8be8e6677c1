#pragma once
// The error path's own reconnections of the program's connection: the quick
// one after an error of a closed record set, and the full one (ReconectarBD)
// that also rebuilds the data modules and the failing screen's record sets.
#include "shell/errors/errotratado.h"

class QObject;
class QWidget;

namespace lavrix::shell {

// Closes the program's connection and opens it again; with a user logged
// in, the session row then names the new server process (as after every
// connect). Throws DbError like Database::reopen.
void ReabreConexao();

// Closes and reopens every record set of owner (its children) that reads
// from the database: a statement that does not write (no "insert",
// "update" or "delete" in it). Errors are ignored.
void ReabreDataSets(QObject* owner);

// The full reconnection, under the wait window: the connection closed,
// a pause (ambienteErro().esperaReconexao), opened again, the session row
// replaced for the new server process, the data module and the financial
// module reopened, the record sets of the long-lived modules and of the
// failing form reopened. Sets ConexaoRecuperada and answers true on success.
bool ReconectarBD(QWidget* formularioErro);

// The quick reconnection (an error of a closed record set): the connection
// reopened (unless it answers and holds a caller's open transaction), the
// data modules reopened and the failing record set of the form reopened. When the connection is still not open afterwards, the full
// reconnection runs and its outcome is told; answers true then (the error is
// handled), false when the connection was open and the classification goes on.
bool ReconexaoRapida(const LocalErro& local);

// Waits ms milliseconds while timers and events other than the user's run.
void esperaComEventos(int ms);

// The reconnection dialog of a lost connection (ambienteErro()), or the full
// reconnection with its message while none is installed.
void MostraReconexao(QWidget* formularioErro);

} // namespace lavrix::shell
