/*
 * Carries out a login as separate steps that a caller chains together: connect, recognise the
 * maintenance user or ask for access, then open the session. The connection step hands its
 * database back by value, and the later steps work on the one they are given. The outcome of the
 * trial login in the first step decides how a legacy user is treated in access control. Only the
 * session step changes the program's state.
 */
#include "shell/login/loginsteps.h"

#include "core/access/accesscodes.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "shell/login/passwordroutines.h"

namespace lavrix::shell {

LoginConnectionResult connectForLogin(const LoginConnectionRequest& r)
{
    LoginConnectionResult out;
    try {
        if (!r.applicationLogin) {
            out.db = db::Database::open(r.target, r.typedUser, r.typedPassword);
            return out;
        }
        if (r.target.engine == db::Engine::PostgreSQL && !r.typedUser.isEmpty()) {
            try {
                // This connection is only a trial and is closed at once; its one result is the
                // flag. A failure is swallowed because the typed user need not exist on the server
                // in this mode.
                db::Database::open(r.target, r.typedUser, r.typedPassword).close();
                out.typedIsServerLogin = true;
            } catch (const db::DbError&) {
            }
        }
        out.db = db::Database::open(r.target, r.entryUser, r.entryPassword);
    } catch (const db::DbError& e) {
        // Database errors are returned and not thrown, together with a closed database, so the
        // caller checks the error before using the connection. Other exceptions pass through.
        out.db = db::Database();
        out.error = e;
    }
    return out;
}

std::optional<core::Session> maintenanceSession(db::Database& db, const MaintenanceLoginRequest& r,
                                                const MaintenanceLogin& login)
{
    if (!login.matches(r.typedUser, r.typedPassword)) return std::nullopt;
    const QVariant id = db.scalar(QStringLiteral("SELECT id_usuario FROM Rirod_Sistema WHERE Codigo = :c"),
                                  {{QStringLiteral("c"), login.sessionCode()}});
    core::Session s;
    s.userCode = login.sessionCode();
    // The maintenance user may have no row in the table, as in a new database; -1 then stands for
    // the missing id.
    s.userId = id.isValid() && !id.isNull() ? id.toInt() : -1;
    s.access = QString::fromLatin1(core::access::Administrador);
    s.lawyerCode = login.lawyerCode;
    s.allUnits = true;
    return s;
}

AccessControlResult controlAccess(db::Database& db, const AccessControlRequest& r)
{
    AccessControlResult out;
    if (r.user.isEmpty() || r.password.isEmpty()) {
        ui::warning(QStringLiteral("Usuário e/ou senha inválido(s) !"));
        return out;
    }
    AccessOutcome outcome;
    // When the typed credentials are no server login, the marker travels in the new-password
    // argument and makes ControleAcessoUsuario refuse a legacy user instead of migrating the
    // password.
    out.accepted = ControleAcessoUsuario(db, r.user, r.password, outcome, 1,
                                         r.typedIsServerLogin ? QString() : loginErroMarker(), false);
    out.mustRenew = !out.accepted && outcome.mustRenew;
    out.keepCurrent = outcome.keepCurrent;
    out.userCode = outcome.programUser.isEmpty() ? r.user : outcome.programUser;
    return out;
}

std::optional<core::Session> sessionFromRow(db::Database& db, const QString& code)
{
    db::Query q = db.query(QStringLiteral("SELECT id_usuario, Codigo, Ac_area, CPFCGC, Cliente_codigo, TodasUN, Unidade, "
                                          "TravarSistema, DiasSemFT, ArqResumo FROM Rirod_Sistema WHERE Codigo = :c"),
                           {{QStringLiteral("c"), code}});
    q.exec();
    // The code is compared again here because a database may match text more loosely than this
    // program does: a row "ana" found for "ANA" is not accepted.
    if (!q.next() || q.text(QStringLiteral("Codigo")) != code) return std::nullopt;
    core::Session s;
    s.userCode = q.text(QStringLiteral("Codigo")).trimmed().left(20);
    s.userId = q.toInt(QStringLiteral("id_usuario"));
    s.access = q.text(QStringLiteral("Ac_area")).trimmed().left(40);
    s.lawyerCode = q.text(QStringLiteral("CPFCGC")).trimmed().left(20);
    s.clientCode = q.text(QStringLiteral("Cliente_codigo")).trimmed();
    s.allUnits = q.toInt(QStringLiteral("TodasUN")) == 1;
    s.unit = q.text(QStringLiteral("Unidade")).trimmed().left(25);
    s.forcedTimesheet = q.toInt(QStringLiteral("TravarSistema")) != 0;
    s.forcedTimesheetDays = s.forcedTimesheet ? q.toInt(QStringLiteral("DiasSemFT")) : 0;
    s.folderSummaryTemplate = q.text(QStringLiteral("ArqResumo"));
    return s;
}

SessionResult openSession(db::Database& db, const SessionRequest& r)
{
    const std::optional<core::Session> s = r.preset ? r.preset : sessionFromRow(db, r.userCode);
    if (!s) return {};
    const core::Session previous = core::session();
    // The session must be filled before it is registered, since RegistraSessaoUsuario writes the
    // user code it finds there. If registering throws, the earlier session is put back whole. An
    // unknown user has already returned above, leaving the session untouched.
    core::session() = *s;
    core::session().login = core::nextLoginNumber();
    try {
        core::session().sessionRow = RegistraSessaoUsuario(db);
    } catch (...) {
        core::session() = previous;
        throw;
    }
    return {true};
}

} // namespace lavrix::shell
