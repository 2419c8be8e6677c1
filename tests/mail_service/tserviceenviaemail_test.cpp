// The mail service's passes against a real SMTP server, on both engines.
#include "core/routines/crypt.h"
#include "mail/temail.h"
#include "mail_service/tserviceenviaemail.h"
#include "platform/crypto/secretbox.h"
#include "platform/db/query.h"
#include "support/dbtest.h"
#include "support/smtpserver.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace lavrix;
using lavrix::mail_service::ServiceOptions;
using lavrix::mail_service::TServiceEnviaEmail;
using lavrix::test::SmtpTestServer;

// Runs mail passes against a local SMTP server and a test database, then checks the queue rows,
// the messages that arrived and the log. A test adds a sending configuration first, queues rows
// under the codigo it gets back, and then either calls enviarEmails itself or lets the service's
// timer do it. The key file and the mail settings are shared by both sides: addConfig seals a
// password under them and the service logs in with it. Outcomes are read back from the database
// and the server, so a row wrongly marked as sent shows up as a missing message.
class MailServiceTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Must be in place before addConfig seals a password, because the service has to open that
        // password again to log in. Keeping the path inside m_dir gives each test its own key.
        crypto::setKeyFile(m_dir.filePath(QStringLiteral("lavrix.key")));
        mail::MailSettings s;
        // The configurations here turn tls on, and this CA file is what lets the client verify the
        // test server's certificate.
        s.caFile = SmtpTestServer::caFile();
        mail::setMailSettings(s);
    }
    void TearDown() override
    {
        // The settings and the key path live outside the fixture, so they are put back here.
        // Otherwise a later test in the same process would inherit a key path inside a deleted
        // folder.
        mail::resetMailSettings();
        crypto::setKeyFile({});
        DbTest::TearDown();
    }

    ServiceOptions options() const
    {
        ServiceOptions o;
        o.logFolder = m_dir.filePath(QStringLiteral("log"));
        return o;
    }

    // Inserts one sending account with ssl 0 and tls 1 and returns its codigo, which queue needs
    // to tie rows to it. A port of 0 means the port of the given server; any other value points
    // the account elsewhere, which is how a test gets an unreachable one.
    int addConfig(const SmtpTestServer& server, const QString& email, bool active = true,
                  const QString& password = QStringLiteral("s3nh@-de-teste"), int port = 0)
    {
        return db()
            .scalar(QStringLiteral("INSERT INTO Rirod_EmailAutoConfig (tipo, nome, email, usuario, senha, smtp, porta, "
                                   "ssl, tls, ativa_email_automatico, SSLMode, SSLMethod) VALUES ('tManual', :nome, "
                                   ":email, 'lavrix', :senha, '127.0.0.1', :porta, 0, 1, :ativa, 'Client', 'v23') "
                                   "RETURNING codigo"),
                    {{"nome", QStringLiteral("Escritório Lavrix")},
                     {"email", email},
                     {"senha", crypto::seal(password)},
                     {"porta", port ? port : server.port()},
                     {"ativa", active ? 1 : 0}})
            .toInt();
    }

    // A queued row due `days` from now (negative: already due).
    int queue(int config, const QString& to, const QString& subject, int days, const QString& body = QStringLiteral("x"))
    {
        // The subject length is added in seconds on top of the days. With days = -1 and "segundo"
        // (7 characters) the row is due 23 h 59 min 53 s ago. With days = 0 it would still lie in
        // the future by the length of its subject, so a due row needs a negative value.
        return db()
            .scalar(QStringLiteral("INSERT INTO Rirod_EnvioEmail (destinatario, assunto, mensagem, modulo, "
                                   "identificacao, datahora_solicitacao, codigo_config, pendente_envio) VALUES (:dest, "
                                   ":assunto, :msg, 'comunicado', '1', :quando, :cfg, 1) RETURNING codigo"),
                    {{"dest", to},
                     {"assunto", subject},
                     {"msg", body},
                     {"quando", QDateTime::currentDateTime().addDays(days).addSecs(subject.size())},
                     {"cfg", config}})
            .toInt();
    }

    // The sending fields of one queue row. The -1 defaults differ from the 0 and 1 the flags hold,
    // so a row that was not found cannot pass for a sent or a waiting one.
    struct RowState {
        int pendente = -1;
        int erro = -1;
        int tentativas = -1;
        QString mensagemErro;
        QDateTime datahora;
    };
    RowState state(int codigo)
    {
        // erro_envio is NULL until a send has been tried, and COALESCE turns that into -1. An erro
        // of -1 together with a pendente of 1 therefore means a row that exists and was left
        // untouched.
        db::Query q = db().query(QStringLiteral("SELECT pendente_envio, COALESCE(erro_envio, -1) AS erro_envio, "
                                                "tentativas_envio, mensagem_erro, datahora FROM Rirod_EnvioEmail "
                                                "WHERE codigo = :c"),
                                 {{"c", codigo}});
        q.exec();
        if (!q.next()) return {};
        return {q.toInt("pendente_envio"), q.toInt("erro_envio"), q.toInt("tentativas_envio"), q.text("mensagem_erro"),
                q.dateTime("datahora")};
    }

    // Lists subjects in the order in which the server holds its messages, so comparing whole lists
    // checks the order of sending as well as extra or missing mails.
    QStringList subjects(const SmtpTestServer& server)
    {
        QStringList out;
        for (const QJsonObject& m : server.messages()) out << m[QLatin1String("subject")].toString();
        return out;
    }

    // Holds the key, the log folder and ConfigDB.ini. The googletest fixture is built anew for
    // each test, so none of these files carries over, and the folder is removed with the fixture.
    QTemporaryDir m_dir;
};

TEST_P(MailServiceTest, DueRowsOfActiveConfigurationsAreSentInOnePassAndMarked)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    const int cfg = addConfig(server, QStringLiteral("agenda@lavrix.test"));
    const int inactive = addConfig(server, QStringLiteral("inativa@lavrix.test"), false);
    // Queued before the next row but due a day later. If the pass went by codigo instead of by due
    // date, "segundo" would arrive first and the subject check would fail.
    const int b = queue(cfg, QStringLiteral("b@exemplo.test"), QStringLiteral("segundo"), -1,
                        QStringLiteral("<HTML><b>Prazo</b></HTML>"));
    // Two addresses in one field, separated by a semicolon: the test expects a single message with
    // two envelope recipients, not two messages.
    const int a = queue(cfg, QStringLiteral("a@exemplo.test;c@exemplo.test"), QStringLiteral("primeiro"), -2,
                        QStringLiteral("Texto simples"));
    const int future = queue(cfg, QStringLiteral("f@exemplo.test"), QStringLiteral("futuro"), 1);
    const int other = queue(inactive, QStringLiteral("i@exemplo.test"), QStringLiteral("inativa"), -1);
    // Two seconds of slack, so that a datahora stored with less precision than the clock does not
    // compare as earlier than the start.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);

    TServiceEnviaEmail service(options());
    service.setDatabase(db(), 1);
    ASSERT_TRUE(service.enviarEmails());

    // Has to come before the messages are read by index, since positions 0 and 1 exist only once
    // both mails have arrived.
    ASSERT_TRUE(server.waitForMessages(2));
    EXPECT_EQ(subjects(server), QStringList({QStringLiteral("primeiro"), QStringLiteral("segundo")}));
    const QJsonObject first = server.messages().at(0);
    EXPECT_EQ(first[QLatin1String("envelope_to")].toArray().size(), 2);
    EXPECT_EQ(first[QLatin1String("from_name")].toString(), QStringLiteral("Escritório Lavrix"));
    // Only a message holding <html> and </html> (any case) gets the frame.
    auto body = [&](int i) {
        return server.messages().at(i)[QLatin1String("parts")].toArray().at(0).toObject()[QLatin1String("text")].toString();
    };
    // Position 0 is the plain text row and position 1 the one with upper case HTML tags, following
    // the due dates.
    EXPECT_FALSE(body(0).contains(QStringLiteral("<h4>")));
    EXPECT_TRUE(body(1).contains(QStringLiteral("<h4>")));

    for (int row : {a, b}) {
        const RowState s = state(row);
        EXPECT_EQ(s.pendente, 0);
        EXPECT_EQ(s.erro, 0);
        EXPECT_GE(s.datahora, before);
    }
    // Neither row may be touched: one is not due until tomorrow, the other is due but belongs to a
    // switched-off configuration.
    EXPECT_EQ(state(future).pendente, 1);
    EXPECT_EQ(state(other).pendente, 1);

    QFile log(service.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // Each line is matched from its bracketed tag to the line break, so what precedes the tag is
    // not checked. The configuration stores tls as 1, while the log is expected to show it as -1.
    for (const QString& line :
         {QStringLiteral(" [ Lavrixmail ] : Inicio\n"), QStringLiteral(" [ Lavrixmail ] : Tipo email : tManual\n"),
          QStringLiteral(" [ Lavrixmail ] : Enviando email para a@exemplo.test;c@exemplo.test\n"),
          QStringLiteral(" [ LogEmail ] : Email->127.0.0.1 | Porta:%1 | TLS:-1 | SSL:0 | SSLMode:Client | "
                         "SSLMethod:v23\n")
              .arg(server.port()),
          QStringLiteral(" [ LogEmail ] : Manual->Conectado\n")})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    // The log writes out the connection details, so this makes sure that the password is not among
    // them.
    EXPECT_FALSE(text.contains(QStringLiteral("s3nh@")));
}

// With one row per pass and two attempts allowed, the passes go: first and second for the refused
// recipient, third for the malformed address, fourth for the good row. A row that stayed first in
// the queue for ever would keep the good one from being sent at all.
TEST_P(MailServiceTest, AFailingRowIsRetriedABoundedNumberOfTimesWithoutBlockingTheRest)
{
    SmtpTestServer::Options so;
    so.rejectRecipients = {QStringLiteral("recusado@exemplo.test")};
    SmtpTestServer server(so);
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    const int cfg = addConfig(server, QStringLiteral("agenda@lavrix.test"));
    // The due dates of three, two and one days ago fix which row stands first in each pass.
    const int bad = queue(cfg, QStringLiteral("recusado@exemplo.test"), QStringLiteral("ruim"), -3);
    const int invalid = queue(cfg, QStringLiteral("sem arroba"), QStringLiteral("invalido"), -2);
    const int good = queue(cfg, QStringLiteral("bom@exemplo.test"), QStringLiteral("bom"), -1);

    ServiceOptions o = options();
    o.rowsPerPass = 1; // the failing row stands first in every pass
    o.maxAttempts = 2;
    TServiceEnviaEmail service(o);
    service.setDatabase(db());

    service.enviarEmails();
    RowState s = state(bad);
    // One attempt of two is used up, so the row stays in the queue with its error recorded.
    EXPECT_EQ(s.pendente, 1);
    EXPECT_EQ(s.erro, 1);
    EXPECT_EQ(s.tentativas, 1);
    EXPECT_EQ(s.mensagemErro, QStringLiteral("Erro ao conectar no email : 550 5.1.1 Mailbox unavailable"));
    // The single row allowed in this pass was spent on the failing one.
    EXPECT_EQ(state(good).pendente, 1);

    service.enviarEmails(); // second and last attempt
    s = state(bad);
    // A row that has been given up is no longer pending, just like a sent one; only erro_envio, 1
    // here and 0 after a send, tells them apart.
    EXPECT_EQ(s.pendente, 0);
    EXPECT_EQ(s.erro, 1);
    EXPECT_EQ(s.tentativas, 2);

    service.enviarEmails(); // an invalid address leaves the queue at once
    s = state(invalid);
    EXPECT_EQ(s.pendente, 0);
    EXPECT_EQ(s.erro, 1);
    EXPECT_EQ(s.mensagemErro, QStringLiteral("Email inválido sem arroba"));

    service.enviarEmails();
    EXPECT_EQ(state(good).pendente, 0);
    EXPECT_EQ(state(good).erro, 0);
    ASSERT_TRUE(server.waitForMessages(1));
    EXPECT_EQ(subjects(server), QStringList({QStringLiteral("bom")}));
}

// Three accounts fail or work in different ways within one pass: nothing listens on the first
// port, the second has its login refused, the third is fine. The first two must keep their rows
// pending without holding up the third.
TEST_P(MailServiceTest, RefusedLoginAndUnreachableServerLeaveTheRowsForTheNextPass)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    // The row is meant to fail at the connection, so the port is overridden with a closed one
    // while the server keeps running for the other accounts.
    const int down = addConfig(server, QStringLiteral("fora@lavrix.test"), true, QStringLiteral("s3nh@-de-teste"),
                               test::closedPort());
    const int wrong = addConfig(server, QStringLiteral("senha@lavrix.test"), true, QStringLiteral("errada"));
    const int ok = addConfig(server, QStringLiteral("ok@lavrix.test"));
    const int d1 = queue(down, QStringLiteral("a@exemplo.test"), QStringLiteral("d1"), -1);
    // Due before w2, so it is the row being handled when the login is refused, and the one that
    // receives the error text.
    const int w1 = queue(wrong, QStringLiteral("a@exemplo.test"), QStringLiteral("w1"), -2);
    const int w2 = queue(wrong, QStringLiteral("a@exemplo.test"), QStringLiteral("w2"), -1);
    const int o1 = queue(ok, QStringLiteral("a@exemplo.test"), QStringLiteral("o1"), -1);

    TServiceEnviaEmail service(options());
    service.setDatabase(db(), 1);
    service.enviarEmails();

    const RowState sd = state(d1);
    EXPECT_EQ(sd.pendente, 1);
    EXPECT_EQ(sd.erro, -1); // untouched
    const RowState sw1 = state(w1);
    EXPECT_EQ(sw1.pendente, 1);
    EXPECT_EQ(sw1.erro, 1);
    EXPECT_EQ(sw1.tentativas, 0); // not the row's fault: not counted
    EXPECT_EQ(sw1.mensagemErro,
              QStringLiteral("Erro ao conectar no email : 535 5.7.8 Authentication credentials invalid"));
    // After a refused login the account's remaining rows are not tried in this pass, so this one
    // has no error recorded.
    EXPECT_EQ(state(w2).erro, -1); // waits for the next pass
    EXPECT_EQ(state(o1).pendente, 0);
    ASSERT_TRUE(server.waitForMessages(1));
    EXPECT_EQ(subjects(server), QStringList({QStringLiteral("o1")}));

    QFile log(service.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral(" [ Lavrixmail ] : Erro em Envio de Email a partir de fora@lavrix.test\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" [ Lavrixmail ] : Erro em Envio de Email a partir de senha@lavrix.test\n")));
}

TEST_P(MailServiceTest, PassesRunOnTheTimerAndNeverOverlap)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    const int cfg = addConfig(server, QStringLiteral("agenda@lavrix.test"));
    queue(cfg, QStringLiteral("a@exemplo.test"), QStringLiteral("um"), -2);
    queue(cfg, QStringLiteral("b@exemplo.test"), QStringLiteral("dois"), -1);

    ServiceOptions o = options();
    o.firstPassDelayMs = 20;
    // Far shorter than a pass that handles events in its middle, so a timer left running would
    // have the chance to start a second one.
    o.passIntervalMs = 10; // would fire again at once if a pass did not stop it
    TServiceEnviaEmail service(o);
    service.setDatabase(db());
    int sends = 0;
    bool nestedStarted = false;
    bool timerActiveDuringPass = false;
    // The hook runs inside the pass, before each send, which makes it the place to provoke an
    // overlap. Results are gathered with |= so that one bad value in either of the two calls is
    // kept.
    service.beforeSend = [&](int) {
        ++sends;
        EXPECT_TRUE(service.passInProgress());
        timerActiveDuringPass |= service.TimerExec().isActive();
        // Let timers fire in the middle of the pass, and ask for a pass outright.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Must return false, because a pass is already under way. With |= the call is made every
        // time, whatever nestedStarted already holds.
        nestedStarted |= service.enviarEmails();
    };
    // Created before start, so the signal of the first pass cannot be missed.
    QSignalSpy finished(&service, &TServiceEnviaEmail::passFinished);
    service.start();
    EXPECT_TRUE(service.TimerExec().isActive());
    ASSERT_TRUE(finished.wait(10000));
    // The finished pass arms the timer again for 10 ms. Stopping it keeps another pass from
    // running while the test waits for messages, which would spoil the count below.
    service.TimerExec().stop();

    EXPECT_EQ(service.passesRun(), 1);
    // Two queued rows, two sends: a nested pass would have picked up rows still marked as pending
    // and raised this number.
    EXPECT_EQ(sends, 2);
    EXPECT_FALSE(nestedStarted);
    EXPECT_FALSE(timerActiveDuringPass);
    ASSERT_TRUE(server.waitForMessages(2));
    EXPECT_EQ(subjects(server), QStringList({QStringLiteral("um"), QStringLiteral("dois")}));
}

// Relies on options() leaving both delays at their defaults. The single-shot timer is armed again
// after a pass, so the minute runs from its end and not from its start.
TEST_P(MailServiceTest, TheTimerWaitsFiveSecondsThenAMinuteAfterEachPass)
{
    TServiceEnviaEmail service(options());
    service.setDatabase(db());
    service.start();
    EXPECT_TRUE(service.TimerExec().isSingleShot());
    EXPECT_EQ(service.TimerExec().interval(), 5000);
    service.enviarEmails();
    EXPECT_TRUE(service.TimerExec().isActive());
    EXPECT_EQ(service.TimerExec().interval(), 60000);
    service.TimerExec().stop();
}

TEST_P(MailServiceTest, ConnectsThroughConfigDbIniAndRetriesWhileItIsMissing)
{
    SmtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    const int cfg = addConfig(server, QStringLiteral("agenda@lavrix.test"));
    const int row = queue(cfg, QStringLiteral("a@exemplo.test"), QStringLiteral("via ini"), -1);

    ServiceOptions o = options();
    o.configFile = m_dir.filePath(QStringLiteral("ConfigDB.ini"));
    TServiceEnviaEmail service(o);
    // No setDatabase here, so the service has to find its connection through configFile. The
    // attempt counts in passesRun even though lastPassRan stays false.
    service.enviarEmails(); // no file yet: nothing happens, the next pass tries again
    EXPECT_EQ(service.passesRun(), 1);
    EXPECT_FALSE(service.lastPassRan());
    EXPECT_EQ(state(row).pendente, 1);

    const db::ConnectionTarget& t = testDatabase().target();
    QFile ini(o.configFile);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Text));
    // The password goes in as CryptAvancada returns it, not in plain text. Passing all four values
    // to one arg call fills the markers in a single step, so a value that contains something like
    // %1 is not replaced again.
    ini.write(QStringLiteral("[Conexao]\nHost=%1\nBD=%2\nUser=%3\nPassword=%4\nDias=10\nLog=1\n")
                  .arg(t.server(), t.database, test::TestDatabase::user(),
                       core::CryptAvancada(QStringLiteral("C"), test::TestDatabase::password()))
                  .toUtf8());
    // Closing flushes the text to disk before the same service object reads the file in its next
    // pass.
    ini.close();
    service.enviarEmails();
    EXPECT_TRUE(service.lastPassRan());
    EXPECT_EQ(state(row).pendente, 0);
    ASSERT_TRUE(server.waitForMessages(1));
    QFile log(service.logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral(" [ Lavrixmail ] : Inicio\n")));
}

// "lavrixmail --once" as a systemd unit or a cron line runs it: a pass that
// cannot run ends with a non-zero status, and its log line is still written.
TEST_P(MailServiceTest, OnePassExitsNonZeroWhenItCannotRun)
{
    const db::ConnectionTarget& t = testDatabase().target();
    const QString password = core::CryptAvancada(QStringLiteral("C"), test::TestDatabase::password());
    // One state of ConfigDB.ini and the exit status it must lead to. A missing ini and an empty
    // one are separate cases, which is why the text is optional and not just a string.
    struct Case {
        const char* name;
        std::optional<QString> ini; // nullopt: no file
        int status;
    };
    const Case cases[] = {
        {"missing file", std::nullopt, 1},
        {"empty file", QString(), 1},
        {"no database named", QStringLiteral("[Conexao]\nHost=%1\nBD=\n").arg(t.server()), 1},
        {"database missing",
         QStringLiteral("[Conexao]\nHost=%1\nBD=%2_nao_existe\nUser=%3\nPassword=%4\n")
             .arg(t.server(), t.database, test::TestDatabase::user(), password),
         1},
        {"valid", QStringLiteral("[Conexao]\nHost=%1\nBD=%2\nUser=%3\nPassword=%4\n")
                      .arg(t.server(), t.database, test::TestDatabase::user(), password),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString ini = m_dir.filePath(QStringLiteral("ConfigDB.ini"));
        // All cases share one path, so the file of the previous case must go first or a case
        // without a file would read the old one.
        QFile::remove(ini);
        if (c.ini) {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
            f.write(c.ini->toUtf8());
        }
        // The service itself.
        ServiceOptions o = options();
        o.configFile = ini;
        TServiceEnviaEmail service(o);
        service.enviarEmails();
        // The service in this process and the separate program are given the same file, and both
        // must agree on whether the pass could run.
        EXPECT_EQ(service.lastPassRan(), c.status == 0);

        // The program.
        QProcess p;
        p.setProgram(QStringLiteral(LAVRIX_BIN_DIR "/lavrixmail"));
        p.setArguments({QStringLiteral("--once"), QStringLiteral("--config"), ini});
        p.start();
        // Also false when the program could not be started, not only after the 60 seconds.
        ASSERT_TRUE(p.waitForFinished(60000)) << p.errorString().toStdString();
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // Checked along with the exit code because the code means nothing after a crash.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.status) << err.toStdString();
        if (c.status != 0) EXPECT_TRUE(err.contains(QStringLiteral(" [ Lavrixmail ] : "))) << err.toStdString();
    }
}

LAVRIX_INSTANTIATE_DB_TEST(MailServiceTest);
