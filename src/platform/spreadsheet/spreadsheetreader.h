#pragma once
// Reads the worksheets of a spreadsheet file: .xlsx (the zip package
// with its shared strings and styles, through minizip and Qt's XML reader)
// and the legacy .xls (BIFF, through FreeXL). Cells come typed as text,
// number or date, so callers convert by type and never by a regional
// format.
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace lavrix::spreadsheet {

class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Cell {
    enum class Type { Empty, Text, Number, Date };
    Type type = Type::Empty;
    QString text;   // the text of a text cell; for the others their plain rendering
    double number = 0; // a number cell's value
    QDate date;     // a date cell's date (time of day dropped)

    bool isEmpty() const { return type == Type::Empty || (type == Type::Text && text.trimmed().isEmpty()); }
};

// The typed cells, with their plain rendering.
Cell numberCell(double v);
Cell textCell(const QString& t);
Cell dateCell(const QDate& d); // empty when the date is invalid

// The largest worksheet the formats allow (rows by columns); a file that
// places a cell beyond it is refused.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

// The used block of a worksheet, from A1 to its last used cell
// (rows() by columns(); cells never written are empty). Only written cells
// take memory, so a lone cell far from A1 costs no more than one near it.
class Sheet {
public:
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    // An empty cell outside the block.
    const Cell& cell(int row, int col) const;
    // Ignored outside 0..kMaxRows-1 by 0..kMaxColumns-1.
    void set(int row, int col, const Cell& c);
    template <typename F> void forEachCell(F&& f) const
    {
        for (auto i = m_cells.cbegin(); i != m_cells.cend(); ++i) f(int(i.key() / kMaxColumns), int(i.key() % kMaxColumns), i.value());
    }

private:
    QHash<qint64, Cell> m_cells;
    int m_rows = 0;
    int m_columns = 0;
};

// The first worksheet of the file, by its extension (.xlsx, .xlsm or .xls,
// any case). Throws ReadError, with a Portuguese message, when the file
// cannot be opened or read or is damaged.
Sheet readFirstSheet(const QString& path);
// The names of the file's worksheets, in the workbook's order.
QStringList readSheetNames(const QString& path);
// A worksheet by position (0 = the first) or by name (compared without
// regard to case, as the spreadsheet application does). Throws ReadError
// also when the file has no such sheet.
Sheet readSheet(const QString& path, int index);
Sheet readSheet(const QString& path, const QString& name);

Sheet readXlsx(const QString& path, int index = 0);
QStringList readXlsxSheetNames(const QString& path);
// A .xls file, read by the helper program in a process of its own (see
// xlsprocess.h): a damaged file the library trips on only ends the helper.
Sheet readXls(const QString& path, int index = 0);
QStringList readXlsSheetNames(const QString& path);
// The .xls reading itself, in this process; only the helper calls it.
Sheet readXlsInProcess(const QString& path, int index = 0);
QStringList readXlsSheetNamesInProcess(const QString& path);

// The refusal of a sheet the file does not have.
[[noreturn]] void noSuchSheet(const QString& path, int index);
[[noreturn]] void noSuchSheet(const QString& path, const QString& name);

// The day of a spreadsheet serial date (1900 system, 1 = 1900-01-01 with
// the 1900 leap-year quirk); invalid outside 1 .. 2958465 (9999-12-31) and
// for a value that is no finite number.
QDate dateFromSerial(double serial);

} // namespace lavrix::spreadsheet
