#include "core/routines/crypt.h"
#include "core/routines/installation.h"

#include <gtest/gtest.h>
#include <QSet>

using namespace lavrix::core;

namespace {
const QString Key = InstallationSettings::defaultScramblerKey();
}

TEST(CryptAvancada, DefaultKeyIsNinetyFourLettersDigitsAndOneSpace)
{
    ASSERT_EQ(Key.size(), 94);
    EXPECT_EQ(Key.count(QLatin1Char(' ')), 1);
    for (QChar c : Key) EXPECT_TRUE(c == QLatin1Char(' ') || c.isDigit() || (c >= 'A' && c <= 'Z')) << int(c.unicode());
}

TEST(CryptAvancada, ScramblesByTheStartByteAndTheKey)
{
    // s = ((s + code) mod 255) XOR key code, each byte as two upper-case digits.
    const QString key = QStringLiteral("AB");
    EXPECT_EQ(crypt::scramble(QStringLiteral("a"), 0x10, key), QStringLiteral("1030"));
    // Second character uses the second key letter, the third wraps to the first.
    // 0x30=48: (48+98)%255=146 ^ 66 = 208 (D0); (208+99)%255=52 ^ 65 = 117 (75)
    EXPECT_EQ(crypt::scramble(QStringLiteral("abc"), 0x10, key), QStringLiteral("1030D075"));
    // The sum wraps at 255, not 256: (250 + 10) % 255 = 5, ^ 'A' = 68.
    EXPECT_EQ(crypt::scramble(QString(QChar(10)), 250, key), QStringLiteral("FA44"));
    EXPECT_EQ(crypt::restore(QStringLiteral("1030D075"), key), QStringLiteral("abc"));
}

TEST(CryptAvancada, EdgeCases)
{
    struct Case {
        const char* action;
        QString src;
        QString expected;
    };
    const QString scrambledA = crypt::scramble(QStringLiteral("A"), 0x7F, Key);
    const Case cases[] = {
        {"c", QStringLiteral("senha"), QString()},             // actions are upper case only
        {"X", QStringLiteral("senha"), QString()},
        {"C", QString(), QString()},                           // empty source, any action
        {"D", QString(), QString()},
        {"D", scrambledA.toLower(), QStringLiteral("A")},      // lower-case digits restore
        {"D", scrambledA + QLatin1Char('F'), QStringLiteral("A")}, // odd length: last digit not read
    };
    for (const auto& c : cases)
        EXPECT_EQ(CryptAvancada(QString::fromLatin1(c.action), c.src), c.expected) << c.action << " " << c.src.toStdString();

    // A one-character source gives four digits.
    EXPECT_EQ(CryptAvancada(QStringLiteral("C"), QStringLiteral("x")).size(), 4);
    // Three digits restore one character from the third digit alone.
    EXPECT_EQ(crypt::restore(QStringLiteral("00A"), Key).size(), 1);
}

TEST(CryptAvancada, CharacterCodes)
{
    // Codes 1 to 255 come back unchanged with these start bytes; code 0
    // comes back as 255.
    QString all;
    for (int c = 1; c <= 255; ++c) all += QChar(c);
    for (int start : {0, 1, 128, 254, 255})
        EXPECT_EQ(crypt::restore(crypt::scramble(all, start, Key), Key), all) << start;
    EXPECT_EQ(crypt::restore(crypt::scramble(QString(QChar(0)), 12, Key), Key), QString(QChar(255)));

    // Code 255 right after a scrambled byte 255 comes back as code 0.
    const QString y = QString(QChar(255));
    EXPECT_EQ(crypt::restore(crypt::scramble(y, 255, Key), Key), QString(QChar(0)));

    // Beyond 255 a character comes back as another one.
    const QString euro = QStringLiteral("€");
    EXPECT_NE(crypt::restore(crypt::scramble(euro, 12, Key), Key), euro);
}

TEST(CryptAvancada, RestoresExactlyWhateverTheStartByte)
{
    QString upTo254;
    for (int c = 1; c <= 254; ++c) upTo254 += QChar(c);
    struct Case {
        QString text;
        bool kept;
    };
    const Case cases[] = {
        {QString(), true},
        {QStringLiteral("s3nh@-ção"), true},
        {upTo254, true},
        {QString(QChar(255)), false},                            // lost after start byte 255
        {QStringLiteral("senha") + QChar(255) + QStringLiteral("x"), false}, // lost after some start byte
        {upTo254 + QChar(255), false},
        {QString(QChar(0)), false},
        {QStringLiteral("senha€"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(crypt::restoresExactly(c.text, Key), c.kept) << c.text.toStdString();
    // The one-argument form uses the installation's key.
    EXPECT_FALSE(crypt::restoresExactly(QString(QChar(255))));
    EXPECT_TRUE(crypt::restoresExactly(QStringLiteral("senha")));
}

TEST(CryptAvancada, RestoreRefusesWhatWasNotScrambled)
{
    for (const char* bad : {"A", "AB", "ZZ10", "10G1", "10 1", "-1-1"})
        EXPECT_THROW(CryptAvancada(QStringLiteral("D"), QString::fromLatin1(bad)), CryptError) << bad;
}

TEST(CryptAvancada, EveryScrambleDiffersAndRestoresTheSame)
{
    const QString secret = QStringLiteral("Senh@ção 123");
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        const QString s = CryptAvancada(QStringLiteral("C"), secret);
        EXPECT_EQ(s.size(), 2 + 2 * secret.size());
        EXPECT_EQ(s, s.toUpper());
        EXPECT_EQ(CryptAvancada(QStringLiteral("D"), s), secret);
        seen.insert(s);
    }
    EXPECT_GT(seen.size(), 1);
}
