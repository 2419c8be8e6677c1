/*
 * Checks address validation, the stored mail configurations and the general send built on them.
 * The configuration tests share a fixture that sets the process-wide database, session and key
 * file, and puts them back afterwards. Messages go to a local SMTP server or to a closed port, and
 * the outcome is then read from the history table. Tests that change mail settings or install the
 * mail screen callback must reset them, because both outlive the test.
 */
#include "core/session.h"
#include "mail/temail.h"
#include "mail/mailhelpers.h"
#include "platform/crypto/secretbox.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"
#include "support/smtpserver.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::mail;

// The table records what the check lets through as well as what it refuses. A lone ";" and ".@."
// pass, while empty and blank texts fail. Capitals are accepted; a space inside the address, an
// accented letter or a plus sign is not.
TEST(ValidaEmail, AcceptsAndRejectsAddressLists)
{
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"a@b.com", true},
        {"a@b.com;c.d@e-f.com.br", true},
        {"a@b.com;c@d.com; palavra", false},
        {"Fulano.Silva@Exemplo.COM", true},
        {"a b@c.com", false},
        {"joão@c.com", false},
        {"a+b@c.com", false},
        {"a@bcom", false},
        {".@.", true},
        {";", true},
        {"", false},
        {"   ", false},
        {"a@b.com\nc@d.com", false}, // without ";" the text is one address
        {"a@b.com;\nc@d.com", true},
    };
    // The second argument is the switch for warnings, which the next test turns on. The address is
    // printed on failure to show which row of the table went wrong.
    for (const auto& c : cases) EXPECT_EQ(ValidaEmail(QString::fromUtf8(c.text), false), c.ok) << c.text;
}

TEST(ValidaEmail, WarnsForEachInvalidAddressAndStopsAtOneWithoutAt)
{
    test::ScriptedPrompts prompts;
    // Three addresses and two warnings: the check goes on past an invalid address that has an "@",
    // and the valid third one adds no text.
    EXPECT_FALSE(ValidaEmail(QStringLiteral("a b@c.com; d+e@f.com; ok@g.com"), true));
    EXPECT_EQ(prompts.texts(),
              QStringList({QStringLiteral("E-mail a b@c.com inválido."), QStringLiteral("E-mail d+e@f.com inválido.")}));
    prompts.clear();
    // The second address is invalid too, but it gets no warning because the first, having no "@",
    // ends the check.
    EXPECT_FALSE(ValidaEmail(QStringLiteral("semarroba.com; x y@z.com"), true));
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("E-mail semarroba.com inválido.")}));
}

// Gives each test a database, a key file of its own for sealing passwords, and the session's
// database set to the test's.
class MailConfigTest : public test::DbTest {
protected:
    void SetUp() override
    {
        // The base class goes first because db() is used two lines below.
        DbTest::SetUp();
        crypto::setKeyFile(m_keys.filePath(QStringLiteral("lavrix.key")));
        core::setDatabase(db());
    }
    void TearDown() override
    {
        // Undone before the base class tears down, so that the global database setting does not
        // outlast the test's connection.
        core::setDatabase({});
        // Two tests write a user or unit into the session; left there, it would change which
        // configuration a later test finds.
        core::session().clear();
        crypto::setKeyFile({});
        DbTest::TearDown();
    }
    // Saves a configuration and returns its code. An empty user or unit makes the row apply to all
    // of them.
    int add(const QString& user, const QString& unit, const QString& email)
    {
        EmailConfig c;
        c.email = email;
        c.smtp = QStringLiteral("smtp.exemplo.test");
        // The password is built from the address, so a test can tell that both came from the same
        // row.
        c.senha = QStringLiteral("segredo-") + email;
        c.usuarioLavrix = user;
        c.unidade = unit;
        return gravaConfigEmail(db(), c);
    }
    // The folder is removed with the fixture, and the key file with it.
    QTemporaryDir m_keys;
};

TEST_P(MailConfigTest, LookupFollowsUserAndUnitPrecedence)
{
    add({}, {}, QStringLiteral("todos@x.test"));
    add({}, QStringLiteral("SP"), QStringLiteral("todos-sp@x.test"));
    add(QStringLiteral("ANA"), {}, QStringLiteral("ana@x.test"));
    add(QStringLiteral("ANA"), QStringLiteral("SP"), QStringLiteral("ana-sp@x.test"));
    const struct {
        const char* user;
        const char* unit;
        const char* email;
    } cases[] = {
        {"ANA", "SP", "ana-sp@x.test"}, {"ANA", "RJ", "ana@x.test"},    {"ANA", "", "ana@x.test"},
        {"BIA", "SP", "todos-sp@x.test"}, {"BIA", "RJ", "todos@x.test"}, {"", "SP", "todos-sp@x.test"},
        {"", "", "todos@x.test"},
    };
    for (const auto& c : cases) {
        const auto found = buscaConfigEmail(db(), QString::fromUtf8(c.user), QString::fromUtf8(c.unit));
        // Stops here when nothing is found, because the lines below dereference the result.
        ASSERT_TRUE(found) << c.user << "/" << c.unit;
        EXPECT_EQ(found->email, QString::fromUtf8(c.email)) << c.user << "/" << c.unit;
        // Shows as well that the lookup returns the password opened, not in its sealed form.
        EXPECT_EQ(found->senha, QStringLiteral("segredo-") + found->email);
    }
}

TEST_P(MailConfigTest, PasswordIsStoredSealedAndAnEditGetsANewCode)
{
    const int first = add(QStringLiteral("ANA"), {}, QStringLiteral("ana@x.test"));
    // Reads the column directly, since going through the configuration functions would show the
    // opened password and not what is stored.
    const QString stored = db().scalar(QStringLiteral("SELECT senha FROM Rirod_EmailConfig")).toString();
    EXPECT_TRUE(crypto::isSealed(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("segredo")));

    auto c = leConfigEmail(db(), first);
    ASSERT_TRUE(c);
    c->email = QStringLiteral("ana2@x.test");
    // Passing the old code makes this a replacement: the code changes, but the table still holds a
    // single row.
    const int second = gravaConfigEmail(db(), *c, first);
    EXPECT_NE(second, first);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_EmailConfig")).toInt(), 1);
    // The password still carries the old address because only the e-mail was edited. It also shows
    // that saving a value that was read back does not leave it sealed twice.
    EXPECT_EQ(leConfigEmail(db(), second)->senha, QStringLiteral("segredo-ana@x.test"));
}

// Sends through a real connection with STARTTLS and login, then compares what the server received
// with what the history recorded.
TEST_P(MailConfigTest, AutomaticGeneralSendUsesTheSessionUnitAndRecordsHistory)
{
    test::SmtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    MailSettings settings;
    // The server uses a test certificate, so its authority has to be named for the connection to
    // be accepted.
    settings.caFile = test::SmtpTestServer::caFile();
    setMailSettings(settings);

    EmailConfig c;
    c.email = QStringLiteral("financeiro@lavrix.test");
    c.smtp = QStringLiteral("127.0.0.1");
    c.porta = server.port();
    c.tls = true;
    c.usuario = QStringLiteral("lavrix");
    c.senha = QStringLiteral("s3nh@-de-teste");
    c.nomeEmitente = QStringLiteral("Financeiro");
    c.mensagem = QStringLiteral(" ** FAVOR NÃO RESPONDER ESTE E-MAIL");
    c.unidade = QStringLiteral("SP");
    gravaConfigEmail(db(), c);
    // Without the unit from the session, the lookup would fall to this row, and the sender checked
    // below would differ.
    add({}, {}, QStringLiteral("errado@x.test")); // the all-units row must not be used

    core::session().userCode = QStringLiteral("ANA");
    core::session().unit = QStringLiteral("SP");
    QTemporaryDir files;
    QStringList anexos;
    for (const char* name : {"boleto.pdf", "nota.xml"}) {
        // The file object ends with each turn of the loop, which closes it, so the content is on
        // disk before the send reads it.
        QFile f(files.filePath(QString::fromUtf8(name)));
        f.open(QIODevice::WriteOnly);
        f.write("conteúdo");
        anexos << f.fileName();
    }
    test::ScriptedPrompts prompts;
    // The first of the two closing flags asks for sending at once. The next test passes false
    // there and the request goes to the mail screen instead.
    EXPECT_TRUE(EnviaEmailGeral(QStringLiteral("cliente@exemplo.test"), QStringLiteral("Boleto"),
                                QStringLiteral("Segue o boleto."), QString(), anexos, QStringLiteral("BoletoCPR"),
                                QStringLiteral("77"), true, false));
    EXPECT_TRUE(prompts.records().isEmpty());
    // Placed ahead of the first ASSERT that follows the change of settings, so an early exit
    // cannot leave them in force.
    resetMailSettings();

    ASSERT_TRUE(server.waitForMessages(1));
    const QJsonObject m = server.messages().first();
    EXPECT_EQ(m[QLatin1String("from_address")].toString(), QStringLiteral("financeiro@lavrix.test"));
    EXPECT_EQ(m[QLatin1String("parts")].toArray().size(), 4); // mixed, body, two files

    db::Query q = db().query(QStringLiteral(
        "SELECT destinatario, assunto, mensagem, usuario, modulo, identificacao, erro_envio, pendente_envio "
        "FROM Rirod_EnvioEmail"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("destinatario")), QStringLiteral("cliente@exemplo.test"));
    EXPECT_EQ(q.text(QStringLiteral("usuario")), QStringLiteral("ANA"));
    EXPECT_EQ(q.text(QStringLiteral("modulo")), QStringLiteral("BoletoCPR"));
    EXPECT_EQ(q.text(QStringLiteral("identificacao")), QStringLiteral("77"));
    EXPECT_EQ(q.toInt(QStringLiteral("erro_envio")), 0);
    EXPECT_EQ(q.toInt(QStringLiteral("pendente_envio")), 0);
    // The history keeps the text with a list of the attachments added at the end, numbered from 1
    // and showing file names without their folder.
    EXPECT_TRUE(q.text(QStringLiteral("mensagem"))
                    .endsWith(QStringLiteral(" ******** LISTA DE ANEXO(s) ****** \n\n 1 - boleto.pdf\n 2 - nota.xml")));
    // One send must leave one history row.
    EXPECT_FALSE(q.next());
}

// Covers the two ways a general send can end without a delivery: handed to the mail screen, or
// attempted and failed.
TEST_P(MailConfigTest, GeneralSendGoesToTheMailScreenOrRecordsAFailureToConnect)
{
    PedidoEmail shown;
    // The callback writes into a local variable, so it is removed right after the call that uses
    // it.
    setTelaEnvioEmail([&](const PedidoEmail& p) { shown = p; });
    core::session().unit = QStringLiteral("RJ");
    // False here does not mean an error: nothing was sent, the request was passed on to the
    // screen. No configuration has been saved yet at this point, and the screen is still reached.
    EXPECT_FALSE(EnviaEmailGeral(QStringLiteral("a@x.test"), QStringLiteral("Relatório"), QStringLiteral("corpo"),
                                 QString(), {QStringLiteral("/tmp/r.pdf")}, QStringLiteral("EnvioRelatorioEmail"),
                                 QStringLiteral("0"), false, false));
    setTelaEnvioEmail({});
    EXPECT_EQ(shown.destinatario, QStringLiteral("a@x.test"));
    // The unit is not an argument of the call; it must have been filled in from the session.
    EXPECT_EQ(shown.unidade, QStringLiteral("RJ"));
    EXPECT_EQ(shown.anexos, QStringList({QStringLiteral("/tmp/r.pdf")}));
    EXPECT_EQ(shown.modulo, QStringLiteral("EnvioRelatorioEmail"));

    // Sent at once, the server unreachable: the attempt is in the history.
    EmailConfig c;
    c.email = QStringLiteral("financeiro@lavrix.test");
    c.smtp = QStringLiteral("127.0.0.1");
    // Nothing listens on this port, so the connection is refused. The row has no unit, and the
    // session's RJ reaches it as the general configuration.
    c.porta = test::closedPort();
    gravaConfigEmail(db(), c);
    test::ScriptedPrompts prompts;
    EXPECT_FALSE(EnviaEmailGeral(QStringLiteral("a@x.test"), QStringLiteral("Boleto"), QStringLiteral("corpo"),
                                 QString(), {}, QStringLiteral("GerenciadorBoleto"), QStringLiteral("9"), true, true));
    // A failure to connect must come back as the result and a history row, without a prompt to the
    // user.
    EXPECT_TRUE(prompts.records().isEmpty());
    db::Query q = db().query(QStringLiteral("SELECT erro_envio, mensagem_erro, modulo FROM Rirod_EnvioEmail"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.toInt(QStringLiteral("erro_envio")), 1);
    // Only the beginning is compared, as the rest depends on the port and on the system's own
    // error text.
    EXPECT_TRUE(q.text(QStringLiteral("mensagem_erro"))
                    .startsWith(QStringLiteral("Não foi possível conectar ao servidor de e-mail 127.0.0.1:")));
    EXPECT_EQ(q.text(QStringLiteral("modulo")), QStringLiteral("GerenciadorBoleto"));
}

TEST_P(MailConfigTest, ProgramObjectsGrantTheMailTablesToTheRole)
{
    if (engine() == db::Engine::SQLite) GTEST_SKIP() << "SQLite has no roles";
    // Roles are server-wide: a unique one, dropped at the end.
    const QString role = QStringLiteral("lavrix_mail_role_%1").arg(QCoreApplication::applicationPid());
    db().exec(QStringLiteral("CREATE ROLE ") + role);
    db::schema::applyObjects(db(), role);
    // These checks are EXPECTs, so a missing right does not keep the test from reaching the
    // removal of the role.
    for (const char* table : {"rirod_envioemail", "rirod_emailconfig", "rirod_emailautoconfig"})
        EXPECT_TRUE(db().scalar(QStringLiteral("SELECT has_table_privilege(:r, :t, 'UPDATE')"),
                                {{"r", role}, {"t", QString::fromUtf8(table)}})
                        .toBool())
            << table;
    // PostgreSQL refuses to drop a role that still holds privileges, so they are taken away first.
    db().exec(QStringLiteral("DROP OWNED BY ") + role);
    db().exec(QStringLiteral("DROP ROLE ") + role);
}

LAVRIX_INSTANTIATE_DB_TEST(MailConfigTest);
