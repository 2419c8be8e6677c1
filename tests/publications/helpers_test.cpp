// The store's small helpers.
#include "core/coretest.h"
#include "core/routines/log.h"
#include "publications/data/u_publicador.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;

// A number with valid check digits comes back formatted, with or without punctuation in the text.
// Otherwise the raw digits of a long enough number are used, and short ones such as 12 and 34 give
// nothing.
TEST(PublicacoesHelpers, ExtraiNumeroProcesso)
{
    struct Caso { const char* texto; const char* numero; };
    const Caso casos[] = {
        {"Processo 0001234-13.2020.8.26.0100 - Ação de cobrança", "0001234-13.2020.8.26.0100"},
        {"Processo 00012341320208260100 fim", "0001234-13.2020.8.26.0100"},
        {"Proc. 000123413202082601009 segue", "0001234-13.2020.8.26.0100"},   // first 20 digits valid
        {"Processo 0001234-13.2020.8.26.0100", ""},                           // the last word is not examined
        {"Autos 2019/12345 e 583.00.2008.123456-7 fim", "5830020081234567"}, // last fallback wins
        {"Valor 12 e 34 fim", ""},
        {"Processo 0001234-14.2020.8.26.0100 x", "00012341420208260100"},     // wrong digits: fallback raw
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ExtraiNumeroProcesso(QString::fromUtf8(c.texto)), QString::fromUtf8(c.numero)) << c.texto;
}

TEST(PublicacoesHelpers, ConverteDataISO)
{
    // Only the dashed form with a time is converted, with "T" or a blank between the parts. Other
    // forms come back unchanged, so a date already in Brazilian order survives the call.
    EXPECT_EQ(ConverteDataISO("2024-01-31T10:20:30"), "31/01/2024 10:20:30");
    EXPECT_EQ(ConverteDataISO("2024-01-31 10:20:30"), "31/01/2024 10:20:30");
    EXPECT_EQ(ConverteDataISO("20240131T102030"), "20240131T102030");
    EXPECT_EQ(ConverteDataISO("31/01/2024"), "31/01/2024");
}

TEST(PublicacoesHelpers, SmallHelpers)
{
    // A code without a provider gives an empty name and no error.
    EXPECT_EQ(NomePublicador(7), "RodOdu-03");
    EXPECT_EQ(NomePublicador(0), "Kurier");
    EXPECT_EQ(NomePublicador(10), "");
    EXPECT_EQ(DataParaAAAAMMDD(QDate(2024, 3, 5)), "20240305");
    // One semicolon goes from each end, not the whole run.
    EXPECT_EQ(RemovePontoVirgulaExtremos(";;a;;"), ";a;");
    // CR LF leaves one blank, while a lone LF leaves nothing and joins the words.
    EXPECT_EQ(RemoveQuebrasLinha("a\r\nb\nc"), "a bc");
}

namespace {

class SalvaArquivoTest : public test::CoreDbTest {};

TEST_P(SalvaArquivoTest, TwiceInOneSecondAndUnsafeLogin)
{
    // Makes QStandardPaths return test locations, so the user's own folders are left alone.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir temp;
    core::log::setTempFolderForTesting(temp.path() + "/");
    // The login becomes part of the file name. Its dots and slashes must be dropped, leaving
    // "ANAx", or the name would point into another folder.
    login("../ANA/x", "P");
    QTemporaryDir dados;
    setPastaPublicadorForTesting(dados.path());
    const QString base = dados.path() + "/PublicacoesLavrix/Kurier";
    const QString a = SalvaArquivoPublicador("{}", "json", "Kurier");
    const QString b = SalvaArquivoPublicador("{}", "json", "Kurier");
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    // The same content saved twice must give two files, or the second save would overwrite the
    // first.
    EXPECT_NE(a, b);
    for (const QString& p : {a, b}) {
        // The folder is compared as an absolute path, which shows that the ".." of the login did
        // not move the file.
        EXPECT_EQ(QFileInfo(p).absolutePath(), QFileInfo(base).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(p).fileName().endsWith("_ANAx.json")) << p.toStdString();
    }
    // The second name in the same second carries "_1" before the user part
    // (or a fresh time stamp when the clock moved on).
    if (QFileInfo(a).fileName().left(19) == QFileInfo(b).fileName().left(19))
        EXPECT_TRUE(QFileInfo(b).fileName().contains("_1_ANAx")) << b.toStdString();
    // One audit row for each of the two saves.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'SalvarArquivo' AND Arquivo = 'importPubKurier'").toInt(), 2);
    // The temporary folders vanish when the test returns, so the overrides that point to them are
    // cleared first.
    setPastaPublicadorForTesting({});
    core::log::setTempFolderForTesting({});
}

LAVRIX_INSTANTIATE_DB_TEST(SalvaArquivoTest);

} // namespace
