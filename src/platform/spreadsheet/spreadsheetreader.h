#pragma once
// Reads the first worksheet of a spreadsheet file: .xlsx (the zip package
// with its shared strings and styles, through minizip and Qt's XML reader)
// and the legacy .xls (BIFF, through FreeXL). Cells come typed as text,
// number or date, so callers convert by type and never by a regional
// format.
#include <QDate>
#include <QList>
#include <QString>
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

// The used block of the first worksheet, from A1 to its last used cell
// (rows() by columns(); cells never written are empty).
class Sheet {
public:
    int rows() const { return int(m_cells.size()); }
    int columns() const { return m_columns; }
    // An empty cell outside the block.
    const Cell& cell(int row, int col) const;
    void set(int row, int col, const Cell& c);

private:
    QList<QList<Cell>> m_cells;
    int m_columns = 0;
};

// The first worksheet of the file, by its extension (.xlsx, .xlsm or .xls,
// any case). Throws ReadError when the file cannot be opened or read.
Sheet readFirstSheet(const QString& path);
Sheet readXlsx(const QString& path);
Sheet readXls(const QString& path);

// The day of a spreadsheet serial date (1900 system, 1 = 1900-01-01 with
// the 1900 leap-year quirk).
QDate dateFromSerial(double serial);

} // namespace lavrix::spreadsheet
