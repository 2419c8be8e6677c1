#pragma once
// The logon and password services of the database: who may log on, the
// password policy, lockout and suspension, and the keeping of passwords as
// salted hashes. Each call runs in one transaction and records its events
// in Rirod_SenhaAuditoria and Rirod_AUDIT.
#include "platform/db/database.h"
#include "shell/security/clock.h"

#include <QString>

namespace lavrix::shell {

// Result codes of SP_ControleAcessoUsuarios, read by ranges: below 250
// accepted, 250-299 accepted with a message, 300-499 refused with a
// message (402 legacy user, 408 expired, 417 change forced), 500 and above
// refused silently.
namespace logon {
constexpr int Accepted = 200;
constexpr int AcceptedExpiryWarning = 251;
constexpr int UnusableUser = 401;
constexpr int LegacyUser = 402;
constexpr int InactiveLawyerOrClient = 403;
constexpr int Suspended = 404;
constexpr int WrongPassword = 405;
constexpr int WrongPasswordAttemptsLeft = 406;
constexpr int BlockedByAttempts = 407;
constexpr int Expired = 408;
constexpr int TooShort = 410;
constexpr int MissingDigit = 411;
constexpr int MissingUpper = 412;
constexpr int MissingSpecial = 413;
constexpr int Repeated = 414;
constexpr int ForcedChange = 417;
constexpr int LawyerOrClientMissing = 418;
constexpr int BoundClientMissing = 419;
constexpr int InvalidAction = 500;
} // namespace logon

// Password event kinds (STE_Id).
namespace passwordevent {
constexpr int Logon = 1;
constexpr int Refused = 2;
constexpr int BlockedByAttempts = 3;
constexpr int Changed = 4;
constexpr int Manual = 5;
constexpr int Expired = 6;
constexpr int ForcedChange = 7;
constexpr int SuspensionLifted = 8;
constexpr int ExpiryWarning = 9;
constexpr int Logout = 10;
} // namespace passwordevent

// The text of the event that makes the next logon answer 417.
inline QString forcedChangeEventText() { return QStringLiteral("OBRIGAR_USUARIO_TROCAR_SENHA"); }

enum class LogonAction { Logon = 1, ChangeByUser = 2, ChangeForced = 3 };

struct LogonRequest {
    QString user;           // codUser
    LogonAction action = LogonAction::Logon;
    QString password;       // passWord (the current one)
    QString newPassword;    // passWordNew (actions 2 and 3)
    QString ip;             // workstation address
};

struct LogonResult {
    int code = 0;           // @rCDMSGRET
    QString message;        // @rTXMSGRET
    QString userCode;       // @rCDUSUARIO
};

LogonResult SP_ControleAcessoUsuarios(db::Database& db, const LogonRequest& request,
                                      const Clock& clock = systemClock());

// True when the password is the one the service keeps for the user.
bool SP_ConferirSenhaUsuario(db::Database& db, const QString& usuario, const QString& senha);

// Stores a password for the user (no composition rules: an administrator
// sets it and the user must change it), marks the user as kept by the
// service (Acesso 1) and blanks the legacy column. Returns false when the
// user does not exist.
bool SP_AtualizarSenhaUsuario(db::Database& db, const QString& usuario, const QString& senha,
                              const Clock& clock = systemClock());

// One row of Rirod_SenhaAuditoria for the user of that id.
void recordPasswordEvent(db::Database& db, int userId, const QString& text, int kind, const QString& ip,
                         const QDateTime& when);

} // namespace lavrix::shell
