/*
 * Runs loadSections over a table of small line lists and checks which section versions it keeps
 * and which it drops, the dropped ones through a message that names the version.
 */
#include "platform/db/scriptloader.h"

#include <gtest/gtest.h>

using namespace lavrix::db;

// Every section the format drops is reported, with its version and line.
TEST(UpdaterLoader, EveryDroppedSectionIsReported)
{
    struct Case {
        const char* name;
        QStringList lines;
        QStringList kept;
        QStringList droppedVersions;
    };
    const QList<Case> cases{
        {"second opening before the close", {"*** 1.00.D001", "a", "*** 1.00.D002", "b", "///"}, {"1.00.D002"},
         {"1.00.D001"}},
        {"asterisk line ending a comment",
         {"*** 1.00.D001", "/*", "*****/", "SELECT 1;", "///"}, {"*/"}, {"1.00.D001"}},
        {"section never closed", {"*** 1.00.D001", "a", "///", "*** 1.00.D002", "b"}, {"1.00.D001"}, {"1.00.D002"}},
        {"two drops in a row", {"*** 1.00.D001", "*** 1.00.D002", "*** 1.00.D003", "c", "///"}, {"1.00.D003"},
         {"1.00.D001", "1.00.D002"}},
        {"nothing dropped", {"*** 1.00.D001", "", "///", "", "*** 1.00.D002", "x", "y", "///"}, {"1.00.D001", "1.00.D002"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedScript s = loadSections(c.lines);
        QStringList kept;
        for (const auto& sec : s.sections) kept << sec.version;
        EXPECT_EQ(kept, c.kept) << kept.join(',').toStdString();
        // A size mismatch has to end the test, because the loop below uses positions of s.dropped
        // to index droppedVersions.
        ASSERT_EQ(s.dropped.size(), c.droppedVersions.size()) << s.dropped.join('\n').toStdString();
        for (int i = 0; i < s.dropped.size(); ++i)
            EXPECT_TRUE(s.dropped[i].contains(QStringLiteral("seção ") + c.droppedVersions[i] + QStringLiteral(" descartada")))
                << s.dropped[i].toStdString();
    }
}
