// The provider text files and the dBase reader of the publication import.
#include "publications/data/files/dbase/leitordbase.h"
#include "publications/rules/importacaopublicacoes.h"
#include "publications/data/files/layoutspublicacao.h"
#include "publications/escritordbase.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;

namespace {

// Fields count from 1. A position past the end gives the last field, but a line without the
// separator gives nothing, even for field 1, so callers can't use it to read a single-field line.
TEST(FunBuscaInfCampo, FieldsAndBeyond)
{
    const struct {
        QString linha;
        QString sep;
        int n;
        QString esperado;
    } casos[] = {
        {"a|b|c", "|", 1, "a"}, {"a|b|c", "|", 2, "b"}, {"a|b|c", "|", 3, "c"}, {"a|b|c", "|", 9, "c"},
        {"abc", "|", 1, ""},    {"", "|", 2, ""},       {"a|b", "", 1, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(funBuscaInfCampo(c.linha, c.sep, c.n), c.esperado) << c.linha.toStdString() << " " << c.n;
    // Separators are taken from the left: of four semicolons the first three become "|" and the
    // fourth stays at the start of the next field.
    EXPECT_EQ(funTrocaSeparadorArq("a;;;;b;;;c", ";;;", "|"), "a|;b|c");
}

TEST(DataCampoArquivo, CompactAndSlashed)
{
    EXPECT_EQ(DataCampoArquivo("20230115"), QDate(2023, 1, 15));
    EXPECT_EQ(DataCampoArquivo("15/01/2023"), QDate(2023, 1, 15));
    // The dashed form is refused on purpose of the layout's rules: only the compact and slashed
    // forms give a date.
    EXPECT_FALSE(DataCampoArquivo("2023-01-15").isValid());
    EXPECT_FALSE(DataCampoArquivo("").isValid());
}

// A full line of the old layout, with a "|" inside the text and the exported flag set in the last
// field.
QStringList linhaAntigo(const QString& data, const QString& origem, const QString& cod = "77")
{
    QStringList c(13);
    c[2] = "0001234-56.2023.8.26.0100";
    c[4] = data;
    c[6] = "Intimação | do réu";
    c[9] = "descr";
    c[10] = origem;
    c[11] = cod;
    c[12] = "1";
    return c;
}

// An accepted origin keeps its code and exported flag. Any other is replaced by the default and
// also loses both, giving -1 and 0 although the line says 77 and 1.
TEST(RegistroRodOdu, AntigoOriginAndCode)
{
    const QString padrao = "RodOdu /TXT Padrão - Antigo";
    // The line as the file holds it: ";;;" separates, "|" becomes a blank.
    const RegistroArquivo ws = RegistroRodOdu(CamposRodOdu(linhaAntigo("20230115", "rododuWS").join(";;;")), VersaoRodOdu::Antigo, padrao);
    EXPECT_EQ(ws.data, QDate(2023, 1, 15));
    EXPECT_EQ(ws.origem, "rododuWS");
    EXPECT_EQ(ws.codPub, 77);
    EXPECT_EQ(ws.exportada, 1);
    // The "|" turns into a blank between the two already there, so three blanks remain.
    EXPECT_EQ(ws.texto, "Intimação   do réu");
    const RegistroArquivo outro = RegistroRodOdu(CamposRodOdu(linhaAntigo("20230115", "XYZ").join(";;;")), VersaoRodOdu::Antigo, padrao);
    EXPECT_EQ(outro.origem, padrao);
    EXPECT_EQ(outro.codPub, -1);
    EXPECT_EQ(outro.exportada, 0);
    EXPECT_FALSE(RegistroRodOdu(CamposRodOdu(linhaAntigo("2023-01-15", "XYZ").join(";;;")), VersaoRodOdu::Antigo, padrao).data.isValid());
}

// A value of "|" means "same as the previous record" for date, court and number, so the reader has
// to keep state between records.
TEST(LeitorNetWord, CarriedValuesAndTexts)
{
    // Builds one record: the "|*|" marker, 23 value lines, a line the reader skips, a "|" that
    // opens the text, and then the text lines.
    auto registro = [](const QString& data, const QString& tribunal, const QString& processo, const QStringList& texto) {
        QStringList l(23, "x");
        l[2] = data;
        l[8] = tribunal;
        l[16] = processo;
        QStringList r = {"|*|"};
        r += l;
        r << "ignorado" << "|";
        r += texto;
        return r;
    };
    QStringList linhas = {"cabeçalho"};
    linhas += registro("|", "TJSP", "0001234-56.2023", {"sem data"});             // first without date
    linhas += registro("10/02/2023", "|", "|", {"Texto ", "continua"});          // carries court and number
    linhas += registro("|", "TJRJ", "999", {"|", "não é texto"});                // text starting with "|"
    linhas += registro("11/02/2023", "TRT", "555", {"último"});
    QString conteudo = linhas.join('\n');
    // The stream reads from this string, and the reader from the stream, so both must outlive the
    // reader.
    QTextStream entrada(&conteudo);
    LeitorNetWord leitor(entrada);
    QList<RegistroArquivo> r;
    RegistroArquivo reg;
    while (leitor.proximo(reg)) r << reg;
    ASSERT_EQ(r.size(), 4);
    // With no earlier date to carry, the record is still returned but has an invalid date.
    EXPECT_FALSE(r[0].data.isValid());
    EXPECT_EQ(r[0].numProcesso, "0001234562023");
    EXPECT_EQ(r[1].data, QDate(2023, 2, 10));
    EXPECT_EQ(r[1].tribunal, "TJSP");
    EXPECT_EQ(r[1].numProcesso, "0001234562023");
    // Text lines are joined without a separator; the blank comes from the end of the first line.
    EXPECT_EQ(r[1].texto, "Texto continua");
    EXPECT_EQ(r[2].data, QDate(2023, 2, 10));
    // A text line starting with "|" ends the text, so the line after it is not picked up.
    EXPECT_EQ(r[2].texto, "");
    EXPECT_EQ(r[2].tribunal, "TJRJ");
    // The last record has no marker after it and must be returned at the end of the input.
    EXPECT_EQ(r[3].texto, "último");
    EXPECT_EQ(r[3].numProcesso, "555");
}

// A movement ends where the next "Dt=" begins, so the last one has to be kept at the end of the
// memo. Both kinds of quotes and the line breaks are removed from the text.
TEST(MovimentosTramita, LastMovementKept)
{
    const QList<MovimentoDataVenia> m = MovimentosTramita(
        "chave=1\r\nDt=10/01/2023\r\nHr=10:00\r\nTxt=Intimação \"da\" parte\r\n para 'manifestação'\r\n"
        "Dt=15/01/2023\r\nHr=11:00\r\nTxt=Sentença publicada");
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].data, QDate(2023, 1, 10));
    EXPECT_EQ(m[0].texto, "Intimação da parte para manifestação");
    EXPECT_EQ(m[1].data, QDate(2023, 1, 15));
    EXPECT_EQ(m[1].texto, "Sentença publicada");
    // An impossible date stops the whole memo with an exception; the movement is not just skipped.
    EXPECT_THROW(MovimentosTramita("Dt=99/99/2023\r\nHr=1\r\n"), std::runtime_error);
}

// The parameter chooses the memo format: false for dBase III, true for FoxPro.
class LeitorDBaseTest : public ::testing::TestWithParam<bool> {};

TEST_P(LeitorDBaseTest, ReadsWhatDbfreadReads)
{
    const bool fox = GetParam();
    QTemporaryDir dir;
    const QString base = dir.path() + "/processo";
    const QString tramita = "chave=1\r\nDt=10/01/2023\r\nHr=10:00\r\nTxt=Intimação da parte";
    // The 600-character memo spans several blocks in both formats: 602 bytes take two of 512, and
    // 608 bytes take ten of 64.
    test::escreveDBase(base, test::camposDataVenia(),
                       {{{"CODPASTA", 12}, {"CHAVEPROC", "0001234"}, {"PARTEA", "José Ação"}, {"TRAMITA", tramita},
                         {"DTULTTRAM", QDate(2023, 1, 10)}, {"SUSPENSO", true}},
                        {{"CHAVEPROC", "0009999"}, {"TRAMITA", QString(600, 'x')}}},
                       fox);
    // An independent reader first.
    QProcess py;
    // The dbfread package checks the written file first. Without it, a mistake made alike in the
    // test writer and in the reader would go unnoticed. The test needs this interpreter with the
    // package installed.
    py.start("/usr/bin/python3",
             {"-c",
              "import sys, dbfread\n"
              "t = dbfread.DBF(sys.argv[1], encoding='cp1252')\n"
              "r = list(t)\n"
              "print(len(t.fields), len(r), r[0]['CHAVEPROC'], r[0]['PARTEA'], r[0]['SUSPENSO'], r[0]['DTULTTRAM'], len(r[1]['TRAMITA']))\n"
              "sys.stdout.write(r[0]['TRAMITA'])\n",
              base + ".dbf"});
    ASSERT_TRUE(py.waitForFinished(30000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QString saida = QString::fromUtf8(py.readAllStandardOutput());
    EXPECT_TRUE(saida.startsWith("31 2 0001234 José Ação True 2023-01-10 600\n")) << saida.toStdString();
    EXPECT_TRUE(saida.endsWith(tramita)) << saida.toStdString();

    LeitorDBase leitor(base + ".dbf");
    EXPECT_EQ(leitor.campos().size(), 31);
    ASSERT_TRUE(leitor.proximo());
    EXPECT_EQ(leitor.valor("CODPASTA").toInt(), 12);
    EXPECT_EQ(leitor.texto("CHAVEPROC"), "0001234");
    EXPECT_EQ(leitor.texto("PARTEA"), "José Ação");
    EXPECT_EQ(leitor.texto("TRAMITA"), tramita);
    EXPECT_EQ(leitor.valor("DTULTTRAM").toDate(), QDate(2023, 1, 10));
    EXPECT_TRUE(leitor.valor("SUSPENSO").toBool());
    // A field the record left out has a blank memo pointer and reads as an invalid value, not as
    // empty text.
    EXPECT_FALSE(leitor.valor("OUTROS").isValid());
    ASSERT_TRUE(leitor.proximo());
    EXPECT_EQ(leitor.texto("TRAMITA"), QString(600, 'x'));
    EXPECT_FALSE(leitor.proximo());
}

INSTANTIATE_TEST_SUITE_P(Memos, LeitorDBaseTest, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? std::string("FoxPro") : std::string("DBase3"); });

TEST(LeitorDBase, MissingFileThrows)
{
    // The constructor itself opens the file, so the error comes before any record is asked for.
    EXPECT_THROW(LeitorDBase("/nao/existe.dbf"), ErroDBase);
}

} // namespace
