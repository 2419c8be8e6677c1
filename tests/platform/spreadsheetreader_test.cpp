// The spreadsheet reader over files written by independent writers:
// openpyxl (.xlsx, shared strings and styles) and xlwt (.xls).
#include "platform/spreadsheet/spreadsheetreader.h"

#include "support/sheetfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using spreadsheet::Cell;

namespace {

class LeitorPlanilha : public ::testing::TestWithParam<const char*> {};

TEST_P(LeitorPlanilha, CelulasTipadasDaPrimeiraPlanilha)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fixture.") + QLatin1String(GetParam()));
    test::escrevePlanilha(path, QStringLiteral(R"([["00123", {"date": "2021-03-01"}, 1234.5, "São Paulo"],
                                                   [null, null, 7],
                                                   [],
                                                   ["fim", "15/04/2021", null, {"date": "1900-01-15"}]])"));
    const spreadsheet::Sheet s = spreadsheet::readFirstSheet(path);
    ASSERT_EQ(s.rows(), 4);
    ASSERT_EQ(s.columns(), 4);
    EXPECT_EQ(s.cell(0, 0).type, Cell::Type::Text);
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
    EXPECT_EQ(s.cell(3, 3).date, QDate(1900, 1, 15));
    EXPECT_TRUE(s.cell(9, 9).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Formatos, LeitorPlanilha, ::testing::Values("xlsx", "xls"));

TEST(LeitorPlanilhaFalhas, ArquivoIlegivelOuDeOutroTipo)
{
    QTemporaryDir dir;
    for (const char* nome : {"quebrado.xlsx", "quebrado.xls", "texto.csv", "falta.xlsx"}) {
        const QString path = dir.filePath(QLatin1String(nome));
        if (QLatin1String(nome) != QLatin1String("falta.xlsx")) {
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
    EXPECT_EQ(spreadsheet::dateFromSerial(59), QDate(1900, 2, 28));
    EXPECT_EQ(spreadsheet::dateFromSerial(61), QDate(1900, 3, 1));
    EXPECT_EQ(spreadsheet::dateFromSerial(44256), QDate(2021, 3, 1));
}

} // namespace
