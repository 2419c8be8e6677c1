/*
 * Drives the logon and password-change procedures against a real test database and checks both the
 * returned code and the rows left behind. Each test saves a policy where it needs one, adds users,
 * then calls the service through the fixture's short helpers. Policy, attempt counts, status and
 * password history live in the database, so the calls within a test build on each other and their
 * order matters. Time comes only from a manual clock, which lets expiry and suspension be tested
 * to the exact minute or day.
 */
#include "qtprint.h"
#include "support/dbtest.h"

#include "platform/db/query.h"
#include "shell/security/logonservice.h"
#include "shell/security/passwordpolicy.h"

using namespace lavrix;
using namespace lavrix::shell;

namespace {

// Every helper works on the current test's database and on the same manual clock, so a password
// set by addUser ages as the test advances that clock.
class LogonServiceTest : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be tested here before going on.
        if (HasFatalFailure() || IsSkipped()) return;
        // A fixed start, 2 March 2026 at 09:00, keeps the results independent of the day the tests
        // run.
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    }

    // Returns the new id_usuario. With an empty password only the Rirod_Sistema row is written,
    // which is how LogonOutcomes gets its legacy user.
    int addUser(const QString& code, const QString& password = {})
    {
        const int id = db().scalar(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area) VALUES (:c, :c, 'P5') "
                                                  "RETURNING id_usuario"),
                                   {{QStringLiteral("c"), code}})
                           .toInt();
        if (!password.isEmpty()) {
            // EXPECT is used because the ASSERT macros return without a value and do not compile
            // in a function that returns int.
            EXPECT_TRUE(SP_AtualizarSenhaUsuario(db(), code, password, *clock));
        }
        return id;
    }

    LogonResult logon(const QString& user, const QString& password)
    {
        // The braces fill user, action, current password, new password and address in that order.
        // A logon has no new password, so that place stays empty.
        return SP_ControleAcessoUsuarios(db(), {user, LogonAction::Logon, password, {}, QStringLiteral("10.0.0.7")}, *clock);
    }

    // The default action is a change the user asks for; the tests of expired and forced passwords
    // pass ChangeForced instead.
    LogonResult change(const QString& user, const QString& current, const QString& next,
                       LogonAction action = LogonAction::ChangeByUser)
    {
        return SP_ControleAcessoUsuarios(db(), {user, action, current, next, QStringLiteral("10.0.0.7")}, *clock);
    }

    // Starts from a default PasswordPolicy each time, so a field that f does not set is saved with
    // its default and nothing is carried over from an earlier call. The service is given no policy
    // as an argument, hence the save to the database.
    void setPolicy(const std::function<void(PasswordPolicy&)>& f)
    {
        PasswordPolicy p;
        f(p);
        p.save(db());
    }

    // The tests meet three values: 0 set by hand for an inactive user, 1 after an accepted logon,
    // and 2 once the attempts are used up.
    int status(const QString& code)
    {
        return db().scalar(QStringLiteral("SELECT Status FROM Rirod_Sistema WHERE Codigo = :c"), {{QStringLiteral("c"), code}})
            .toInt();
    }

    std::unique_ptr<ManualClock> clock;
};

TEST_P(LogonServiceTest, LogonOutcomes)
{
    addUser(QStringLiteral("ANA"), QStringLiteral("Segredo1"));
    addUser(QStringLiteral("LEGADO"));
    addUser(QStringLiteral("INATIVO"), QStringLiteral("Segredo1"));
    // Deactivated after the password was set, so the right password is on record and only Status
    // can cause the refusal.
    db().exec(QStringLiteral("UPDATE Rirod_Sistema SET Status = 0 WHERE Codigo = 'INATIVO'"));

    struct Case {
        const char* user;
        const char* password;
        int code;
    } cases[] = {
        {"ANA", "Segredo1", logon::Accepted},
        {"ANA", "segredo1", logon::WrongPassword},
        {"ANA", "", logon::WrongPassword},
        {"ana", "Segredo1", logon::UnusableUser},     // codes are compared exactly
        {"NINGUEM", "Segredo1", logon::UnusableUser},
        {"LEGADO", "qualquer", logon::LegacyUser},
        {"INATIVO", "Segredo1", logon::UnusableUser},
    };
    // The rows run in order against the same users. ANA fails twice after her accepted logon,
    // which must add no 'Logon' audit row, as the count of exactly 1 below requires.
    for (const Case& c : cases) {
        const LogonResult r = logon(QString::fromUtf8(c.user), QString::fromUtf8(c.password));
        EXPECT_EQ(r.code, c.code) << c.user << " / " << c.password;
        // Only ANA's first row is accepted, so the user code can be compared with a constant.
        if (c.code == logon::Accepted) {
            EXPECT_EQ(r.userCode, QStringLiteral("ANA"));
        }
        // From 300 upwards the code is a refusal that the user has to be told about, so a text
        // must come with it.
        if (c.code >= 300) {
            EXPECT_FALSE(r.message.isEmpty()) << c.user;
        }
    }
    // The successful logon left an audit row and a password event.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE usuario = 'ANA' AND Operacao = 'Logon'"))
                  .toInt(),
              1);
    EXPECT_GE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_SenhaAuditoria s JOIN Rirod_Sistema u "
                                         "ON u.id_usuario = s.IdUsuario WHERE u.Codigo = 'ANA' AND s.STE_Id = 1"))
                  .toInt(),
              1);
}

TEST_P(LogonServiceTest, PasswordsAreKeptAsSaltedHashesOnly)
{
    addUser(QStringLiteral("ANA"), QStringLiteral("Segredo1"));
    addUser(QStringLiteral("BIA"), QStringLiteral("Segredo1"));
    // Ordering by the row id puts ANA's hash first and BIA's second, though the checks hold for
    // either order.
    db::Query q = db().query(QStringLiteral("SELECT SenhaHash FROM Rirod_SenhaUsuario ORDER BY SU_Id"));
    q.exec();
    QStringList hashes;
    while (q.next()) hashes << q.text(QStringLiteral("SenhaHash"));
    ASSERT_EQ(hashes.size(), 2);
    EXPECT_TRUE(hashes[0].startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(hashes[0].contains(QStringLiteral("Segredo1")));
    EXPECT_NE(hashes[0], hashes[1]); // salted
    // Both users are marked as having access while the Senha column of the main table stays empty;
    // the hash table is the only one checked to hold something.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Sistema WHERE Acesso = 1 AND Senha = ''")).toInt(), 2);
    // Because of the salt a password cannot be checked by hashing it again and comparing text; it
    // has to go through this function.
    EXPECT_TRUE(SP_ConferirSenhaUsuario(db(), QStringLiteral("ANA"), QStringLiteral("Segredo1")));
    EXPECT_FALSE(SP_ConferirSenhaUsuario(db(), QStringLiteral("ANA"), QStringLiteral("Segredo2")));
}

TEST_P(LogonServiceTest, LockoutAfterFailuresAndSuspensionLiftedLater)
{
    setPolicy([](PasswordPolicy& p) {
        p.lockoutAttempts = 3;
        p.suspensionMinutes = 15;
    });
    addUser(QStringLiteral("ANA"), QStringLiteral("Segredo1"));

    // With 3 attempts allowed, one failure leaves two, so the answer is the attempts-left code and
    // not the plain WrongPassword seen without a lockout.
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("x")).code, logon::WrongPasswordAttemptsLeft);
    // A right password in between resets the count.
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("Segredo1")).code, logon::Accepted);
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("x")).code, logon::WrongPasswordAttemptsLeft);
    // Second failure since the reset: 3 - 2 = 1 attempt left, the number the message must show.
    // Had the accepted logon not reset the count, this would already be the third failure and
    // block the user.
    const LogonResult second = logon(QStringLiteral("ANA"), QStringLiteral("x"));
    EXPECT_EQ(second.code, logon::WrongPasswordAttemptsLeft);
    EXPECT_TRUE(second.message.contains(QStringLiteral("1 tentativa"))) << second.message.toStdString();
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("x")).code, logon::BlockedByAttempts);
    EXPECT_EQ(status(QStringLiteral("ANA")), 2);

    // Suspended: even the right password is refused until the minutes pass.
    clock->advanceMinutes(15);
    // The limit itself still counts as suspended: at exactly 15 minutes the logon is refused, at
    // 16 it passes.
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("Segredo1")).code, logon::Suspended);
    clock->advanceMinutes(1);
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("Segredo1")).code, logon::Accepted);
    // The accepted logon also cleans up: Status goes from 2 back to 1 and the attempt counter to
    // 0.
    EXPECT_EQ(status(QStringLiteral("ANA")), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TentativasLogon FROM Rirod_Sistema WHERE Codigo = 'ANA'")).toInt(), 0);
}

TEST_P(LogonServiceTest, WithoutSuspensionMinutesTheBlockStays)
{
    // With a single attempt allowed the first failure blocks at once. suspensionMinutes keeps its
    // default, and 30 days later the right password is still refused.
    setPolicy([](PasswordPolicy& p) { p.lockoutAttempts = 1; });
    addUser(QStringLiteral("ANA"), QStringLiteral("Segredo1"));
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("x")).code, logon::BlockedByAttempts);
    clock->advanceDays(30);
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("Segredo1")).code, logon::Suspended);
}

TEST_P(LogonServiceTest, ExpiryWarningThenExpiredUntilChanged)
{
    setPolicy([](PasswordPolicy& p) {
        p.expiryDays = 30;
        p.warningDays = 5;
    });
    addUser(QStringLiteral("ANA"), QStringLiteral("Segredo1"));

    // Expiry is 30 days and the warning starts at 5: day 24 leaves 6 and is silent, day 25 leaves
    // 5 and warns, day 30 leaves none and is refused.
    clock->advanceDays(24); // 6 days left
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("Segredo1")).code, logon::Accepted);
    clock->advanceDays(1); // 5 days left
    const LogonResult warned = logon(QStringLiteral("ANA"), QStringLiteral("Segredo1"));
    EXPECT_EQ(warned.code, logon::AcceptedExpiryWarning);
    EXPECT_TRUE(warned.message.contains(QStringLiteral("5 dia(s)"))) << warned.message.toStdString();

    clock->advanceDays(5);
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("Segredo1")).code, logon::Expired);
    // The expired logon itself records the event that obliges the user to change the password, and
    // exactly once.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_SenhaAuditoria WHERE DescEvento = "
                                         "'OBRIGAR_USUARIO_TROCAR_SENHA'"))
                  .toInt(),
              1);
    // A wrong password does not tell that the password expired.
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("x")).code, logon::WrongPassword);

    // An expired password still serves as the current one for a forced change. Afterwards the old
    // one is simply wrong, and the new one is accepted without a warning because its age starts
    // now.
    EXPECT_EQ(change(QStringLiteral("ANA"), QStringLiteral("Segredo1"), QStringLiteral("Outra2"), LogonAction::ChangeForced).code,
              logon::Accepted);
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("Segredo1")).code, logon::WrongPassword);
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("Outra2")).code, logon::Accepted);
}

TEST_P(LogonServiceTest, AdministratorsForcedChange)
{
    const int id = addUser(QStringLiteral("ANA"), QStringLiteral("Segredo1"));
    // Records the administrator's demand directly as a password event, stamped with the manual
    // clock.
    recordPasswordEvent(db(), id, forcedChangeEventText(), passwordevent::ForcedChange, {}, clock->now());
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("Segredo1")).code, logon::ForcedChange);
    // Asking again gives the same answer: a refused logon does not use up the demand, only the
    // password change does.
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("Segredo1")).code, logon::ForcedChange);
    EXPECT_EQ(change(QStringLiteral("ANA"), QStringLiteral("Segredo1"), QStringLiteral("Nova9"), LogonAction::ChangeForced).code,
              logon::Accepted);
    EXPECT_EQ(logon(QStringLiteral("ANA"), QStringLiteral("Nova9")).code, logon::Accepted);
}

TEST_P(LogonServiceTest, ChangeAppliesCompositionAndRepetition)
{
    setPolicy([](PasswordPolicy& p) {
        p.minimumLength = 6;
        p.requireDigit = true;
        p.requireUpper = true;
        p.requireSpecial = true;
        p.repetitionHistory = 2;
    });
    addUser(QStringLiteral("ANA"), QStringLiteral("Inicial#1"));

    // Each candidate breaks one rule and keeps the others: "Ab#1" has upper case, digit and
    // special character but only 4 of the 6 characters. As none is accepted, "Inicial#1" stays the
    // current password for every row.
    struct Case {
        const char* next;
        int code;
    } cases[] = {
        {"Ab#1", logon::TooShort},
        {"Abcdef#", logon::MissingDigit},
        {"abcdef#1", logon::MissingUpper},
        {"Abcdef12", logon::MissingSpecial},
        {"Inicial#1", logon::Repeated},
    };
    for (const Case& c : cases)
        EXPECT_EQ(change(QStringLiteral("ANA"), QStringLiteral("Inicial#1"), QString::fromUtf8(c.next)).code, c.code)
            << c.next;

    // The current password is checked before anything else.
    EXPECT_EQ(change(QStringLiteral("ANA"), QStringLiteral("errada"), QStringLiteral("Segunda#2")).code, logon::WrongPassword);

    EXPECT_EQ(change(QStringLiteral("ANA"), QStringLiteral("Inicial#1"), QStringLiteral("Segunda#2")).code, logon::Accepted);
    EXPECT_EQ(change(QStringLiteral("ANA"), QStringLiteral("Segunda#2"), QStringLiteral("Terceira#3")).code, logon::Accepted);
    // Two passwords back is still within the history of 2; three back is not.
    EXPECT_EQ(change(QStringLiteral("ANA"), QStringLiteral("Terceira#3"), QStringLiteral("Segunda#2")).code, logon::Repeated);
    // The passwords so far were Inicial#1, Segunda#2, Terceira#3. A history of 2 covers the last
    // two, current one included, so the first may be used again.
    EXPECT_EQ(change(QStringLiteral("ANA"), QStringLiteral("Terceira#3"), QStringLiteral("Inicial#1")).code, logon::Accepted);
}

// Needs no database: the memo is built from the policy's fields alone.
TEST(PasswordPolicyLines, CompositionMemo)
{
    PasswordPolicy p;
    EXPECT_EQ(p.compositionLines(), QStringList{QStringLiteral("- Sem regras para criação da senha")});
    p.minimumLength = 8;
    p.requireDigit = true;
    p.requireSpecial = true;
    // The memo has one line per active rule, in the order length, digit, special character. The
    // "no rules" line disappears as soon as one is set.
    EXPECT_EQ(p.compositionLines(), (QStringList{QStringLiteral("- Ter no mínimo 8 caracteres"),
                                                 QStringLiteral("- Pelo menos um caractere numérico"),
                                                 QStringLiteral("- Pelo menos um caractere especial")}));
}

} // namespace

// The TEST_P bodies run only for a suite that is instantiated; the plain TEST above registers
// itself.
LAVRIX_INSTANTIATE_DB_TEST(LogonServiceTest);
