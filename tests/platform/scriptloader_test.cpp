/*
 * Feeds short scripts to the section loader and SQL text to the named-parameter rewriter, then
 * compares what comes back. A line starting with *** opens a section and one starting with ///
 * closes it. The embedded script passes through the same loader, so its test depends on the rules
 * the others pin down.
 */
#include "platform/db/query.h"
#include "platform/db/scriptloader.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace lavrix::db;

TEST(ScriptLoader, CutsSectionsAndIgnoresLinesOutside)
{
    const LoadedScript s = loadSections({"-- comment", "*** 1.00.D001", "CREATE TABLE a (x INT);", "///", "",
                                         "*** 1.00.D002", "line one", "line two", "/// end"});
    ASSERT_EQ(s.sections.size(), 2);
    EXPECT_EQ(s.sections[0].version, QStringLiteral("1.00.D001"));
    EXPECT_EQ(s.sections[0].text, QStringLiteral("CREATE TABLE a (x INT);"));
    EXPECT_EQ(s.sections[1].text, QStringLiteral("line one\nline two"));
    EXPECT_TRUE(s.dropped.isEmpty());
}

// Without a closing line the text gathered so far is thrown away, and the message names the lost
// version.
TEST(ScriptLoader, SecondOpeningLineDropsTheFirstSectionAndReportsIt)
{
    const LoadedScript s = loadSections({"*** 1.00.D001", "lost", "*** 1.00.D002", "kept", "///"});
    ASSERT_EQ(s.sections.size(), 1);
    EXPECT_EQ(s.sections[0].version, QStringLiteral("1.00.D002"));
    EXPECT_EQ(s.sections[0].text, QStringLiteral("kept"));
    ASSERT_EQ(s.dropped.size(), 1);
    EXPECT_TRUE(s.dropped[0].contains(QStringLiteral("1.00.D001")));
}

TEST(ScriptLoader, AsteriskLineEndingACommentOpensASection)
{
    const LoadedScript s = loadSections({"*** 1.00.D001", "/*", "comment", "*****/", "SELECT 1;", "///"});
    ASSERT_EQ(s.sections.size(), 1);
    EXPECT_EQ(s.sections[0].version, QStringLiteral("*/"));
    EXPECT_EQ(s.sections[0].text, QStringLiteral("SELECT 1;"));
}

TEST(ScriptLoader, VersionKeepsTrailingBlankAndComparesAsText)
{
    const LoadedScript s = loadSections({"*** 1.01.D715 ", "x", "///", "///", "stray"});
    ASSERT_EQ(s.sections.size(), 1);
    EXPECT_EQ(s.sections[0].version, QStringLiteral("1.01.D715 "));
    // Text comparison decides at the sixth character: 7 sorts before D, although 717 is the larger
    // number.
    EXPECT_LT(compareScriptVersions(QStringLiteral("1.02.717"), QStringLiteral("1.02.D716")), 0);
    EXPECT_EQ(compareScriptVersions(QStringLiteral("1.00.D010"), QStringLiteral("1.00.D010")), 0);
    EXPECT_GT(compareScriptVersions(QStringLiteral("1.00.D010"), QStringLiteral("1.00.D009")), 0);
}

TEST(ScriptLoader, EmbeddedStructureScriptIsInAscendingOrder)
{
    const LoadedScript s = loadSections(structureScriptLines());
    ASSERT_FALSE(s.sections.isEmpty());
    EXPECT_TRUE(s.dropped.isEmpty()) << s.dropped.join(QLatin1Char('\n')).toStdString();
    // The order is strict, so a version used twice fails as well.
    for (int i = 1; i < s.sections.size(); ++i)
        EXPECT_LT(compareScriptVersions(s.sections[i - 1].version, s.sections[i].version), 0)
            << s.sections[i].version.toStdString();
    // With this fixed width and leading zeros, comparing as text gives the numeric order.
    const QRegularExpression form(QStringLiteral("^\\d\\.\\d\\d\\.D\\d\\d\\d$"));
    for (const auto& sec : s.sections) EXPECT_TRUE(form.match(sec.version).hasMatch()) << sec.version.toStdString();
}

TEST(NamedParameters, RewrittenOutsideLiteralsAndComments)
{
    QStringList names;
    // Each placeholder adds one name in lower case, repeats included, so names lines up with the
    // question marks by position. Colons in quotes, in comments and in the :: cast are left alone.
    const QString sql = toPositional(
        QStringLiteral("SELECT ':x', \"a:b\", c::text FROM t -- :no\nWHERE a = :Cod AND b = :cod /* :z */ AND d = :d2"),
        &names);
    EXPECT_EQ(sql, QStringLiteral("SELECT ':x', \"a:b\", c::text FROM t -- :no\nWHERE a = ? AND b = ? /* :z */ AND d = ?"));
    EXPECT_EQ(names, (QStringList{"cod", "cod", "d2"}));
}
