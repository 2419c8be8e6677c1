/*
 * Translates the logon service's numeric answers into what a login needs to know: let in, refused,
 * or refused until the password is renewed. Users from before the service are recognised on the
 * way and their passwords moved into its keeping. The remaining routines change a password
 * together with its audit entry, and keep the table that links a connection or process number to
 * its user.
 */
#include "shell/login/passwordroutines.h"

#include "core/routines/crypt.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "shell/security/logonservice.h"

#include <QCoreApplication>

namespace lavrix::shell {

namespace {

// The found flag tells a missing user from one whose columns are merely empty.
struct LegacyRow {
    bool found = false;
    QString senha;
    QString lawyer;
    int acesso = 0; // 0: empty (legacy)
};

LegacyRow readLegacy(db::Database& db, const QString& user)
{
    LegacyRow r;
    db::Query q = db.query(QStringLiteral("SELECT Senha, CPFCGC, Acesso FROM Rirod_Sistema WHERE Codigo = :c"),
                           {{QStringLiteral("c"), user}});
    q.exec();
    if (!q.next()) return r;
    r.found = true;
    r.senha = q.text(QStringLiteral("Senha"));
    r.lawyer = q.text(QStringLiteral("CPFCGC"));
    r.acesso = q.toInt(QStringLiteral("Acesso"));
    return r;
}

// A legacy user whose server login has just accepted the typed password.
bool migrateLegacy(db::Database& db, const QString& user, const QString& password, bool& mustRenew)
{
    LegacyRow r = readLegacy(db, user);
    if (!r.found) return false;
    if (r.acesso == 0 && !r.senha.isEmpty()) {
        // The old password is blanked and the row read again, so the test below sees an empty
        // password and asks for a renewal when the service does not yet know the typed one.
        db.exec(QStringLiteral("UPDATE Rirod_Sistema SET Senha = '' WHERE Codigo = :c"), {{QStringLiteral("c"), user}});
        r = readLegacy(db, user);
        if (!r.found) return false;
    }
    if (SP_ConferirSenhaUsuario(db, user, password)) return true;
    mustRenew = r.senha.isEmpty();
    return SP_AtualizarSenhaUsuario(db, user, password);
}

} // namespace

LogonResult runLogonProcedure(db::Database& db, const QString& user, int action, const QString& password,
                              const QString& newPassword)
{
    return SP_ControleAcessoUsuarios(db, {user, LogonAction(action), password, newPassword, localAddress()});
}

bool ControleAcessoUsuario(db::Database& db, const QString& user, const QString& password, AccessOutcome& out,
                           int action, const QString& newPassword, bool quiet)
{
    out = AccessOutcome();
    // The new-password argument has a second use: the marker says that the typed credentials are
    // no server login. It is swapped for an empty string so that the service does not take it for
    // a password.
    const bool noServerLogin = newPassword == loginErroMarker();
    const LogonResult r = runLogonProcedure(db, user, action, password, noServerLogin ? QString() : newPassword);
    out.programUser = r.userCode;
    out.code = r.code;
    out.message = r.message;
    auto show = [&](ui::PromptKind kind) {
        if (quiet || r.message.isEmpty()) return;
        if (kind == ui::PromptKind::Information) ui::information(r.message);
        else ui::warning(r.message);
    };
    // The special codes are handled before the ranges below, so their own numbers do not matter
    // there. A legacy user is never let in by this call; the caller learns from mustRenew whether
    // to ask for a new password.
    if (r.code == logon::LegacyUser) {
        if (noServerLogin) {
            ui::warning(QStringLiteral("Usuário e/ou senha inválido(s) !"));
        } else if (!migrateLegacy(db, user, password, out.mustRenew)) {
            out.mustRenew = true;
            out.keepCurrent = false;
        }
        return false;
    }
    if (r.code == logon::Expired || r.code == logon::ForcedChange) {
        out.mustRenew = true;
        out.keepCurrent = true;
        return false;
    }
    // Codes below 250 accept silently and 250 to 299 accept with a message; 300 to 499 refuse with
    // a warning, and from 500 on the refusal shows nothing here, leaving code and message in the
    // result. So 260 informs and returns true, while 320 warns and returns false.
    if (r.code < 250) return true;
    if (r.code < 300) {
        show(ui::PromptKind::Information);
        return true;
    }
    if (r.code < 500) show(ui::PromptKind::Warning);
    return false;
}

bool VerificaSenhaUsuario(db::Database& db, const QString& user, const QString& password, bool& mustRenew)
{
    const LegacyRow r = readLegacy(db, user);
    if (!r.found) return false;
    if (SP_ConferirSenhaUsuario(db, user, password)) return true;
    // Once the access column is set, the service's answer is final and the old password is not
    // consulted.
    if (r.acesso != 0) return false;
    // A legacy user: the scrambled password is read once, to move the user
    // to the service's keeping.
    mustRenew = r.senha.isEmpty();
    QString restored;
    // An old password that is empty or cannot be restored proves nothing, so the user is refused
    // and must renew. One that restores but differs from the typed password is a plain refusal
    // without renewal.
    if (r.senha.isEmpty() || !core::crypt::tryRestore(r.senha, restored)) {
        mustRenew = true;
        return false;
    }
    if (restored != password) return false;
    SP_AtualizarSenhaUsuario(db, user, password);
    return true;
}

bool AtualizaSenhaUsuario(db::Database& db, const QString& user, const QString& password)
{
    try {
        // The commit is reached only after both the password and its audit entry are written; a
        // refusal or an exception leaves before it and is reported as false.
        db::Transaction t(db);
        if (!SP_AtualizarSenhaUsuario(db, user, password)) return false;
        core::GravaSenhaAuditoriaUsuario(forcedChangeEventText(), passwordevent::ForcedChange, user);
        t.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int RegistraSessaoUsuario(db::Database& db, int previous)
{
    if (!db.isValid() || !db.tableExists(QStringLiteral("user_pid"))) return -1;
    // On PostgreSQL the number belongs to the server connection and so changes when it is opened
    // again; elsewhere the process id serves.
    const int pid = db.engine() == db::Engine::PostgreSQL
                        ? db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt()
                        : int(QCoreApplication::applicationPid());
    db::Transaction t(db);
    // After a reconnection from 4100 to 4250, the caller passes 4100 and that row gives way to the
    // new one. With no previous number, a leftover row under the current number is cleared before
    // the insert.
    db.exec(QStringLiteral("DELETE FROM user_pid WHERE pid = :p"), {{QStringLiteral("p"), previous >= 0 ? previous : pid}});
    db.exec(QStringLiteral("INSERT INTO user_pid (pid, usuario) VALUES (:p, :u)"),
            {{QStringLiteral("p"), pid}, {QStringLiteral("u"), core::session().userCode}});
    t.commit();
    return pid;
}

void RemoveSessaoUsuario(db::Database& db, int number)
{
    // RegistraSessaoUsuario answers -1 when it registered nothing, and that value is ignored here,
    // as is a database that is already closed.
    if (number < 0 || !db.isValid() || !db.isOpen()) return;
    db.exec(QStringLiteral("DELETE FROM user_pid WHERE pid = :p"), {{QStringLiteral("p"), number}});
}

QString localAddress() { return core::TDatam_Ger::IPLocal(); }

} // namespace lavrix::shell
