#pragma once
// The shared password routines of the login and the password-change dialog,
// over the logon service, and the session rows of user_pid.
#include "platform/db/database.h"
#include "shell/security/logonservice.h"

#include <QString>

namespace lavrix::shell {

// The marker the login passes as the new password when the typed
// credentials are no server login.
inline QString loginErroMarker() { return QStringLiteral("loginErro"); }

// Outputs of ControleAcessoUsuario.
struct AccessOutcome {
    bool mustRenew = false;    // the user must choose a new password
    bool keepCurrent = false;  // the typed password stays the current one in the change dialog
    QString programUser;       // the program user code the service answered
    int code = 0;
    QString message;
};

// Calls the logon service with the action (1 log on, 2 change at the user's
// request, 3 change after a forced renewal) and shows its message (250-299
// as information, 300-499 as a warning; with quiet nothing is shown).
// True when accepted. A legacy user (402) whose typed credentials are a
// server login is moved to the service's keeping and must then choose a new
// password.
bool ControleAcessoUsuario(db::Database& db, const QString& user, const QString& password, AccessOutcome& out,
                           int action, const QString& newPassword, bool quiet);

// The logon service call alone (no message, no migration): what the
// password-change dialog runs.
LogonResult runLogonProcedure(db::Database& db, const QString& user, int action, const QString& password,
                              const QString& newPassword);

// True when the password is the user's current one. A legacy user whose
// scrambled password matches is moved to the service's keeping.
bool VerificaSenhaUsuario(db::Database& db, const QString& user, const QString& password, bool& mustRenew);

// Stores a password set by an administrator and records that the user must
// change it at the next logon. False on any error.
bool AtualizaSenhaUsuario(db::Database& db, const QString& user, const QString& password);

// Replaces the session row of this connection (or of the previous number)
// and returns its number; -1 when the database keeps no session rows.
int RegistraSessaoUsuario(db::Database& db, int previous = -1);
void RemoveSessaoUsuario(db::Database& db, int number);

// The workstation's network address (first non-loopback IPv4).
QString localAddress();

} // namespace lavrix::shell
