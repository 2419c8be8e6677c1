/*
 * Drives the version-control dialog through its own widgets against a freshly made database
 * holding one row of rules. The fixture publishes that database and a user code as program-wide
 * state, which TearDown clears again, while scripted prompts answer the dialog's questions and
 * record their texts. The tests then compare those texts, the stored rules and the audit rows with
 * what was changed.
 */
#include "loginstate.h"
#include "qtprint.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "shell/login/tfrmcontroleversionamento.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

class VersionDialogTest : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        // A failure or skip in the base SetUp only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure() || IsSkipped()) return;
        core::setDatabase(db());
        core::session().userCode = QStringLiteral("ADM");
        db().exec(QStringLiteral("INSERT INTO Rirod_ControleVersao (VersaoAtual, VersaoCorte, PermitirLogin, "
                                 "NaoPermitirLogin) VALUES ('7.06.00', '7.05.00', 1, 0)"));
    }
    void TearDown() override
    {
        // The audit writer reopens the data module's audit rows on this
        // database: they must not outlive it.
        core::datamGer().Fecha();
        core::setDatabase({});
        core::session().clear();
        test::DbTest::TearDown();
    }
    int auditRows()
    {
        // Each test has its own database, so the count holds that test's rows alone.
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TControleVersao'")).toInt();
    }
    test::ScriptedPrompts prompts;
};

TEST_P(VersionDialogTest, CutAboveTheNewestIsRefusedBeforeAnyQuestion)
{
    TfrmControleVersionamento d;
    d.versaoCorte()->setText(QStringLiteral("8.00.00"));
    EXPECT_FALSE(d.bbtAplicarClick());
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("A versão de Corte (8.00.00) não pode ser maior que a versão Atual (7.06.00)")});
    EXPECT_EQ(auditRows(), 0);
}

TEST_P(VersionDialogTest, ClosingWithoutChangesWritesNothing)
{
    TfrmControleVersionamento d;
    d.show();
    d.close();
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(auditRows(), 0);
}

TEST_P(VersionDialogTest, RefusalGetsTheDefaultMessageAndOneAuditRowPerColumn)
{
    TfrmControleVersionamento d;
    d.naoPermitir()->click(); // ticking one box clears the other
    EXPECT_FALSE(d.permitir()->isChecked());
    d.versaoCorte()->setText(QStringLiteral("7.06.00"));
    // The answers are queued first because the click asks both questions before it returns.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    EXPECT_TRUE(d.bbtAplicarClick());
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts().at(1), QStringLiteral("Confirma manutenção dos dados?"));
    const VersionRules r = VersionRules::load(db());
    EXPECT_TRUE(r.refuseLogin);
    EXPECT_FALSE(r.permitLogin);
    EXPECT_EQ(r.cut, QStringLiteral("7.06.00"));
    EXPECT_TRUE(r.loginMessage.startsWith(QStringLiteral("Você não poderá acessar o Lavrix")));
    // The seeded row goes from cut 7.05.00 to 7.06.00, permit 1 to 0, refuse 0 to 1 and no message
    // to the default one; VersaoAtual stays the same and adds no row.
    EXPECT_EQ(auditRows(), 4); // cut, both flags, message
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(VersionDialogTest);
