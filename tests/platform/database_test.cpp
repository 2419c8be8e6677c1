/*
 * Exercises the database layer on a live connection, from binding values to upgrading a whole
 * structure. DatabaseTest works on two small tables that makeTable() creates, and covers typed
 * reading, error kinds, nested transactions, dialect expressions and the reuse of prepared
 * statements. The two schema fixtures differ in the state they start from, empty or one section
 * short, and drive schema::upgrade() and runStructureText() from there. Tests that need a second
 * view of the same data open another connection beside the first.
 */
#include "support/dbtest.h"

#include "platform/db/connectionfailure.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/sqlfunctions.h"
#include "platform/db/sqltext.h"

#include <QFile>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::db;

namespace {

class DatabaseTest : public test::DbTest {
protected:
    // Gives the tests one constraint of each kind they break: nome is unique and not null, and pai
    // must point to a row of T_Teste. expand() replaces the {{IDENTITY}} mark with what the engine
    // needs, so the text must pass through it before it runs.
    void makeTable()
    {
        db().execBatch(db().dialect().expand(QStringLiteral(
            "CREATE TABLE T_Teste (id {{IDENTITY}}, nome VARCHAR(50) NOT NULL UNIQUE, valor NUMERIC(18,2), "
            "dia DATE, momento TIMESTAMP, qtd INTEGER);"
            "CREATE TABLE T_Filho (id {{IDENTITY}}, pai INTEGER NOT NULL REFERENCES T_Teste(id));")));
    }
};

TEST_P(DatabaseTest, BindsAndReadsTypedValues)
{
    makeTable();
    const QDateTime moment(QDate(2026, 3, 1), QTime(14, 5, 6));
    // RETURNING makes the INSERT yield a row, so scalar() both runs it and hands back the new id.
    const int id = db().scalar(QStringLiteral("INSERT INTO T_Teste (nome, valor, dia, momento, qtd) "
                                              "VALUES (:nome, :valor, :dia, :momento, :qtd) RETURNING id"),
                               {{"nome", QStringLiteral("Conceição")},
                                {"valor", Currency::parse(u"1234567.89")->toVariant()},
                                {"dia", QDate(2026, 2, 28)},
                                {"momento", moment},
                                {"qtd", QVariant()}})
                       .toInt();
    EXPECT_GT(id, 0);
    // The date is bound again as a condition, so the row is found only if the stored form and the
    // bound form of a date compare equal.
    Query q = db().query(QStringLiteral("SELECT * FROM T_Teste WHERE id = :id AND dia = :dia"),
                         {{"id", id}, {"dia", QDate(2026, 2, 28)}});
    // A query made with query() has to be run before next(); one made with select(), as further
    // down, is read at once.
    q.exec();
    ASSERT_TRUE(q.next());
    // Columns are found by name whatever the letter case.
    EXPECT_EQ(q.text("NOME"), QStringLiteral("Conceição"));
    EXPECT_EQ(q.money("valor").toString(2), QStringLiteral("1234567.89"));
    EXPECT_EQ(q.value("dia"), QVariant(QDate(2026, 2, 28)));
    EXPECT_EQ(q.dateTime("momento"), moment);
    EXPECT_TRUE(q.isNull("qtd"));
    // SQL NULL comes back as an invalid QVariant, the same thing that was bound.
    EXPECT_FALSE(q.value("qtd").isValid());
    EXPECT_FALSE(q.next());
}

// The bound text of dates and times is the ISO text Qt writes, digit for
// digit, at the ends of the years a date can hold and with milliseconds.
TEST(DbValueTest, DatesAndTimesBindAsTheirIsoText)
{
    // The first row holds valid dates within years 1 to 9999, among them years that need leading
    // zeros and a leap day. The second holds a year zero, a year before it, a five-digit year and
    // a null date, where the result must still equal what Qt writes.
    const QDate datas[] = {QDate(1, 1, 1), QDate(999, 12, 31), QDate(2024, 2, 29), QDate(2026, 12, 31), QDate(9999, 12, 31),
                           QDate(0, 1, 1), QDate(-44, 3, 15), QDate(10000, 1, 1), QDate()};
    // Five milliseconds must come out padded, as .005.
    const QTime horas[] = {QTime(0, 0), QTime(9, 5, 7), QTime(23, 59, 59, 999), QTime(12, 0, 0, 5)};
    for (const QDate& d : datas) {
        // toDbValue() takes the engine as an argument, so both forms are checked here without a
        // connection.
        for (const Engine e : {Engine::SQLite, Engine::PostgreSQL}) {
            EXPECT_EQ(toDbValue(e, QVariant(d)).toString(), d.toString(Qt::ISODate)) << d.toString(Qt::ISODate).toStdString();
            for (const QTime& t : horas) {
                const QDateTime dt(d, t);
                // Milliseconds are written only when there are some; 09:05:07 gets no fraction.
                const QString esperado = t.msec() ? dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                                  : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                EXPECT_EQ(toDbValue(e, QVariant(dt)).toString(), esperado) << esperado.toStdString();
                // A UTC time is written with its own clock digits, with no zone mark or offset
                // after them.
                const QDateTime utc(d, t, Qt::UTC);
                EXPECT_EQ(toDbValue(e, QVariant(utc)).toString(),
                          utc.toString(t.msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            }
        }
    }
}

TEST_P(DatabaseTest, SumsOfAmountsStayExact)
{
    makeTable();
    // The counter serves as the name because nome is unique.
    for (int i = 0; i < 1000; ++i)
        db().exec(QStringLiteral("INSERT INTO T_Teste (nome, valor) VALUES (:n, :v)"),
                  {{"n", QString::number(i)}, {"v", Currency::parse(u"0.10")->toVariant()}});
    Query q = db().query(QStringLiteral("SELECT SUM(valor) AS total FROM T_Teste"));
    q.exec();
    ASSERT_TRUE(q.next());
    // A thousand times 0.10 must be exactly 100, with no drift from adding binary fractions.
    EXPECT_EQ(q.money("total"), Currency(100));
}

TEST_P(DatabaseTest, ErrorsCarryTheEngineCodeAndKind)
{
    makeTable();
    // Puts the row in place that the first case collides with.
    db().exec(QStringLiteral("INSERT INTO T_Teste (nome) VALUES ('a')"));
    struct Case { QString sql; ErrorKind kind; };
    // One broken constraint per statement: a repeated name, a missing name, and a parent 999 that
    // does not exist.
    const Case cases[] = {
        {QStringLiteral("INSERT INTO T_Teste (nome) VALUES ('a')"), ErrorKind::UniqueViolation},
        {QStringLiteral("INSERT INTO T_Teste (nome) VALUES (NULL)"), ErrorKind::NotNullViolation},
        {QStringLiteral("INSERT INTO T_Filho (pai) VALUES (999)"), ErrorKind::ForeignKeyViolation},
    };
    for (const auto& c : cases) {
        try {
            db().exec(c.sql);
            // Reached when the statement went through, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error for " << c.sql.toStdString();
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.sql.toStdString() << " code " << e.code().toStdString();
            // The code itself differs between engines, so the test asks only that there is one;
            // the kind is what callers can compare.
            EXPECT_FALSE(e.code().isEmpty());
            EXPECT_TRUE(e.isConstraintViolation());
        }
    }
}

TEST_P(DatabaseTest, NestedTransactionRollsBackOnlyTheInnerWork)
{
    makeTable();
    {
        // The outer level is a real transaction and the inner ones are savepoints in it. The first
        // inner level is dropped and the second kept, so the outer commit should store 'fora' and
        // 'dentro2'.
        Transaction outer(db());
        db().exec(QStringLiteral("INSERT INTO T_Teste (nome) VALUES ('fora')"));
        {
            Transaction inner(db());
            db().exec(QStringLiteral("INSERT INTO T_Teste (nome) VALUES ('dentro')"));
            EXPECT_EQ(db().transactionDepth(), 2);
            // leaving without commit rolls back to the savepoint
        }
        {
            Transaction inner(db());
            db().exec(QStringLiteral("INSERT INTO T_Teste (nome) VALUES ('dentro2')"));
            inner.commit(); // releases the savepoint; nothing is committed yet
        }
        // Another connection still sees nothing.
        Database other = secondConnection();
        // Two rows are alive inside the outer transaction at this point, yet the other connection
        // counts none.
        EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM T_Teste")).toInt(), 0);
        outer.commit();
    }
    EXPECT_EQ(db().transactionDepth(), 0);
    // The names are sorted in the inner SELECT so that the joined text comes out in a known order.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ") + db().dialect().stringAgg(QStringLiteral("nome"), QStringLiteral("','")) +
                            QStringLiteral(" FROM (SELECT nome FROM T_Teste ORDER BY nome) x"))
                  .toString(),
              QStringLiteral("dentro2,fora"));
}

TEST_P(DatabaseTest, FoldMeansTheSameInSqlAndInCpp)
{
    // The SQL function and the C++ one must agree letter by letter, or a text folded on one side
    // would not match the same text folded on the other.
    const QString samples[] = {QStringLiteral("AÇÃO Judicial"), QStringLiteral("ÁÀÂÃÄÅáàâãäå ÉÈÊËéèêë"),
                               QStringLiteral("ÍÌÎÏíìîï ÓÒÔÕÖóòôõö"), QStringLiteral("ÚÙÛÜúùûü ÇçÑñÝýÿ"),
                               QStringLiteral("São Paulo")};
    for (const QString& s : samples)
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT fold(:t)"), {{"t", s}}).toString(), fold(s)) << s.toStdString();
    // Agreement alone would hold if both sides were wrong alike, so one result is spelled out.
    EXPECT_EQ(fold(QStringLiteral("AÇÃO")), QStringLiteral("acao"));
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT fold(NULL)")).isValid());
}

// A connection that cannot be opened is told by its kind, in one Portuguese
// sentence, whatever the engine wrote.
TEST_P(DatabaseTest, OpenFailuresAreToldByTheirKind)
{
    QTemporaryDir dir;
    // A file filled with one letter has no SQLite header, so it exists but is no database. The
    // inner block closes it, and so writes it out, before anything tries to open it.
    const QString text = dir.filePath(QStringLiteral("texto.db"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const ConnectionTarget& t = testDatabase().target();
    // The sentence is compared whole, so a change of wording in connectionFailureText() has to be
    // made here as well.
    struct Case {
        const char* name;
        ConnectionTarget target;
        QString user;
        QString password;
        ErrorKind kind;
        QString sentence;
    };
    QList<Case> cases;
    if (engine() == Engine::SQLite) {
        // SQLite by default creates a file that is not there, so this case also requires that
        // open() does not do so.
        const QString missing = dir.filePath(QStringLiteral("nao.db"));
        cases = {
            {"missing file", ConnectionTarget::sqlite(missing), {}, {}, ErrorKind::DatabaseMissing,
             QStringLiteral("O arquivo de banco de dados \"%1\" não foi encontrado.").arg(missing)},
            {"not a database", ConnectionTarget::sqlite(text), {}, {}, ErrorKind::ConnectionFailed,
             QStringLiteral("O arquivo \"%1\" não pôde ser aberto como banco de dados.").arg(text)},
        };
    } else {
        // The three cases spoil one part at a time of a target that works: the server address, the
        // database name, then the login. The kind reported can therefore be traced to that part.
        cases = {
            {"server unreachable", ConnectionTarget::postgres(QStringLiteral("127.0.0.1"), 1, t.database),
             test::TestDatabase::user(), test::TestDatabase::password(), ErrorKind::ConnectionFailed,
             QStringLiteral("O servidor de banco de dados \"127.0.0.1,1\" não respondeu. Verifique o nome do servidor "
                            "e se ele está ligado e acessível pela rede.")},
            {"database missing", ConnectionTarget::postgres(t.host, t.port, QStringLiteral("lavrix_nao_existe")),
             test::TestDatabase::user(), test::TestDatabase::password(), ErrorKind::DatabaseMissing,
             QStringLiteral("O banco de dados \"lavrix_nao_existe\" não existe no servidor \"%1\".").arg(t.server())},
            {"login refused", t, QStringLiteral("lavrix_ninguem"), QStringLiteral("errada"),
             ErrorKind::AuthenticationFailed,
             QStringLiteral("O servidor \"%1\" recusou o acesso: usuário ou senha incorretos.").arg(t.server())},
        };
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Database d = Database::open(c.target, c.user, c.password);
            // SQLite reads the header of a file at first use, not on opening it, so a file that is
            // no database can get past open(). The query brings that failure out inside the same
            // try block.
            d.scalar(QStringLiteral("SELECT 1 FROM Rirod_Default_"));
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.text().toStdString();
            EXPECT_EQ(connectionFailureText(e, c.target), c.sentence);
        }
    }
    // Text with no colon parses to an invalid target. The sentence then speaks of the target,
    // although the kind of the error is a failed connection.
    EXPECT_EQ(connectionFailureText(DbError(ErrorKind::ConnectionFailed, {}, {}), ConnectionTarget::parse(QStringLiteral("srv"))),
              QStringLiteral("O servidor ou o banco de dados informado não é válido."));
}

TEST_P(DatabaseTest, BatchRunsEveryStatement)
{
    // The semicolon inside the comment must not split a statement, and the last statement runs
    // although no semicolon ends it: 1 + 2 + 3 = 6.
    db().execBatch(QStringLiteral("CREATE TABLE B1 (x INTEGER); INSERT INTO B1 VALUES (1);\n"
                                  "INSERT INTO B1 VALUES (2); -- a comment; with a semicolon\n"
                                  "INSERT INTO B1 VALUES (3)"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(x) FROM B1")).toInt(), 6);
    // The second statement names a table that does not exist, and its error must reach the caller.
    EXPECT_THROW(db().execBatch(QStringLiteral("INSERT INTO B1 VALUES (4); INSERT INTO nada VALUES (1);")), DbError);
}

TEST_P(DatabaseTest, DialectDateArithmetic)
{
    const Dialect& d = db().dialect();
    // arg() with several strings fills the marks in one pass, so nothing inside an inserted
    // expression is taken for a mark. The name :d occurs three times in the text and is bound
    // once.
    Query q = db().query(QStringLiteral("SELECT %1 AS plus, %2 AS diff, %3 AS y, %4 AS br")
                             .arg(d.addDays(d.dateOf(QStringLiteral(":d")), QStringLiteral("3")),
                                  d.daysBetween(d.dateOf(QStringLiteral(":a")), d.dateOf(QStringLiteral(":b"))),
                                  d.year(d.dateOf(QStringLiteral(":d"))),
                                  d.formatDateBr(d.dateOf(QStringLiteral(":d")))),
                         {{"d", QDate(2024, 2, 27)}, {"a", QDate(2024, 2, 1)}, {"b", QDate(2024, 3, 1)}});
    q.exec();
    ASSERT_TRUE(q.next());
    // 2024 is a leap year: 27 February plus 3 days passes the 29th and lands on 1 March, and from
    // 1 February to 1 March there are 29 days.
    EXPECT_EQ(q.date("plus"), QDate(2024, 3, 1));
    EXPECT_EQ(q.toInt("diff"), 29);
    EXPECT_EQ(q.toInt("y"), 2024);
    EXPECT_EQ(q.text("br"), QStringLiteral("27/02/2024"));
}

// Bound statements are prepared once per connection and lent to one query at
// a time; a schema change, a failure or a reopened connection never leaves a
// stale one behind.
TEST_P(DatabaseTest, PreparedStatementsAreReusedSafely)
{
    makeTable();
    const QString insere = QStringLiteral("INSERT INTO T_Teste (nome, qtd) VALUES (:nome, :qtd)");
    for (int i = 1; i <= 3; ++i) db().exec(insere, {{"nome", QStringLiteral("N%1").arg(i)}, {"qtd", i}});
    // N1 is already there, so the prepared INSERT fails on the unique name. The same text must run
    // again right after, with no trace of the failed run.
    EXPECT_THROW(db().exec(insere, {{"nome", QStringLiteral("N1")}, {"qtd", 9}}), DbError);
    db().exec(insere, {{"nome", QStringLiteral("N4")}, {"qtd", 4}});

    // The same text read twice at once, each query with its own statement
    // (SQLite; the PostgreSQL driver reads one result of a connection at a time).
    const QString maiores = QStringLiteral("SELECT qtd FROM T_Teste WHERE qtd >= :m ORDER BY qtd");
    if (db().engine() == Engine::SQLite) {
        // The outer query is still halfway through its rows when the inner one runs the same text
        // with another value. Sharing one statement would reset the outer one; with its own it
        // goes on to see 3 and 4, while the inner one counts all 4 rows.
        Query fora = db().select(maiores, {{"m", 3}});
        QList<int> vistos;
        while (fora.next()) {
            vistos << fora.toInt("qtd");
            Query dentro = db().select(maiores, {{"m", 1}});
            int n = 0;
            while (dentro.next()) ++n;
            EXPECT_EQ(n, 4);
        }
        EXPECT_EQ(vistos, (QList<int>{3, 4}));
    }
    Query duas = db().select(maiores, {{"m", 2}});
    int linhas = 0;
    while (duas.next()) ++linhas;
    EXPECT_EQ(linhas, 3);

    const QString todos = QStringLiteral("SELECT * FROM T_Teste WHERE qtd = :q");
    // A negative index means no such column. The query is a temporary, so its statement is given
    // back before the table is altered.
    EXPECT_LT(db().select(todos, {{"q", 1}}).columnIndex("extra"), 0);
    db().exec(QStringLiteral("ALTER TABLE T_Teste ADD COLUMN extra INTEGER"));
    // The text is the same as before the ALTER; a statement kept from then would still list the
    // old columns.
    Query depois = db().select(todos, {{"q", 1}});
    ASSERT_TRUE(depois.next());
    EXPECT_GE(depois.columnIndex("extra"), 0);

    db().reopen();
    // Statements prepared before reopen() belonged to the closed connection. Both this new text
    // and the older one below must run, and the four rows must still be there.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Teste WHERE qtd >= :m"), {{"m", 1}}).toInt(), 4);
    EXPECT_EQ(db().select(maiores, {{"m", 4}}).next(), true);
}

// Another connection changing a table's columns leaves no stale statement
// or column list behind once this connection's schema is known to change.
TEST_P(DatabaseTest, AStatementOutlivesAnotherConnectionsSchemaChange)
{
    makeTable();
    db().exec(QStringLiteral("INSERT INTO T_Teste (nome, qtd) VALUES ('A', 1)"));
    const QString todos = QStringLiteral("SELECT * FROM T_Teste WHERE qtd = :q");
    // Makes this connection prepare the statement and, with the next line, look up the column
    // list, so that both are known before the other connection changes the table.
    EXPECT_EQ(db().select(todos, {{"q", 1}}).columnCount(), 6);
    EXPECT_EQ(db().columnNames(QStringLiteral("t_teste")).size(), 6);
    Database outra = secondConnection();
    // The query above was a temporary and is gone, so it holds no open read that could stand in
    // the way of this change.
    outra.exec(QStringLiteral("ALTER TABLE T_Teste ADD COLUMN extra INTEGER"));
    // Out of a transaction the statement is prepared again and runs.
    Query depois = db().select(todos, {{"q", 1}});
    ASSERT_TRUE(depois.next());
    EXPECT_GE(depois.columnIndex("extra"), 0);
    // This connection's own change empties what it knew of the tables.
    db().exec(QStringLiteral("ALTER TABLE T_Teste ADD COLUMN outra INTEGER"));
    EXPECT_TRUE(db().columnNames(QStringLiteral("T_Teste")).contains(QStringLiteral("outra"), Qt::CaseInsensitive));
    // A name that is not plain is an error here, unlike db::tableColumns(), which gives an empty
    // list for one.
    EXPECT_THROW(db().columnNames(QStringLiteral("T_Teste; DROP TABLE T_Teste")), DbError);
}

// A level begun whole: the levels inside it set no savepoints, and one of
// them rolled back undoes the whole on its commit; a whole level nested in
// an ordinary transaction goes back to its own savepoint.
TEST_P(DatabaseTest, AWholeTransactionIsUndoneWhole)
{
    makeTable();
    const auto insere = [this](const char* nome) {
        db().exec(QStringLiteral("INSERT INTO T_Teste (nome) VALUES (:n)"), {{"n", QString::fromUtf8(nome)}});
    };
    // Reads the names in order, so that after each block one comparison shows what was kept and
    // what was undone.
    const auto nomes = [this] {
        QStringList r;
        Query q = db().select(QStringLiteral("SELECT nome FROM T_Teste ORDER BY nome"));
        while (q.next()) r << q.text("nome");
        return r;
    };
    {
        Transaction t(db(), Transaction::Nesting::Whole);
        insere("A");
        {
            Transaction dentro(db());
            insere("B");
            dentro.commit();
        }
        // The inner level has ended, so the depth is back to the one level still open.
        EXPECT_EQ(db().transactionDepth(), 1);
        t.commit();
    }
    EXPECT_EQ(nomes(), (QStringList{"A", "B"}));
    {
        Transaction t(db(), Transaction::Nesting::Whole);
        insere("C");
        {
            Transaction dentro(db());
            insere("D");
        } // left without commit: a failure someone caught
        // D was rolled back without a savepoint to return to, so C cannot be kept by itself.
        // commit() reports this by throwing, and neither name is stored.
        EXPECT_THROW(t.commit(), DbError);
    }
    EXPECT_EQ(db().transactionDepth(), 0);
    EXPECT_EQ(nomes(), (QStringList{"A", "B"}));
    {
        Transaction fora(db());
        insere("E");
        {
            // Here the whole level does have something to return to, the savepoint inside the
            // ordinary transaction. F goes, E stays, and the outer level can still take G and
            // commit.
            Transaction inteira(db(), Transaction::Nesting::Whole);
            insere("F");
        }
        insere("G");
        fora.commit();
    }
    EXPECT_EQ(nomes(), (QStringList{"A", "B", "E", "G"}));
    // After a whole level, nesting sets savepoints again.
    {
        Transaction t(db());
        insere("H");
        {
            Transaction dentro(db());
            insere("I");
        }
        t.commit();
    }
    EXPECT_EQ(nomes(), (QStringList{"A", "B", "E", "G", "H"}));
}

LAVRIX_INSTANTIATE_DB_TEST(DatabaseTest);

// Starts with no structure at all, so that a test can build it from nothing or create just the
// tables it needs.
class SchemaTest : public test::DbTest {
protected:
    bool withSchema() const override { return false; }
};

TEST_P(SchemaTest, EmptyDatabaseReachesTheLastVersionAndResumesFromTheMiddle)
{
    // A database without any structure has an empty version; asking for it is not an error.
    EXPECT_EQ(schema::currentVersion(db()), QString());
    QStringList run;
    // The callback is also told of steps that were passed over, so those are left out of the list
    // of what ran.
    schema::upgrade(db(), [&](const schema::UpgradeStep& s) { if (!s.skipped) run << s.version; });
    EXPECT_EQ(schema::currentVersion(db()), schema::requiredVersion());
    EXPECT_EQ(run.last(), schema::requiredVersion());
    EXPECT_TRUE(db().tableExists(QStringLiteral("Rirod_Parametros")));

    // A database at an earlier version runs only what comes after it.
    const QString second = run.value(1);
    // Sets the recorded version back to the first step, as if the later ones had not run. The
    // upgrade must then begin at the second step and not repeat the first.
    schema::writeVersion(db(), run.value(0));
    db().exec(QStringLiteral("DROP TABLE Rirod_Parametros"));
    QStringList rerun;
    try {
        schema::upgrade(db(), [&](const schema::UpgradeStep& s) { if (!s.skipped) rerun << s.version; });
    } catch (const DbError&) {
        // a later section may depend on what was dropped; the point is where it resumed
    }
    // Guards first() below, which must not be called on an empty list.
    ASSERT_FALSE(rerun.isEmpty());
    EXPECT_EQ(rerun.first(), second);
}

// A database one section short of the last: the upgrade runs that section.
class SchemaFailureTest : public test::DbTest {
protected:
    QString structureBelow() const override { return schema::requiredVersion(); }
};

// Brings the structure up to date, then sets the version back and blocks the next section, so that
// the upgrade fails at a known point.
TEST_P(SchemaFailureTest, FailingSectionKeepsTheVersionOfTheLastOneApplied)
{
    schema::upgrade(db());
    const QString before = schema::currentVersion(db());
    db().execBatch(QStringLiteral("DROP TABLE Rirod_AUDIT"));
    schema::writeVersion(db(), QStringLiteral("1.00.D002"));
    // Section 1.00.D003 re-creates Rirod_AUDIT; make it fail by creating it first.
    db().execBatch(QStringLiteral("CREATE TABLE Rirod_AUDIT (x INTEGER)"));
    EXPECT_THROW(schema::upgrade(db()), DbError);
    // The version moves on only once its section has succeeded. Were it written earlier, the next
    // upgrade would skip 1.00.D003 and leave its changes out.
    EXPECT_EQ(schema::currentVersion(db()), QStringLiteral("1.00.D002"));
    EXPECT_NE(before, QString());
}

TEST_P(SchemaTest, AddColumnIfMissingCompletesATableMadeSmallerElsewhere)
{
    // The same text runs over a table that is absent, one made small and one
    // already complete: each ends with every column and keeps its rows.
    const QString text = QStringLiteral(
        "CREATE TABLE IF NOT EXISTS T_Cad (codigo VARCHAR(10) NOT NULL);\n"
        "ALTER TABLE T_Cad ADD COLUMN IF NOT EXISTS nome VARCHAR(40);\n"
        "  alter table T_Cad add column if not exists ativo SMALLINT NOT NULL DEFAULT 1;\n"
        "INSERT INTO T_Cad (codigo, nome) VALUES ('novo', 'N');\n");
    // SQLite has no IF NOT EXISTS for ADD COLUMN, so there runStructureText() has to settle that
    // clause itself, also when it is written in lower case and indented. This first run meets no
    // table and creates it.
    schema::runStructureText(db(), text);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Cad WHERE ativo = 1")).toInt(), 1);
    // Makes the table again without ativo and with one old row, so that the next run has one
    // column to add.
    db().execBatch(QStringLiteral("DROP TABLE T_Cad; CREATE TABLE T_Cad (codigo VARCHAR(10) NOT NULL, nome VARCHAR(40));"
                                  "INSERT INTO T_Cad (codigo, nome) VALUES ('antigo', 'A');"));
    schema::runStructureText(db(), text);
    schema::runStructureText(db(), text);
    // The old row is still there and took the default 1 in the column added to it.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT nome FROM T_Cad WHERE codigo = 'antigo' AND ativo = 1")).toString(),
              QStringLiteral("A"));
    // The old row plus one 'novo' from each of the two runs; codigo is not unique, so the repeated
    // INSERT adds a row.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Cad")).toInt(), 3);
}

TEST_P(SchemaTest, ARenameOrRebuildThatHappenedIsNotDoneAgain)
{
    // A rename guarded by the column it makes: the second run keeps the rows
    // and the renamed column, and a table without the column is renamed.
    db().execBatch(QStringLiteral("CREATE TABLE T_Ren (id_antigo INTEGER, nome VARCHAR(20));"
                                  "INSERT INTO T_Ren VALUES (7, 'sete');"));
    // To the engine the marked lines are plain SQL comments; runStructureText() reads them and
    // runs what lies between them only while T_Ren has no column Codigo.
    const QString text = QStringLiteral(
        "--@when-column-missing T_Ren Codigo\n"
        "ALTER TABLE T_Ren RENAME COLUMN id_antigo TO Codigo;\n"
        "--@end-when\n"
        "ALTER TABLE T_Ren ADD COLUMN IF NOT EXISTS tipo SMALLINT NOT NULL DEFAULT 0;\n");
    schema::runStructureText(db(), text);
    // Now Codigo exists, so the rename is passed over; run again it would fail, since id_antigo is
    // gone.
    schema::runStructureText(db(), text);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT nome FROM T_Ren WHERE Codigo = 7 AND tipo = 0")).toString(), QStringLiteral("sete"));
    EXPECT_FALSE(db().columnExists(QStringLiteral("T_Ren"), QStringLiteral("id_antigo")));
}

LAVRIX_INSTANTIATE_DB_TEST(SchemaTest);
// A TEST_P runs only for fixtures instantiated like this, so a new fixture needs a line of its
// own.
LAVRIX_INSTANTIATE_DB_TEST(SchemaFailureTest);

} // namespace
