#include "updaterfixture.h"

#include "db_updaters/basemend.h"
#include "db_updaters/basemend/tfrmatualizabanco.h"
#include "core/routines/log.h"
#include "platform/db/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace lavrix;
using namespace lavrix::test;
using db_updaters::Basemend;
using ui::Answer;

namespace {

const QString kStopQuestion =
    QStringLiteral("Deseja continuar a executar as próximas atualizações? (NÃO RECOMENDADO!!!!!)");
const QString kInconsistent =
    QStringLiteral("ATENÇÃO!!! Banco de dados com inconsistências. Entre em contato com o Suporte da Tessar.");

QStringList statuses(const QList<db_updaters::SectionRow>& rows)
{
    QStringList out;
    for (const auto& r : rows) out << r.version + QLatin1Char('=') + r.status;
    return out;
}

} // namespace

class BasemendNewDatabase : public UpdaterFixture<false> {};

TEST_P(BasemendNewDatabase, EmptyDatabaseReachesTheLastVersion)
{
    Basemend b;
    prepared(b);
    int acknowledgements = 0;
    b.setAcknowledgement([&] { return ++acknowledgements > 0; });
    prompts.answer(Answer::Yes).answer(Answer::Yes);

    ASSERT_TRUE(b.ok(server(), base())) << prompts.texts().join('\n').toStdString();
    EXPECT_EQ(acknowledgements, 1); // never validated: the acknowledgement is demanded
    EXPECT_TRUE(b.currentVersion().isEmpty());
    const auto rows = b.rows();
    ASSERT_EQ(rows.size(), db::loadSections(db::structureScriptLines()).sections.size());
    for (const auto& r : rows) EXPECT_TRUE(r.status.isEmpty()) << r.version.toStdString();
    const QString user = b.loginUser();
    EXPECT_FALSE(user.isEmpty());

    b.executar();
    EXPECT_FALSE(b.isConnected());
    const QString last = db::schema::requiredVersion();
    EXPECT_EQ(version(), last);
    EXPECT_FALSE(prompts.texts().contains(kInconsistent)) << prompts.texts().join('\n').toStdString();
    // The start row waited for the audit table the run created.
    EXPECT_EQ(auditRows(QStringLiteral("Basemend")),
              (QStringList{QStringLiteral("Início Atualização|") + last, QStringLiteral("Término Atualização|") + last}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Rirod_AUDIT WHERE usuario = :u"), {{"u", user}}).toInt(), 2);
    db::Query cv = db().query(QStringLiteral("SELECT VersaoAtual, VersaoCorte, PermitirLogin, NaoPermitirLogin "
                                             "FROM Rirod_ControleVersao"));
    cv.exec();
    ASSERT_TRUE(cv.next());
    EXPECT_EQ(cv.text("VersaoAtual"), Basemend::programVersion());
    EXPECT_EQ(cv.text("VersaoCorte"), Basemend::programVersion());
    EXPECT_EQ(cv.toInt("PermitirLogin"), 1);
    EXPECT_EQ(cv.toInt("NaoPermitirLogin"), 0);
    EXPECT_FALSE(cv.next());
}

TEST_P(BasemendNewDatabase, MiddleDatabaseResumesFromItsVersion)
{
    const auto sections = db::loadSections(db::structureScriptLines()).sections;
    ASSERT_GT(sections.size(), 4);
    for (int i = 0; i < 3; ++i) db::schema::applySection(db(), sections[i]);

    Basemend b;
    prepared(b);
    b.setAcknowledgement([] { return true; });
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    ASSERT_TRUE(b.ok(server(), base()));
    EXPECT_EQ(b.currentVersion(), sections[2].version);
    const auto rows = b.rows();
    ASSERT_EQ(rows.size(), sections.size());
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].status, i < 3 ? QStringLiteral("Processado") : QString()) << rows[i].version.toStdString();

    // A section run twice would fail and ask the continue question, which
    // the scripted prompts would reject.
    b.executar();
    EXPECT_EQ(version(), db::schema::requiredVersion());
    EXPECT_FALSE(prompts.texts().contains(kStopQuestion));
}

TEST_P(BasemendNewDatabase, LoaderMarksAppliedSectionsByTextOrderAndLogsDroppedOnes)
{
    db().execBatch(QStringLiteral("CREATE TABLE Rirod_Default_ (Id INTEGER NOT NULL PRIMARY KEY, Dbversion VARCHAR(30), "
                                  "DtExecScriptValidacao TIMESTAMP);"
                                  "INSERT INTO Rirod_Default_ VALUES (1, '1.02.D716', '2026-01-02 03:04:05');"));
    Basemend b({"*** 1.01.D715 ", "SELECT 1;", "///", "*** 1.02.717", "SELECT 1;", "///",
                "*** 1.02.D716", "SELECT 1;", "///", "*** 1.02.D717", "lost", "*** 1.02.D718", "SELECT 1;", "///"});
    prepared(b);
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(b.ok(server(), base()));
    EXPECT_EQ(statuses(b.rows()), (QStringList{"1.01.D715 =Processado", "1.02.717=Processado",
                                               "1.02.D716=Processado", "1.02.D718="}));
    ASSERT_EQ(b.loaderLog().size(), 1);
    EXPECT_TRUE(b.loaderLog()[0].contains(QStringLiteral("1.02.D717"))) << b.loaderLog()[0].toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(BasemendNewDatabase);

TEST(BasemendVersions, AppliedMeansAtOrBelowTheDatabaseVersionAsText)
{
    struct Case {
        const char* section;
        const char* current;
        bool applied;
    } cases[] = {
        {"1.02.717", "1.02.D716", true},   // digits sort before "D"
        {"1.01.D715 ", "1.01.D715", false}, // the trailing blank makes it higher
        {"1.01.D715", "1.01.D715 ", true},
        {"1.00.D070", "1.00.D070", true},
        {"1.00.D071", "1.00.D070", false},
        {"1.00.D001", "", false},           // a database without version has nothing applied
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::schema::isApplied(QString::fromLatin1(c.section), QString::fromLatin1(c.current)), c.applied)
            << c.section << " / " << c.current;
}

class BasemendTest : public UpdaterFixture<true> {};

TEST_P(BasemendTest, FailingSectionStopsOrContinuesAsAnswered)
{
    const QStringList script = structurePlus({"*** 9.99.D001", "CREATE TABLE bm_bad (x INTEGER", "///", "*** 9.99.D002",
                                              "CREATE TABLE bm_after (x INTEGER);", "///"});
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "continue" : "stop");
        db().exec(QStringLiteral("DELETE FROM Rirod_Sistema"));
        db().exec(QStringLiteral("DELETE FROM Rirod_AUDIT"));
        db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Aviso_NV) VALUES ('ana', 0)"));
        prompts.clear();
        Basemend b(script);
        prepared(b);
        prompts.answer(Answer::Yes).answer(Answer::Yes).answer(answer);
        ASSERT_TRUE(b.ok(server(), base()));
        b.executar();

        const QStringList texts = prompts.texts();
        int error = -1;
        for (int i = 0; i < texts.size() && error < 0; ++i)
            if (texts[i].startsWith(QStringLiteral("A versão 9.99.D001 não pode ser executada. Erro: "))
                && texts[i].size() > 48)
                error = i;
        ASSERT_GE(error, 0) << texts.join('\n').toStdString();
        EXPECT_EQ(prompts.records()[error].kind, ui::PromptKind::Error);
        ASSERT_GT(texts.size(), error + 1);
        EXPECT_EQ(texts[error + 1], kStopQuestion);
        EXPECT_FALSE(db().tableExists(QStringLiteral("bm_bad")));
        EXPECT_EQ(db().tableExists(QStringLiteral("bm_after")), answer == Answer::Yes);
        EXPECT_EQ(version(), answer == Answer::Yes ? QStringLiteral("9.99.D002") : db::schema::requiredVersion());
        // Users are told of a new version only when a section was applied.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT Aviso_NV FROM Rirod_Sistema")).toInt(), answer == Answer::Yes ? 1 : 0);
        // The version-control row only at the script's last version.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Rirod_ControleVersao")).toInt(),
                  answer == Answer::Yes ? 1 : 0);
        EXPECT_EQ(auditRows(QStringLiteral("Basemend")), (QStringList{QStringLiteral("Início Atualização|9.99.D002"),
                                                                      QStringLiteral("Término Atualização|9.99.D002")}));
        db().execBatch(QStringLiteral("DROP TABLE IF EXISTS bm_after; UPDATE Rirod_Default_ SET Dbversion = '")
                       + db::schema::requiredVersion() + QStringLiteral("'"));
    }
}

TEST_P(BasemendTest, DatabaseAtTheLastVersionRunsNothingButKeepsVersionControl)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_ControleVersao (VersaoAtual, VersaoCorte, PermitirLogin, "
                             "NaoPermitirLogin, MensagemLogin) VALUES ('0.9.0', '0.8.0', 0, 1, 'Atualize')"));
    Basemend b;
    prepared(b);
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    ASSERT_TRUE(b.ok(server(), base()));
    for (const auto& r : b.rows()) EXPECT_EQ(r.status, QStringLiteral("Processado")) << r.version.toStdString();
    b.executar();
    db::Query cv = db().query(QStringLiteral("SELECT VersaoAtual, VersaoCorte, PermitirLogin, NaoPermitirLogin, "
                                             "MensagemLogin FROM Rirod_ControleVersao"));
    cv.exec();
    ASSERT_TRUE(cv.next());
    EXPECT_EQ(cv.text("VersaoAtual"), Basemend::programVersion());
    EXPECT_EQ(cv.text("VersaoCorte"), QStringLiteral("0.8.0"));
    EXPECT_EQ(cv.toInt("PermitirLogin"), 0);
    EXPECT_EQ(cv.toInt("NaoPermitirLogin"), 1);
    EXPECT_EQ(cv.text("MensagemLogin"), QStringLiteral("Atualize"));
    EXPECT_FALSE(cv.next());
}

TEST_P(BasemendTest, RefusesWhatItMustNotConvert)
{
    struct Case {
        const char* name;
        std::function<void(db::Database&)> setup;
        QList<Answer> answers;
        bool acknowledged;
        QString server;
        QString base;
        QString message; // the last prompt, or a prefix when it ends with "Erro: "
    };
    const QList<Case> cases{
        {"no name", {}, {}, true, server(), QString(), QStringLiteral("Informe o nome do Banco de Dados")},
        {"no server", {}, {}, true, QString(), base(), QStringLiteral("Informe o nome do Servidor")},
        {"missing database", {}, {}, true, server(), base() + QStringLiteral("_nao_existe"),
         QStringLiteral("O Banco não pode ser aberto.Erro: ")},
        {"backup not confirmed", {}, {Answer::No}, true, server(), base(),
         QStringLiteral("- Só prossiga com esta operação após ter certeza de que foi realizado backup da sua base de "
                        "dados.\n- O processamento desta rotina pode demorar por horas. Não recomendamos executar em "
                        "horário de expediente para evitar paralisações.\n- Após iniciar, não derrube o processo, ainda "
                        "que ele demore a finalizar. Sua paralisação pode acarretar danos ao banco de dados.\n\n"
                        "Confirma tudo acima?")},
        {"without version", [](db::Database& d) { d.exec(QStringLiteral("UPDATE Rirod_Default_ SET Dbversion = ''")); },
         {Answer::Yes}, true, server(), base(),
         QStringLiteral("O banco está sem versão, favor contactar o Administrador do Sistema")},
        {"backup not acknowledged",
         [](db::Database& d) {
             d.exec(QStringLiteral("UPDATE Rirod_Default_ SET Dbversion = :v, DtExecScriptValidacao = NULL"),
                    {{"v", db::schema::requiredVersion()}});
         },
         {Answer::Yes}, false, server(), base(), QStringLiteral("Faça um backup de seu banco de dados")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.setup) c.setup(db());
        prompts.clear();
        for (Answer a : c.answers) prompts.answer(a);
        Basemend b;
        prepared(b);
        b.setAcknowledgement([&] { return c.acknowledged; });
        EXPECT_FALSE(b.ok(c.server, c.base));
        EXPECT_FALSE(b.isConnected());
        if (c.message.endsWith(QLatin1String("Erro: ")))
            EXPECT_TRUE(prompts.lastText().startsWith(c.message)) << prompts.lastText().toStdString();
        else
            EXPECT_EQ(prompts.lastText(), c.message);
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Rirod_AUDIT")).toInt(), 0);
}

TEST_P(BasemendTest, SecondUpdaterOnTheSameDatabaseCannotCreateItsTable)
{
    Basemend first;
    prepared(first);
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    ASSERT_TRUE(first.ok(server(), base()));
    Basemend second;
    prepared(second);
    EXPECT_FALSE(second.ok(server(), base()));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("tabela não pode ser Criada"));
    first.cancelar();
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(second.ok(server(), base()));
}

TEST_P(BasemendTest, ConnectsOnlyAsTheDatabaseAdministrator)
{
    if (engine() == db::Engine::SQLite) {
        // No logins on the embedded engine: no login dialog.
        Basemend b;
        b.setCredentialsProvider([](const QString&) -> std::optional<db_updaters::Credentials> {
            ADD_FAILURE() << "login asked";
            return std::nullopt;
        });
        EXPECT_TRUE(b.conectaBanco(server(), base()));
        return;
    }
    const QString clerk = QStringLiteral("lavrix_clerk_%1").arg(QCoreApplication::applicationPid());
    db().exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'Clerk-2026'").arg(clerk));
    QString defaultUser;
    {
        Basemend b;
        b.setCredentialsProvider([&](const QString& user) {
            defaultUser = user;
            return std::optional<db_updaters::Credentials>({clerk, QStringLiteral("Clerk-2026")});
        });
        EXPECT_FALSE(b.conectaBanco(server(), base()));
        EXPECT_FALSE(b.isConnected());
    }
    db().exec(QStringLiteral("DROP ROLE %1").arg(clerk));
    EXPECT_EQ(defaultUser, QStringLiteral("sa"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O Banco não pode ser aberto.Erro: o usuário ") + clerk
                                      + QStringLiteral(" não é administrador deste banco de dados."))
        << prompts.lastText().toStdString();
}

// A connection that cannot be opened is told in Portuguese by its kind; the
// engine's own text goes to the program's log.
TEST_P(BasemendTest, ConnectionFailureIsToldByItsKindAndLogged)
{
    QTemporaryDir temp;
    core::log::setTempFolderForTesting(temp.path());
    struct Case {
        const char* name;
        QString server;
        QString base;
        db_updaters::Credentials login;
        QString sentence;
    };
    const db_updaters::Credentials admin{TestDatabase::user(), TestDatabase::password()};
    QList<Case> cases;
    if (engine() == db::Engine::SQLite) {
        const QString missing = temp.filePath(QStringLiteral("nao.db"));
        cases = {{"missing file", server(), missing, admin,
                  QStringLiteral("O arquivo de banco de dados \"%1\" não foi encontrado.").arg(missing)}};
    } else {
        cases = {
            {"server unreachable", QStringLiteral("127.0.0.1,1"), base(), admin,
             QStringLiteral("O servidor de banco de dados \"127.0.0.1,1\" não respondeu. Verifique o nome do servidor "
                            "e se ele está ligado e acessível pela rede.")},
            {"database missing", server(), QStringLiteral("lavrix_nao_existe"), admin,
             QStringLiteral("O banco de dados \"lavrix_nao_existe\" não existe no servidor \"%1\".").arg(server())},
            {"login refused", server(), base(), {QStringLiteral("lavrix_ninguem"), QStringLiteral("errada")},
             QStringLiteral("O servidor \"%1\" recusou o acesso: usuário ou senha incorretos.").arg(server())},
        };
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        Basemend b;
        b.setCredentialsProvider([&](const QString&) { return std::optional<db_updaters::Credentials>(c.login); });
        EXPECT_FALSE(b.conectaBanco(c.server, c.base));
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                  (QStringLiteral("O Banco não pode ser aberto.Erro: ") + c.sentence).toStdString());
        QFile log(temp.filePath(QStringLiteral("Lavrix/Basemend.log")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString target = db::ConnectionTarget::parse(c.server + QLatin1Char(':') + c.base).toString();
        const QRegularExpression line(
            QRegularExpression::escape(QStringLiteral("O Banco não pode ser aberto.Erro: ") + target)
            + QStringLiteral(" \\(\\w*\\) : \\S"));
        const QString written = QString::fromUtf8(log.readAll());
        EXPECT_TRUE(line.match(written).hasMatch()) << written.toStdString();
    }
    core::log::setTempFolderForTesting({});
}

TEST_P(BasemendTest, BrowsingRunsNoSection)
{
    Basemend b(structurePlus({"*** 9.99.D001", "CREATE TABLE bm_browse (x INTEGER);", "///"}));
    prepared(b);
    b.setBrowseOnly(true);
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(b.ok(server(), base()));
    ASSERT_EQ(b.rows().last().status, QString());
    b.executar(); // no question: only the closing steps
    EXPECT_FALSE(b.isConnected());
    EXPECT_FALSE(db().tableExists(QStringLiteral("bm_browse")));
    EXPECT_EQ(version(), db::schema::requiredVersion());
    EXPECT_EQ(auditRows(QStringLiteral("Basemend")), QStringList{QStringLiteral("Término Atualização|9.99.D001")});
}

TEST_P(BasemendTest, WindowLoadsShowsAndRunsTheSections)
{
    db_updaters::basemend::Tfrmatualizabanco w(false, structurePlus({"*** 9.99.D001", "CREATE TABLE bm_window (x INTEGER);",
                                                                     "///"}));
    w.setCredentialsProvider(administrator());
    w.show();
    auto* server_ = w.findChild<QLineEdit*>(QStringLiteral("Edtservidor"));
    auto* base_ = w.findChild<QLineEdit*>(QStringLiteral("EdtBase"));
    auto* current = w.findChild<QLineEdit*>(QStringLiteral("Edtatual"));
    auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Grid1"));
    auto* run = w.findChild<QPushButton*>(QStringLiteral("BtnExecuta"));
    ASSERT_TRUE(server_ && base_ && current && grid && run);
    EXPECT_FALSE(run->isEnabled());
    EXPECT_FALSE(grid->isEnabled());
    server_->setText(server());
    base_->setText(base());
    prompts.answer(Answer::Yes);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
    EXPECT_TRUE(run->isEnabled());
    EXPECT_TRUE(current->isVisible());
    EXPECT_EQ(current->text(), db::schema::requiredVersion());
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Versão"));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Status"));
    ASSERT_EQ(grid->rowCount(), db::loadSections(db::structureScriptLines()).sections.size() + 1);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("9.99.D001")); // newest first
    EXPECT_EQ(grid->item(0, 1)->text(), QString());
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("Processado"));

    prompts.answer(Answer::Yes);
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_TRUE(db().tableExists(QStringLiteral("bm_window")));
    EXPECT_EQ(version(), QStringLiteral("9.99.D001"));
    EXPECT_FALSE(run->isEnabled());
    EXPECT_TRUE(base_->text().isEmpty());
    EXPECT_EQ(grid->rowCount(), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(BasemendTest);
