#include "support/dbtest.h"

#include "platform/db/bulkinsert.h"
#include "platform/db/query.h"

using namespace lavrix;
using namespace lavrix::db;

namespace {

class BulkInsertTest : public test::DbTest {
protected:
    bool withSchema() const override { return false; }
};

TEST_P(BulkInsertTest, EveryValueArrivesAsGivenAcrossSeveralStatements)
{
    db().exec(QStringLiteral("CREATE TABLE lote (n INTEGER, t TEXT, v NUMERIC(18,4), d TIMESTAMP, dia DATE)"));
    // Texts an array literal or a statement could take for syntax.
    const QStringList textos = {QStringLiteral("a,b"),        QStringLiteral("{x}"),  QStringLiteral("aspas \" e \\ barra"),
                                QStringLiteral("NULL"),       QString(""),            QStringLiteral("São Paulo\nlinha 2"),
                                QStringLiteral("'; DROP x")};
    BulkInsert lote(db(), QStringLiteral("lote"),
                    {{QStringLiteral("n"), QStringLiteral("INTEGER")},
                     {QStringLiteral("t"), QStringLiteral("TEXT")},
                     {QStringLiteral("v"), QStringLiteral("NUMERIC")},
                     {QStringLiteral("d"), QStringLiteral("TIMESTAMP")},
                     {QStringLiteral("dia"), QStringLiteral("DATE")}},
                    3);
    for (int i = 0; i < textos.size(); ++i)
        lote.add({i, textos[i], QVariant::fromValue(Currency::fromRaw(12345678 + i)),
                  QDateTime(QDate(2026, 1, 1 + i), QTime(23, 59, 59)), QDate(2026, 2, 1 + i)});
    lote.add({99, QVariant(), QVariant(), QVariant(), QVariant()});
    lote.finish();

    Query q = db().select(QStringLiteral("SELECT n, t, v, d, dia FROM lote ORDER BY n"));
    for (int i = 0; i < textos.size(); ++i) {
        ASSERT_TRUE(q.next()) << i;
        EXPECT_EQ(q.toInt(QStringLiteral("n")), i);
        EXPECT_EQ(q.text(QStringLiteral("t")), textos[i]) << i;
        EXPECT_FALSE(q.isNull(QStringLiteral("t"))) << i;
        EXPECT_EQ(q.money(QStringLiteral("v")), Currency::fromRaw(12345678 + i));
        EXPECT_EQ(q.dateTime(QStringLiteral("d")), QDateTime(QDate(2026, 1, 1 + i), QTime(23, 59, 59)));
        EXPECT_EQ(q.date(QStringLiteral("dia")), QDate(2026, 2, 1 + i));
    }
    ASSERT_TRUE(q.next());
    for (const char* c : {"t", "v", "d", "dia"}) EXPECT_TRUE(q.isNull(QString::fromLatin1(c))) << c;
    EXPECT_FALSE(q.next());
}

TEST_P(BulkInsertTest, RefusesNamesThatAreNotPlainAndRowsOfTheWrongWidth)
{
    using C = BulkInsert::Column;
    EXPECT_THROW(BulkInsert(db(), QStringLiteral("lote; DROP"), {C{QStringLiteral("n"), QStringLiteral("INTEGER")}}),
                 std::invalid_argument);
    EXPECT_THROW(BulkInsert(db(), QStringLiteral("lote"), {C{QStringLiteral("n)"), QStringLiteral("INTEGER")}}),
                 std::invalid_argument);
    EXPECT_THROW(BulkInsert(db(), QStringLiteral("lote"), {C{QStringLiteral("n"), QStringLiteral("INT[]); --")}}),
                 std::invalid_argument);
    db().exec(QStringLiteral("CREATE TABLE lote (n INTEGER)"));
    BulkInsert lote(db(), QStringLiteral("lote"), {C{QStringLiteral("n"), QStringLiteral("INTEGER")}});
    EXPECT_THROW(lote.add({1, 2}), std::invalid_argument);
}

TEST_P(BulkInsertTest, KeysComeBackInTheRowsOrderAndFixedColumnsTakeTheirExpression)
{
    db().execBatch(db().dialect().expand(
        QStringLiteral("CREATE TABLE numerada (id {{IDENTITY}}, t TEXT, fixo TEXT); INSERT INTO numerada (t) VALUES ('antes');")));
    BulkInsert lote(db(), QStringLiteral("numerada"), {{QStringLiteral("t"), QStringLiteral("TEXT")}}, 3);
    lote.returnKeys(QStringLiteral("id"));
    lote.fixedColumn(QStringLiteral("fixo"), QStringLiteral("'F' || 'X'"));
    // Seven rows: two full statements and a shorter last one.
    for (int i = 0; i < 7; ++i) lote.add({QStringLiteral("r%1").arg(i)});
    lote.finish();
    ASSERT_EQ(lote.keys().size(), 7);
    for (int i = 0; i < 7; ++i) {
        db::Query q = db().select(QStringLiteral("SELECT t, fixo FROM numerada WHERE id = :id"), {{QStringLiteral("id"), lote.keys()[i]}});
        ASSERT_TRUE(q.next()) << i;
        EXPECT_EQ(q.text(QStringLiteral("t")), QStringLiteral("r%1").arg(i));
        EXPECT_EQ(q.text(QStringLiteral("fixo")), QStringLiteral("FX"));
    }
    EXPECT_THROW(lote.returnKeys(QStringLiteral("id")), std::logic_error);
}

// A refused row raises the engine's own error, classified as a statement's
// would be, whether it is in a full statement or in the shorter last one;
// the connection goes on working.
TEST_P(BulkInsertTest, ARefusedRowRaisesItsKindOfErrorInAnyStatement)
{
    db().exec(QStringLiteral("CREATE TABLE unica (n INTEGER NOT NULL UNIQUE)"));
    struct Caso {
        QVariantList valores;
        ErrorKind tipo;
    };
    const QList<Caso> casos = {{{1, 2, 1}, ErrorKind::UniqueViolation},
                               {{1, 2, 3, 4, 4}, ErrorKind::UniqueViolation},
                               {{1, 2, 3, 4, QVariant()}, ErrorKind::NotNullViolation}};
    for (const Caso& c : casos) {
        Transaction t(db());
        BulkInsert lote(db(), QStringLiteral("unica"), {{QStringLiteral("n"), QStringLiteral("INTEGER")}}, 3);
        try {
            for (const QVariant& v : c.valores) lote.add({v});
            lote.finish();
            ADD_FAILURE() << "no error for " << c.valores.size() << " rows";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), c.tipo) << c.valores.size() << " rows: " << e.what();
        }
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM unica")).toInt(), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(BulkInsertTest);

} // namespace
