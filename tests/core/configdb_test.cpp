#include "core/files/configdb.h"
#include "core/routines/crypt.h"

#include "testfiles.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace lavrix::core;

namespace {
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    return lavrix::test::writeTestFile(dir, QStringLiteral("ConfigDB.ini"), bytes);
}
QByteArray readBytes(const QString& path) { return lavrix::test::readTestFile(path); }
} // namespace


TEST(ConfigDb, ReadsTheFile)
{
    struct Case {
        const char* what;
        QByteArray text;
        const char *host, *bd, *user, *password;
        int dias, log;
    };
    const QByteArray pw = CryptAvancada(QStringLiteral("C"), QStringLiteral("segredo")).toUtf8();
    const Case cases[] = {
        {"all keys", "[Conexao]\r\nHost=srv,5433\r\nBD=lavrix\r\nUser=mail\r\nPassword=" + pw + "\r\nDias=30\r\nLog=1\r\n",
         "srv,5433", "lavrix", "mail", "segredo", 30, 1},
        {"missing keys take the defaults", "[Conexao]\r\nHost=srv\r\n", "srv", "", "", "", 10, 0},
        {"days and log that are not numbers", "[Conexao]\r\nDias=dez\r\nLog=sim\r\n", "", "", "", "", 10, 0},
        {"keys and section in other letter case", "[CONEXAO]\nhost=a\nbd=b\nuser=c\n", "a", "b", "c", "", 10, 0},
        {"empty password", "[Conexao]\r\nPassword=\r\n", "", "", "", "", 10, 0},
        {"no file section", "", "", "", "", "", 10, 0},
    };
    for (const auto& cs : cases) {
        QTemporaryDir dir;
        const ConfigDb c = ConfigDb::read(writeFile(dir, cs.text));
        EXPECT_EQ(c.Host, QString::fromUtf8(cs.host)) << cs.what;
        EXPECT_EQ(c.BD, QString::fromUtf8(cs.bd)) << cs.what;
        EXPECT_EQ(c.User, QString::fromUtf8(cs.user)) << cs.what;
        EXPECT_EQ(c.Password, QString::fromUtf8(cs.password)) << cs.what;
        EXPECT_EQ(c.dias(), cs.dias) << cs.what;
        EXPECT_EQ(c.logLevel(), cs.log) << cs.what;
        EXPECT_FALSE(c.passwordDamaged) << cs.what;
    }
    QTemporaryDir dir;
    EXPECT_EQ(ConfigDb::read(dir.filePath(QStringLiteral("nada.ini"))).Host, QString());
    EXPECT_TRUE(ConfigDb::read(writeFile(dir, "[Conexao]\r\nPassword=XYZ\r\n")).passwordDamaged);
}

TEST(ConfigDb, SavingKeepsHandWrittenKeysAndScramblesThePassword)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "; ajustado a mão\r\n[Conexao]\r\nLog=1\r\nHost=velho\r\n\r\n[Outra]\r\nX=1\r\n");
    ConfigDb c;
    c.Host = QStringLiteral("srv");
    c.BD = QStringLiteral("lavrix");
    c.User = QStringLiteral("mail");
    c.Password = QStringLiteral("segredo");
    c.Dias = QStringLiteral("dez"); // written as typed
    ASSERT_TRUE(c.write(path));
    const QByteArray first = readBytes(path);
    EXPECT_TRUE(first.startsWith("; ajustado a mão\r\n[Conexao]\r\nLog=1\r\nHost=srv\r\nBD=lavrix\r\nUser=mail\r\nPassword="));
    EXPECT_TRUE(first.endsWith("\r\nDias=dez\r\n\r\n[Outra]\r\nX=1\r\n"));
    EXPECT_FALSE(first.contains("segredo"));

    const ConfigDb back = ConfigDb::read(path);
    EXPECT_EQ(back.Password, QStringLiteral("segredo"));
    EXPECT_EQ(back.logLevel(), 1);
    EXPECT_EQ(back.dias(), 10);

    ASSERT_TRUE(c.write(path));
    const QByteArray second = readBytes(path);
    EXPECT_NE(second, first); // a new random start byte every save
    EXPECT_EQ(ConfigDb::read(path).Password, QStringLiteral("segredo"));
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST(ConfigDb, CreatesTheFileWithAnEmptyPassword)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ConfigDB.ini"));
    ConfigDb c;
    c.Host = QStringLiteral("sqlite");
    c.BD = QStringLiteral("dados/lavrix.db");
    c.User = QStringLiteral("u");
    c.Dias = QStringLiteral("5");
    ASSERT_TRUE(c.write(path));
    EXPECT_EQ(readBytes(path), QByteArray("[Conexao]\r\nHost=sqlite\r\nBD=dados/lavrix.db\r\nUser=u\r\nPassword=\r\nDias=5\r\n"));
    const auto t = ConfigDb::read(path).target(QStringLiteral("/opt/lavrix"));
    EXPECT_EQ(t.engine, lavrix::db::Engine::SQLite);
    EXPECT_EQ(t.database, QStringLiteral("/opt/lavrix/dados/lavrix.db"));
}
