#pragma once
// A small xlsx writer over libxlsxwriter: typed cells (text stays text, so
// codes keep their leading zeros; dates are real dates; amounts are numbers
// with a Brazilian-looking format), styled cells, rows and columns, column
// data validations, fitted column widths and sheets in the caller's order.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <stdexcept>

namespace lavrix::spreadsheet {

class XlsxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XlsxWriter;

// The look of a cell, a row or a column: a number format ("" none; see
// invariantNumberFormat), the fill and font colours as 0xRRGGBB (negative:
// none; rgb() builds one), bold, centred and medium borders on the four
// edges.
struct CellStyle {
    QString numberFormat;
    int fill = -1;
    int font = -1;
    bool bold = false;
    bool centred = false;
    bool borders = false;
};

// A colour from its red, green and blue parts (0 to 255 each).
constexpr int rgb(int red, int green, int blue) { return (red << 16) | (green << 8) | blue; }

// The number format code written for a format as the calling routines spell
// it: the regional spellings they use ("dd/mm/aaaa", "R$ #.##0,00_);(R$
// #.##0,00)", "_-* #.##0,00_-;…") become the invariant codes Excel stores
// (and shows in the user's locale); any other code is returned as given.
QString invariantNumberFormat(const QString& format);

// A data validation of a whole column: what may be typed, and the message
// of the stop alert that refuses anything else.
struct Validation {
    enum class Kind { List, WholeNumber, Decimal, Date, TextLength };
    Kind kind = Kind::List;
    QStringList values;  // List: the allowed values (no commas; 255 characters in all)
    double maximum = 0;  // WholeNumber, Decimal: the value; TextLength: the length; at most this
    QDate from, to;      // Date: between these, both included
    QString errorMessage; // at most 255 characters
    QString errorTitle;   // optional, at most 32 characters

    static Validation list(const QStringList& values, const QString& message);
    static Validation wholeNumberUpTo(double maximum, const QString& message);
    static Validation decimalUpTo(double maximum, const QString& message);
    static Validation dateBetween(const QDate& from, const QDate& to, const QString& message);
    static Validation textLengthUpTo(int length, const QString& message);
};

// One worksheet of an XlsxWriter. Rows and columns count from 0.
//
// Styles combine as in the spreadsheet application: a cell shows the styles
// of its column, its row and its own, each attribute taken from the one
// applied last; formatting a row or a column after its cells were written
// restyles them (except in streaming mode, where only later cells get it).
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
    // Width and the number format (such as "@", "dd/mm/yyyy", "#,##0.00") of
    // a whole column.
    void setColumnFormat(int col, double width, const QString& numberFormat);
    // A text (or, for a number or an amount, a number) with its own look.
    void writeStyled(int row, int col, const QVariant& value, const CellStyle& style);
    // A caption cell: bold, black on white, with all four borders medium.
    void writeHeader(int row, int col, const QString& text);

    // Formats one cell (written or not: a value written later keeps it), a
    // whole row or a whole column.
    void formatCell(int row, int col, const CellStyle& style);
    void formatRow(int row, const CellStyle& style);
    void formatColumn(int col, const CellStyle& style);
    // Height of a row in points.
    void setRowHeight(int row, double height);
    // Validates the entries of a whole column (every row, the caption's too,
    // as the application does; existing values are not checked).
    void validateColumn(int col, const Validation& validation);
    // Fits a column's width to the longest text written in it (each line of
    // a text counted; numbers and dates as shown), within the application's
    // limit of 255 characters; a column with nothing written keeps its width.
    void fitColumn(int col);
    // Fits every column that has something written.
    void fitColumns();

    // The name the sheet was given (made unique and valid by addSheet).
    QString name() const;

    struct State; // the implementation's

private:
    friend class XlsxWriter;
    XlsxSheet(XlsxWriter* owner, void* sheet, const QString& name);
    XlsxWriter* m_owner;
    void* m_sheet;
    std::shared_ptr<State> d;
};

class XlsxWriter {
public:
    // streaming: rows must then be written in ascending order (each row
    // complete before the next); far less memory for large exports.
    explicit XlsxWriter(const QString& path, bool streaming = false);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    // A new sheet after the ones added before (the workbook keeps the order
    // of the calls). Sheet names are made unique and cut to Excel's 31
    // characters; the characters []:*?/\ become "_".
    XlsxSheet& addSheet(const QString& name = {});
    // Writes the file; throws XlsxError when it cannot.
    void close();
    QString path() const;

    struct State; // the implementation's

private:
    friend class XlsxSheet;
    std::unique_ptr<State> d;
};

} // namespace lavrix::spreadsheet
