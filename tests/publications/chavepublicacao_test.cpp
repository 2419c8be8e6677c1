// The content key and MD5Texto, against vectors computed outside the program.
#include "publications/data/u_publicador.h"

#include <gtest/gtest.h>

using namespace lavrix::publications;

// The digest is written as 32 upper-case hexadecimal digits, and empty input has a digest too
// instead of an empty result. Keys already stored are compared as text, so a change of case would
// matter.
TEST(ChavePublicacao, Rfc1321VectorsThroughMD5Texto)
{
    EXPECT_EQ(MD5Texto(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(MD5Texto("a"), "0CC175B9C0F1B6A831C399E269772661");
    EXPECT_EQ(MD5Texto("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(MD5Texto("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
    EXPECT_EQ(MD5Texto("abcdefghijklmnopqrstuvwxyz"), "C3FCD3D76192E4007DFB496CCA67E13B");
    EXPECT_EQ(MD5Texto("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57EDF4A22BE3C955AC49DA2E2107B67A");
}

TEST(ChavePublicacao, KeysOverWindows1252Bytes)
{
    const QDate dia(2024, 1, 31);
    struct Caso { QString texto; QString processo; const char* chave; };
    // The rows cover characters that Windows-1252 has beyond ASCII, such as the dash and the euro
    // sign, mixed white space, characters it lacks, and a long text of 2100 times 4, or 8,400,
    // characters.
    const Caso casos[] = {
        {QStringLiteral("Intimação: ação de cobrança – prazo € 5"), "1234-13.2020.8.26.0100", "CF52C45FF78B39F4F852E7D6C4D72622"},
        {"A\tB\nC\r\nD  E", "0001234-13.2020.8.26.0100", "ADFFB1705B90ECB85C34A82E58CBE49D"},
        {QStringLiteral("Olá 世界"), "x", "4D239615DE8C3D6D595CEF8F3FC0A445"},
        {QStringLiteral("ção ").repeated(2100), "1", "EBDB29F0A9CD1B855192DB0BCB213D6F"}, // over 8,000 characters, not cut
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ChavePublicacao(c.texto, c.processo, dia), QString::fromLatin1(c.chave)) << c.texto.left(20).toStdString();
}

TEST(ChavePublicacao, ListKeys)
{
    // Punctuation and leading zeros both go, so 0001234-13... and 1234-13... share one key.
    EXPECT_EQ(ChaveDesprezada("0001234-13.2020.8.26.0100"), "12341320208260100");
    // Case and accents do not count for this key.
    EXPECT_EQ(ChaveIgnorada(QStringLiteral("AÇÃO")), ChaveIgnorada("acao"));
    // Only the first 7,500 characters count here, as the two texts differ in the one after them.
    EXPECT_EQ(ChaveIgnorada(QString(7500, 'x') + "a"), ChaveIgnorada(QString(7500, 'x') + "b"));
}
