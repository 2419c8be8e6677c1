#pragma once
// The steps of a login, as services the login dialog calls in order: the
// connection, the maintenance login, the access control of
// application-login mode and the session. Each takes a typed request and
// answers a typed result; the dialog shows what only it can show (the
// password-change dialog, connection failures) and keeps the program's
// database only when every step passed.
#include "core/session.h"
#include "platform/db/connectiontarget.h"
#include "platform/db/database.h"
#include "shell/login/maintenancelogin.h"

#include <QString>
#include <optional>

namespace lavrix::shell {

// --- connection ---
struct LoginConnectionRequest {
    db::ConnectionTarget target;
    bool applicationLogin = false;  // the connection list's credentials connect
    QString typedUser;
    QString typedPassword;
    QString entryUser;              // the connection list's credentials
    QString entryPassword;
};

struct LoginConnectionResult {
    db::Database db;                  // open when the connection succeeded
    bool typedIsServerLogin = false;  // application-login mode: the typed credentials are a server login too
    std::optional<db::DbError> error; // why the connection failed
};

// Server-login mode connects with the typed credentials; application-login
// mode first tries them as a server login (PostgreSQL), then connects with
// the connection list's.
LoginConnectionResult connectForLogin(const LoginConnectionRequest& request);

// --- maintenance login ---
struct MaintenanceLoginRequest {
    QString typedUser;
    QString typedPassword;
};

// The session of the installation's maintenance login when the typed
// credentials are its own (administrator access, every unit, the lawyer
// code of the installation settings, the user row's id when one exists,
// else -1); nullopt otherwise.
std::optional<core::Session> maintenanceSession(db::Database& db, const MaintenanceLoginRequest& request,
                                                const MaintenanceLogin& login = MaintenanceLogin::fromSettings());

// --- access control (application-login mode) ---
struct AccessControlRequest {
    QString user;
    QString password;
    bool typedIsServerLogin = false;
};

struct AccessControlResult {
    bool accepted = false;
    bool mustRenew = false;    // refused until the user chooses a new password
    bool keepCurrent = false;  // the typed password is the current one in the change dialog
    QString userCode;          // the Rirod_Sistema code to log in: the typed user or the directory's program user
};

// Asks the logon service whether the typed user may log on; a blank user or
// password is refused without asking ("Usuário e/ou senha inválido(s) !").
// The service's messages are shown as it words them.
AccessControlResult controlAccess(db::Database& db, const AccessControlRequest& request);

// --- session ---
struct SessionRequest {
    QString userCode;                    // the Rirod_Sistema row, by its exact code
    std::optional<core::Session> preset; // the maintenance login's session, taken as it is
};

struct SessionResult {
    bool opened = false; // false: no user row of that code
};

// Fills the program's session (from the user's row or the preset) and
// registers the session row of this connection. On a failure the session
// values the program had come back, and the error goes to the caller.
SessionResult openSession(db::Database& db, const SessionRequest& request);

// The session values of the user's row of Rirod_Sistema (exact code);
// nullopt when there is none.
std::optional<core::Session> sessionFromRow(db::Database& db, const QString& code);

} // namespace lavrix::shell
