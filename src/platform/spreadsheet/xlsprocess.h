#pragma once
// The legacy .xls files are read by a small helper program (lavrixsheet,
// installed beside lavrix) in a process of its own, under limits of memory
// and time: the .xls library can be made to fault by a damaged file, and
// then only the helper ends. The helper writes the cells to its standard
// output in a line encoding that the program checks before it believes.
#include "platform/spreadsheet/spreadsheetreader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lavrix::spreadsheet {

inline constexpr const char* kXlsHelperName = "lavrixsheet";

struct HelperLimits {
    int timeoutMs = 60000;
    int cpuSeconds = 30;
    qint64 memoryBytes = qint64(2) << 30; // address space
};

// The folder the helper is looked for in: beside the running program unless
// set (the tests set their build's program folder).
void setHelperFolder(const QString& folder);
QString helperPath();

// The helper's command lines: `helper path` writes the first sheet,
// `helper --sheet N path` the sheet at position N (from 0), `helper --names
// path` the sheet names. Exit status: 0 written, 1 misuse, 2 the file cannot
// be read, 3 the file has no such sheet.
inline constexpr int kXlsHelperNoSuchSheet = 3;

// Runs `helper path` under the limits and decodes what it wrote. Throws
// ReadError ("Arquivo ilegível: …") when the helper is missing, faults, runs
// out of its limits, fails or writes anything but a well-formed sheet.
Sheet readXlsThrough(const QString& helper, const QString& path, const HelperLimits& limits = {});
// The same for the sheet at a position; a position the file does not have
// is refused as noSuchSheet does.
Sheet readXlsThrough(const QString& helper, const QString& path, int index, const HelperLimits& limits);
QStringList readXlsSheetNamesThrough(const QString& helper, const QString& path, const HelperLimits& limits = {});

// The helper's output: a header line, one line per written cell
// ("row col N number", "row col T base64-of-UTF-8", "row col D yyyy-MM-dd")
// and an end line with the count of cells.
QByteArray encodeSheet(const Sheet& sheet);
// Throws ReadError on anything malformed or beyond the sheet's limits.
Sheet decodeSheet(const QByteArray& data);
// The sheet names: a header line, one base64-of-UTF-8 line per name and an
// end line with the count.
QByteArray encodeSheetNames(const QStringList& names);
QStringList decodeSheetNames(const QByteArray& data);

} // namespace lavrix::spreadsheet
