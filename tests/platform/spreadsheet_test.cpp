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
    // Run with -c, the script finds the path in sys.argv[1]. Numbers, booleans and empty cells
    // keep their JSON type, dates become ISO text and the rest goes through str(). The Python type
    // name travels alongside, as it tells a date or a number from text that looks like one.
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
    // EXPECT and not ASSERT, as ASSERT returns without a value and this function has one to
    // return. If the script fails before printing, nothing parses and the result is an empty
    // array, which the callers' size check catches.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(out).object().value("rows").toArray();
}

} // namespace

TEST(XlsxWriter, TypesDatesAndLeadingZerosSurvive)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tipos.xlsx"));
    {
        // close() and the end of this block both come before readBack(), which needs the finished
        // file on disk.
        spreadsheet::XlsxWriter book(path);
        auto& s = book.addSheet(QStringLiteral("Dados"));
        s.write(0, 0, QStringLiteral("00123"));
        s.write(0, 1, QDate(2024, 12, 31));
        // Raw 12345678 is 1234.5678. The cell has to keep all four decimals and show two through
        // its format, so the value must not be rounded on the way to the file.
        s.write(0, 2, QVariant::fromValue(Currency::fromRaw(12345678)));
        s.write(0, 3, 42);
        s.write(0, 4, true);
        s.write(0, 5, QDateTime(QDate(2024, 1, 2), QTime(13, 45, 10)));
        // A null value leaves the cell empty but still takes up its column: the reader returns
        // each row up to the last used column, so index 6 exists and the text after it stays at
        // index 7.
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
    // A date has no type of its own here: it is stored as a day number, and the date format makes
    // the reader return a datetime at midnight.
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
    // 80 rows of 5 mm need 400 mm, so the report runs over one page and its page header is laid
    // out more than once. The numbers run from 00000 to 00079.
    for (int i = 0; i < 80; ++i)
        data->addRow({QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QVariant::fromValue(Currency(i)),
                      QDate(2024, 5, 1).addDays(i)});
    r.setData(data);
    r.pageHeader().height = 6;
    // Labels and fields share the x positions 0, 40 and 80; these become columns 0, 1 and 2 of the
    // worksheet.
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

// ---- Styles, validations, widths and sheet order ------------------------------

namespace {

// What openpyxl finds in the file: sheet names, validations, the styles of
// some cells and of the columns, and column widths.
QJsonObject readWorkbookBack(const QString& path)
{
    // Reads only the first worksheet, apart from the list of sheet names. Limits of date
    // validations are stored as day numbers and turned back into ISO dates. Attributes the file
    // may leave out get their default: for number, date and length rules a missing operator reads
    // as between, and a missing error style reads as stop. Colours that are not plain RGB values,
    // and fills without a pattern, come back as empty text.
    static const char* script = R"(
import json, sys, openpyxl
from openpyxl.utils.datetime import from_excel
wb = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": wb.sheetnames, "validations": [], "cells": {}, "columns": {}}
ws = wb.worksheets[0]
def date_or(f):
    try:
        return from_excel(int(f)).date().isoformat()
    except Exception:
        return f
for dv in ws.data_validations.dataValidation:
    f1, f2 = dv.formula1, dv.formula2
    if dv.type == "date":
        f1, f2 = date_or(f1), date_or(f2)
    out["validations"].append({"range": str(dv.sqref), "type": dv.type, "operator": dv.operator or ("between" if dv.type in ("whole", "decimal", "date", "textLength") else ""),
        "formula1": f1 or "", "formula2": f2 or "", "error": dv.error or "",
        "style": dv.errorStyle or "stop", "shown": bool(dv.showErrorMessage)})
def rgb(c):
    return c.rgb if c is not None and isinstance(c.rgb, str) else ""
for row in ws.iter_rows():
    for c in row:
        b = c.border
        out["cells"][c.coordinate] = {"value": c.value if c.value is None or isinstance(c.value, (int, float)) else str(c.value),
            "bold": bool(c.font.b), "font": rgb(c.font.color), "fill": rgb(c.fill.fgColor) if c.fill.fill_type else "",
            "borders": [b.left.style or "", b.right.style or "", b.top.style or "", b.bottom.style or ""],
            "format": c.number_format}
for key, dim in ws.column_dimensions.items():
    out["columns"][key] = {"width": dim.width, "format": dim.number_format}
print(json.dumps(out))
)";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// 160 is A0 in hexadecimal, so the reader reports this colour as FF0000A0, with an opaque alpha in
// front.
const int kAzulEscuro = spreadsheet::rgb(0, 0, 160);

} // namespace

// The migrator's template: every kind of column validation, each refusing
// with its own message.
TEST(XlsxWriterValidacao, CadaTipoComSuaMensagem)
{
    using spreadsheet::Validation;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("validacoes.xlsx"));
    {
        spreadsheet::XlsxWriter book(path);
        auto& s = book.addSheet(QStringLiteral("Rirod_Debite"));
        s.validateColumn(0, Validation::list(QStringLiteral("0;1").split(QLatin1Char(';')),
                                             QStringLiteral("Somente Valores, 0 para NÃO e 1 para SIM")));
        s.validateColumn(1, Validation::wholeNumberUpTo(100000000000.0, QStringLiteral("Números inteiros somente.")));
        s.validateColumn(2, Validation::decimalUpTo(100000000000.0, QStringLiteral("somente valores válidos")));
        s.validateColumn(3, Validation::dateBetween(QDate(1960, 1, 1), QDate(2100, 12, 31),
                                                    QStringLiteral("Datas de 01/01/1960 a 31/12/2100.")));
        s.validateColumn(4, Validation::textLengthUpTo(30, QStringLiteral("Máximo de 30 CAracteres")));
        book.close();
    }
    const QJsonArray v = readWorkbookBack(path).value("validations").toArray();
    // Entries follow the order of the validateColumn calls, since the loop pairs them by index. A
    // whole column is a range down to row 1048576, the last one a worksheet has. The choices 0 and
    // 1 are stored as one quoted formula joined by a comma. The error texts have accents, so they
    // are QString, while the rest can be compared as Latin-1.
    const struct {
        const char* range;
        const char* type;
        const char* op;
        const char* f1;
        const char* f2;
        QString error;
    } esperadas[] = {
        {"A1:A1048576", "list", "", "\"0,1\"", "", QStringLiteral("Somente Valores, 0 para NÃO e 1 para SIM")},
        {"B1:B1048576", "whole", "lessThanOrEqual", "100000000000", "", QStringLiteral("Números inteiros somente.")},
        {"C1:C1048576", "decimal", "lessThanOrEqual", "100000000000", "", QStringLiteral("somente valores válidos")},
        {"D1:D1048576", "date", "between", "1960-01-01", "2100-12-31", QStringLiteral("Datas de 01/01/1960 a 31/12/2100.")},
        {"E1:E1048576", "textLength", "lessThanOrEqual", "30", "", QStringLiteral("Máximo de 30 CAracteres")},
    };
    ASSERT_EQ(v.size(), int(std::size(esperadas)));
    for (int i = 0; i < v.size(); ++i) {
        const QJsonObject o = v[i].toObject();
        const auto& e = esperadas[i];
        EXPECT_EQ(o.value("range").toString(), QLatin1String(e.range)) << i;
        EXPECT_EQ(o.value("type").toString(), QLatin1String(e.type)) << i;
        EXPECT_EQ(o.value("operator").toString(), QLatin1String(e.op)) << i;
        EXPECT_EQ(o.value("formula1").toString(), QLatin1String(e.f1)) << i;
        EXPECT_EQ(o.value("formula2").toString(), QLatin1String(e.f2)) << i;
        EXPECT_EQ(o.value("error").toString(), e.error) << i;
        EXPECT_EQ(o.value("style").toString(), "stop") << i;
        EXPECT_TRUE(o.value("shown").toBool()) << i;
    }
}

TEST(XlsxWriterValidacao, ValidacaoImpossivelRecusada)
{
    using spreadsheet::Validation;
    QTemporaryDir dir;
    spreadsheet::XlsxWriter book(dir.filePath(QStringLiteral("recusa.xlsx")));
    auto& s = book.addSheet();
    // Building these must not throw; the refusal is expected from validateColumn. A list is joined
    // by commas, so 1,5 would split into two choices. Sixty items of 5 letters with 59 commas make
    // 359 characters, over the 255 a list formula can hold, and a message of 256 letters is
    // refused for its length too. The rest are an empty list, a range whose end precedes its
    // start, and a limit that is not finite.
    const Validation recusadas[] = {
        Validation::list({QStringLiteral("1,5"), QStringLiteral("2")}, QStringLiteral("vírgula")),
        Validation::list({}, QStringLiteral("vazia")),
        Validation::list(QStringList(60, QStringLiteral("abcde")), QStringLiteral("longa demais")),
        Validation::textLengthUpTo(10, QString(256, QLatin1Char('x'))),
        Validation::dateBetween(QDate(2100, 1, 1), QDate(1960, 1, 1), QStringLiteral("invertida")),
        Validation::decimalUpTo(qInf(), QStringLiteral("infinito")),
    };
    for (const Validation& v : recusadas) EXPECT_THROW(s.validateColumn(0, v), spreadsheet::XlsxError) << v.errorMessage.left(20).toStdString();
}

// The fixed-layout model: captions with medium borders, the mandatory ones
// white on dark blue, a whole column as text, one cell of row 2 as a date.
TEST(XlsxWriterEstilos, CabecalhoColunaECelulaFormatados)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modelo.xlsx"));
    {
        spreadsheet::XlsxWriter book(path);
        auto& s = book.addSheet(QStringLiteral("Modelo"));
        // Rows and columns count from 0, so (0, 0) is A1 and (1, 2) is C2. writeHeader brings its
        // own style: bold, medium borders, black on white, as B1 shows.
        s.writeHeader(0, 0, QStringLiteral("Pasta.Processo"));
        s.writeHeader(0, 1, QStringLiteral("Pasta.Observacao"));
        s.writeHeader(0, 2, QStringLiteral("Pasta.DataEntrada"));
        spreadsheet::CellStyle obrigatorio;
        obrigatorio.font = spreadsheet::rgb(255, 255, 255);
        obrigatorio.fill = kAzulEscuro;
        // Styles add up: only what is set here replaces the earlier style, so A1 takes the white
        // font and the blue fill but keeps the bold type and borders of its header. The column
        // format that follows adds @ in the same way.
        s.formatCell(0, 0, obrigatorio); // after the caption was written
        s.formatColumn(0, {QStringLiteral("@")});
        // No value is written to this cell, yet it has to reach the file with its format.
        s.formatCell(1, 2, {QStringLiteral("d/m/yyyy")});
        // Written after formatColumn, so the new cell has to take over the column's format; A3 is
        // expected to report @.
        s.writeText(2, 0, QStringLiteral("0001234-56.2024.8.26.0100"));
        // A row formatted after its cells were written restyles them.
        s.writeText(3, 1, QStringLiteral("linha"));
        s.writeNumber(3, 2, 7);
        spreadsheet::CellStyle negritoComBorda;
        negritoComBorda.bold = true;
        negritoComBorda.borders = true;
        s.formatRow(3, negritoComBorda);
        book.close();
    }
    const QJsonObject back = readWorkbookBack(path);
    const QJsonObject cells = back.value("cells").toObject();
    const QJsonArray medias{"medium", "medium", "medium", "medium"};
    const QJsonArray nenhuma{"", "", "", ""};
    const struct {
        const char* cell;
        bool bold;
        const char* font;
        const char* fill;
        QJsonArray borders;
        const char* format;
    } esperadas[] = {
        {"A1", true, "FFFFFFFF", "FF0000A0", medias, "@"},
        {"B1", true, "FF000000", "FFFFFFFF", medias, "General"},
        {"C2", false, "", "", nenhuma, "d/m/yyyy"},
        {"A3", false, "", "", nenhuma, "@"},
        {"B4", true, "", "", medias, "General"},
        {"C4", true, "", "", medias, "General"},
    };
    for (const auto& e : esperadas) {
        const QJsonObject c = cells.value(QLatin1String(e.cell)).toObject();
        // A cell missing from the file would read as false and empty strings, which match several
        // expected values, so its absence stops the test here.
        ASSERT_FALSE(c.isEmpty()) << e.cell;
        EXPECT_EQ(c.value("bold").toBool(), e.bold) << e.cell;
        EXPECT_EQ(c.value("font").toString(), QLatin1String(e.font)) << e.cell;
        EXPECT_EQ(c.value("fill").toString(), QLatin1String(e.fill)) << e.cell;
        EXPECT_EQ(c.value("borders").toArray(), e.borders) << e.cell;
        EXPECT_EQ(c.value("format").toString(), QLatin1String(e.format)) << e.cell;
    }
    EXPECT_EQ(cells.value("A3").toObject().value("value").toString(), "0001234-56.2024.8.26.0100");
    // The format is on the column itself too, so it also covers cells with nothing written in
    // them.
    EXPECT_EQ(back.value("columns").toObject().value("A").toObject().value("format").toString(), "@");
}

TEST(XlsxWriterEstilos, FormatosComoAsRotinasOsEscrevem)
{
    // Formats come in with Brazilian spelling or already in the invariant form, and leave in the
    // invariant form. aaaa becomes yyyy. In #.##0,00 point and comma change places, while #,##0.00
    // keeps its separators and 0.000 stays as three decimals. A bare R$ is put in quotes, and text
    // already in quotes is left as it is.
    const struct {
        QString escrito;
        QString codigo;
    } casos[] = {
        {QStringLiteral("dd/mm/aaaa"), QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("d/m/yyyy"), QStringLiteral("d/m/yyyy")},
        {QStringLiteral("@"), QStringLiteral("@")},
        {QStringLiteral("R$ #.##0,00_);(R$ #.##0,00)"), QStringLiteral("\"R$\" #,##0.00_);(\"R$\" #,##0.00)")},
        {QStringLiteral("_-* #.##0,00_-;-* #.##0,00_-;_-* \"-\"??_-;_-@_-"),
         QStringLiteral("_-* #,##0.00_-;-* #,##0.00_-;_-* \"-\"??_-;_-@_-")},
        {QStringLiteral("0.000"), QStringLiteral("0.000")},
        {QStringLiteral("R$ #,##0.00"), QStringLiteral("\"R$\" #,##0.00")},
        {QStringLiteral("\"R$ \"#,##0.00"), QStringLiteral("\"R$ \"#,##0.00")},
    };
    for (const auto& c : casos) EXPECT_EQ(spreadsheet::invariantNumberFormat(c.escrito), c.codigo) << c.escrito.toStdString();

    // The code, not the spelling, is what reaches the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("formatos.xlsx"));
    {
        spreadsheet::XlsxWriter book(path);
        auto& s = book.addSheet();
        s.writeStyled(0, 0, 1234.5, {QStringLiteral("R$ #.##0,00_);(R$ #.##0,00)")});
        s.writeDate(0, 1, QDate(2024, 2, 29));
        s.formatColumn(1, {QStringLiteral("dd/mm/aaaa")});
        book.close();
    }
    const QJsonObject cells = readWorkbookBack(path).value("cells").toObject();
    EXPECT_EQ(cells.value("A1").toObject().value("format").toString(), QStringLiteral("\"R$\" #,##0.00_);(\"R$\" #,##0.00)"));
    EXPECT_EQ(cells.value("B1").toObject().value("format").toString(), QStringLiteral("dd/mm/yyyy"));
}

// Widths fitted to the longest text written; sheets in the order added,
// named as given.
TEST(XlsxWriterEstilos, LargurasAjustadasEOrdemDasPlanilhas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("larguras.xlsx"));
    {
        spreadsheet::XlsxWriter book(path);
        auto& dados = book.addSheet(QStringLiteral("Rirod_Debite"));
        // Both references are used after this second addSheet, so adding a sheet must not move the
        // earlier one. Ajuda is written to first, yet the order in the file is that of the
        // addSheet calls.
        auto& ajuda = book.addSheet(QStringLiteral("Ajuda"));
        EXPECT_EQ(dados.name(), QStringLiteral("Rirod_Debite"));
        ajuda.writeHeader(0, 0, QStringLiteral("Nome do Campo"));
        dados.writeText(0, 0, QString(40, QLatin1Char('x')));
        dados.writeText(1, 0, QStringLiteral("curto"));
        dados.writeText(0, 1, QStringLiteral("cinco"));
        dados.writeText(0, 2, QStringLiteral("duas\nlinhas"));
        dados.writeText(0, 3, QString(400, QLatin1Char('y')));
        // Called once the texts are written, as the widths come from them.
        dados.fitColumns();
        book.close();
    }
    const QJsonObject back = readWorkbookBack(path);
    EXPECT_EQ(back.value("sheets").toArray(), (QJsonArray{"Rirod_Debite", "Ajuda"}));
    const QJsonObject cols = back.value("columns").toObject();
    const double a = cols.value("A").toObject().value("width").toDouble();
    const double b = cols.value("B").toObject().value("width").toDouble();
    // The text in this column has 11 characters in all, but its longest line, linhas, has 6, so a
    // width under 10 shows that the lines are measured apart.
    const double c = cols.value("C").toObject().value("width").toDouble();
    const double d = cols.value("D").toObject().value("width").toDouble();
    // Widths count characters, with some room to spare: 40 letters need at least 40, and cinco at
    // least 5 but under 10.
    EXPECT_GE(a, 40);
    EXPECT_GE(b, 5);
    EXPECT_LT(b, 10);
    EXPECT_GT(a, b);
    EXPECT_LT(c, 10); // the longest line counts
    // 400 letters are capped at 255, the widest a column can be.
    EXPECT_LE(d, 255);
    EXPECT_GT(d, 200);
}
