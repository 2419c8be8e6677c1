#include "support/embeddedseed.h"
#include "core/files/connectionlist.h"
#include "core/files/embeddeddatabase.h"
#include "core/routines/installation.h"
#include "core/routines/localfiles.h"
#include "platform/db/schema.h"
#include "testfiles.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSettings>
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

// The installed program's folder may be read-only: the list read from there
// when the user has none, the entry written to the user's own list.
TEST(EmbeddedDatabase, TheEntryGoesToTheUsersListNeverBesideTheProgram)
{
    for (const bool listaInstalada : {true, false}) {
        SCOPED_TRACE(listaInstalada);
        QTemporaryDir dir;
        const QString instalacao = dir.filePath(QStringLiteral("instalacao"));
        const QString usuario = dir.filePath(QStringLiteral("usuario"));
        QDir().mkpath(instalacao);
        {
            QSettings s(dir.filePath(QStringLiteral("Lavrix.ini")), QSettings::IniFormat);
            s.setValue(QStringLiteral("PATH"), instalacao);
        }
        InstallationSettings::setFileName(dir.filePath(QStringLiteral("Lavrix.ini")));
        LocalFiles::setUserConfigFolder(usuario);
        const QString instalada = instalacao + QStringLiteral("/DB.Lav");
        const QString doUsuario = usuario + QStringLiteral("/DB.Lav");
        const QByteArray original = "Servidor;srv:escritorio\r\n";
        if (listaInstalada) {
            QFile f(instalada);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(original);
        }
        EXPECT_EQ(ConnectionList::defaultPath(), listaInstalada ? instalada : doUsuario);

        lavrix::test::seedEmbeddedDatabase(dir.filePath(QStringLiteral("dados")));
        const EmbeddedDatabase r = EmbeddedDatabase::prepare(dir.filePath(QStringLiteral("dados")));
        EXPECT_TRUE(r.entryAdded);
        EXPECT_EQ(ConnectionList::defaultPath(), doUsuario);
        QStringList nomes;
        for (const TDBase& e : ConnectionList::read(doUsuario).entries) nomes << e.Name;
        EXPECT_EQ(nomes, listaInstalada ? QStringList({"Servidor", "Lavrix (local)"}) : QStringList({"Lavrix (local)"}));
        // Nothing written beside the program.
        QFile f(instalada);
        if (listaInstalada) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), original);
        } else {
            EXPECT_FALSE(f.exists());
        }
        InstallationSettings::setFileName({});
        LocalFiles::setUserConfigFolder({});
    }
}
