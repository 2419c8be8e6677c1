// The spreadsheet reader over files written by independent writers:
// openpyxl (.xlsx, shared strings and styles) and xlwt (.xls).
#include "platform/spreadsheet/spreadsheetreader.h"
#include "platform/spreadsheet/xlsprocess.h"

#include "support/sheetfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <cmath>
#include <functional>

using namespace lavrix;
using spreadsheet::Cell;

namespace {

// The parameter is a file extension, so the test that uses this fixture runs once for each format
// and holds both to the same cells, types and size.
class LeitorPlanilha : public ::testing::TestWithParam<const char*> {};

TEST_P(LeitorPlanilha, CelulasTipadasDaPrimeiraPlanilha)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fixture.") + QLatin1String(GetParam()));
    // An object with "date" becomes a real date cell, while a bare string stays text even if it
    // looks like a date. The rows differ in length: the longest, with four cells, sets columns(),
    // and the empty third row still counts, so rows() is 4.
    test::escrevePlanilha(path, QStringLiteral(R"([["00123", {"date": "2021-03-01"}, 1234.5, "São Paulo"],
                                                   [null, null, 7],
                                                   [],
                                                   ["fim", "15/04/2021", null, {"date": "1900-01-15"}]])"));
    const spreadsheet::Sheet s = spreadsheet::readFirstSheet(path);
    ASSERT_EQ(s.rows(), 4);
    ASSERT_EQ(s.columns(), 4);
    EXPECT_EQ(s.cell(0, 0).type, Cell::Type::Text);
    // The leading zeros survive only because the cell is kept as text; read as a number, the code
    // would shrink to 123.
    EXPECT_EQ(s.cell(0, 0).text, QStringLiteral("00123"));
    EXPECT_EQ(s.cell(0, 1).type, Cell::Type::Date);
    EXPECT_EQ(s.cell(0, 1).date, QDate(2021, 3, 1));
    EXPECT_EQ(s.cell(0, 2).type, Cell::Type::Number);
    EXPECT_DOUBLE_EQ(s.cell(0, 2).number, 1234.5);
    EXPECT_EQ(s.cell(0, 3).text, QStringLiteral("São Paulo"));
    EXPECT_TRUE(s.cell(1, 0).isEmpty());
    EXPECT_EQ(s.cell(1, 2).number, 7);
    EXPECT_TRUE(s.cell(2, 0).isEmpty());
    // A date typed as text stays text: the caller reads it in its own format.
    EXPECT_EQ(s.cell(3, 1).type, Cell::Type::Text);
    // This date is serial 15, below the 60 at which the 1900 date system counts a 29 February that
    // never existed. A conversion with one fixed offset for all serials would be a day off here or
    // in the 2021 date above.
    EXPECT_EQ(s.cell(3, 3).date, QDate(1900, 1, 15));
    // Asking beyond the 4 by 4 extent gives an empty cell, so callers may probe optional columns
    // without checking the size first.
    EXPECT_TRUE(s.cell(9, 9).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Formatos, LeitorPlanilha, ::testing::Values("xlsx", "xls"));

TEST(LeitorPlanilhaFalhas, ArquivoIlegivelOuDeOutroTipo)
{
    QTemporaryDir dir;
    for (const char* nome : {"quebrado.xlsx", "quebrado.xls", "texto.csv", "falta.xlsx"}) {
        const QString path = dir.filePath(QLatin1String(nome));
        // The last name is never written to disk, so it covers a missing file; the others hold
        // plain text that matches no spreadsheet format.
        if (QLatin1String(nome) != QLatin1String("falta.xlsx")) {
            // f lives only in this block: its destructor flushes and closes the file before the
            // reader opens the same path.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("isto nao e uma planilha");
        }
        EXPECT_THROW(spreadsheet::readFirstSheet(path), spreadsheet::ReadError) << nome;
    }
}

TEST(LeitorPlanilhaFalhas, SerialDe1900)
{
    EXPECT_EQ(spreadsheet::dateFromSerial(1), QDate(1900, 1, 1));
    // Serial 60 is the nonexistent 29 February 1900, so 59 and 61 are neighbouring days in the
    // real calendar. Up to 59 the days count from 31 December 1899, and from 61 on from 30
    // December 1899.
    EXPECT_EQ(spreadsheet::dateFromSerial(59), QDate(1900, 2, 28));
    EXPECT_EQ(spreadsheet::dateFromSerial(61), QDate(1900, 3, 1));
    EXPECT_EQ(spreadsheet::dateFromSerial(44256), QDate(2021, 3, 1));
    // The fraction is the time of day and is dropped, not rounded: rounding up would give 2958466,
    // one day past the last date accepted.
    EXPECT_EQ(spreadsheet::dateFromSerial(2958465.9), QDate(9999, 12, 31));
    // 0.5 has no whole day in it and falls below serial 1. For 1e300, NaN and the infinity a cast
    // to an integer is undefined in C++, so the range has to be settled on the double before any
    // conversion; the result is then an invalid QDate, not an exception.
    for (double fora : {0.5, 2958466.0, 1e300, -1e300, double(NAN), double(INFINITY)})
        EXPECT_FALSE(spreadsheet::dateFromSerial(fora).isValid()) << fora;
}

// ---- Damaged files ---------------------------------------------------------

// A minimal package around the given sheet XML (cells in <sheetData>), with
// style 1 showing dates.
void escreveXlsx(const QString& path, const QByteArray& linhas)
{
    zipFile z = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    // ASSERT_NE returns from the function it stands in, which is why this helper has to return
    // void. It ends the helper only; the calling test carries on.
    ASSERT_NE(z, nullptr);
    // Adds one deflated entry to the package. minizip keeps a single entry open at a time, so each
    // must be closed before the next is opened.
    const auto poe = [&](const char* nome, const QByteArray& dados) {
        zipOpenNewFileInZip(z, nome, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(z, dados.constData(), unsigned(dados.size()));
        zipCloseFileInZip(z);
    };
    // The parts form a chain: the sheet's r:id "rId1" is looked up in the relationships part,
    // whose Target is relative to xl/ and leads to the sheet XML. Changing an id or a path in one
    // place breaks the lookup for all tests that use this helper.
    poe("xl/workbook.xml", "<workbook xmlns:r=\"r\"><sheets><sheet name=\"a\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    poe("xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    // A cell's s attribute is a zero-based position in cellXfs, so s="1" picks the second xf,
    // whose built-in format 14 is a date. Reordering these entries would turn the date cases into
    // plain numbers.
    poe("xl/styles.xml", "<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>");
    // The rows go in unescaped and unchecked, which lets a test place any malformed reference or
    // value in an otherwise regular package.
    poe("xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + linhas + "</sheetData></worksheet>");
    // Closing writes the zip's central directory; until then the file can't be read as a package.
    zipClose(z, nullptr);
}

struct XlsxDanificado {
    // Also becomes the suffix of the generated test's name, so it must be unique in the list and
    // hold only ASCII letters, digits and underscores.
    const char* nome;
    const char* linhas;
    // Compared with the whole of what(), so a change of wording in the reader has to be repeated
    // here.
    const char* mensagem;
};

// The limits are 2^20 rows and 2^14 columns, the last column being XFD.
const char* const kForaDosLimites = "A planilha ultrapassa o limite de 1.048.576 linhas por 16.384 colunas.";

class XlsxDanificadoTest : public ::testing::TestWithParam<XlsxDanificado> {};

TEST_P(XlsxDanificadoTest, RecusadoComSuaMensagem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("danificada.xlsx"));
    escreveXlsx(path, GetParam().linhas);
    // The try block, unlike EXPECT_THROW, gives access to the message. If the read succeeds, the
    // failure reports the size obtained, which shows how the bad reference was taken.
    try {
        const spreadsheet::Sheet s = spreadsheet::readFirstSheet(path);
        ADD_FAILURE() << "lida com " << s.rows() << " linhas e " << s.columns() << " colunas";
    } catch (const spreadsheet::ReadError& e) {
        EXPECT_STREQ(e.what(), GetParam().mensagem);
    }
}

// XFE is 24*676 + 6*26 + 5 = 16385, one column too many. Six Zs make 321272406, which still fits a
// 32-bit int, while seven make 8353082582, which does not, so the limit has to be applied before
// the sum overflows. Cells and rows without r take the position after the previous one and meet
// the same limits. -2147483648 is the smallest int, from which not even the 1 for a zero-based
// index can be subtracted. "nan" and "inf" are spellings that number parsers commonly accept.
INSTANTIATE_TEST_SUITE_P(
    Formas, XlsxDanificadoTest,
    ::testing::Values(
        XlsxDanificado{"SeisLetras", R"(<row r="1"><c r="ZZZZZZ1"><v>1</v></c></row>)", kForaDosLimites},
        XlsxDanificado{"SeteLetras", R"(<row r="1"><c r="ZZZZZZZ1"><v>1</v></c></row>)", kForaDosLimites},
        XlsxDanificado{"ColunaDepoisDeXFD", R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)", kForaDosLimites},
        XlsxDanificado{"ColunaSeguinteDepoisDeXFD", R"(<row r="1"><c r="XFD1"><v>1</v></c><c><v>2</v></c></row>)",
                       kForaDosLimites},
        XlsxDanificado{"CelulaNaLinha2000000000", R"(<row r="1"><c r="A2000000000"><v>1</v></c></row>)", kForaDosLimites},
        XlsxDanificado{"Linha2000000000", R"(<row r="2000000000"><c><v>1</v></c></row>)", kForaDosLimites},
        XlsxDanificado{"LinhaDepoisDaUltima", R"(<row r="1048576"><c><v>1</v></c></row><row><c><v>1</v></c></row>)",
                       kForaDosLimites},
        XlsxDanificado{"LinhaMenorInteiro", R"(<row r="-2147483648"><c><v>1</v></c></row>)",
                       "Planilha danificada: número de linha inválido."},
        XlsxDanificado{"ReferenciaMenorInteiro", R"(<row><c r="A-2147483648"><v>1</v></c></row>)",
                       "Planilha danificada: referência de célula inválida."},
        XlsxDanificado{"ReferenciaComLetraAcentuada", R"(<row><c r="É1"><v>1</v></c></row>)",
                       "Planilha danificada: referência de célula inválida."},
        XlsxDanificado{"DataNan", R"(<row><c r="A1" s="1"><v>nan</v></c></row>)",
                       "Planilha danificada: número inválido numa célula."},
        XlsxDanificado{"DataInfinita", R"(<row><c r="A1" s="1"><v>inf</v></c></row>)",
                       "Planilha danificada: número inválido numa célula."}),
    [](const auto& i) { return std::string(i.param.nome); });

// The far corner itself is allowed and costs one cell; a date-styled serial
// beyond the calendar stays the number it is.
TEST(LeitorPlanilhaLimites, UltimaCelulaEDataForaDoCalendario)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("limite.xlsx"));
    // Both cells of the first row carry the date style: 44256 becomes a date, which proves the
    // style is applied, and 1e300 has no date to become.
    escreveXlsx(path, R"(<row r="1"><c r="A1" s="1"><v>1e300</v></c><c r="B1" s="1"><v>44256</v></c></row>)"
                      R"(<row r="1048576"><c r="XFD1048576"><v>7</v></c></row>)");
    const spreadsheet::Sheet s = spreadsheet::readFirstSheet(path);
    // The size follows the highest position used, not the number of rows present: two row elements
    // are enough to reach the maximum.
    EXPECT_EQ(s.rows(), spreadsheet::kMaxRows);
    EXPECT_EQ(s.columns(), spreadsheet::kMaxColumns);
    // Indexes start at zero, so the cell named XFD1048576 is at row 1048575, column 16383.
    EXPECT_EQ(s.cell(spreadsheet::kMaxRows - 1, spreadsheet::kMaxColumns - 1).number, 7);
    EXPECT_EQ(s.cell(0, 0).type, Cell::Type::Number);
    EXPECT_EQ(s.cell(0, 0).number, 1e300);
    EXPECT_EQ(s.cell(0, 1).date, QDate(2021, 3, 1));
}

// ---- The .xls helper process -------------------------------------------------

QString script(const QTemporaryDir& dir, const QString& nome, const QByteArray& corpo)
{
    const QString path = dir.filePath(nome);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n" + corpo + "\n");
    // The script has to be closed before it is run: its text may still be buffered, and Linux
    // refuses to execute a file that is open for writing.
    f.close();
    // A newly created file has no execute permission, and without it the script could not be
    // started as a helper.
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    return path;
}

// Whatever the helper does wrong, the program gets "Arquivo ilegível" and
// goes on; what it writes is believed only when well formed.
TEST(LeitorPlanilhaXls, AjudanteQueFalhaDaArquivoIlegivel)
{
    QTemporaryDir dir;
    const QString planilha = dir.filePath(QStringLiteral("p.xls"));
    const QString ilegivel = QStringLiteral("Arquivo ilegível: ") + planilha;
    spreadsheet::HelperLimits limites;
    // Elapsed time and processor time need separate limits. The sleeping case uses almost no CPU
    // and is ended by these 3 seconds, whereas the endless loop can use up its one CPU second
    // before that.
    limites.timeoutMs = 3000;
    limites.cpuSeconds = 1;
    limites.memoryBytes = qint64(256) << 20;
    // A good answer has a header, one line per cell (zero-based row, column, type letter, value)
    // and END with the number of cells. "sai_com_erro" prints a complete answer but exits with 2,
    // so the exit status counts too. In "linha_fora" row 1048576 is one past the last index,
    // 1048575. "contagem_errada" announces two cells after sending one, and "depois_do_fim" sends
    // a cell after END. The exec in "demora" replaces the shell, so stopping the helper stops the
    // sleep itself and leaves no child behind.
    const struct {
        const char* nome;
        QByteArray corpo;
    } casos[] = {
        {"falha", "kill -SEGV $$"},
        {"aborta", "kill -ABRT $$"},
        {"sai_com_erro", "echo 'LAVRIXSHEET 1'; echo 'END 0'; exit 2"},
        {"demora", "exec sleep 30"},
        {"gira", "while :; do :; done"},
        // Succeeds only when it may take 1 GiB, which the limit forbids.
        {"memoria", "exec /usr/bin/python3 -c \"b = bytearray(1 << 30); print('LAVRIXSHEET 1'); print('END 0')\""},
        {"lixo", "echo 'nada disto'"},
        {"linha_fora", "printf 'LAVRIXSHEET 1\\n1048576 0 N 1\\nEND 1\\n'"},
        {"contagem_errada", "printf 'LAVRIXSHEET 1\\n0 0 N 1\\nEND 2\\n'"},
        {"numero_nan", "printf 'LAVRIXSHEET 1\\n0 0 N nan\\nEND 1\\n'"},
        {"base64_ruim", "printf 'LAVRIXSHEET 1\\n0 0 T ***\\nEND 1\\n'"},
        {"depois_do_fim", "printf 'LAVRIXSHEET 1\\nEND 0\\n0 0 N 1\\n'"},
    };
    for (const auto& caso : casos) {
        const QString ajudante = script(dir, QLatin1String(caso.nome), caso.corpo);
        try {
            (void)spreadsheet::readXlsThrough(ajudante, planilha, limites);
            ADD_FAILURE() << caso.nome << " lida";
        } catch (const spreadsheet::ReadError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), ilegivel) << caso.nome;
        }
    }
    // A well-formed answer, with the file's path as the helper's one argument.
    const QString bom = script(dir, QStringLiteral("bom"),
                               "[ \"$1\" = '" + planilha.toUtf8() + "' ] || exit 1\n"
                               "printf 'LAVRIXSHEET 1\\n0 0 T U8OjbyBQYXVsbw==\\n2 1 N 1234.5\\n1 0 D 2021-03-01\\nEND 3\\n'");
    // The cells arrive out of row order, 0, 2, 1, and still land in their places; the highest
    // indexes, row 2 and column 1, give the 3 by 2 size. Text travels as Base64, so spaces, line
    // breaks and accents can't disturb the line format.
    const spreadsheet::Sheet s = spreadsheet::readXlsThrough(bom, planilha);
    EXPECT_EQ(s.rows(), 3);
    EXPECT_EQ(s.columns(), 2);
    EXPECT_EQ(s.cell(0, 0).text, QStringLiteral("São Paulo"));
    EXPECT_EQ(s.cell(1, 0).date, QDate(2021, 3, 1));
    EXPECT_EQ(s.cell(2, 1).number, 1234.5);

    // A helper that can't be started has its own message, because here the fault lies with the
    // program's setup and not with the user's file. Only the beginning of the text is fixed.
    try {
        (void)spreadsheet::readXlsThrough(dir.filePath(QStringLiteral("nao_existe")), planilha, limites);
        ADD_FAILURE();
    } catch (const spreadsheet::ReadError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("O leitor de planilhas .xls"))) << e.what();
    }
}

// The installed helper over damaged .xls files: unreadable, nothing read,
// the program goes on.
TEST(LeitorPlanilhaXls, XlsDanificadoPeloAjudante)
{
    QTemporaryDir dir;
    const QString modelo = dir.filePath(QStringLiteral("modelo.xls"));
    test::escrevePlanilha(modelo, QStringLiteral(R"([["a", 1], ["b", 2]])"));
    QFile f(modelo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bom = f.readAll();
    // An .xls is a compound file with a 512-byte header. With more than 1024 bytes, half the file
    // still holds the whole header, and size() - 512 below is positive.
    ASSERT_GT(bom.size(), 1024);
    // Each entry spoils a different layer: no container at all, a header whose later sectors are
    // gone, a header leading to zeroed sectors, and intact sectors behind a header without its
    // signature.
    const struct {
        const char* nome;
        QByteArray dados;
    } casos[] = {
        {"texto.xls", "isto nao e uma planilha"},
        {"cortado.xls", bom.left(bom.size() / 2)},
        {"setores_zerados.xls", bom.left(512) + QByteArray(bom.size() - 512, '\0')},
        {"cabecalho_trocado.xls", QByteArray(512, '\xFF') + bom.mid(512)},
    };
    for (const auto& caso : casos) {
        const QString path = dir.filePath(QLatin1String(caso.nome));
        QFile d(path);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(caso.dados);
        // d is still in scope during the read, so the explicit close is what gets the data onto
        // disk in time.
        d.close();
        try {
            (void)spreadsheet::readFirstSheet(path);
            ADD_FAILURE() << caso.nome << " lida";
        } catch (const spreadsheet::ReadError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Arquivo ilegível: ") + path) << caso.nome;
        }
    }
}

} // namespace

// ---- Sheets by position and by name -------------------------------------------

namespace {

class LeitorPlanilhas : public ::testing::TestWithParam<const char*> {};

TEST_P(LeitorPlanilhas, NomesEmOrdemEPlanilhaPorPosicaoOuNome)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("migracao.") + QLatin1String(GetParam()));
    // The object form lists several sheets as pairs of name and rows, in workbook order.
    test::escrevePlanilha(path, QStringLiteral(R"({"sheets": [
        ["Rirod_Debite", [["Codigo", "Valor"], ["001", 10.5]]],
        ["Ajuda São Paulo", [["Nome do Campo", "Pode ficar em Branco"], ["Codigo", "NO"], ["Valor", "YES"]]]]})"));
    // The parentheses around QStringList are needed: the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(spreadsheet::readSheetNames(path), (QStringList{QStringLiteral("Rirod_Debite"), QStringLiteral("Ajuda São Paulo")}));

    const spreadsheet::Sheet primeira = spreadsheet::readFirstSheet(path);
    EXPECT_EQ(primeira.cell(1, 0).text, QStringLiteral("001"));
    // Positions start at zero, so 1 is the second sheet, the same one that is then read by name.
    const spreadsheet::Sheet porPosicao = spreadsheet::readSheet(path, 1);
    // Names compared without regard to case, as the spreadsheet application does.
    const spreadsheet::Sheet porNome = spreadsheet::readSheet(path, QStringLiteral("ajuda são paulo"));
    for (const spreadsheet::Sheet* s : {&porPosicao, &porNome}) {
        EXPECT_EQ(s->rows(), 3);
        EXPECT_EQ(s->columns(), 2);
        EXPECT_EQ(s->cell(1, 1).text, QStringLiteral("NO"));
        EXPECT_EQ(s->cell(2, 0).text, QStringLiteral("Valor"));
    }

    // Messages count sheets from one, so position 2 is reported as 3 and -1 as 0. "Ajuda" begins
    // the name of an existing sheet but is refused, since names must match in full.
    const struct {
        std::function<void()> leitura;
        QString mensagem;
    } recusas[] = {
        {[&] { (void)spreadsheet::readSheet(path, QStringLiteral("Ajuda")); },
         QStringLiteral("A pasta de trabalho %1 não tem a planilha \"Ajuda\".").arg(path)},
        {[&] { (void)spreadsheet::readSheet(path, 2); }, QStringLiteral("A pasta de trabalho %1 não tem a planilha 3.").arg(path)},
        {[&] { (void)spreadsheet::readSheet(path, -1); }, QStringLiteral("A pasta de trabalho %1 não tem a planilha 0.").arg(path)},
    };
    for (const auto& r : recusas) {
        try {
            r.leitura();
            ADD_FAILURE() << r.mensagem.toStdString();
        } catch (const spreadsheet::ReadError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), r.mensagem);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formatos, LeitorPlanilhas, ::testing::Values("xlsx", "xls"));

// Damaged files keep their refusal whatever is asked of them.
TEST(LeitorPlanilhasFalhas, ArquivoDanificadoRecusadoEmNomesEPlanilhas)
{
    QTemporaryDir dir;
    for (const char* nome : {"quebrado.xlsx", "quebrado.xls"}) {
        const QString path = dir.filePath(QLatin1String(nome));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isto nao e uma planilha");
        f.close();
        EXPECT_THROW(spreadsheet::readSheetNames(path), spreadsheet::ReadError) << nome;
        EXPECT_THROW(spreadsheet::readSheet(path, 1), spreadsheet::ReadError) << nome;
        EXPECT_THROW(spreadsheet::readSheet(path, QStringLiteral("Ajuda")), spreadsheet::ReadError) << nome;
    }
    const QString xls = dir.filePath(QStringLiteral("quebrado.xls"));
    // Only the message is examined here, on the file left by the loop, which has already required
    // the exception itself.
    try {
        (void)spreadsheet::readSheetNames(xls);
    } catch (const spreadsheet::ReadError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Arquivo ilegível: ") + xls);
    }
}

// The helper's answer with the names is believed only when well formed.
TEST(LeitorPlanilhasFalhas, NomesDoAjudante)
{
    // The round trip checks order and accented letters against the encoder, without fixing the
    // exact bytes.
    EXPECT_EQ(spreadsheet::decodeSheetNames(spreadsheet::encodeSheetNames({QStringLiteral("Dados"), QStringLiteral("Ação")})),
              (QStringList{QStringLiteral("Dados"), QStringLiteral("Ação")}));
    // In turn: a count of 2 for one name, the header of a cell answer, a name that is not Base64,
    // and an answer with no names that stops without the newline found after END in the others.
    for (const QByteArray ruim : {QByteArray("LAVRIXSHEET NAMES 1\nRGFkb3M=\nEND 2\n"), QByteArray("LAVRIXSHEET 1\nEND 0\n"),
                                  QByteArray("LAVRIXSHEET NAMES 1\n***\nEND 1\n"), QByteArray("LAVRIXSHEET NAMES 1\nEND 0")})
        EXPECT_THROW(spreadsheet::decodeSheetNames(ruim), spreadsheet::ReadError) << ruim.toStdString();
}

} // namespace
