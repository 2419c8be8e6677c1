/*
 * Checks that rows written through BulkInsert come back from the table unchanged and in order.
 * Rows given to add() go out in statements of a fixed number of rows, and finish() sends the rest,
 * which may be shorter. Most tests pick a size of two to four, so a handful of rows already
 * crosses several statements. Generated keys have to be requested before the first row and are
 * read after finish(). Errors are raised as exceptions, with invalid arguments told apart from
 * what the engine refuses.
 */
#include "support/dbtest.h"

#include "platform/db/bulkinsert.h"
#include "platform/db/query.h"

#include <limits>

using namespace lavrix;
using namespace lavrix::db;

namespace {

class BulkInsertTest : public test::DbTest {
protected:
    // The tests create the few tables they need themselves, so the application's schema is left
    // out.
    bool withSchema() const override { return false; }
};

TEST_P(BulkInsertTest, EveryValueArrivesAsGivenAcrossSeveralStatements)
{
    // One column for each kind of value that is bound differently: integer, text, money, timestamp
    // and date.
    db().exec(QStringLiteral("CREATE TABLE lote (n INTEGER, t TEXT, v NUMERIC(18,4), d TIMESTAMP, dia DATE)"));
    // Texts an array literal or a statement could take for syntax.
    const QStringList textos = {QStringLiteral("a,b"),        QStringLiteral("{x}"),  QStringLiteral("aspas \" e \\ barra"),
                                QStringLiteral("NULL"),       QString(""),            QStringLiteral("São Paulo\nlinha 2"),
                                QStringLiteral("'; DROP x"),  QStringLiteral("emoji \U0001F600, ç e 中文")};
    // With three rows to a statement, the eight texts and the null row make nine rows, which is
    // exactly three full statements. Here finish() has no shorter rest to send; the other tests
    // cover that case.
    BulkInsert lote(db(), QStringLiteral("lote"),
                    {{QStringLiteral("n"), QStringLiteral("INTEGER")},
                     {QStringLiteral("t"), QStringLiteral("TEXT")},
                     {QStringLiteral("v"), QStringLiteral("NUMERIC")},
                     {QStringLiteral("d"), QStringLiteral("TIMESTAMP")},
                     {QStringLiteral("dia"), QStringLiteral("DATE")}},
                    3);
    // Number, amount and both dates move on with i, so a value that slipped into a neighbouring
    // row would be noticed. Row 0 has 1 January and 1 February, row 7 has the 8th of each month.
    for (int i = 0; i < textos.size(); ++i)
        lote.add({i, textos[i], QVariant::fromValue(Currency::fromRaw(12345678 + i)),
                  QDateTime(QDate(2026, 1, 1 + i), QTime(23, 59, 59)), QDate(2026, 2, 1 + i)});
    // Nulls in every column but the number. The 99 sorts this row behind the others when it is
    // read back.
    lote.add({99, QVariant(), QVariant(), QVariant(), QVariant()});
    lote.finish();

    Query q = db().select(QStringLiteral("SELECT n, t, v, d, dia FROM lote ORDER BY n"));
    for (int i = 0; i < textos.size(); ++i) {
        ASSERT_TRUE(q.next()) << i;
        EXPECT_EQ(q.toInt(QStringLiteral("n")), i);
        EXPECT_EQ(q.text(QStringLiteral("t")), textos[i]) << i;
        // The list holds both an empty text and the word NULL, and neither may turn into a
        // database null. QString("") is empty but not null in Qt, which makes the difference
        // testable.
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
    // The table does not exist yet at this point, so the exception can only come from checking the
    // names, before any statement is sent. Names and types cannot be bound as parameters and have
    // to be checked instead.
    EXPECT_THROW(BulkInsert(db(), QStringLiteral("lote; DROP"), {C{QStringLiteral("n"), QStringLiteral("INTEGER")}}),
                 std::invalid_argument);
    EXPECT_THROW(BulkInsert(db(), QStringLiteral("lote"), {C{QStringLiteral("n)"), QStringLiteral("INTEGER")}}),
                 std::invalid_argument);
    // The column type becomes part of the statement as well, so it is held to the same rule as the
    // names.
    EXPECT_THROW(BulkInsert(db(), QStringLiteral("lote"), {C{QStringLiteral("n"), QStringLiteral("INT[]); --")}}),
                 std::invalid_argument);
    db().exec(QStringLiteral("CREATE TABLE lote (n INTEGER)"));
    BulkInsert lote(db(), QStringLiteral("lote"), {C{QStringLiteral("n"), QStringLiteral("INTEGER")}});
    // Two values for one column are refused by add() itself, at the row that is wrong, and not
    // later when the statement is sent.
    EXPECT_THROW(lote.add({1, 2}), std::invalid_argument);
}

TEST_P(BulkInsertTest, KeysComeBackInTheRowsOrderAndFixedColumnsTakeTheirExpression)
{
    // The dialect replaces {{IDENTITY}} with its own form of a generated key. The row "antes" uses
    // up a key first, so the keys of the new rows cannot simply be counted from the start.
    db().execBatch(db().dialect().expand(
        QStringLiteral("CREATE TABLE numerada (id {{IDENTITY}}, t TEXT, fixo TEXT); INSERT INTO numerada (t) VALUES ('antes');")));
    BulkInsert lote(db(), QStringLiteral("numerada"), {{QStringLiteral("t"), QStringLiteral("TEXT")}}, 3);
    lote.returnKeys(QStringLiteral("id"));
    // The text is an SQL expression and not a value: the engine evaluates 'F' || 'X' and stores
    // FX. The column is not counted in the rows, which go on having one value.
    lote.fixedColumn(QStringLiteral("fixo"), QStringLiteral("'F' || 'X'"));
    // Seven rows: two full statements and a shorter last one.
    for (int i = 0; i < 7; ++i) lote.add({QStringLiteral("r%1").arg(i)});
    lote.finish();
    // The keys of the three statements, of 3, 3 and 1 rows, are gathered in one list.
    ASSERT_EQ(lote.keys().size(), 7);
    for (int i = 0; i < 7; ++i) {
        // Reading by key ties position to content: key i must lead to the text "r" followed by i.
        // Comparing sorted lists would miss keys that were returned in another order.
        db::Query q = db().select(QStringLiteral("SELECT t, fixo FROM numerada WHERE id = :id"), {{QStringLiteral("id"), lote.keys()[i]}});
        ASSERT_TRUE(q.next()) << i;
        EXPECT_EQ(q.text(QStringLiteral("t")), QStringLiteral("r%1").arg(i));
        EXPECT_EQ(q.text(QStringLiteral("fixo")), QStringLiteral("FX"));
    }
    // Rows have already been sent, so it is too late to ask for keys, and the call is refused as a
    // wrong order of calls.
    EXPECT_THROW(lote.returnKeys(QStringLiteral("id")), std::logic_error);
}

// Writers of the same rows one after the other (the later ones take the
// earlier one's statements on SQLite, the shorter last one too): each
// writes its own values and keys, none left from before, also after the
// table is made again with its columns in another order and after the
// connection reopens.
TEST_P(BulkInsertTest, WritersOneAfterAnotherWriteTheirOwnRows)
{
    // Five rows with two to a statement give 2, 2 and 1. The nulls sit where another statement or
    // writer had a value, so a buffer that is not reset would show an old value in their place.
    const auto escreve = [&](int primeiro) {
        BulkInsert lote(db(), QStringLiteral("serie"), {{QStringLiteral("t"), QStringLiteral("TEXT")}, {QStringLiteral("n"), QStringLiteral("INTEGER")}}, 2);
        lote.returnKeys(QStringLiteral("id"));
        lote.add({QStringLiteral("a%1").arg(primeiro), primeiro});
        lote.add({QVariant(), QVariant()});
        lote.add({QStringLiteral("c%1").arg(primeiro), primeiro + 2});
        lote.add({QStringLiteral("d%1").arg(primeiro), QVariant()});
        lote.add({QStringLiteral("e%1").arg(primeiro), primeiro + 4}); // the shorter last statement
        lote.finish();
        return lote.keys();
    };
    // Turns rows into short texts such as "a1/1", with "-" for a null. Rows are fetched in the
    // order of the keys, and a key without a row gives a text that no expectation contains.
    const auto linhas = [&](const QVariantList& chaves) {
        QStringList l;
        for (const QVariant& k : chaves) {
            Query q = db().select(QStringLiteral("SELECT t, n FROM serie WHERE id = :id"), {{QStringLiteral("id"), k}});
            if (!q.next()) return QStringList{QStringLiteral("falta %1").arg(k.toLongLong())};
            l << (q.isNull(QStringLiteral("t")) ? QStringLiteral("-") : q.text(QStringLiteral("t"))) + QLatin1Char('/') +
                     (q.isNull(QStringLiteral("n")) ? QStringLiteral("-") : q.text(QStringLiteral("n")));
        }
        return l;
    };
    // The column list is put in first and the dialect expands the result afterwards, so the order
    // of the columns can change while the key stays the same.
    const auto cria = [&](const char* colunas) {
        db().execBatch(db().dialect().expand(QStringLiteral("CREATE TABLE serie (id {{IDENTITY}}, %1)").arg(QLatin1String(colunas))));
    };
    cria("t TEXT, n INTEGER");
    EXPECT_EQ(linhas(escreve(1)), (QStringList{"a1/1", "-/-", "c1/3", "d1/-", "e1/5"}));
    // The rows of the first writer are still in the table. A key left over from it would lead to
    // "a1/1" instead of "a5/5".
    EXPECT_EQ(linhas(escreve(5)), (QStringList{"a5/5", "-/-", "c5/7", "d5/-", "e5/9"}));
    db().exec(QStringLiteral("DROP TABLE serie"));
    // The columns are now in another order, with x between them. Values must follow the column
    // names, not the positions that the former table had.
    cria("n INTEGER, x TEXT, t TEXT");
    EXPECT_EQ(linhas(escreve(10)), (QStringList{"a10/10", "-/-", "c10/12", "d10/-", "e10/14"}));
    // A prepared statement belongs to its connection, so whatever was kept from before cannot be
    // used after this. The table stays, and the writer has to prepare again.
    db().reopen();
    EXPECT_EQ(linhas(escreve(20)), (QStringList{"a20/20", "-/-", "c20/22", "d20/-", "e20/24"}));
    // The writers do not name x, so any value in it would mean that a text went into the wrong
    // column.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM serie WHERE x IS NOT NULL")).toInt(), 0);
}

// Values whose text the array literal must carry exactly: quotes and
// backslashes before and after other characters, empty and NULL texts,
// numbers given as texts or as numbers, money with cents, large integers,
// dates and times; over several statements of the same buffers.
TEST_P(BulkInsertTest, AwkwardValuesArriveExactlyAndReadBack)
{
    // NUMERIC(20,0) has room for the 19 digits of the largest 64-bit integer.
    db().exec(QStringLiteral("CREATE TABLE estranha (n INTEGER, t TEXT, v NUMERIC(18,4), g NUMERIC(20,0), d TIMESTAMP, dia DATE)"));
    // An invalid date or time stands for NULL. The text is a QVariant because some rows give null
    // or a number for a text column.
    struct Linha {
        QVariant t;
        Currency v;
        qlonglong g;
        QDateTime d;
        QDate dia;
    };
    // 9007199254740993 is 2 to the power of 53 plus 1, the first integer that a double cannot
    // hold, so any detour through floating point would change it. The times include milliseconds,
    // and one date has a year of three digits.
    const QList<Linha> linhas = {
        {QStringLiteral("\"\""), Currency::fromRaw(1), 0, QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0)), QDate(2026, 12, 31)},
        {QStringLiteral("\\"), Currency::fromRaw(-1), -1, QDateTime(QDate(1999, 1, 1), QTime(12, 30, 45, 120)), QDate(1999, 1, 1)},
        {QStringLiteral("a\\\"b\\"), Currency::fromRaw(123456789012300), 9007199254740993LL,
         QDateTime(QDate(2000, 2, 29), QTime(23, 59, 59)), QDate(2000, 2, 29)},
        {QString(""), Currency::fromRaw(-99), std::numeric_limits<qlonglong>::max(), QDateTime(), QDate()},
        {QVariant(), Currency::fromRaw(10050), std::numeric_limits<qlonglong>::min() + 1, QDateTime(), QDate(2024, 2, 29)},
        {QStringLiteral("Ação \"citação\" \\ São João ü € 中文 😀 fim\\"), Currency::fromRaw(7), 42,
         QDateTime(QDate(2026, 6, 15), QTime(8, 0, 0)), QDate(2026, 6, 15)},
        {QStringLiteral("ç"), Currency::fromRaw(0), 1, QDateTime(QDate(2026, 3, 1), QTime(0, 0, 0, 1)), QDate(950, 3, 1)},
        {QStringLiteral("{1,2}, NULL ,\"x\"} ' "), Currency::fromRaw(25), 2, QDateTime(), QDate()},
        {QStringLiteral(" espaços nas pontas "), Currency::fromRaw(1230000), 3, QDateTime(), QDate()},
        {QVariant(12345), Currency::fromRaw(-123456789), -7, QDateTime(), QDate()},
        {QVariant(qlonglong(-9876543210LL)), Currency::fromRaw(5), 8, QDateTime(), QDate()},
    };
    // Eleven rows with four to a statement give 4, 4 and 3, so the buffers are filled again twice,
    // the last time only in part.
    BulkInsert lote(db(), QStringLiteral("estranha"),
                    {{QStringLiteral("n"), QStringLiteral("INTEGER")},
                     {QStringLiteral("t"), QStringLiteral("TEXT")},
                     {QStringLiteral("v"), QStringLiteral("NUMERIC")},
                     {QStringLiteral("g"), QStringLiteral("NUMERIC")},
                     {QStringLiteral("d"), QStringLiteral("TIMESTAMP")},
                     {QStringLiteral("dia"), QStringLiteral("DATE")}},
                    4);
    for (int i = 0; i < linhas.size(); ++i) {
        const Linha& l = linhas[i];
        // Even rows give the number as an int and odd ones as a 64-bit integer, so one column
        // receives both types within a statement.
        lote.add({i % 2 ? QVariant(qlonglong(i)) : QVariant(i), l.t, QVariant::fromValue(l.v), l.g,
                  l.d.isValid() ? QVariant(l.d) : QVariant(), l.dia.isValid() ? QVariant(l.dia) : QVariant()});
    }
    lote.finish();

    // Arrays and unnest exist on PostgreSQL alone, so SQLite goes straight to reading the rows
    // back.
    if (engine() == Engine::PostgreSQL) {
        // The rows equal those of the array literals the Qt driver was
        // given before: arrayElement() of each value, joined, bound as text.
        db().exec(QStringLiteral("CREATE TABLE estranha_qt (LIKE estranha)"));
        // The values are turned from rows into columns: one list for each of the six columns, with
        // the elements in row order.
        QList<QStringList> arrays(6);
        for (int i = 0; i < linhas.size(); ++i) {
            const Linha& l = linhas[i];
            const QVariantList valores = {i % 2 ? QVariant(qlonglong(i)) : QVariant(i), l.t, QVariant::fromValue(l.v), l.g,
                                          l.d.isValid() ? QVariant(l.d) : QVariant(), l.dia.isValid() ? QVariant(l.dia) : QVariant()};
            for (int c = 0; c < 6; ++c) arrays[c] << BulkInsert::arrayElement(toDbValue(Engine::PostgreSQL, valores[c]));
        }
        Params p;
        for (int c = 0; c < 6; ++c) p[QStringLiteral("a%1").arg(c)] = QLatin1Char('{') + arrays[c].join(QLatin1Char(',')) + QLatin1Char('}');
        // With several arrays unnest pairs the elements by position, so the first of each array
        // makes the first row. All six must have the same length, or the shorter ones would be
        // filled up with nulls.
        db().exec(QStringLiteral("INSERT INTO estranha_qt SELECT * FROM unnest(CAST(:a0 AS INTEGER[]), CAST(:a1 AS TEXT[]), "
                                 "CAST(:a2 AS NUMERIC[]), CAST(:a3 AS NUMERIC[]), CAST(:a4 AS TIMESTAMP[]), CAST(:a5 AS DATE[]))"),
                  p);
        // EXCEPT ALL reports just the rows that the left side has in excess, so it is asked in
        // both directions. ALL also keeps count of duplicates, which a plain EXCEPT would merge.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT * FROM estranha EXCEPT ALL SELECT * FROM estranha_qt) x")).toInt(), 0);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT * FROM estranha_qt EXCEPT ALL SELECT * FROM estranha) x")).toInt(), 0);
    }

    Query q = db().select(QStringLiteral("SELECT n, t, v, CAST(g AS TEXT) AS g, d, dia FROM estranha ORDER BY n"));
    for (int i = 0; i < linhas.size(); ++i) {
        const Linha& l = linhas[i];
        ASSERT_TRUE(q.next()) << i;
        EXPECT_EQ(q.toInt(QStringLiteral("n")), i);
        EXPECT_EQ(q.isNull(QStringLiteral("t")), l.t.isNull()) << i;
        // A number given for the text column must arrive as its digits: 12345 is read back as
        // "12345".
        if (!l.t.isNull()) EXPECT_EQ(q.text(QStringLiteral("t")), l.t.toString()) << i;
        EXPECT_EQ(q.money(QStringLiteral("v")), l.v) << i;
        // Read as text: a large integer read as a number would come as a double.
        EXPECT_EQ(q.text(QStringLiteral("g")), QString::number(l.g)) << i;
        EXPECT_EQ(q.isNull(QStringLiteral("d")), !l.d.isValid()) << i;
        if (l.d.isValid()) EXPECT_EQ(q.dateTime(QStringLiteral("d")), l.d) << i;
        EXPECT_EQ(q.isNull(QStringLiteral("dia")), !l.dia.isValid()) << i;
        if (l.dia.isValid()) EXPECT_EQ(q.date(QStringLiteral("dia")), l.dia) << i;
    }
    EXPECT_FALSE(q.next());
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
    // With three rows to a statement, 1, 2, 1 fails in a full one. In the five-value cases 1, 2, 3
    // goes through, and the rest of two rows fails: 4, 4 on the unique rule and 4 with a null on
    // the other.
    const QList<Caso> casos = {{{1, 2, 1}, ErrorKind::UniqueViolation},
                               {{1, 2, 3, 4, 4}, ErrorKind::UniqueViolation},
                               {{1, 2, 3, 4, QVariant()}, ErrorKind::NotNullViolation}};
    for (const Caso& c : casos) {
        // The transaction is not committed, so leaving the block rolls it back. This removes the
        // 1, 2, 3 already written, which would collide with the next case, and ends the failed
        // state in which PostgreSQL refuses further statements.
        Transaction t(db());
        BulkInsert lote(db(), QStringLiteral("unica"), {{QStringLiteral("n"), QStringLiteral("INTEGER")}}, 3);
        try {
            // Both calls are inside the try, because a full statement may be sent while rows are
            // still being added and the shorter one is sent by finish().
            for (const QVariant& v : c.valores) lote.add({v});
            lote.finish();
            ADD_FAILURE() << "no error for " << c.valores.size() << " rows";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), c.tipo) << c.valores.size() << " rows: " << e.what();
        }
    }
    // The query itself shows that the connection still works, and the zero shows that no case left
    // rows behind.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM unica")).toInt(), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(BulkInsertTest);

} // namespace
