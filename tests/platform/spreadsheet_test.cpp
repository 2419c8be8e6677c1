// xlsx files read back by an independent reader (openpyxl).
#include "platform/money/currency.h"
#include "platform/report/bandedreport.h"
#include "platform/report/render.h"
#include "platform/spreadsheet/xlsxwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;

namespace {

// Cells of the first sheet as JSON: [[type, value-as-text, number format]...].
QJsonArray readBack(const QString& path)
{
    static const char* script = R"(
import json, sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
out = []
for row in ws.iter_rows():
    r = []
    for c in row:
        v = c.value
        t = type(v).__name__
        if isinstance(v, datetime.datetime): v = v.isoformat()
        r.append([t, v if v is None or isinstance(v, (bool, int, float)) else str(v), c.number_format])
    out.append(r)
print(json.dumps({"sheets": len(wb.worksheets), "rows": out}))
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    p.waitForFinished(60000);
    const QByteArray out = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(out).object().value("rows").toArray();
}

} // namespace

TEST(XlsxWriter, TypesDatesAndLeadingZerosSurvive)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tipos.xlsx"));
    {
        spreadsheet::XlsxWriter book(path);
        auto& s = book.addSheet(QStringLiteral("Dados"));
        s.write(0, 0, QStringLiteral("00123"));
        s.write(0, 1, QDate(2024, 12, 31));
        s.write(0, 2, QVariant::fromValue(Currency::fromRaw(12345678)));
        s.write(0, 3, 42);
        s.write(0, 4, true);
        s.write(0, 5, QDateTime(QDate(2024, 1, 2), QTime(13, 45, 10)));
        s.write(0, 6, QVariant());
        s.write(0, 7, QStringLiteral("São Paulo – ação"));
        book.close();
    }
    const QJsonArray rows = readBack(path);
    ASSERT_EQ(rows.size(), 1);
    const QJsonArray r = rows[0].toArray();
    EXPECT_EQ(r[0].toArray()[0].toString(), "str");
    EXPECT_EQ(r[0].toArray()[1].toString(), "00123");
    EXPECT_EQ(r[1].toArray()[0].toString(), "datetime");
    EXPECT_EQ(r[1].toArray()[1].toString(), "2024-12-31T00:00:00");
    EXPECT_EQ(r[1].toArray()[2].toString(), "dd/mm/yyyy");
    EXPECT_EQ(r[2].toArray()[0].toString(), "float");
    EXPECT_DOUBLE_EQ(r[2].toArray()[1].toDouble(), 1234.5678);
    EXPECT_EQ(r[2].toArray()[2].toString(), "#,##0.00");
    EXPECT_EQ(r[3].toArray()[0].toString(), "int");
    EXPECT_EQ(r[4].toArray()[0].toString(), "bool");
    EXPECT_EQ(r[5].toArray()[1].toString(), "2024-01-02T13:45:10");
    EXPECT_EQ(r[6].toArray()[0].toString(), "NoneType");
    EXPECT_EQ(r[7].toArray()[1].toString(), QStringLiteral("São Paulo – ação"));
}

TEST(XlsxWriter, ReportDocumentBecomesRowsOfTypedCells)
{
    report::BandedReport r;
    r.setTitle(QStringLiteral("Contas"));
    auto data = std::make_shared<report::TableData>(QStringList{"Numdoc", "Valor", "Venc"});
    for (int i = 0; i < 80; ++i)
        data->addRow({QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QVariant::fromValue(Currency(i)),
                      QDate(2024, 5, 1).addDays(i)});
    r.setData(data);
    r.pageHeader().height = 6;
    r.pageHeader().label(QRectF(0, 0, 30, 5), QStringLiteral("Número"));
    r.pageHeader().label(QRectF(40, 0, 30, 5), QStringLiteral("Valor"));
    r.pageHeader().label(QRectF(80, 0, 30, 5), QStringLiteral("Vencto."));
    r.detail().height = 5;
    r.detail().field(QRectF(0, 0, 30, 5), QStringLiteral("Numdoc"));
    r.detail().field(QRectF(40, 0, 30, 5), QStringLiteral("Valor"), QStringLiteral("#,##0.00"));
    r.detail().field(QRectF(80, 0, 30, 5), QStringLiteral("Venc"));
    const report::Document doc = r.prepare();
    ASSERT_GT(doc.pages.size(), 1u);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rel.xlsx"));
    report::writeXlsx(doc, path);
    const QJsonArray rows = readBack(path);
    ASSERT_EQ(rows.size(), 81); // the page header once, then the 80 records
    EXPECT_EQ(rows[0].toArray()[0].toArray()[1].toString(), "Número");
    const QJsonArray last = rows[80].toArray();
    EXPECT_EQ(last[0].toArray()[1].toString(), "00079");
    EXPECT_EQ(last[1].toArray()[0].toString(), "int"); // openpyxl reads 79.0 as int
    EXPECT_EQ(last[2].toArray()[0].toString(), "datetime");
}
