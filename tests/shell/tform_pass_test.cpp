// The login dialog driven through its controls: the "..." button that
// opens the password change for the typed user.
#include "loginstate.h"
#include "onmodal.h"
#include "qtprint.h"
#include "support/screentest.h"

#include "core/session.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/tform_pass.h"
#include "shell/login/tform_trocasenha.h"
#include "shell/security/logonservice.h"

#include <QLineEdit>
#include <QToolButton>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

// Puts the program in the state before a login: no connection of its own, application login chosen
// for the test database, and one user, ANA, with a known password.
class LoginDialogTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        test::ScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // Before a login the program has no connection of its own.
        core::setDatabase(db::Database());
        test::resetLoginState();
        test::chooseApplicationLogin(testDatabase());
        db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area) VALUES ('ANA', 'Ana', 'P5')"));
        // Set through the service and not by the INSERT, so that it is stored in the form the
        // password check expects.
        ASSERT_TRUE(SP_AtualizarSenhaUsuario(db(), QStringLiteral("ANA"), QStringLiteral("Segredo1")));
    }
    void TearDown() override
    {
        test::resetLoginState();
        test::ScreenTest::TearDown();
    }

    // Shows the login dialog and forces the password-change control visible, whatever the dialog
    // decided for it, so that the tests can click it.
    TForm_pass* dialog()
    {
        auto* d = show(new TForm_pass);
        d->editarSenha()->setVisible(true);
        return d;
    }
    // Adds the row without removing an older one, so call it once in a test. The refusal test
    // calls it with the dialog already open, so the setting has to be read at the click.
    void setLoginViaAD(const char* value)
    {
        db().exec(QStringLiteral("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('LoginViaAD', :v)"),
                  {{QStringLiteral("v"), QString::fromLatin1(value)}});
    }
};

TEST_P(LoginDialogTest, ChangePasswordButtonOpensTheChangeForTheTypedUser)
{
    setLoginViaAD("F");
    // Stays -1 if the change dialog never opens, which cannot be mistaken for the expected 0.
    int seenTag = -1;
    test::OnModal<TForm_trocaSenha> change([&](TForm_trocaSenha* d) {
        seenTag = d->tag();
        d->edit1()->setText(QStringLiteral("Segredo1"));
        d->edit2()->setText(QStringLiteral("Trocada2"));
        d->edit3()->setText(QStringLiteral("Trocada2"));
        d->Button1Click();
    });
    TForm_pass* d = dialog();
    type(d, QStringLiteral("Edit1"), QStringLiteral("ANA"));
    ASSERT_TRUE(click(d, QStringLiteral("SB_Editar_Senha")));
    EXPECT_EQ(change.seen(), 1);
    // With tag 0 the current password is typed in edit1; the users screen opens the same dialog
    // with tag 2 and edit1 disabled.
    EXPECT_EQ(seenTag, 0);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Senha trocada com sucesso.")});
    // Asks the database, since the success message alone does not show that the new password was
    // stored.
    EXPECT_TRUE(SP_ConferirSenhaUsuario(db(), QStringLiteral("ANA"), QStringLiteral("Trocada2")));
    // The program still has no connection of its own, and the dialog goes on.
    EXPECT_FALSE(core::database().isValid());
    EXPECT_TRUE(d->isVisible());
}

TEST_P(LoginDialogTest, ChangePasswordButtonRefusals)
{
    // The change dialog must not open in this test. If it did, reject would close it instead of
    // leaving the click blocked, and seen() would tell at the end.
    test::OnModal<TForm_trocaSenha> change([](TForm_trocaSenha* d) { d->reject(); }, true);
    TForm_pass* d = dialog();
    // No user typed: nothing else happens.
    ASSERT_TRUE(click(d, QStringLiteral("SB_Editar_Senha")));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Favor digitar o seu usuário !")});
    // Directory logins change their passwords in the directory.
    setLoginViaAD("V");
    // Drops the first refusal, so that the list compared below holds only the second.
    prompts.clear();
    type(d, QStringLiteral("Edit1"), QStringLiteral("ANA"));
    ASSERT_TRUE(click(d, QStringLiteral("SB_Editar_Senha")));
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("O sistema está configurado para realizar login via AD (Active Directory), "
                                         "portanto, a troca de senha não pode ser realizada via Lavrix.")});
    EXPECT_EQ(change.seen(), 0);
    EXPECT_FALSE(core::database().isValid());
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(LoginDialogTest);
