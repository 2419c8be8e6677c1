/*
 * Drives the Spmend updater, and the window built on it, against a test database while scripted
 * answers stand in for the user. A test builds an updater with a build kind and a script, passes
 * it through prepared() for the login, queues its answers and calls ok(), grants() or executar().
 * Answers have to be queued before the call that asks for them. The outcome is then read back
 * through the fixture's own connection, as views, tables, privileges and audit rows, and through
 * the texts that prompts recorded.
 */
#include "updaterfixture.h"

#include "db_updaters/spmend.h"
#include "db_updaters/spmend/tfrmatualizabanco.h"
#include "platform/db/schema.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lavrix;
using namespace lavrix::test;
using db_updaters::Spmend;
using ui::Answer;

namespace {

// The sections depend on their order: D002 drops the view that D001 created and builds it again
// with Nome added. The last section holds only a GRANT between the --@postgres and --@end markers,
// so SQLite, which has no GRANT, can replay the same script.
const QStringList kViewScript{"*** 1.00.D001",
                              "CREATE VIEW VW_Rirod_Teste AS SELECT Codigo FROM Rirod_Sistema;",
                              "///",
                              "*** 1.00.D002",
                              "DROP VIEW VW_Rirod_Teste;",
                              "CREATE VIEW VW_Rirod_Teste AS SELECT Codigo, Nome FROM Rirod_Sistema;",
                              "///",
                              "*** 9.99.D999",
                              "--@postgres",
                              "GRANT SELECT ON VW_Rirod_Teste TO <<ROLE>>;",
                              "--@end",
                              "///"};

// A role of the test server (roles are server-wide): unique, dropped with
// what it was granted.
class TestRole {
public:
    // The process id keeps runs that share a server apart and the counter keeps roles of one
    // process apart: process 4321 gets lavrix_role_4321_1 first. The name is joined into the SQL
    // without quotes, so it has to stay made of lower-case letters, digits and underscores.
    explicit TestRole(db::Database& db)
        : m_db(db), m_name(QStringLiteral("lavrix_role_%1_%2").arg(QCoreApplication::applicationPid()).arg(++s_count))
    {
        m_db.exec(QStringLiteral("CREATE ROLE ") + m_name);
    }
    ~TestRole()
    {
        // A destructor that lets an exception out ends the program, so a failed cleanup is
        // swallowed.
        try {
            // PostgreSQL refuses to drop a role that still holds privileges, so these go first.
            m_db.exec(QStringLiteral("DROP OWNED BY ") + m_name);
            m_db.exec(QStringLiteral("DROP ROLE ") + m_name);
        } catch (...) {
        }
    }
    const QString& name() const { return m_name; }

private:
    // Held by reference and used again in the destructor, so the role has to go out of scope
    // before the database does.
    db::Database& m_db;
    QString m_name;
    static inline int s_count = 0;
};

} // namespace

// The true argument asks for a database with the whole structure, which the statements on the
// Rirod tables below need.
class SpmendTest : public UpdaterFixture<true> {};

TEST_P(SpmendTest, RefusesDatabaseBelowItsMinimumVersion)
{
    // Kept for the whole test: it is the version expected in the first message and the one written
    // back after the database's version has been blanked.
    const QString current = db::schema::requiredVersion();
    {
        // The third argument replaces the minimum version with one above the database's, which
        // forces the refusal.
        Spmend s(Spmend::Build::Procedures, {}, QStringLiteral("9.99.D001"));
        prepared(s);
        // One answer is enough here: the refusal comes before the offer of the run, which is the
        // second question of the accepted case below.
        prompts.answer(Answer::Yes);
        EXPECT_FALSE(s.ok(server(), base()));
        EXPECT_FALSE(s.isConnected());
        EXPECT_EQ(prompts.lastText(),
                  QStringLiteral("O Banco está com a versão menor que a mínima necessária para rodar esta atualização (")
                      + current
                      + QStringLiteral(").  Rode a última versão do sistema de atualização do banco(Basemend) ou "
                                       "contacte seu suporte. "));
    }
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Dbversion = ''"));
    {
        Spmend s;
        prepared(s);
        prompts.answer(Answer::Yes);
        EXPECT_FALSE(s.ok(server(), base()));
        // An empty version has a message of its own and is not reported as a version that is too
        // low.
        EXPECT_EQ(prompts.lastText(), QStringLiteral("O Banco está sem versão, Favor contactar o Administrador do Sistema."));
    }
    // Undoes the blanking above; without it the last case would be refused as well.
    db::schema::writeVersion(db(), current);
    {
        // At its minimum version the database is accepted; the run is offered.
        Spmend s;
        prepared(s);
        EXPECT_EQ(s.minimumVersion(), current);
        prompts.answer(Answer::Yes).answer(Answer::No);
        // True means that the database was accepted, not that the script ran: the offer was
        // answered with No.
        EXPECT_TRUE(s.ok(server(), base()));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja executar a atualização?"));
        EXPECT_EQ(prompts.records().last().caption, QStringLiteral("Atualização"));
        EXPECT_EQ(s.currentVersion(), current);
    }
}

TEST_P(SpmendTest, ReplaysEverySectionAndAuditsTheRun)
{
    Spmend s(Spmend::Build::Procedures, kViewScript);
    prepared(s);
    // The first Yes is for the question before the offer, the second takes the offer, and the
    // third answers the question that the run itself asks.
    prompts.answer(Answer::Yes).answer(Answer::Yes).answer(Answer::Yes);
    ASSERT_TRUE(s.ok(server(), base()));
    EXPECT_FALSE(s.isConnected()); // the run taken from the offer ends disconnected
    db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana')"));
    // Only the view of D002 has the column Nome, so reading it shows that the second section ran
    // after the first.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Nome FROM VW_Rirod_Teste")).toString(), QStringLiteral("Ana"));
    // The version of the run is the last one before the grants.
    EXPECT_EQ(auditRows(QStringLiteral("Spmend")), (QStringList{QStringLiteral("Início Atualização|1.00.D002"),
                                                                QStringLiteral("Término Atualização|1.00.D002")}));
}

TEST_P(SpmendTest, NoToTheRunStillWritesTheEndRow)
{
    Spmend s(Spmend::Build::Procedures, kViewScript);
    prepared(s);
    prompts.answer(Answer::Yes).answer(Answer::No);
    ASSERT_TRUE(s.ok(server(), base()));
    // Declining the offer does not rule out a later run: executar() can still be called, and it
    // asks its own question, which takes this answer.
    prompts.answer(Answer::No);
    s.executar();
    EXPECT_FALSE(s.isConnected());
    EXPECT_FALSE(db().tableExists(QStringLiteral("VW_Rirod_Teste")));
    // The row carries the version of the script, 1.00.D002, although no section was executed; it
    // does not tell what was applied.
    EXPECT_EQ(auditRows(QStringLiteral("Spmend")), QStringList{QStringLiteral("Término Atualização|1.00.D002")});
}

TEST_P(SpmendTest, GrantsGoToTheRoleTyped)
{
    // SQLite gets an explanation instead of a question, so no answer is queued. The return leaves
    // the rest of the test to the engine that has roles.
    if (engine() == db::Engine::SQLite) {
        Spmend s;
        prepared(s);
        s.grants(server(), base());
        EXPECT_EQ(prompts.lastText(), QStringLiteral("O SQLite não tem roles nem permissões por usuário: não há grants "
                                                     "a conceder neste banco de dados."));
        EXPECT_FALSE(s.isConnected());
        return;
    }
    // Created only after the SQLite branch has returned, since CREATE ROLE would fail there.
    TestRole role(db());
    // Asks the server about the privilege instead of trying a SELECT, so the test need not log in
    // as the role.
    auto canRead = [&] {
        return db().scalar(QStringLiteral("SELECT has_table_privilege(:r, 'rirod_audit', 'SELECT')"),
                           {{"r", role.name()}})
            .toBool();
    };
    // The starting point has to be "no access", or the later checks of canRead() would prove
    // nothing.
    ASSERT_FALSE(canRead());

    // An invalid role never reaches the SQL.
    {
        Spmend s;
        prepared(s);
        s.setRole(QStringLiteral("public; DROP TABLE Rirod_AUDIT"));
        s.grants(server(), base());
        EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Informe uma role válida"))) << prompts.lastText().toStdString();
        // The table still being there shows that the statement after the semicolon was not
        // executed.
        EXPECT_TRUE(db().tableExists(QStringLiteral("Rirod_AUDIT")));
    }
    // The Grants button.
    {
        Spmend s;
        prepared(s);
        s.setRole(role.name());
        prompts.answer(Answer::Yes);
        s.grants(server(), base());
        // The question is the text before the last one, because the success message is recorded
        // after it.
        EXPECT_EQ(prompts.texts().at(prompts.texts().size() - 2),
                  QStringLiteral("Essa opção irá conceder permissão à role \"") + role.name()
                      + QStringLiteral("\" em todas as Tabelas, Views, Functions e Procedures."));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Permissões concedidas com sucesso às tabelas do banco de dados: \"")
                                          + base() + QStringLiteral("\"."));
        EXPECT_EQ(prompts.records().last().caption, QStringLiteral("Sucesso!!!"));
        EXPECT_TRUE(canRead());
        EXPECT_FALSE(s.isConnected());
    }
    // The run of the program-objects script grants to the role too.
    db().exec(QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA public FROM ") + role.name());
    // Confirms that the REVOKE took effect; a grant left from the button case would otherwise make
    // the next check pass without the run.
    ASSERT_FALSE(canRead());
    {
        // Built without a script argument, so the run uses the script that Spmend carries itself.
        Spmend s;
        prepared(s);
        s.setRole(role.name());
        prompts.answer(Answer::Yes).answer(Answer::Yes).answer(Answer::Yes);
        ASSERT_TRUE(s.ok(server(), base()));
        EXPECT_TRUE(canRead());
        // The question about going on belongs to a failed section, so its absence shows that the
        // script ran through without one.
        EXPECT_FALSE(prompts.texts().contains(
            QStringLiteral("Deseja continuar a executar as próximas atualizações? (NÃO RECOMENDADO!!!!!)")));
    }
}

TEST_P(SpmendTest, DataFixStopsAtItsFirstFailureWithoutAsking)
{
    // Taken before the run because this build is expected to leave the audit table as it was, with
    // neither a start nor an end row.
    const int auditBefore = db().scalar(QStringLiteral("SELECT count(*) FROM Rirod_AUDIT")).toInt();
    // The statement of D002 lacks its closing parenthesis so that it fails on either engine. D003
    // is valid and would create fix_c if it were reached, which makes the missing table proof of
    // the stop.
    Spmend s(Spmend::Build::DataFix, {"*** 1.00.D001", "CREATE TABLE fix_a (x INTEGER);", "///", "*** 1.00.D002",
                                      "CREATE TABLE fix_b (x INTEGER", "///", "*** 1.00.D003",
                                      "CREATE TABLE fix_c (x INTEGER);", "///"});
    prepared(s);
    prompts.answer(Answer::Yes).answer(Answer::Yes); // no backup question in this build
    // True even though a section fails during the run; the failure is reported through the
    // prompts.
    ASSERT_TRUE(s.ok(server(), base()));
    const QStringList texts = prompts.texts();
    // Four texts: the offer, the question of the run, the success of D001 and the error of D002.
    // The check is fatal because the positions are indexed below.
    ASSERT_EQ(texts.size(), 4) << texts.join('\n').toStdString();
    EXPECT_EQ(texts[0], QStringLiteral("Deseja executar a atualização?"));
    EXPECT_EQ(texts[2], QStringLiteral("Ajuste finalizado com sucesso."));
    EXPECT_TRUE(texts[3].startsWith(QStringLiteral("ERRO!!!!!!!!!    O ajuste não foi realizado. Entre em contato com "
                                                   "o Suporte da Tessar imediatamente. Erro: ")));
    // The failure of D002 does not undo the section that had already succeeded.
    EXPECT_TRUE(db().tableExists(QStringLiteral("fix_a")));
    EXPECT_FALSE(db().tableExists(QStringLiteral("fix_c")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM Rirod_AUDIT")).toInt(), auditBefore);

    // The script the data-fix build carries: one section that runs clean.
    ASSERT_EQ(db::loadSections(Spmend::dataFixScriptLines()).sections.size(), 1);
    Spmend shipped(Spmend::Build::DataFix);
    prepared(shipped);
    prompts.clear();
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    ASSERT_TRUE(shipped.ok(server(), base()));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Ajuste finalizado com sucesso."));
}

TEST_P(SpmendTest, WindowConnectsAndRuns)
{
    db_updaters::spmend::Tfrmatualizabanco w(Spmend::Build::Procedures, kViewScript);
    w.setCredentialsProvider(administrator());
    w.show();
    // Widgets are found by object name, so renaming one in the form makes findChild return null
    // here.
    auto* run = w.findChild<QPushButton*>(QStringLiteral("BtnExecuta"));
    auto* current = w.findChild<QLineEdit*>(QStringLiteral("Edtatual"));
    auto* minimum = w.findChild<QLineEdit*>(QStringLiteral("Edtnovaversao"));
    auto* role = w.findChild<QLineEdit*>(QStringLiteral("edtRole"));
    // BitBtn1 is looked up here too, so that its absence from the data-fix window at the end means
    // something.
    ASSERT_TRUE(run && current && minimum && role && w.findChild<QPushButton*>(QStringLiteral("BitBtn1")));
    EXPECT_EQ(minimum->text(), db::schema::requiredVersion());
    EXPECT_EQ(role->text(), QStringLiteral("public"));
    EXPECT_FALSE(run->isEnabled());
    w.findChild<QLineEdit*>(QStringLiteral("Edtservidor"))->setText(server());
    w.findChild<QLineEdit*>(QStringLiteral("EdtBase"))->setText(base());
    // The No leaves the run undone, so that the click on the run button is what executes the
    // script.
    prompts.answer(Answer::Yes).answer(Answer::No);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
    EXPECT_TRUE(run->isEnabled());
    EXPECT_EQ(current->text(), db::schema::requiredVersion());
    // Queued before the click, because the click runs the whole script before mouseClick returns.
    prompts.answer(Answer::Yes);
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_TRUE(db().tableExists(QStringLiteral("VW_Rirod_Teste")));
    // The run ends disconnected, and the button goes back to the state it had before connecting.
    EXPECT_FALSE(run->isEnabled());

    // This window is neither shown nor connected: its title and the absence of the role controls
    // are settled by the build kind alone.
    db_updaters::spmend::Tfrmatualizabanco fix(Spmend::Build::DataFix);
    EXPECT_EQ(fix.windowTitle(), QStringLiteral("Ajuste Banco de Dados Lavrix"));
    EXPECT_EQ(fix.findChild<QPushButton*>(QStringLiteral("BitBtn1")), nullptr);
    EXPECT_EQ(fix.findChild<QLineEdit*>(QStringLiteral("edtRole")), nullptr);
}

LAVRIX_INSTANTIATE_DB_TEST(SpmendTest);
