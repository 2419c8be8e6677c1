/*
 * Runs BulkUpdate against a small table of its own and reads the rows back with plain queries.
 * cria() makes the table and lote() the updater. Rows queue up in add(), finish() sends what is
 * left, and unmatched() then tells which of them found nothing to change. Bad names, an empty key
 * or a row of the wrong width are refused with std::invalid_argument.
 */
#include "support/dbtest.h"

#include "platform/db/bulkupdate.h"
#include "platform/db/query.h"

using namespace lavrix;
using namespace lavrix::db;

namespace {

class BulkUpdateTest : public test::DbTest {
protected:
    bool withSchema() const override { return false; }
    void cria()
    {
        db().exec(QStringLiteral("CREATE TABLE lote_alt (n INTEGER, dono TEXT, d TIMESTAMP, t TEXT, v NUMERIC(18,4), q INTEGER)"));
        // Row i is dated i March at 10:30. The key compares the day alone, so a timestamp with a
        // time part must still match.
        for (int i = 1; i <= 8; ++i)
            db().exec(QStringLiteral("INSERT INTO lote_alt (n, dono, d, t, v, q) VALUES (:n, 'ANA', :d, 'antes', 1, 0)"),
                      {{QStringLiteral("n"), i}, {QStringLiteral("d"), QDateTime(QDate(2026, 3, i), QTime(10, 30))}});
    }
    // The column and key lists fix the order in which add() takes its values. One key part is an
    // expression, the date of d, and not a bare column.
    BulkUpdate lote(int porInstrucao = 5000)
    {
        return BulkUpdate(db(), QStringLiteral("lote_alt"),
                          {{QStringLiteral("t"), QStringLiteral("TEXT")},
                           {QStringLiteral("v"), QStringLiteral("NUMERIC")},
                           {QStringLiteral("q"), QStringLiteral("INTEGER")}},
                          {{QStringLiteral("n"), QStringLiteral("INTEGER")},
                           {QStringLiteral("dono"), QStringLiteral("TEXT")},
                           {db().dialect().dateOf(QStringLiteral("d")), QStringLiteral("DATE")}},
                          porInstrucao);
    }
};

TEST_P(BulkUpdateTest, EveryValueArrivesAsGivenAndRowsWhoseKeyChangedAreTold)
{
    cria();
    // Texts an array literal or a statement could take for syntax; a null
    // text is NULL, an empty one stays empty.
    const QStringList textos = {QStringLiteral("a,b ç \U0001F600"), QStringLiteral("{x}"), QStringLiteral("aspas \" e \\ barra"),
                                QStringLiteral("NULL"), QString(""),        QString()};
    // Nine rows with 4 to a statement take more than one statement.
    BulkUpdate l = lote(4);
    for (int i = 0; i < textos.size(); ++i)
        l.add({textos[i], QVariant::fromValue(Currency::fromRaw(12345678 + i)), i}, {i + 1, QStringLiteral("ANA"), QDate(2026, 3, i + 1)});
    l.add({QStringLiteral("outro dono"), QVariant(), 7}, {7, QStringLiteral("BIA"), QDate(2026, 3, 7)}); // not found: the owner
    l.add({QStringLiteral("outro dia"), QVariant(), 8}, {8, QStringLiteral("ANA"), QDate(2026, 3, 9)});  // not found: the day
    l.add({QStringLiteral("sem linha"), QVariant(), 9}, {99, QStringLiteral("ANA"), QDate(2026, 3, 1)}); // no such row
    l.finish();
    // Positions count from zero in the order of add() and do not restart with a new statement: the
    // six texts take 0 to 5, the three misses 6, 7 and 8.
    EXPECT_EQ(l.unmatched(), (QList<int>{6, 7, 8}));

    Query q = db().select(QStringLiteral("SELECT n, t, v, q FROM lote_alt ORDER BY n"));
    for (int i = 0; i < textos.size(); ++i) {
        ASSERT_TRUE(q.next()) << i;
        EXPECT_EQ(q.text(QStringLiteral("t")), textos[i]) << i;
        // A null QString equals an empty one, so the comparison above cannot tell NULL from empty
        // text; this one can.
        EXPECT_EQ(q.isNull(QStringLiteral("t")), textos[i].isNull()) << i;
        EXPECT_EQ(q.money(QStringLiteral("v")), Currency::fromRaw(12345678 + i)) << i;
        EXPECT_EQ(q.toInt(QStringLiteral("q")), i);
    }
    // The cursor goes on after row 6. Rows 7 and 8 exist, but one key part differed, so they keep
    // their first text.
    for (int n : {7, 8}) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(QStringLiteral("t")), QStringLiteral("antes")) << n;
    }
}

TEST_P(BulkUpdateTest, ARowAddedTwiceChangesInTheOrderAdded)
{
    cria();
    BulkUpdate l = lote();
    l.add({QStringLiteral("primeira"), QVariant::fromValue(Currency(2)), 1}, {3, QStringLiteral("ANA"), QDate(2026, 3, 3)});
    l.add({QStringLiteral("outra"), QVariant::fromValue(Currency(2)), 1}, {4, QStringLiteral("ANA"), QDate(2026, 3, 4)});
    EXPECT_EQ(l.pending(), 2);
    // Two changes to one row within one statement have no defined order, so a repeated key sends
    // the waiting rows first and then queues alone.
    l.add({QStringLiteral("segunda"), QVariant::fromValue(Currency(3)), 2}, {3, QStringLiteral("ANA"), QDate(2026, 3, 3)});
    EXPECT_EQ(l.pending(), 1); // the first two went before it
    l.finish();
    EXPECT_TRUE(l.unmatched().isEmpty());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT t FROM lote_alt WHERE n = 3")).toString(), QStringLiteral("segunda"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT q FROM lote_alt WHERE n = 3")).toInt(), 2);
}

TEST_P(BulkUpdateTest, RefusesNamesThatAreNotPlainAndRowsOfTheWrongWidth)
{
    using C = BulkUpdate::Column;
    using K = BulkUpdate::Key;
    const QList<K> chave{K{QStringLiteral("n"), QStringLiteral("INTEGER")}};
    // The table is created after these four checks, so the constructor refuses bad names, types
    // and an empty key without needing it.
    EXPECT_THROW(BulkUpdate(db(), QStringLiteral("lote; DROP"), {C{QStringLiteral("t"), QStringLiteral("TEXT")}}, chave),
                 std::invalid_argument);
    EXPECT_THROW(BulkUpdate(db(), QStringLiteral("lote_alt"), {C{QStringLiteral("t = 1 --"), QStringLiteral("TEXT")}}, chave),
                 std::invalid_argument);
    EXPECT_THROW(BulkUpdate(db(), QStringLiteral("lote_alt"), {C{QStringLiteral("t"), QStringLiteral("TEXT[]); --")}}, chave),
                 std::invalid_argument);
    EXPECT_THROW(BulkUpdate(db(), QStringLiteral("lote_alt"), {C{QStringLiteral("t"), QStringLiteral("TEXT")}}, {}),
                 std::invalid_argument);
    cria();
    BulkUpdate l = lote();
    // One value where lote() has three columns; the key is complete, so the width of the values is
    // what gets refused.
    EXPECT_THROW(l.add({QStringLiteral("x")}, {1, QStringLiteral("ANA"), QDate(2026, 3, 1)}), std::invalid_argument);
}

LAVRIX_INSTANTIATE_DB_TEST(BulkUpdateTest);

} // namespace
