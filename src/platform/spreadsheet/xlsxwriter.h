#pragma once
// A small xlsx writer over libxlsxwriter: typed cells (text stays text, so
// codes keep their leading zeros; dates are real dates; amounts are numbers
// with a Brazilian-looking format), bold captions and column widths.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

namespace lavrix::spreadsheet {

class XlsxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XlsxWriter;

// The look of one cell: an invariant number format ("" none), the fill
// and font colours as 0xRRGGBB (negative: none), bold and centred.
struct CellStyle {
    QString numberFormat;
    int fill = -1;
    int font = -1;
    bool bold = false;
    bool centred = false;
};

// One worksheet of an XlsxWriter. Rows and columns count from 0.
class XlsxSheet {
public:
    void writeText(int row, int col, const QString& text, bool bold = false);
    void writeNumber(int row, int col, double value, int decimals = -1);
    // Amounts: shown with two decimals and thousands grouping.
    void writeMoney(int row, int col, double value);
    void writeDate(int row, int col, const QDate& date);
    void writeDateTime(int row, int col, const QDateTime& moment);
    void writeBool(int row, int col, bool value);
    // By the value's type: QDate, QDateTime, bool, integers, floating point,
    // lavrix::Currency (money); anything else as text; a null value leaves
    // the cell empty.
    void write(int row, int col, const QVariant& value, bool bold = false);
    // Width in characters.
    void setColumnWidth(int col, double width);
    // Width and the number format (an invariant code such as "@",
    // "dd/mm/yyyy", "#,##0.00") of a whole column.
    void setColumnFormat(int col, double width, const QString& numberFormat);
    // A text (or, for a number, a number) with its own look.
    void writeStyled(int row, int col, const QVariant& value, const CellStyle& style);
    // A caption cell: bold, black on white, with all four borders medium.
    void writeHeader(int row, int col, const QString& text);

private:
    friend class XlsxWriter;
    XlsxSheet(XlsxWriter* owner, void* sheet) : m_owner(owner), m_sheet(sheet) {}
    XlsxWriter* m_owner;
    void* m_sheet;
};

class XlsxWriter {
public:
    // streaming: rows must then be written in ascending order (each row
    // complete before the next); far less memory for large exports.
    explicit XlsxWriter(const QString& path, bool streaming = false);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    // Sheet names are made unique and cut to Excel's 31 characters.
    XlsxSheet& addSheet(const QString& name = {});
    // Writes the file; throws XlsxError when it cannot.
    void close();

private:
    friend class XlsxSheet;
    struct State;
    std::unique_ptr<State> d;
};

} // namespace lavrix::spreadsheet
