#include "loginstate.h"
#include "onmodal.h"
#include "qtprint.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "core/routines/crypt.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "shell/login/connectionchoice.h"
#include "shell/login/maintenancelogin.h"
#include "shell/login/tform_pass.h"
#include "shell/login/tform_trocasenha.h"
#include "shell/security/logonservice.h"
#include "shell/security/passwordpolicy.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>

using namespace lavrix;
using namespace lavrix::shell;

namespace {

class LoginTest : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        test::resetLoginState();
        test::chooseApplicationLogin(testDatabase());
        db().exec(QStringLiteral("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV1', 'Ana  Maria de Lima', 'Ativo')"));
    }
    void TearDown() override
    {
        test::resetLoginState();
        test::DbTest::TearDown();
    }

    void addUser(const QString& code, const QString& password, const QString& access = QStringLiteral("P5D5"))
    {
        db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area, CPFCGC, TravarSistema, DiasSemFT) "
                                 "VALUES (:c, :c, :a, 'ADV1', 1, 4)"),
                  {{QStringLiteral("c"), code}, {QStringLiteral("a"), access}});
        if (!password.isEmpty()) {
            ASSERT_TRUE(SP_AtualizarSenhaUsuario(db(), code, password));
        }
    }

    int login(const QString& user, const QString& password)
    {
        TForm_pass dialog;
        dialog.edit1()->setText(user);
        dialog.password()->setText(password);
        const int r = dialog.entrar();
        lastPassword = dialog.password()->text();
        return r;
    }

    int count(const QString& sql) { return db().scalar(sql).toInt(); }

    test::ScriptedPrompts prompts;
    QString lastPassword;
};

TEST_P(LoginTest, ApplicationLoginSetsTheSession)
{
    addUser(QStringLiteral("ANA"), QStringLiteral("Segredo1"));
    ASSERT_EQ(login(QStringLiteral("ANA"), QStringLiteral("Segredo1")), TForm_pass::LoggedIn);
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    const core::Session& s = core::session();
    EXPECT_EQ(s.userCode, QStringLiteral("ANA"));
    EXPECT_EQ(s.access, QStringLiteral("P5D5"));
    EXPECT_EQ(s.lawyerCode, QStringLiteral("ADV1"));
    EXPECT_TRUE(s.forcedTimesheet);
    EXPECT_EQ(s.forcedTimesheetDays, 4);
    EXPECT_TRUE(core::database().isOpen());
    EXPECT_GE(s.sessionRow, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM user_pid WHERE usuario = 'ANA'")), 1);
}

TEST_P(LoginTest, ApplicationLoginRefusals)
{
    addUser(QStringLiteral("ANA"), QStringLiteral("Segredo1"));
    struct Case {
        const char* user;
        const char* password;
        const char* message;
    } cases[] = {
        {"ANA", "", "Usuário e/ou senha inválido(s) !"},       // the service is not asked
        {"", "Segredo1", "Usuário e/ou senha inválido(s) !"},
        {"ANA", "errada", "Usuário ou senha inválidos."},
        {"ana", "Segredo1", "Usuário ou senha inválidos."},      // codes are compared exactly
    };
    for (const Case& c : cases) {
        prompts.clear();
        EXPECT_EQ(login(QString::fromUtf8(c.user), QString::fromUtf8(c.password)), TForm_pass::TryAgain) << c.user;
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.message)}) << c.user << "/" << c.password;
    }
    EXPECT_TRUE(core::session().userCode.isEmpty());
    // Only the wrong password reached the service.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Logon recusado'")), 1);
}

TEST_P(LoginTest, MaintenanceLoginOnAnEmptyDatabase)
{
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Rirod_Sistema")), 0);
    EXPECT_EQ(login(QStringLiteral("NorVik"), QStringLiteral("63571")), TForm_pass::TryAgain);
    EXPECT_EQ(login(QStringLiteral("NORVIK"), QStringLiteral("6357")), TForm_pass::TryAgain);
    ASSERT_EQ(login(QStringLiteral("norvik"), QStringLiteral("63571")), TForm_pass::LoggedIn);
    EXPECT_EQ(core::session().userCode, QStringLiteral("NORVIK"));
    EXPECT_EQ(core::session().userId, -1);
    EXPECT_EQ(core::session().access, QStringLiteral("R8M8P8B8D8A8C8T8"));
    EXPECT_TRUE(core::session().allUnits);
}

TEST_P(LoginTest, ExpiredPasswordIsRenewedInTheChangeDialog)
{
    PasswordPolicy p;
    p.expiryDays = 1;
    p.save(db());
    addUser(QStringLiteral("ANA"), QStringLiteral("Segredo1"));
    db().exec(QStringLiteral("UPDATE Rirod_SenhaUsuario SET DtCriacao = :d"),
              {{QStringLiteral("d"), QDateTime::currentDateTime().addDays(-3)}});

    QString currentShown;
    bool currentEditable = false;
    test::OnModal<TForm_trocaSenha> renew([&](TForm_trocaSenha* d) {
        currentShown = d->edit1()->text();
        currentEditable = !d->edit1()->isReadOnly();
        EXPECT_EQ(d->tag(), 3);
        d->edit2()->setText(QStringLiteral("Renovada2"));
        d->edit3()->setText(QStringLiteral("Renovada2"));
        d->Button1Click();
    });
    EXPECT_EQ(login(QStringLiteral("ANA"), QStringLiteral("Segredo1")), TForm_pass::TryAgain);
    EXPECT_EQ(renew.seen(), 1);
    EXPECT_EQ(prompts.texts(), (QStringList{QStringLiteral("Você deve renovar sua senha  !"),
                                             QStringLiteral("Senha trocada com sucesso.")}));
    EXPECT_EQ(currentShown, QStringLiteral("Segredo1"));
    EXPECT_TRUE(currentEditable);
    EXPECT_TRUE(lastPassword.isEmpty()); // the login dialog's password was cleared
    prompts.clear();
    EXPECT_EQ(login(QStringLiteral("ANA"), QStringLiteral("Renovada2")), TForm_pass::LoggedIn);
}

TEST_P(LoginTest, ChangeDialogRefusesWhatThePolicyRefuses)
{
    PasswordPolicy p;
    p.minimumLength = 8;
    p.requireDigit = true;
    p.save(db());
    addUser(QStringLiteral("ANA"), QStringLiteral("Segredo12"));
    core::setDatabase(db());
    core::session().userCode = QStringLiteral("ANA");

    TForm_trocaSenha d;
    d.setTag(4);
    d.show();
    EXPECT_EQ(d.composicao()->toPlainText(), QStringLiteral("- Ter no mínimo 8 caracteres\n- Pelo menos um caractere numérico"));
    struct Case {
        const char* current;
        const char* next;
        const char* confirm;
        const char* message;
    } cases[] = {
        {"Segredo12", "", "", "A senha não pode ser vazia. "},
        {"Segredo12", "Nova12345", "Nova1234", "A nova senha não confere com a confirmação !"},
        {"errada", "Nova12345", "Nova12345", "Senha atual não confere !"},
        {"Segredo12", "curta1", "curta1", "A senha deve ter no mínimo 8 caracteres."},
        {"Segredo12", "semdigitos", "semdigitos", "A senha deve ter pelo menos um caractere numérico."},
    };
    for (const Case& c : cases) {
        prompts.clear();
        d.edit1()->setText(QString::fromUtf8(c.current));
        d.edit2()->setText(QString::fromUtf8(c.next));
        d.edit3()->setText(QString::fromUtf8(c.confirm));
        d.Button1Click();
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.message)}) << c.next;
        EXPECT_TRUE(d.isVisible());
    }
    prompts.clear();
    d.edit1()->setText(QStringLiteral("Segredo12"));
    d.edit2()->setText(QStringLiteral("Nova12345"));
    d.edit3()->setText(QStringLiteral("Nova12345"));
    d.Button1Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Senha trocada com sucesso.")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'exec sp_password'")), 1);
    EXPECT_TRUE(SP_ConferirSenhaUsuario(db(), QStringLiteral("ANA"), QStringLiteral("Nova12345")));
}

TEST_P(LoginTest, LegacyUserWithoutServerLoginIsRefused)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area, Senha) VALUES ('VELHO', 'Velho', 'P5', :s)"),
              {{QStringLiteral("s"), core::CryptAvancada(QStringLiteral("C"), QStringLiteral("antiga"))}});
    EXPECT_EQ(login(QStringLiteral("VELHO"), QStringLiteral("antiga")), TForm_pass::TryAgain);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Usuário e/ou senha inválido(s) !")});

    // Through the change dialog the scrambled password proves the user once,
    // the user moves to hashed keeping and the old column is emptied.
    prompts.clear();
    core::setDatabase(db());
    TForm_trocaSenha d;
    d.setTag(0);
    d.setUsuario(QStringLiteral("VELHO"));
    d.edit1()->setText(QStringLiteral("antiga"));
    d.edit2()->setText(QStringLiteral("Nova1"));
    d.edit3()->setText(QStringLiteral("Nova1"));
    d.Button1Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Senha trocada com sucesso.")});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Senha FROM Rirod_Sistema WHERE Codigo = 'VELHO'")).toString(), QString());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Acesso FROM Rirod_Sistema WHERE Codigo = 'VELHO'")).toInt(), 1);
    core::setDatabase({});
    prompts.clear();
    EXPECT_EQ(login(QStringLiteral("VELHO"), QStringLiteral("Nova1")), TForm_pass::LoggedIn);
}

// A step that fails after the login's connection became the program's gives
// the program its previous connection back and leaves no half-set session.
TEST_P(LoginTest, AFailingStepGivesTheProgramItsDatabaseBack)
{
    addUser(QStringLiteral("ANA"), QStringLiteral("Segredo1"));
    db::Database previous = secondConnection();
    const struct {
        const char* breakage;
        const char* sql;
    } cases[] = {
        // the session row cannot be written: the last step fails
        {"session rows", "DROP TABLE user_pid; CREATE TABLE user_pid (pid INTEGER)"},
        // the logon service cannot read the passwords: the access control fails
        {"logon service", "ALTER TABLE Rirod_SenhaUsuario RENAME TO Rirod_SenhaUsuario_fora"},
    };
    for (const auto& c : cases) {
        db().execBatch(QString::fromLatin1(c.sql));
        core::setDatabase(previous);
        prompts.clear();
        EXPECT_EQ(login(QStringLiteral("ANA"), QStringLiteral("Segredo1")), TForm_pass::TryAgain) << c.breakage;
        EXPECT_EQ(core::database().connectionName(), previous.connectionName()) << c.breakage;
        EXPECT_TRUE(core::database().isOpen()) << c.breakage;
        EXPECT_TRUE(core::session().userCode.isEmpty()) << c.breakage;
        ASSERT_EQ(prompts.records().size(), 1) << c.breakage;
        EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error) << c.breakage;
    }
    core::setDatabase({});
}

// The maintenance login's password lives in the installation settings: the
// change dialog says so instead of refusing the correct password.
TEST_P(LoginTest, MaintenanceLoginPasswordIsChangedInTheInstallationSettings)
{
    core::setDatabase(db());
    for (const char* user : {"NORVIK", "norvik"}) {
        prompts.clear();
        TForm_trocaSenha d;
        d.setTag(0);
        d.setUsuario(QString::fromLatin1(user));
        d.edit1()->setText(QStringLiteral("63571"));
        d.edit2()->setText(QStringLiteral("Nova1"));
        d.edit3()->setText(QStringLiteral("Nova1"));
        d.Button1Click();
        ASSERT_EQ(prompts.records().size(), 1) << user;
        EXPECT_EQ(prompts.lastText(), maintenancePasswordMessage()) << user;
        EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("lavrix --hash-senha")));
    }
    // From the main menu, logged in as the maintenance login.
    core::session().userCode = QStringLiteral("NORVIK");
    prompts.clear();
    TForm_trocaSenha menu;
    menu.setTag(4);
    menu.edit1()->setText(QStringLiteral("63571"));
    menu.edit2()->setText(QStringLiteral("Nova1"));
    menu.edit3()->setText(QStringLiteral("Nova1"));
    menu.Button1Click();
    EXPECT_EQ(prompts.texts(), QStringList{maintenancePasswordMessage()});
    // A wrong current password is still just wrong.
    prompts.clear();
    menu.edit1()->setText(QStringLiteral("00000"));
    menu.Button1Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Senha atual não confere !")});
    core::setDatabase({});
}

// Server logins exist on PostgreSQL only.
class ServerLoginTest : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "server logins are PostgreSQL's";
        role = QStringLiteral("lavrix_login_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        db().exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'Chave#1'").arg(role));
        db().exec(QStringLiteral("GRANT ALL ON ALL TABLES IN SCHEMA public TO %1").arg(role));
        db().exec(QStringLiteral("GRANT ALL ON ALL SEQUENCES IN SCHEMA public TO %1").arg(role));
    }
    void TearDown() override
    {
        if (!role.isEmpty()) {
            core::database().close();
            core::setDatabase({});
            db().exec(QStringLiteral("DROP OWNED BY %1").arg(role));
            db().exec(QStringLiteral("DROP ROLE %1").arg(role));
        }
        LoginTest::TearDown();
    }

    QString role;
    static inline int counter = 0;
};

TEST_P(ServerLoginTest, TheServerChecksTheTypedCredentials)
{
    connectionChoice().user.clear(); // server-login mode
    connectionChoice().password.clear();
    EXPECT_EQ(login(role, QStringLiteral("errada")), TForm_pass::TryAgain);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Usuário ou senha inválido.")});

    prompts.clear();
    EXPECT_EQ(login(role, QStringLiteral("Chave#1")), TForm_pass::TryAgain);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Usuário não cadastrado no arquivo de acessos")});

    prompts.clear();
    addUser(role, {});
    ASSERT_EQ(login(role, QStringLiteral("Chave#1")), TForm_pass::LoggedIn);
    EXPECT_EQ(core::session().userCode, role);
    EXPECT_EQ(core::database().userName(), role);

    // The change dialog has no composition rules in this mode and changes
    // the login's own password.
    PasswordPolicy p;
    p.requireDigit = true;
    p.save(db());
    TForm_trocaSenha d;
    d.setTag(4);
    d.show();
    EXPECT_EQ(d.composicao()->toPlainText(), QStringLiteral("- Sem regras para criação da senha"));
    prompts.clear();
    d.edit1()->setText(QStringLiteral("Chave#1"));
    d.edit2()->setText(QStringLiteral("O'Outra]2"));
    d.edit3()->setText(QStringLiteral("O'Outra]2"));
    d.Button1Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Senha trocada com sucesso.")});
    core::database().close();
    core::setDatabase({});
    EXPECT_EQ(login(role, QStringLiteral("O'Outra]2")), TForm_pass::LoggedIn);
}

TEST_P(ServerLoginTest, LegacyUserWithAServerLoginMovesToHashedKeeping)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area, Senha) VALUES (:c, 'Velho', 'P5', 'ABCDEF')"),
              {{QStringLiteral("c"), role}});
    bool currentReadOnly = false;
    QString currentShown = QStringLiteral("?");
    test::OnModal<TForm_trocaSenha> renew([&](TForm_trocaSenha* d) {
        currentReadOnly = d->edit1()->isReadOnly();
        currentShown = d->edit1()->text();
        d->edit2()->setText(QStringLiteral("Escolhida3"));
        d->edit3()->setText(QStringLiteral("Escolhida3"));
        d->Button1Click();
    });
    EXPECT_EQ(login(role, QStringLiteral("Chave#1")), TForm_pass::TryAgain);
    EXPECT_EQ(renew.seen(), 1);
    EXPECT_TRUE(currentReadOnly);
    EXPECT_TRUE(currentShown.isEmpty());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Senha FROM Rirod_Sistema WHERE Codigo = :c"), {{QStringLiteral("c"), role}})
                  .toString(),
              QString());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Acesso FROM Rirod_Sistema WHERE Codigo = :c"), {{QStringLiteral("c"), role}})
                  .toInt(),
              1);
    EXPECT_EQ(login(role, QStringLiteral("Escolhida3")), TForm_pass::LoggedIn);
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(LoginTest);
LAVRIX_INSTANTIATE_DB_TEST(ServerLoginTest);
