/*
 * Checks that a condition's SQL text and its values stay in step however conditions are combined.
 * Placeholders are named only when a condition is rendered, and params() has to hand out the
 * values under those same names. Most tests compare text and values alone; the last one appends
 * andClause() to a query, calls bindTo() before exec() and looks at the rows a real database
 * returns.
 */
#include "support/dbtest.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

using namespace lavrix;
using namespace lavrix::db;

namespace {

TEST(SqlCondition, CombinationsNumberTheirParametersWithoutClashes)
{
    const SqlCondition a = SqlCondition::equals("Tipo", "R") && SqlCondition::equals("C.Cliente", "X");
    const SqlCondition b = SqlCondition::equals("Tipo", "P") || SqlCondition::in("Status", {1, 2});
    const SqlCondition c = a || b;
    // Numbering runs left to right over the whole tree, so the two tests on Tipo become cond1 and
    // cond3. The operands are left unchanged: a, rendered alone below, starts again at 1.
    EXPECT_EQ(c.text(), "((Tipo = :cond1) AND (C.Cliente = :cond2)) OR ((Tipo = :cond3) OR (Status IN (:cond4, :cond5)))");
    const Params p = c.params();
    EXPECT_EQ(p.size(), 5);
    EXPECT_EQ(p.value("cond1"), QVariant("R"));
    EXPECT_EQ(p.value("cond3"), QVariant("P"));
    EXPECT_EQ(p.value("cond5"), QVariant(2));
    // Another prefix keeps a second condition of the same statement apart.
    EXPECT_EQ(a.text("f"), "(Tipo = :f1) AND (C.Cliente = :f2)");
}

// Each generated name carries its own value, past the names whose text
// orders otherwise than their number (":cond10" before ":cond2").
TEST(SqlCondition, EveryNameOfALongListCarriesItsValue)
{
    // The lengths sit around the points where names gain a digit; with n = 9 the extra Tipo value
    // is already x10.
    for (const int n : {1, 9, 10, 11, 99, 100, 101, 1000}) {
        QVariantList valores;
        for (int i = 0; i < n; ++i) valores << QStringLiteral("v%1").arg(i);
        const SqlCondition c = SqlCondition::in("Codigo", valores) && SqlCondition::equals("Tipo", "R");
        const Params p = c.params(QStringLiteral("x"));
        ASSERT_EQ(p.size(), n + 1) << n;
        for (int i = 0; i < n; ++i) EXPECT_EQ(p.value(QStringLiteral("x%1").arg(i + 1)).toString(), QStringLiteral("v%1").arg(i)) << n;
        EXPECT_EQ(p.value(QStringLiteral("x%1").arg(n + 1)).toString(), QStringLiteral("R"));
    }
}

TEST(SqlCondition, EmptyConditionsRestrictNothing)
{
    const SqlCondition vazio;
    EXPECT_TRUE(vazio.isEmpty());
    EXPECT_EQ(vazio.andClause(), QString());
    // An empty condition is neutral for both operators: even um || vazio stays um instead of
    // admitting every row.
    EXPECT_TRUE(SqlCondition::anyOf({}).isEmpty());
    const SqlCondition um = SqlCondition::equals("Tipo", "R");
    EXPECT_EQ((vazio && um).text(), "Tipo = :cond1");
    // The parentheses keep an OR inside the condition from escaping the AND put before it.
    EXPECT_EQ((um || vazio).andClause(), " AND (Tipo = :cond1) ");
    EXPECT_TRUE(vazio.negated().isEmpty());
}

TEST(SqlCondition, RefusesWhatIsNotAColumnOrMismatchedValues)
{
    // Column names go into the text and can't be bound as values, so they must be plain
    // identifiers with at most one qualifier.
    EXPECT_THROW(SqlCondition::equals("Tipo; DROP TABLE x", 1), std::invalid_argument);
    EXPECT_THROW(SqlCondition::startsWith("a.b.c", "1"), std::invalid_argument);
    EXPECT_THROW(SqlCondition("Tipo = ? AND Cliente = ?", {1}), std::invalid_argument);
    // A question mark inside quotes is text, not a placeholder.
    EXPECT_EQ(SqlCondition("Obs <> '?' AND Tipo = ?", {1}).text(), "Obs <> '?' AND Tipo = :cond1");
    EXPECT_THROW(SqlCondition::equals("Tipo", 1).text("1x"), std::invalid_argument);
}

class SqlConditionDb : public test::DbTest {};

TEST_P(SqlConditionDb, BindsIntoQueriesAndTakesPrefixesLiterally)
{
    db().execBatch(db().dialect().expand(
        "CREATE TABLE T_Cond (id {{IDENTITY}}, codigo VARCHAR(20), status INTEGER);"
        "INSERT INTO T_Cond (codigo, status) VALUES ('1_2.01', 0), ('1X2.01', 0), ('1%3', 1), ('1\\4', 2), "
        "('abc', 5), (NULL, 0);"));
    auto ids = [&](const SqlCondition& c) {
        // "1 = 1" gives andClause() something to follow, and keeps the statement valid when the
        // clause is empty.
        Query q = db().query("SELECT codigo FROM T_Cond WHERE 1 = 1" + c.andClause() + " ORDER BY id");
        c.bindTo(q);
        q.exec();
        QStringList r;
        while (q.next()) r << q.text("codigo");
        return r;
    };
    // In LIKE an unescaped _ matches any character, so "1_" would also bring in 1X2.01, 1%3 and
    // 1\4.
    EXPECT_EQ(ids(SqlCondition::startsWith("codigo", "1_")), QStringList{"1_2.01"});
    EXPECT_EQ(ids(SqlCondition::startsWith("codigo", "1%")), QStringList{"1%3"});
    EXPECT_EQ(ids(SqlCondition::startsWith("codigo", "1\\")), QStringList{"1\\4"});
    EXPECT_EQ(ids(SqlCondition::startsWith("T_Cond.codigo", "1") && SqlCondition::in("status", {0, 2})),
              (QStringList{"1_2.01", "1X2.01", "1\\4"}));
    // An empty list matches no row; it does not vanish like an empty condition.
    EXPECT_EQ(ids(SqlCondition::in("status", {})), QStringList());
    // The negation drops abc, the NULL row goes next, and the range keeps status 1 and 2.
    EXPECT_EQ(ids(SqlCondition::equals("status", 5).negated() && SqlCondition("codigo IS NOT NULL") &&
                  SqlCondition::halfOpen("status", 1, 3)),
              (QStringList{"1%3", "1\\4"}));
}

LAVRIX_INSTANTIATE_DB_TEST(SqlConditionDb);

} // namespace
