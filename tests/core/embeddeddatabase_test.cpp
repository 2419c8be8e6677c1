#include "core/files/connectionlist.h"
#include "core/files/embeddeddatabase.h"
#include "platform/db/schema.h"
#include "testfiles.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace lavrix::core;

TEST(EmbeddedDatabase, CreatesTheDatabaseAndItsEntryOnce)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("dados"));
    const QString list =
        lavrix::test::writeTestFile(dir, QStringLiteral("DB.Lav"), "Servidor;srv:escritorio\r\n\r\n");

    const EmbeddedDatabase first = EmbeddedDatabase::prepare(data, list);
    EXPECT_TRUE(first.created);
    EXPECT_TRUE(first.entryAdded);
    EXPECT_EQ(first.file, data + QStringLiteral("/lavrix.db"));
    {
        auto db = lavrix::db::Database::open(lavrix::db::ConnectionTarget::sqlite(first.file));
        EXPECT_EQ(lavrix::db::schema::currentVersion(db), lavrix::db::schema::requiredVersion());
    }
    auto entries = ConnectionList::read(list).entries;
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].Host, QStringLiteral("srv:escritorio"));
    EXPECT_EQ(entries[1].Name, QStringLiteral("Lavrix (local)"));
    EXPECT_EQ(entries[1].Host, QStringLiteral("sqlite:") + first.file);
    EXPECT_FALSE(entries[1].hasCredentials());

    const EmbeddedDatabase again = EmbeddedDatabase::prepare(data, list);
    EXPECT_FALSE(again.created);
    EXPECT_FALSE(again.entryAdded);
    EXPECT_EQ(ConnectionList::read(list).entries.size(), 2);
}

TEST(EmbeddedDatabase, AnEntryWithARelativePathToTheSameFileCounts)
{
    QTemporaryDir dir;
    const QString list = lavrix::test::writeTestFile(dir, QStringLiteral("DB.Lav"), "Meu;SQLITE:dados/lavrix.db\r\n");
    const EmbeddedDatabase r = EmbeddedDatabase::prepare(dir.filePath(QStringLiteral("dados")), list);
    EXPECT_TRUE(r.created);
    EXPECT_FALSE(r.entryAdded);
    EXPECT_EQ(ConnectionList::read(list).entries.size(), 1);
}

TEST(EmbeddedDatabase, OnlyWithTheOption)
{
    EXPECT_EQ(EmbeddedDatabase::prepareIfAsked({QStringLiteral("lavrix")}), QString());
}
