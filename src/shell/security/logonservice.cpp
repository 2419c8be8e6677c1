/*
 * Decides logons and password changes against the user, password and event tables, and writes back
 * counters, blocks, new passwords and audit rows. SP_ControleAcessoUsuarios opens a transaction
 * and runs a Procedure, which checks the user's status, the linked registries and the current
 * password in that order before it branches to logOn or change. The event table is also an input:
 * the newest block event times a suspension, and the newest forced-change event is weighed against
 * the newest change. Refusals are committed like successes, since failed attempts have to be
 * remembered.
 */
#include "shell/security/logonservice.h"

#include "platform/db/query.h"
#include "shell/security/passwordhash.h"
#include "shell/security/passwordpolicy.h"

#include <QList>

namespace lavrix::shell {

namespace {

// The defaults describe a user not found; readUser fills the rest only after setting found, so
// callers must test found before relying on id.
struct UserRow {
    bool found = false;
    int id = 0;
    QString code;
    int status = 1;
    int attempts = 0;
    QString lawyerOrClient;
    QString boundClient;
};

UserRow readUser(db::Database& db, const QString& code)
{
    UserRow u;
    db::Query q = db.select(QStringLiteral("SELECT id_usuario, Codigo, Status, TentativasLogon, CPFCGC, Cliente_codigo "
                                          "FROM Rirod_Sistema WHERE Codigo = :cod"),
                           {{QStringLiteral("cod"), code}});
    if (!q.next()) return u;
    u.found = true;
    u.id = q.toInt(QStringLiteral("id_usuario"));
    u.code = q.text(QStringLiteral("Codigo"));
    // A null Status counts as 1, which passes the status checks in body. Without this, a null
    // could be read as 0 and refuse the user as inactive.
    u.status = q.isNull(QStringLiteral("Status")) ? 1 : q.toInt(QStringLiteral("Status"));
    u.attempts = q.toInt(QStringLiteral("TentativasLogon"));
    // Trimming makes a link column holding only blanks count as empty, so checkLinks doesn't look
    // for it.
    u.lawyerOrClient = q.text(QStringLiteral("CPFCGC")).trimmed();
    u.boundClient = q.text(QStringLiteral("Cliente_codigo")).trimmed();
    return u;
}

struct KeptPassword {
    bool exists = false;
    QString hash;
    QDateTime created;
};

// Passwords are added as new rows and the highest SU_Id is the current one. When the user has no
// row, exists stays false, which logon reports as a legacy user.
KeptPassword currentPassword(db::Database& db, int userId)
{
    KeptPassword k;
    db::Query q = db.select(QStringLiteral("SELECT SenhaHash, DtCriacao FROM Rirod_SenhaUsuario WHERE IdUsuario = :id "
                                          "ORDER BY SU_Id DESC LIMIT 1"),
                           {{QStringLiteral("id"), userId}});
    if (!q.next()) return k;
    k.exists = true;
    k.hash = q.text(QStringLiteral("SenhaHash"));
    k.created = q.dateTime(QStringLiteral("DtCriacao"));
    return k;
}

// Newest first and including the current password, so a count of 1 yields just the current hash.
QList<QString> recentHashes(db::Database& db, int userId, int count)
{
    QList<QString> out;
    db::Query q = db.select(QStringLiteral("SELECT SenhaHash FROM Rirod_SenhaUsuario WHERE IdUsuario = :id "
                                          "ORDER BY SU_Id DESC LIMIT :n"),
                           {{QStringLiteral("id"), userId}, {QStringLiteral("n"), count}});
    while (q.next()) out << q.text(QStringLiteral("SenhaHash"));
    return out;
}

// Inserts a row instead of replacing the old one, because the older hashes are what the repetition
// check reads. The second statement also clears the failed-attempt counter. The caller provides
// the transaction that keeps the two writes together.
void storePassword(db::Database& db, int userId, const QString& password, const QDateTime& when)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_SenhaUsuario (IdUsuario, SenhaHash, DtCriacao) VALUES (:id, :h, :d)"),
            {{QStringLiteral("id"), userId}, {QStringLiteral("h"), hashPassword(password)}, {QStringLiteral("d"), when}});
    db.exec(QStringLiteral("UPDATE Rirod_Sistema SET Acesso = 1, Senha = '', TentativasLogon = 0 WHERE id_usuario = :id"),
            {{QStringLiteral("id"), userId}});
}

void audit(db::Database& db, const QString& user, const QString& operation, const QString& par1, const QString& par2,
           const QDateTime& when)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, par2, valor) "
                           "VALUES (:u, :h, 'Log', :op, :p1, :p2, 0)"),
            {{QStringLiteral("u"), user},
             {QStringLiteral("h"), when},
             {QStringLiteral("op"), operation},
             {QStringLiteral("p1"), par1},
             {QStringLiteral("p2"), par2}});
}

// SA_Id of the newest event of a kind for the user, 0 when none.
qlonglong lastEventId(db::Database& db, int userId, int kind)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(SA_Id), 0) FROM Rirod_SenhaAuditoria "
                                    "WHERE IdUsuario = :id AND STE_Id = :k"),
                     {{QStringLiteral("id"), userId}, {QStringLiteral("k"), kind}})
        .toLongLong();
}

// Returns an invalid QDateTime when the user has no event of that kind; checkSuspension relies on
// this.
QDateTime lastEventTime(db::Database& db, int userId, int kind)
{
    db::Query q = db.select(QStringLiteral("SELECT DtEvento FROM Rirod_SenhaAuditoria WHERE IdUsuario = :id "
                                          "AND STE_Id = :k ORDER BY SA_Id DESC LIMIT 1"),
                           {{QStringLiteral("id"), userId}, {QStringLiteral("k"), kind}});
    return q.next() ? q.dateTime(QStringLiteral("DtEvento")) : QDateTime();
}

// Whether the lawyer or client the user stands for, and the client the
// user is bound to, exist and are active. 0 when they are.
LogonResult checkLinks(db::Database& db, const UserRow& u)
{
    // A missing table and a missing row both leave found false. The table name is put into the
    // text because SQL parameters can't stand for identifiers; the callers here pass fixed names
    // only.
    auto statusOf = [&](const QString& table, const QString& code, bool* found) {
        *found = false;
        if (!db.tableExists(table)) return QString();
        db::Query q = db.select(QStringLiteral("SELECT Status FROM %1 WHERE Codigo = :c").arg(table),
                               {{QStringLiteral("c"), code}});
        if (!q.next()) return QString();
        *found = true;
        return q.text(QStringLiteral("Status")).trimmed();
    };
    // A blank status counts as active, and case is ignored: "" and "ATIVO" pass, "Inativo"
    // doesn't.
    auto active = [](const QString& status) { return status.isEmpty() || status.compare(QLatin1String("Ativo"), Qt::CaseInsensitive) == 0; };

    // With neither registry table present, the lawyer-or-client link can't be checked and is
    // skipped instead of refusing the user.
    const bool anyRegistry = db.tableExists(QStringLiteral("Rirod_Advogado")) || db.tableExists(QStringLiteral("Rirod_CliFor"));
    if (!u.lawyerOrClient.isEmpty() && anyRegistry) {
        bool found = false;
        QString status = statusOf(QStringLiteral("Rirod_Advogado"), u.lawyerOrClient, &found);
        // The code may belong to either registry. Lawyers are searched first, and the client table
        // is consulted only when no lawyer has that code.
        if (!found) status = statusOf(QStringLiteral("Rirod_CliFor"), u.lawyerOrClient, &found);
        if (!found)
            return {logon::LawyerOrClientMissing,
                    QStringLiteral("O advogado ou cliente vinculado ao usuário não foi encontrado. "
                                   "Procure o administrador do sistema."),
                    {}};
        if (!active(status))
            return {logon::InactiveLawyerOrClient,
                    QStringLiteral("O advogado ou cliente vinculado ao usuário está inativo. "
                                   "Procure o administrador do sistema."),
                    {}};
    }
    if (!u.boundClient.isEmpty() && db.tableExists(QStringLiteral("Rirod_CliFor"))) {
        bool found = false;
        const QString status = statusOf(QStringLiteral("Rirod_CliFor"), u.boundClient, &found);
        if (!found)
            return {logon::BoundClientMissing,
                    QStringLiteral("O cliente vinculado ao usuário não foi encontrado. "
                                   "Procure o administrador do sistema."),
                    {}};
        if (!active(status))
            return {logon::InactiveLawyerOrClient,
                    QStringLiteral("O advogado ou cliente vinculado ao usuário está inativo. "
                                   "Procure o administrador do sistema."),
                    {}};
    }
    return {};
}

QString minutesText(int m) { return QString::number(m) + (m == 1 ? QStringLiteral(" minuto") : QStringLiteral(" minutos")); }

// One run of the logon procedure. It keeps references to the database and the request, so both
// must outlive it. The clock is read once, so all rows written by a run carry the same time and
// the expiry and suspension tests agree with them.
class Procedure {
public:
    Procedure(db::Database& db, const LogonRequest& r, const Clock& clock)
        : m_db(db), m_req(r), m_now(clock.now()), m_policy(PasswordPolicy::load(db))
    {
    }

    // Wraps body so that each of its exits passes one place for the general audit row. Only logons
    // of a known user are audited here; password changes leave their trace through event instead.
    // Codes below 300 count as a logon, so 251 (expiry warning) is "Logon" and 405 is "Logon
    // recusado".
    LogonResult run()
    {
        const LogonResult r = body();
        if (m_req.action == LogonAction::Logon && m_user.found) {
            audit(m_db, m_user.code, r.code < 300 ? QStringLiteral("Logon") : QStringLiteral("Logon recusado"), m_req.ip,
                  QString::number(r.code), m_now);
        }
        return r;
    }

private:
    void event(const QString& text, int kind) { recordPasswordEvent(m_db, m_user.id, text, kind, m_req.ip, m_now); }

    LogonResult result(int code, const QString& message) const { return {code, message, m_user.code}; }

    // The order of checks matters: status and links are settled before the password is verified,
    // so a wrong password from a blocked or inactive user doesn't raise the counter. Both change
    // actions pass the same checks and need the current password too.
    LogonResult body()
    {
        if (m_req.action != LogonAction::Logon && m_req.action != LogonAction::ChangeByUser
            && m_req.action != LogonAction::ChangeForced)
            return {logon::InvalidAction, {}, {}};

        m_user = readUser(m_db, m_req.user);
        // An unknown user gets the same code as an inactive one and an empty userCode, as m_user
        // was not filled.
        if (!m_user.found)
            return {logon::UnusableUser, QStringLiteral("Usuário ou senha inválidos."), {}};
        if (m_user.status == 0)
            return result(logon::UnusableUser,
                          QStringLiteral("Usuário inativo ou bloqueado. Procure o administrador do sistema."));
        if (m_user.status == 2) {
            const LogonResult suspended = checkSuspension();
            // A zero code means the suspension has just been lifted, and the logon goes on with
            // the remaining checks.
            if (suspended.code) return suspended;
        }
        const LogonResult links = checkLinks(m_db, m_user);
        // Rebuilt through result because checkLinks leaves the user code empty.
        if (links.code) return result(links.code, links.message);

        const KeptPassword kept = currentPassword(m_db, m_user.id);
        if (!kept.exists)
            return result(logon::LegacyUser, QStringLiteral("A senha deste usuário ainda não foi cadastrada."));
        if (!verifyPassword(kept.hash, m_req.password)) return wrongPassword();
        // A correct password ends the run of failures, so only consecutive ones count towards the
        // block. The update is skipped when the counter is already zero.
        if (m_user.attempts != 0) {
            m_db.exec(QStringLiteral("UPDATE Rirod_Sistema SET TentativasLogon = 0 WHERE id_usuario = :id"),
                      {{QStringLiteral("id"), m_user.id}});
        }
        if (m_req.action == LogonAction::Logon) return logOn(kept);
        return change();
    }

    // The user is blocked after failed logons: lift the block once the
    // suspension has passed, otherwise refuse.
    LogonResult checkSuspension()
    {
        // A suspension of 0 minutes means the block doesn't end by itself, and control falls to
        // the last return.
        if (m_policy.suspensionMinutes > 0) {
            const QDateTime blocked = lastEventTime(m_db, m_user.id, passwordevent::BlockedByAttempts);
            // Widened to 64 bits before multiplying, so a large number of minutes can't overflow
            // int.
            const QDateTime until = blocked.isValid() ? blocked.addSecs(qint64(m_policy.suspensionMinutes) * 60) : QDateTime();
            // Without a recorded block event there is no start to count from, so the block is
            // lifted. At the exact end time the user is still refused, because the comparison is
            // strict.
            if (!until.isValid() || m_now > until) {
                m_db.exec(QStringLiteral("UPDATE Rirod_Sistema SET Status = 1, TentativasLogon = 0 WHERE id_usuario = :id"),
                          {{QStringLiteral("id"), m_user.id}});
                // The copy in memory must follow the table: wrongPassword adds 1 to
                // m_user.attempts, and an old count could block the user again at the next
                // mistake.
                m_user.status = 1;
                m_user.attempts = 0;
                event(QStringLiteral("Suspensão do acesso encerrada."), passwordevent::SuspensionLifted);
                return {};
            }
            const qint64 secondsLeft = m_now.secsTo(until);
            // Rounds up to whole minutes: 90 seconds left give (90 + 59) / 60 = 2. With 0 seconds
            // left the division gives 0, which qMax below raises to 1.
            const int minutesLeft = int((secondsLeft + 59) / 60);
            return result(logon::Suspended,
                          QStringLiteral("Acesso suspenso por excesso de tentativas de logon sem sucesso. "
                                         "Tente novamente em %1.")
                              .arg(minutesText(qMax(1, minutesLeft))));
        }
        return result(logon::Suspended, QStringLiteral("Acesso bloqueado por excesso de tentativas de logon sem sucesso. "
                                                       "Procure o administrador do sistema."));
    }

    // Counts the failure and blocks the user when the limit is reached. With a limit of 3 and 1
    // failure stored, attempts becomes 2 and one try is left; the next failure makes 3, sets
    // Status 2 and blocks. A limit of 0 turns blocking off, though failures are still counted.
    LogonResult wrongPassword()
    {
        const int attempts = m_user.attempts + 1;
        const int limit = m_policy.lockoutAttempts;
        if (limit > 0 && attempts >= limit) {
            m_db.exec(QStringLiteral("UPDATE Rirod_Sistema SET Status = 2, TentativasLogon = :n WHERE id_usuario = :id"),
                      {{QStringLiteral("n"), attempts}, {QStringLiteral("id"), m_user.id}});
            // This event does more than document the block: its time is the start of the
            // suspension that checkSuspension measures.
            event(QStringLiteral("Usuário bloqueado após %1 tentativas de logon sem sucesso.").arg(attempts),
                  passwordevent::BlockedByAttempts);
            QString text = QStringLiteral("Usuário bloqueado após %1 tentativas de logon sem sucesso.").arg(attempts);
            text += m_policy.suspensionMinutes > 0
                        ? QStringLiteral(" Tente novamente em %1.").arg(minutesText(m_policy.suspensionMinutes))
                        : QStringLiteral(" Procure o administrador do sistema.");
            return result(logon::BlockedByAttempts, text);
        }
        m_db.exec(QStringLiteral("UPDATE Rirod_Sistema SET TentativasLogon = :n WHERE id_usuario = :id"),
                  {{QStringLiteral("n"), attempts}, {QStringLiteral("id"), m_user.id}});
        event(QStringLiteral("Senha incorreta."), passwordevent::Refused);
        if (limit > 0) {
            const int left = limit - attempts;
            return result(logon::WrongPasswordAttemptsLeft,
                          QStringLiteral("Usuário ou senha inválidos. Resta(m) %1 tentativa(s) antes do bloqueio.").arg(left));
        }
        return result(logon::WrongPassword, QStringLiteral("Usuário ou senha inválidos."));
    }

    LogonResult logOn(const KeptPassword& kept)
    {
        const qlonglong forced = lastEventId(m_db, m_user.id, passwordevent::ForcedChange);
        // Ids are compared rather than times, so two events with the same time still have an
        // order. With neither event present both are 0 and no change is demanded. A pending demand
        // ends once a later Changed event is recorded.
        if (forced > lastEventId(m_db, m_user.id, passwordevent::Changed))
            return result(logon::ForcedChange, QStringLiteral("A troca da senha foi solicitada pelo administrador. "
                                                              "Cadastre uma nova senha."));
        // A policy of 0 days, or a password without a creation date, never expires.
        if (m_policy.expiryDays > 0 && kept.created.isValid()) {
            const QDateTime expires = kept.created.addDays(m_policy.expiryDays);
            if (m_now >= expires) {
                // Recording a forced change here makes the demand last: the next logon finds this
                // event above the last Changed one and answers 417 instead of 408.
                event(forcedChangeEventText(), passwordevent::ForcedChange);
                return result(logon::Expired, QStringLiteral("Sua senha expirou. Cadastre uma nova senha."));
            }
            // Whole calendar days are counted, not hours. A password created on 1 March at 10:00
            // with 30 days expires on 31 March at 10:00; on 26 March 5 days are left, and on 31
            // March at 09:00 the count is 0 and the logon is still accepted with the warning.
            const qint64 daysLeft = m_now.date().daysTo(expires.date());
            if (m_policy.warningDays > 0 && daysLeft <= m_policy.warningDays) {
                event(QStringLiteral("Aviso de expiração da senha."), passwordevent::ExpiryWarning);
                // A warned logon is still a successful one, so it records both events before
                // returning.
                event(QStringLiteral("Logon efetuado."), passwordevent::Logon);
                return result(logon::AcceptedExpiryWarning,
                              QStringLiteral("Sua senha expira em %1 dia(s). Troque-a pelo menu Utilidades, "
                                             "\"Trocar Senha\".")
                                  .arg(daysLeft));
            }
        }
        event(QStringLiteral("Logon efetuado."), passwordevent::Logon);
        return result(logon::Accepted, QStringLiteral("Logon efetuado."));
    }

    // Reached only after body has verified the current password. The action chooses just the
    // wording of the event; the rules for the new password are the same for both changes.
    LogonResult change()
    {
        const PolicyVerdict verdict = checkComposition(m_policy, m_req.newPassword);
        if (verdict.code) return result(verdict.code, verdict.message);
        // Catches an empty password that the configured composition rules let through.
        if (m_req.newPassword.isEmpty()) return result(logon::TooShort, QStringLiteral("A senha não pode ser vazia."));
        if (m_policy.repetitionHistory > 0) {
            for (const QString& h : recentHashes(m_db, m_user.id, m_policy.repetitionHistory)) {
                // Each stored hash has its own salt, so equal passwords have different hashes and
                // the new one must be verified against each in turn. A history of 3 refuses the
                // current password and the two before it; 0 skips the check.
                if (verifyPassword(h, m_req.newPassword))
                    return result(logon::Repeated,
                                  QStringLiteral("A nova senha não pode ser igual a nenhuma das últimas %1 senha(s).")
                                      .arg(m_policy.repetitionHistory));
            }
        }
        storePassword(m_db, m_user.id, m_req.newPassword, m_now);
        // The Changed event must follow the stored password, because logOn reads it as the answer
        // to an earlier forced change.
        event(m_req.action == LogonAction::ChangeByUser ? QStringLiteral("Senha alterada pelo usuário.")
                                                        : QStringLiteral("Senha renovada pelo usuário."),
              passwordevent::Changed);
        return result(logon::Accepted, QStringLiteral("Senha alterada com sucesso."));
    }

    db::Database& m_db;
    const LogonRequest& m_req;
    QDateTime m_now;
    PasswordPolicy m_policy;
    UserRow m_user;
};

} // namespace

// Only inserts, leaving the transaction to the caller. Descriptions longer than 255 characters are
// cut.
void recordPasswordEvent(db::Database& db, int userId, const QString& text, int kind, const QString& ip,
                         const QDateTime& when)
{
    db.exec(QStringLiteral("INSERT INTO Rirod_SenhaAuditoria (IdUsuario, DtEvento, DescEvento, STE_Id, IPOrigem) "
                           "VALUES (:id, :dt, :d, :k, :ip)"),
            {{QStringLiteral("id"), userId},
             {QStringLiteral("dt"), when},
             {QStringLiteral("d"), text.left(255)},
             {QStringLiteral("k"), kind},
             {QStringLiteral("ip"), ip}});
}

LogonResult SP_ControleAcessoUsuarios(db::Database& db, const LogonRequest& request, const Clock& clock)
{
    db::Transaction t(db);
    LogonResult r = Procedure(db, request, clock).run();
    // Reached for refusals as well. Without the commit, the attempt counter, the block and their
    // events would not be kept.
    t.commit();
    return r;
}

// Only reads: a mismatch neither raises the attempt counter nor records an event. An unknown user
// and a user without a kept password both give false.
bool SP_ConferirSenhaUsuario(db::Database& db, const QString& usuario, const QString& senha)
{
    const UserRow u = readUser(db, usuario);
    if (!u.found) return false;
    const KeptPassword kept = currentPassword(db, u.id);
    return kept.exists && verifyPassword(kept.hash, senha);
}

bool SP_AtualizarSenhaUsuario(db::Database& db, const QString& usuario, const QString& senha, const Clock& clock)
{
    db::Transaction t(db);
    const UserRow u = readUser(db, usuario);
    // Leaves before any write, so there is nothing to commit.
    if (!u.found) return false;
    // No Changed event is written here, so a forced change already pending stays in force after
    // the new password is stored.
    storePassword(db, u.id, senha, clock.now());
    t.commit();
    return true;
}

} // namespace lavrix::shell
