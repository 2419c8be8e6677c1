/*
 * Writes a grid's records to a file as an xlsx workbook, semicolon-separated text, HTML or XML,
 * and opens the result. The save-dialog commands share one helper that turns the chosen extension
 * into a format and hands over to the general writer; the report command builds its own workbook,
 * split over sheets. Both routes fetch the model's remaining pages before the records are listed,
 * which the general writer leaves to its caller. The general writer reports failure by throwing,
 * while the report command turns an exception from building the workbook into a message and a
 * false result.
 */
#include "ui_common/grids/gridexport.h"

#include "core/routines/log.h"
#include "platform/spreadsheet/xlsxwriter.h"
#include "platform/ui/prompt.h"
#include "ui_common/shellopen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <atomic>

namespace lavrix::ui_common {

namespace {

// Set by ExportaGridExcel once its workbook is closed; a failed or cancelled export leaves the
// previous path here.
QString g_lastExcel;

// Returns column indexes, listed in header order, so callers can pass each one straight to
// column() and value(); the place in this list is the column number in the output.
QList<int> exportedColumns(Grid* grid)
{
    QList<int> out;
    for (int c : grid->columnsInPositionOrder())
        if (grid->column(c).visible) out << c;
    return out;
}

// Quotes a field that holds a separator, a quote or a line feed, and doubles the quotes inside it:
// a;b becomes "a;b" and x"y becomes "x""y". Other text passes unchanged.
QString csvField(const QString& s)
{
    if (s.contains(QLatin1Char(';')) || s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')))
        return QLatin1Char('"') + QString(s).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return s;
}

// XML element names take no spaces or most punctuation and cannot start with a digit. Field "1
// via" in column 3 is reduced to "1via" and then becomes "Coluna3_1via"; an empty field gives
// "Coluna3_".
QString xmlName(const QString& field, int c)
{
    QString out;
    for (QChar ch : field)
        if (ch.isLetterOrNumber() || ch == QLatin1Char('_')) out += ch;
    if (out.isEmpty() || !(out[0].isLetter() || out[0] == QLatin1Char('_'))) out.prepend(QStringLiteral("Coluna%1_").arg(c));
    return out;
}

// A device's write returns -1 on error; throwing here keeps exportGrid from reaching its commit.
void writeText(QIODevice& out, const QString& text)
{
    if (out.write(text.toUtf8()) < 0) throw std::runtime_error(out.errorString().toStdString());
}

// An empty return means that nothing was written: the dialog was cancelled or the extension is not
// one handled below. A failed write leaves as an exception from exportGrid.
QString exportFile(Grid* grid, const QString& filter)
{
    const QString chosen = ui::prompts().saveFile(QStringLiteral("Exportar Dados"), QString(), filter);
    if (chosen.isEmpty()) return {};
    grid->gridModel()->fetchAll(); // the whole list, not the pages read so far
    QString path = chosen;
    QString ext = QFileInfo(path).suffix().toLower();
    // A name typed without an extension takes the xls route, so "lista" becomes "lista.xls" and
    // ends as "lista.xlsx".
    if (ext.isEmpty()) {
        path += QStringLiteral(".xls");
        ext = QStringLiteral("xls");
    }
    // The extension was lowered for these tests, but path keeps its own case: "Lista.XLS" loses
    // its last four characters and becomes "Lista.xlsx".
    ExportFormat format;
    if (ext == QLatin1String("xlsx")) format = ExportFormat::Xlsx;
    else if (ext == QLatin1String("xls")) {
        // No Excel 97 writer here: the workbook is written as xlsx.
        path = path.left(path.size() - 4) + QStringLiteral(".xlsx");
        format = ExportFormat::Xlsx;
    } else if (ext == QLatin1String("xml")) format = ExportFormat::Xml;
    else if (ext == QLatin1String("txt") || ext == QLatin1String("csv")) format = ExportFormat::Text;
    else if (ext == QLatin1String("html") || ext == QLatin1String("htm")) format = ExportFormat::Html;
    else return {};
    exportGrid(grid, path, format);
    // Uses the path as adjusted above, which can differ from the name picked in the dialog.
    if (QFileInfo::exists(path)) abreArquivo(path);
    return path;
}

} // namespace

// The xlsx branch writes raw values so that cells stay typed, and returns early because its writer
// handles the file itself. The text, HTML and XML branches share one QSaveFile and write display
// text, apart from dates in XML. Footer sums go to xlsx alone.
void exportGrid(Grid* grid, const QString& path, ExportFormat format)
{
    GridModel* m = grid->gridModel();
    const QList<int> cols = exportedColumns(grid);
    const QModelIndexList records = m->recordIndexes();
    if (format == ExportFormat::Xlsx) {
        spreadsheet::XlsxWriter book(path, true);
        auto& sheet = book.addSheet(grid->objectName().isEmpty() ? QStringLiteral("Dados") : grid->objectName());
        // The grid width is divided by 7 with a floor of 8: a width of 140 gives 20, and a width
        // of 35 would give 5 and so becomes 8.
        for (int i = 0; i < cols.size(); ++i) sheet.setColumnWidth(i, std::max(8.0, grid->column(cols[i]).width / 7.0));
        for (int i = 0; i < cols.size(); ++i) sheet.writeText(0, i, grid->column(cols[i]).caption, true);
        // Row 0 holds the captions. After the loop row points just past the last record, which is
        // where the footer sums go.
        int row = 1;
        for (const QModelIndex& r : records) {
            for (int i = 0; i < cols.size(); ++i) sheet.write(row, i, m->value(r, cols[i]));
            ++row;
        }
        if (grid->footerVisible()) {
            for (int i = 0; i < cols.size(); ++i)
                if (grid->column(cols[i]).footerSum) sheet.write(row, i, m->columnSum(cols[i]), true);
        }
        book.close();
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so an exception on
    // the way leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error(file.errorString().toStdString());
    if (format == ExportFormat::Text) {
        // The byte order mark lets spreadsheet programs recognise the text as UTF-8, so accented
        // captions read correctly.
        QString text = QStringLiteral("\xFEFF");
        QStringList line;
        for (int c : cols) line << csvField(grid->column(c).caption);
        text += line.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        for (const QModelIndex& r : records) {
            line.clear();
            for (int c : cols) line << csvField(m->displayText(c, m->value(r, c)));
            text += line.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        }
        writeText(file, text);
    } else if (format == ExportFormat::Html) {
        QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n"
                                      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<tr>")
                           .arg(grid->objectName().toHtmlEscaped());
        for (int c : cols) html += QStringLiteral("<th>%1</th>").arg(grid->column(c).caption.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
        for (const QModelIndex& r : records) {
            html += QStringLiteral("<tr>");
            for (int c : cols) {
                const GridColumn& col = grid->column(c);
                // The grid's alignment letters are D for right and C for centre; others get no
                // attribute, which HTML shows as left in a table cell.
                const QString align = col.alignment == QLatin1String("D") ? QStringLiteral(" align=\"right\"")
                                      : col.alignment == QLatin1String("C") ? QStringLiteral(" align=\"center\"")
                                                                            : QString();
                html += QStringLiteral("<td%1>%2</td>").arg(align, m->displayText(c, m->value(r, c)).toHtmlEscaped());
            }
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n</body></html>\n");
        writeText(file, html);
    } else {
        QXmlStreamWriter xml(&file);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("dados"));
        for (const QModelIndex& r : records) {
            xml.writeStartElement(QStringLiteral("registro"));
            for (int c : cols) {
                const GridColumn& col = grid->column(c);
                xml.writeStartElement(xmlName(col.field.isEmpty() ? col.name : col.field, c));
                xml.writeAttribute(QStringLiteral("titulo"), col.caption);
                const QVariant v = m->value(r, c);
                QString text;
                // Dates are written in ISO form, such as 2024-03-31, so that a reader does not
                // depend on the grid's display format; other values use the text shown in the
                // grid.
                if (v.typeId() == QMetaType::QDate) text = v.toDate().toString(Qt::ISODate);
                else if (v.typeId() == QMetaType::QDateTime) text = v.toDateTime().toString(Qt::ISODate);
                else text = m->displayText(c, v);
                xml.writeCharacters(text);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        // The stream writer records write errors instead of throwing, so they are checked once
        // here, before the commit.
        if (xml.hasError()) throw std::runtime_error("cannot write XML");
    }
    if (!file.commit()) throw std::runtime_error(file.errorString().toStdString());
}

QString ExportaCxGrid(Grid* grid)
{
    return exportFile(grid, QStringLiteral("Excel (*.xlsx);;Excel (*.xls);;XML (*.xml);;Arquivo Texto (*.txt);;"
                                           "Página Web (*.html)"));
}

QString ExportaCxTreeList(Grid* grid)
{
    return exportFile(grid, QStringLiteral("Excel (*.xls);;XML (*.xml);;Arquivo Texto (*.txt);;Página Web (*.html)"));
}

QString ultimaExportacaoExcel() { return g_lastExcel; }

// Returns false when the user declines or building the workbook throws. The records are fetched
// and listed before the question is asked, and the gauge may be null.
bool ExportaGridExcel(Grid* grid, int recordCount, QProgressBar* gauge)
{
    GridModel* m = grid->gridModel();
    m->fetchAll();
    const QModelIndexList records = m->recordIndexes();
    if (gauge) {
        gauge->setRange(0, int(records.size()));
        gauge->setValue(0);
    }
    // Brings the gauge back to zero on every way out, including the declined question and the
    // caught exception.
    auto resetGauge = qScopeGuard([gauge] {
        if (gauge) gauge->setValue(0);
    });
    if (grid->sourceModel()
        && !ui::confirm(QStringLiteral("O processo de exportação pode levar alguns minutos. Deseja prosseguir?"),
                        QStringLiteral("Exportação Excel"), ui::PromptKind::Warning, ui::Answer::Yes))
        return false;
    (void)recordCount; // sheets follow the records actually written
    constexpr int kRowsPerSheet = 65000;
    const QString folder = QDir(core::PastaBaseLavrix()).filePath(QStringLiteral("Log/RelXLS"));
    QDir().mkpath(folder);
    // Two exports in the same millisecond (another window, another process sharing the
    // folder) must not write the same file: the process id and a per-process counter
    // make the name unique.
    static std::atomic<int> exportSequence{0};
    const QString path = QDir(folder).filePath(
        QStringLiteral("Exportacao%1_%2_%3.xlsx")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmsszzz")))
            .arg(QCoreApplication::applicationPid())
            .arg(++exportSequence));
    try {
        const QList<int> cols = exportedColumns(grid);
        spreadsheet::XlsxWriter book(path, true);
        spreadsheet::XlsxSheet* sheet = nullptr;
        // Starting at the limit makes the first record open the first sheet through the same
        // branch as later ones. Records use rows 1 to 64999, so with 65000 records the last one
        // lands in row 1 of a second sheet.
        int row = kRowsPerSheet;
        int done = 0;
        for (const QModelIndex& r : records) {
            if (row >= kRowsPerSheet) {
                sheet = &book.addSheet();
                for (int i = 0; i < cols.size(); ++i) {
                    sheet->setColumnWidth(i, std::max(8.0, grid->column(cols[i]).width / 7.0));
                    sheet->writeText(0, i, grid->column(cols[i]).caption, true);
                }
                row = 1;
            }
            for (int i = 0; i < cols.size(); ++i) sheet->write(row, i, m->value(r, cols[i]));
            ++row;
            if (gauge) gauge->setValue(++done);
        }
        // Without records the loop opened no sheet, so one with just the captions is added before
        // closing.
        if (!sheet) {
            sheet = &book.addSheet();
            for (int i = 0; i < cols.size(); ++i) sheet->writeText(0, i, grid->column(cols[i]).caption, true);
        }
        book.close();
    } catch (const std::exception&) {
        ui::error(QStringLiteral("Erro em exportação para excel!"));
        return false;
    }
    // Reached only after close() succeeded, so the stored path belongs to a finished workbook.
    g_lastExcel = path;
    abreArquivo(path);
    return true;
}

} // namespace lavrix::ui_common
