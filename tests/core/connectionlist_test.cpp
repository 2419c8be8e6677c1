#include "core/files/connectionlist.h"
#include "core/routines/crypt.h"

#include "testfiles.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace lavrix::core;

namespace {
QString writeListFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    return lavrix::test::writeTestFile(dir, QStringLiteral("DB.Lav"), bytes);
}
QByteArray readListBytes(const QString& path) { return lavrix::test::readTestFile(path); }
QString c(const QString& s) { return CryptAvancada(QStringLiteral("C"), s); }

} // namespace

TEST(ConnectionList, ReadsTheFileFormats)
{
    struct Expected {
        const char* name;
        const char* host;
        const char* user;
        const char* password;
    };
    struct Case {
        const char* what;
        QString text;
        int lineCount;
        std::vector<Expected> entries;
    };
    const QString u = c(QStringLiteral("sa")), p = c(QStringLiteral("s3nh@"));
    const Case cases[] = {
        {"full line, blank line, older two-field line",
         QStringLiteral("A;srv:banco|") + u + ";" + p + "\r\n\r\nB;srv2,5433:outro\r\n",
         3,
         {{"A", "srv:banco", "sa", "s3nh@"}, {"B", "srv2,5433:outro", "", ""}}},
        {"line without ';' skipped", QStringLiteral("sem ponto e virgula\r\nC;sqlite:/d/l.db\r\n"), 2,
         {{"C", "sqlite:/d/l.db", "", ""}}},
        {"empty target", QStringLiteral("D;|") + u + ";" + p, 1, {{"D", "", "sa", "s3nh@"}}},
        {"blanks before the pieces, empty pieces dropped", QStringLiteral("E;h:b|  ") + u + ";;" + p + "\n", 1,
         {{"E", "h:b", "sa", "s3nh@"}}},
        {"user without password", QStringLiteral("F;h:b|") + u + ";", 1, {{"F", "h:b", "sa", ""}}},
        {"damaged user leaves no credentials", QStringLiteral("G;h:b|ZZZZ;") + p, 1, {{"G", "h:b", "", ""}}},
        {"name with a trailing blank", QStringLiteral("H ;h:b"), 1, {{"H ", "h:b", "", ""}}},
        {"only blank lines", QStringLiteral("\r\n\r\n"), 2, {}},
        {"empty file", QString(), 0, {}},
    };
    for (const auto& cs : cases) {
        QTemporaryDir dir;
        const auto r = ConnectionList::read(writeListFile(dir, cs.text.toUtf8()));
        ASSERT_TRUE(r.opened) << cs.what;
        EXPECT_EQ(r.lineCount, cs.lineCount) << cs.what;
        ASSERT_EQ(r.entries.size(), qsizetype(cs.entries.size())) << cs.what;
        for (size_t i = 0; i < cs.entries.size(); ++i) {
            const auto& e = r.entries[qsizetype(i)];
            EXPECT_EQ(e.Name, QString::fromUtf8(cs.entries[i].name)) << cs.what;
            EXPECT_EQ(e.Host, QString::fromUtf8(cs.entries[i].host)) << cs.what;
            EXPECT_EQ(e.User, QString::fromUtf8(cs.entries[i].user)) << cs.what;
            EXPECT_EQ(e.Password, QString::fromUtf8(cs.entries[i].password)) << cs.what;
        }
    }
}

TEST(ConnectionList, OnlyTheFirst100CharactersOfTheCredentialsAreRead)
{
    const QString user(24, QLatin1Char('u')), password(24, QLatin1Char('p')); // 48 together: too long
    EXPECT_FALSE(ConnectionList::credentialsFit(user, password));
    EXPECT_TRUE(ConnectionList::credentialsFit(user, password.left(23)));
    EXPECT_TRUE(ConnectionList::credentialsFit(QString(48, QLatin1Char('u')), QString()));
    TDBase e;
    ASSERT_TRUE(ConnectionList::parseLine(QStringLiteral("X;h:b|") + c(user) + ";" + c(password), e));
    EXPECT_EQ(e.User, user);
    EXPECT_NE(e.Password, password); // cut by the reader
    ASSERT_TRUE(ConnectionList::parseLine(QStringLiteral("X;h:b|") + c(user) + ";" + c(password.left(23)), e));
    EXPECT_EQ(e.Password, password.left(23));
}

TEST(ConnectionList, MissingFileIsReported)
{
    QTemporaryDir dir;
    EXPECT_FALSE(ConnectionList::read(dir.filePath(QStringLiteral("DB.Lav"))).opened);
}

TEST(ConnectionList, WritesEveryEntryInTheFullFormOwnerOnly)
{
    QTemporaryDir dir;
    const QString path = writeListFile(dir, "A;srv:banco|" + c(QStringLiteral("sa")).toUtf8() + ";"
                                            + c(QStringLiteral("x")).toUtf8() + "\r\n\r\nB;srv2:outro\r\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    const auto before = ConnectionList::read(path);
    ASSERT_TRUE(ConnectionList::write(path, before.entries));

    const QByteArray bytes = readListBytes(path);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and the final line end
    EXPECT_TRUE(lines[0].startsWith("A;srv:banco|") && lines[0].endsWith('\r'));
    EXPECT_EQ(lines[1], "B;srv2:outro|;\r");
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    const auto after = ConnectionList::read(path);
    EXPECT_EQ(after.entries, before.entries);
    // The scrambled texts change on every save, the values stay.
    ASSERT_TRUE(ConnectionList::write(path, after.entries));
    EXPECT_NE(readListBytes(path), bytes);
    EXPECT_EQ(ConnectionList::read(path).entries, before.entries);
}

TEST(ConnectionList, AppendKeepsTheOtherLines)
{
    QTemporaryDir dir;
    const QString path = writeListFile(dir, "A;srv:banco\r\n\r\nB;srv2:outro");
    ASSERT_TRUE(ConnectionList::append(path, TDBase{QStringLiteral("Lavrix (local)"), QStringLiteral("sqlite:/x.db"), {}, {}, {}}));
    EXPECT_EQ(readListBytes(path), QByteArray("A;srv:banco\r\n\r\nB;srv2:outro\r\nLavrix (local);sqlite:/x.db|;\r\n"));
    const QString fresh = dir.filePath(QStringLiteral("novo/DB.Lav"));
    ASSERT_TRUE(ConnectionList::append(fresh, TDBase{QStringLiteral("L"), QStringLiteral("sqlite:y.db"), {}, {}, {}}));
    EXPECT_EQ(readListBytes(fresh), QByteArray("L;sqlite:y.db|;\r\n"));
    EXPECT_EQ(QFile::permissions(fresh) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST(ConnectionList, ReadsLatin1FilesFromOlderInstallations)
{
    QTemporaryDir dir;
    const auto r = ConnectionList::read(writeListFile(dir, QStringLiteral("Produção;srv:banco\r\n").toLatin1()));
    ASSERT_EQ(r.entries.size(), 1);
    EXPECT_EQ(r.entries[0].Name, QStringLiteral("Produção"));
}
