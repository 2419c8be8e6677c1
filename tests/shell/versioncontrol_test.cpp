/*
 * Checks the comparison of dotted version numbers and the login decision taken from the version
 * rules in the database. compareVersions is run on a table of pairs without a database. The other
 * tests write one rule row with rules(), call checkVersion and look at both the outcome and the
 * audit sentence. The case without rules has to come first, before any row is written.
 */
#include "support/dbtest.h"

#include "shell/login/versioncontrol.h"

#include <stdexcept>

using namespace lavrix;
using namespace lavrix::shell;

TEST(CompareVersions, ComponentByComponent)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"7.06.00.4", "7.06.01", -1}, // one digit more no longer hides an older program
        {"7.06.00.4", "7.06.00", 1},
        {"7.06.00", "7.06.00.0", 0},
        {"7.10.00", "7.9.00", 1},
        {"6.28.00", "7.00.00", -1},
        {"7.06.00", "7.06.00", 0},
    };
    // Components compare as numbers, so 7.10 is above 7.9, and a missing one counts as zero:
    // 7.06.00 equals 7.06.00.0.
    for (const Case& c : cases)
        EXPECT_EQ(compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected) << c.a << " " << c.b;
    EXPECT_THROW(compareVersions(QStringLiteral("7.06.00"), QStringLiteral("..")), std::invalid_argument);
}

class VersionControlTest : public test::DbTest {
protected:
    void rules(const QString& cut, bool permit, bool refuse, const QString& message = {})
    {
        // Clearing the table first keeps exactly one row in force.
        db().exec(QStringLiteral("DELETE FROM Rirod_ControleVersao"));
        db().exec(QStringLiteral("INSERT INTO Rirod_ControleVersao (VersaoAtual, VersaoCorte, PermitirLogin, "
                                 "NaoPermitirLogin, MensagemLogin) VALUES ('7.07.00', :c, :p, :n, :m)"),
                  {{QStringLiteral("c"), cut},
                   {QStringLiteral("p"), permit ? 1 : 0},
                   {QStringLiteral("n"), refuse ? 1 : 0},
                   {QStringLiteral("m"), message}});
    }
};

TEST_P(VersionControlTest, Outcomes)
{
    const QString v = QStringLiteral("7.06.00.4");
    VersionCheck c = checkVersion(db(), v);
    EXPECT_EQ(c.outcome, VersionOutcome::NoRules);
    EXPECT_EQ(c.auditText(v), QStringLiteral("Acesso s/regras de Controle de Versão. Versões: Cliente 7.06.00.4, Atual , Corte: "));

    rules(QStringLiteral("7.06.01"), false, true, QStringLiteral("Atualize o programa."));
    c = checkVersion(db(), v);
    EXPECT_EQ(c.outcome, VersionOutcome::Refused);
    EXPECT_FALSE(c.allowsLogin());
    EXPECT_EQ(c.rules.loginMessage, QStringLiteral("Atualize o programa."));
    EXPECT_EQ(c.auditText(v), QStringLiteral("Versão desatualizada. Login não permitido. Versões: Cliente 7.06.00.4, "
                                             "Atual 7.07.00, Corte 7.06.01"));

    rules(QStringLiteral("7.06.01"), true, false);
    c = checkVersion(db(), v);
    EXPECT_EQ(c.outcome, VersionOutcome::Outdated);
    EXPECT_TRUE(c.allowsLogin());
    EXPECT_EQ(c.auditText(v), QStringLiteral("Versão desatualizada. Login permitido. Versões: Cliente 7.06.00.4, "
                                             "Atual 7.07.00, Corte 7.06.01"));

    // With the cut at 7.06.00 the extra .4 puts the program above it, so the refusal flag does not
    // block the login.
    rules(QStringLiteral("7.06.00"), true, true);
    c = checkVersion(db(), v);
    EXPECT_EQ(c.outcome, VersionOutcome::NotBelowCutRefusal);
    EXPECT_EQ(c.auditText(v), QStringLiteral("Versão Corte inferior. Login permitido. Versões: Cliente 7.06.00.4, "
                                             "Atual 7.07.00, Corte 7.06.00"));
}

LAVRIX_INSTANTIATE_DB_TEST(VersionControlTest);
