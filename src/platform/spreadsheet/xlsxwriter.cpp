/*
 * Writes .xlsx workbooks through libxlsxwriter and lets later formatting change cells already
 * written. Values are kept with style layers numbered by one counter per workbook; formatting a
 * column, row or cell adds a layer and writes the affected cells again with the combined style.
 * The workbook's state holds the library handle, the counter and the cached formats, and each
 * sheet's state holds its layers, sizes and longest values. Streaming mode keeps no cells, so
 * there a style must come before the values it is to reach. The file is complete only after
 * close().
 */
#include "platform/spreadsheet/xlsxwriter.h"

#include "platform/money/currency.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <deque>
#include <xlsxwriter.h>

namespace lavrix::spreadsheet {

namespace xlsxw {

// One application of a style to a cell, a row or a column; seq orders them.
struct Layer {
    CellStyle style;
    // The counter is raised before use, so real layers start at 1 and 0 is older than all of them.
    quint64 seq = 0;
};

// What a cell holds, kept so that a later row or column style can restyle
// it.
struct Written {
    enum class Kind { Blank, Text, Number, DateTime, Bool };
    Kind kind = Kind::Blank;
    QString text;
    // Holds a Bool as well, as 1 or 0.
    double number = 0;
    lxw_datetime moment{};
    Layer own; // the style of the write itself (a date's format, bold...)
};

// The cast checks nothing: the pointer must be one that workbook_add_worksheet returned.
lxw_worksheet* ws(void* p) { return static_cast<lxw_worksheet*>(p); }

// Pointers to the layers held in a hash's list (the list itself, never a copy).
template <typename Key>
void addLayers(QList<const Layer*>& to, const QHash<Key, QList<Layer>>& from, Key key)
{
    const auto i = from.constFind(key);
    if (i == from.cend()) return;
    // These addresses point into the hash's own lists, so no layer may be added or removed until
    // combine has read them.
    for (const Layer& l : *i) to << &l;
}

void check(lxw_error err, const char* what)
{
    // A row or column past the sheet's end is let through: the library skips that write and the
    // caller goes on. Other errors throw.
    if (err != LXW_NO_ERROR && err != LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
        throw XlsxError(std::string(what) + ": " + lxw_strerror(err));
}

lxw_datetime toLxw(const QDate& d, const QTime& t = QTime(0, 0))
{
    lxw_datetime v;
    v.year = d.year();
    v.month = d.month();
    v.day = d.day();
    v.hour = t.hour();
    v.min = t.minute();
    // The library takes seconds as a fraction: 7 s and 250 ms become 7.25.
    v.sec = t.second() + t.msec() / 1000.0;
    return v;
}

// Colours are tested with < 0 because 0 is black, a real colour; a negative value means not set.
bool isEmptyStyle(const CellStyle& s)
{
    return s.numberFormat.isEmpty() && s.fill < 0 && s.font < 0 && !s.bold && !s.centred && !s.borders;
}

// Each attribute from the layer applied last that sets it.
CellStyle combine(QList<const Layer*> layers)
{
    // The layers arrive grouped by where they came from, so their age has to be restored first.
    // With a red fill at seq 3 and a bold style without fill at seq 5, the result is red and bold.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer* a, const Layer* b) { return a->seq < b->seq; });
    CellStyle r;
    for (const Layer* l : layers) {
        const CellStyle& s = l->style;
        if (!s.numberFormat.isEmpty()) r.numberFormat = s.numberFormat;
        if (s.fill >= 0) r.fill = s.fill;
        if (s.font >= 0) r.font = s.font;
        // The three flags only add up: a later layer with bold false does not take bold away.
        r.bold = r.bold || s.bold;
        r.centred = r.centred || s.centred;
        r.borders = r.borders || s.borders;
    }
    return r;
}

// Characters a value takes when shown: each line of a text, a number as its
// format rounds it.
int shownLength(const Written& w, const QString& numberFormat)
{
    switch (w.kind) {
    case Written::Kind::Blank: return 0;
    case Written::Kind::Text: {
        int longest = 0;
        // The widest line counts, so "ab\ncdef" gives 4.
        for (const QStringView line : QStringView(w.text).split(QLatin1Char('\n')))
            longest = std::max(longest, int(line.size()));
        return longest;
    }
    case Written::Kind::Bool: return 5;
    // The lengths of dd/mm/yyyy hh:mm:ss and dd/mm/yyyy; an 'h' in the format selects the longer
    // one.
    case Written::Kind::DateTime: return numberFormat.contains(QLatin1Char('h')) ? 19 : 10;
    case Written::Kind::Number: {
        // Only the part before the first semicolon is measured, for negative numbers too. The
        // format must already be in invariant spelling, where '.' is the decimal sign and ',' the
        // grouping.
        const QString section = numberFormat.section(QLatin1Char(';'), 0, 0);
        const int dot = int(section.indexOf(QLatin1Char('.')));
        QString shown;
        if (section.isEmpty() || section == QLatin1String("General")) {
            shown = QString::number(w.number, 'g', 11);
        } else {
            int decimals = 0;
            // Counts the 0 and # right after the point: "#,##0.00" gives 2 decimals.
            if (dot >= 0)
                while (dot + 1 + decimals < section.size() &&
                       (section.at(dot + 1 + decimals) == QLatin1Char('0') || section.at(dot + 1 + decimals) == QLatin1Char('#')))
                    ++decimals;
            // Only the length matters, so the extra characters are simply appended. For
            // -1234567.891 with "#,##0.00": "1234567.89" has 10 characters, its 7 integer digits
            // add (7 - 1) / 3 = 2 commas and the sign 1, which makes 13, as in -1,234,567.89.
            shown = QString::number(std::fabs(w.number), 'f', decimals);
            if (section.contains(QLatin1Char(','))) {
                const int digits = int(dot >= 0 ? shown.indexOf(QLatin1Char('.')) : shown.size());
                shown += QString((digits - 1) / 3, QLatin1Char(','));
            }
            // Literal texts and padding of the format ("R$ ", "_)"), roughly.
            for (const QChar c : section)
                if (c.isLetter() || c == QLatin1Char('$') || c == QLatin1Char(' ') || c == QLatin1Char('(')) shown += c;
            if (w.number < 0) shown += QLatin1Char('-');
        }
        return int(shown.size());
    }
    }
    return 0;
}

} // namespace xlsxw


struct XlsxWriter::State {
    // Null once close() has run, since the library frees the workbook there together with its
    // sheets and formats.
    lxw_workbook* book = nullptr;
    // Kept in the local encoding for the library, and to remove the file when writing fails.
    QByteArray path;
    QByteArray tmpdir;
    bool streaming = false;
    // addSheet hands out references to these elements; a deque does not move them when it grows,
    // as a vector would.
    std::deque<XlsxSheet> sheets;
    // In lower case, so that names differing only in case count as equal.
    QSet<QString> names;
    // One library format per distinct style. The workbook owns them, so they are not freed here.
    QHash<QString, lxw_format*> formats;
    // Shared by the workbook's sheets and raised for each write and each formatting.
    quint64 seq = 0;
    bool closed = false;

    // Returns null for a style that sets nothing, which the library takes as its default format.
    // Otherwise cells of equal style share one format, however many there are.
    lxw_format* format(const CellStyle& style)
    {
        if (xlsxw::isEmptyStyle(style)) return nullptr;
        // Converted before the key is built, so "#.##0,00" and "#,##0.00" end in the same format.
        const QString code = invariantNumberFormat(style.numberFormat);
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                .arg(code)
                                .arg(style.fill)
                                .arg(style.font)
                                .arg(style.bold)
                                .arg(style.centred)
                                .arg(style.borders);
        // A reference into the hash, so the assignment below also fills the cache. If adding
        // fails, the null entry stays and the next call tries again.
        lxw_format*& f = formats[key];
        if (!f) {
            f = workbook_add_format(book);
            if (!f) throw XlsxError("cannot add a format");
            if (!code.isEmpty()) format_set_num_format(f, code.toUtf8().constData());
            // The library reads 0 as "no colour"; black has its own value.
            const auto cor = [](int c) { return c == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(c); };
            if (style.fill >= 0) {
                format_set_bg_color(f, cor(style.fill));
                format_set_pattern(f, LXW_PATTERN_SOLID);
            }
            if (style.font >= 0) format_set_font_color(f, cor(style.font));
            if (style.bold) format_set_bold(f);
            if (style.centred) format_set_align(f, LXW_ALIGN_CENTER);
            if (style.borders) format_set_border(f, LXW_BORDER_MEDIUM);
        }
        return f;
    }
};

struct XlsxSheet::State {
    QString name;
    QHash<int, QList<xlsxw::Layer>> rowStyles;
    QHash<int, QList<xlsxw::Layer>> columnStyles;
    QHash<qint64, QList<xlsxw::Layer>> cellStyles;
    // Heights and widths are remembered because the library sets size and format in one call; see
    // applyRow and applyColumn.
    QHash<int, double> rowHeights;
    QHash<int, double> columnWidths;
    QHash<int, int> longest;      // by column: the longest value shown
    QHash<int, bool> boldLongest; // whether that value is bold
    // Cells written, by row and column (not kept in streaming mode).
    QHash<int, QHash<int, xlsxw::Written>> cells;
};

namespace xlsxw {

// Unique while col is below 16384: row 2, column 3 gives 32771. The last row needs more than 32
// bits, hence qint64.
qint64 cellKey(int row, int col) { return qint64(row) * 16384 + col; }

} // namespace xlsxw

// The sheet keeps plain pointers to its writer and to the library's worksheet, so it must not be
// written to after the writer is closed or destroyed.
XlsxSheet::XlsxSheet(XlsxWriter* owner, void* sheet, const QString& name)
    : m_owner(owner), m_sheet(sheet), d(std::make_shared<State>())
{
    d->name = name;
}

QString XlsxSheet::name() const { return d->name; }

// ---- Writing cells -----------------------------------------------------------

namespace xlsxw {

struct Emitter {
    XlsxWriter::State* book;
    XlsxSheet::State* sheet;
    void* handle;

    // Age decides, not the order of adding: a date written at seq 4 loses its format to a column
    // number format set at seq 7, but keeps it if the column was formatted at seq 3.
    CellStyle effective(int row, int col, const Written& w) const
    {
        QList<const Layer*> layers{&w.own};
        addLayers(layers, sheet->columnStyles, col);
        addLayers(layers, sheet->rowStyles, row);
        addLayers(layers, sheet->cellStyles, cellKey(row, col));
        return combine(layers);
    }

    // Used for first writes and for restyling alike: outside streaming mode, writing to the same
    // position replaces the cell the library holds.
    void writeCell(int row, int col, const Written& w) const
    {
        const CellStyle style = effective(row, col, w);
        lxw_format* f = book->format(style);
        lxw_worksheet* s = ws(handle);
        switch (w.kind) {
        // With a null format the library ignores a blank, so an unstyled blank leaves nothing in
        // the file.
        case Written::Kind::Blank: check(worksheet_write_blank(s, row, col, f), "write blank"); break;
        case Written::Kind::Text: check(worksheet_write_string(s, row, col, w.text.toUtf8().constData(), f), "write text"); break;
        case Written::Kind::Number: check(worksheet_write_number(s, row, col, w.number, f), "write number"); break;
        case Written::Kind::DateTime: {
            // The library takes a pointer to non-const, so it gets a copy of the stored moment.
            lxw_datetime m = w.moment;
            check(worksheet_write_datetime(s, row, col, &m, f), "write date");
            break;
        }
        case Written::Kind::Bool: check(worksheet_write_boolean(s, row, col, w.number != 0 ? 1 : 0, f), "write boolean"); break;
        }
        const int len = shownLength(w, invariantNumberFormat(style.numberFormat));
        // The -1 lets a first value of length 0 be recorded. On equal length bold wins, as it
        // needs more room: 12 plain characters and then 12 bold ones set boldLongest. The length
        // never shrinks when a shorter value replaces a longer one.
        if (len > sheet->longest.value(col, -1) || (len == sheet->longest.value(col) && style.bold)) {
            sheet->longest[col] = len;
            sheet->boldLongest[col] = style.bold;
        }
    }
};

} // namespace xlsxw

namespace xlsxw {

Written textWritten(const QString& text)
{
    Written w;
    w.kind = Written::Kind::Text;
    w.text = text;
    return w;
}

Written numberWritten(double v)
{
    Written w;
    w.kind = Written::Kind::Number;
    w.number = v;
    return w;
}

// The other fields keep their defaults, so a layer made from this decides nothing but the number
// format.
CellStyle formatOnly(const QString& numberFormat)
{
    CellStyle s;
    s.numberFormat = numberFormat;
    return s;
}

CellStyle boldOnly(bool bold)
{
    CellStyle s;
    s.bold = bold;
    return s;
}

Emitter emitter(XlsxWriter::State* book, XlsxSheet::State* sheet, void* handle) { return Emitter{book, sheet, handle}; }

} // namespace xlsxw

XlsxWriter::XlsxWriter(const QString& path, bool streaming) : d(std::make_unique<State>())
{
    d->path = QDir::toNativeSeparators(path).toLocal8Bit();
    d->tmpdir = QDir::tempPath().toLocal8Bit();
    d->streaming = streaming;
    lxw_workbook_options options{};
    // With constant memory the library writes out a row once a later one begins, so in streaming
    // mode rows must be written from top to bottom.
    options.constant_memory = streaming ? LXW_TRUE : LXW_FALSE;
    options.tmpdir = d->tmpdir.data();
    // Lets the parts of the zip package exceed 4 GB.
    options.use_zip64 = LXW_TRUE;
    d->book = workbook_new_opt(d->path.constData(), &options);
    if (!d->book) throw XlsxError("cannot create workbook");
}

XlsxWriter::~XlsxWriter()
{
    // After close(), even a failed one, the workbook is already freed and must not be closed
    // again.
    if (!d->closed && d->book) {
        // Not closed by the caller (an error on the way): release without
        // leaving a half-written file behind.
        workbook_close(d->book);
        QFile::remove(QString::fromLocal8Bit(d->path));
    }
}

QString XlsxWriter::path() const { return QString::fromLocal8Bit(d->path); }

XlsxSheet& XlsxWriter::addSheet(const QString& name)
{
    // An unnamed sheet is numbered by its position: the first becomes "Planilha1".
    QString base = name.isEmpty() ? QStringLiteral("Planilha%1").arg(d->sheets.size() + 1) : name;
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    for (QChar& c : base)
        if (forbidden.contains(c)) c = QLatin1Char('_');
    // Excel allows 31 characters in a sheet name.
    base = base.left(31);
    QString unique = base;
    for (int n = 2; d->names.contains(unique.toLower()); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The base is shortened to make room: " (2)" takes 4 characters, so 27 of the base remain.
        // A second "Vendas" becomes "Vendas (2)", a third "Vendas (3)".
        unique = base.left(31 - suffix.size()) + suffix;
    }
    d->names.insert(unique.toLower());
    lxw_worksheet* sheet = workbook_add_worksheet(d->book, unique.toUtf8().constData());
    if (!sheet) throw XlsxError("cannot add worksheet");
    d->sheets.push_back(XlsxSheet(this, sheet, unique));
    return d->sheets.back();
}

void XlsxWriter::close()
{
    if (d->closed) return;
    // Set before the library call, which frees the workbook even when it fails; the destructor
    // then leaves it alone. A second close() returns without repeating the error.
    d->closed = true;
    const lxw_error err = workbook_close(d->book);
    d->book = nullptr;
    if (err != LXW_NO_ERROR) {
        QFile::remove(QString::fromLocal8Bit(d->path));
        throw XlsxError(std::string("cannot write workbook: ") + lxw_strerror(err));
    }
}

namespace xlsxw {

// Writes a cell: records it (outside streaming mode) and emits it with the
// styles that reach it.
void put(XlsxWriter::State* book, XlsxSheet::State* sheet, void* handle, int row, int col, Written w, const CellStyle& own)
{
    // The library's row and column types are unsigned, so a negative index would turn into a large
    // one there and be skipped silently.
    if (row < 0 || col < 0) throw XlsxError("cell out of range");
    // The write becomes the newest layer, so what its own style sets beats row, column and cell
    // styles given earlier.
    w.own = Layer{own, ++book->seq};
    emitter(book, sheet, handle).writeCell(row, col, w);
    // Comes after writeCell because it moves w away. A value already recorded at this position is
    // replaced.
    if (!book->streaming) sheet->cells[row].insert(col, std::move(w));
}

} // namespace xlsxw

void XlsxSheet::writeText(int row, int col, const QString& text, bool bold)
{
    // Empty text writes nothing, so a value already in the cell stays.
    if (text.isEmpty()) return;
    xlsxw::put(m_owner->d.get(), d.get(), m_sheet, row, col, xlsxw::textWritten(text), xlsxw::boldOnly(bold));
}

void XlsxSheet::writeNumber(int row, int col, double value, int decimals)
{
    // Outside 0 to 6 decimals the format stays empty, and a row or column format decides. For 2
    // decimals it is "0.00".
    QString f;
    if (decimals == 0) f = QStringLiteral("0");
    else if (decimals > 0 && decimals <= 6) f = QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
    xlsxw::put(m_owner->d.get(), d.get(), m_sheet, row, col, xlsxw::numberWritten(value), xlsxw::formatOnly(f));
}

void XlsxSheet::writeMoney(int row, int col, double value)
{
    // The format rounds only what is shown; the cell stores the value as given.
    xlsxw::put(m_owner->d.get(), d.get(), m_sheet, row, col, xlsxw::numberWritten(value), xlsxw::formatOnly(QStringLiteral("#,##0.00")));
}

void XlsxSheet::writeDate(int row, int col, const QDate& date)
{
    if (!date.isValid()) return;
    xlsxw::Written w;
    w.kind = xlsxw::Written::Kind::DateTime;
    w.moment = xlsxw::toLxw(date);
    xlsxw::put(m_owner->d.get(), d.get(), m_sheet, row, col, w, xlsxw::formatOnly(QStringLiteral("dd/mm/yyyy")));
}

void XlsxSheet::writeDateTime(int row, int col, const QDateTime& moment)
{
    if (!moment.isValid()) return;
    xlsxw::Written w;
    w.kind = xlsxw::Written::Kind::DateTime;
    w.moment = xlsxw::toLxw(moment.date(), moment.time());
    xlsxw::put(m_owner->d.get(), d.get(), m_sheet, row, col, w, xlsxw::formatOnly(QStringLiteral("dd/mm/yyyy hh:mm:ss")));
}

void XlsxSheet::writeBool(int row, int col, bool value)
{
    // The cell's own style is empty, so its look comes from the row, column and cell layers.
    xlsxw::Written w;
    w.kind = xlsxw::Written::Kind::Bool;
    w.number = value ? 1 : 0;
    xlsxw::put(m_owner->d.get(), d.get(), m_sheet, row, col, w, CellStyle{});
}

void XlsxSheet::write(int row, int col, const QVariant& value, bool bold)
{
    // A null value leaves the cell as it was; it does not clear it.
    if (!value.isValid() || value.isNull()) return;
    // Tested ahead of the switch because the id of a registered type is known only at run time and
    // cannot be a case label.
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        writeMoney(row, col, value.value<Currency>().toDouble());
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QDate: writeDate(row, col, value.toDate()); return;
    case QMetaType::QDateTime: {
        const QDateTime m = value.toDateTime();
        // Midnight is taken as no time of day: 5 March at 00:00 shows as a plain date, at 00:01
        // with its time.
        if (m.time() == QTime(0, 0)) writeDate(row, col, m.date());
        else writeDateTime(row, col, m);
        return;
    }
    case QMetaType::Bool: writeBool(row, col, value.toBool()); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        writeNumber(row, col, value.toDouble());
        return;
    case QMetaType::Double:
    case QMetaType::Float: writeNumber(row, col, value.toDouble()); return;
    // Only this branch uses bold. A type that toString() cannot convert gives empty text, which
    // writeText skips.
    default: writeText(row, col, value.toString(), bold); return;
    }
}

// Has no null test, unlike write(): an invalid value becomes empty text, so the cell still shows
// its style.
void XlsxSheet::writeStyled(int row, int col, const QVariant& value, const CellStyle& style)
{
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        xlsxw::put(m_owner->d.get(), d.get(), m_sheet, row, col, xlsxw::numberWritten(value.value<Currency>().toDouble()), style);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        xlsxw::put(m_owner->d.get(), d.get(), m_sheet, row, col, xlsxw::numberWritten(value.toDouble()), style);
        return;
    default:
        xlsxw::put(m_owner->d.get(), d.get(), m_sheet, row, col, xlsxw::textWritten(value.toString()), style);
        return;
    }
}

void XlsxSheet::writeHeader(int row, int col, const QString& text)
{
    CellStyle s;
    s.bold = true;
    // Text and fill colours are set outright, so the header does not take on a colour given to its
    // row or column earlier.
    s.font = rgb(0, 0, 0);
    s.fill = rgb(255, 255, 255);
    s.borders = true;
    xlsxw::put(m_owner->d.get(), d.get(), m_sheet, row, col, xlsxw::textWritten(text), s);
}

// ---- Rows, columns and cells formatted ----------------------------------------

namespace xlsxw {

void applyColumn(XlsxWriter::State* book, XlsxSheet::State* sheet, void* handle, int col)
{
    QList<const Layer*> layers;
    addLayers(layers, sheet->columnStyles, col);
    lxw_format* f = book->format(combine(layers));
    // The call replaces both width and format of the column, so the two are passed each time;
    // leaving one out would reset it. The format here serves cells never written, so only column
    // layers go into it.
    check(worksheet_set_column(ws(handle), col, col, sheet->columnWidths.value(col, LXW_DEF_COL_WIDTH), f), "column format");
}

void applyRow(XlsxWriter::State* book, XlsxSheet::State* sheet, void* handle, int row)
{
    QList<const Layer*> layers;
    addLayers(layers, sheet->rowStyles, row);
    lxw_format* f = book->format(combine(layers));
    // Height and format go together, as for columns; a row without a stored height gets the
    // library's default.
    check(worksheet_set_row(ws(handle), row, sheet->rowHeights.value(row, LXW_DEF_ROW_HEIGHT), f), "row format");
}

} // namespace xlsxw

void XlsxSheet::setColumnWidth(int col, double width)
{
    d->columnWidths[col] = width;
    xlsxw::applyColumn(m_owner->d.get(), d.get(), m_sheet, col);
}

void XlsxSheet::setColumnFormat(int col, double width, const QString& numberFormat)
{
    // Stored before formatColumn, whose single library call then carries both the width and the
    // format.
    d->columnWidths[col] = width;
    formatColumn(col, xlsxw::formatOnly(numberFormat));
}

void XlsxSheet::formatColumn(int col, const CellStyle& style)
{
    XlsxWriter::State* book = m_owner->d.get();
    // Must come before the two steps below, since applyColumn and writeCell both read the stored
    // layers.
    d->columnStyles[col].append(xlsxw::Layer{style, ++book->seq});
    xlsxw::applyColumn(book, d.get(), m_sheet, col);
    const xlsxw::Emitter e = xlsxw::emitter(book, d.get(), m_sheet);
    // Cells are indexed by row first, so each row is asked for this column. writeCell does not
    // touch the stored cells, which keeps the iterators valid. In streaming mode there is nothing
    // to go through.
    for (auto r = d->cells.cbegin(); r != d->cells.cend(); ++r) {
        const auto c = r->constFind(col);
        if (c != r->cend()) e.writeCell(r.key(), col, *c);
    }
}

void XlsxSheet::formatRow(int row, const CellStyle& style)
{
    XlsxWriter::State* book = m_owner->d.get();
    d->rowStyles[row].append(xlsxw::Layer{style, ++book->seq});
    xlsxw::applyRow(book, d.get(), m_sheet, row);
    const xlsxw::Emitter e = xlsxw::emitter(book, d.get(), m_sheet);
    // One lookup finds the whole row; a row without recorded cells only gets the row format set
    // above.
    const auto r = d->cells.constFind(row);
    if (r != d->cells.cend())
        for (auto c = r->cbegin(); c != r->cend(); ++c) e.writeCell(row, c.key(), *c);
}

void XlsxSheet::formatCell(int row, int col, const CellStyle& style)
{
    if (row < 0 || col < 0) throw XlsxError("cell out of range");
    XlsxWriter::State* book = m_owner->d.get();
    // Stored even when the cell is empty, so a value written here later takes the style up through
    // effective().
    d->cellStyles[xlsxw::cellKey(row, col)].append(xlsxw::Layer{style, ++book->seq});
    const xlsxw::Emitter e = xlsxw::emitter(book, d.get(), m_sheet);
    auto r = d->cells.find(row);
    if (r != d->cells.end()) {
        const auto c = r->constFind(col);
        if (c != r->cend()) {
            e.writeCell(row, col, *c);
            return;
        }
    }
    // An empty cell that shows its style, and takes it on to a value.
    xlsxw::Written blank;
    // With no style and seq 0 the blank decides nothing; its look comes from the layers around it.
    blank.own = xlsxw::Layer{CellStyle{}, 0};
    e.writeCell(row, col, blank);
    // Recorded so that later row and column styles also reach this cell.
    if (!book->streaming) d->cells[row].insert(col, blank);
}

void XlsxSheet::setRowHeight(int row, double height)
{
    d->rowHeights[row] = height;
    // applyRow combines the row's layers again, so a style given earlier survives the new height.
    xlsxw::applyRow(m_owner->d.get(), d.get(), m_sheet, row);
}

void XlsxSheet::fitColumn(int col)
{
    const auto l = d->longest.constFind(col);
    // A column with nothing written, or with blanks alone, keeps its width.
    if (l == d->longest.cend() || *l <= 0) return;
    // About a character's width of margin; bold text is a little wider.
    const double chars = *l * (d->boldLongest.value(col) ? 1.1 : 1.0);
    // The file holds the width with the library's padding: 254 stays within 255.
    setColumnWidth(col, std::min(254.0, chars + 1.5));
}

void XlsxSheet::fitColumns()
{
    QList<int> cols = d->longest.keys();
    // The hash has no order; sorting makes the calls run from left to right every time.
    std::sort(cols.begin(), cols.end());
    for (int c : cols) fitColumn(c);
}

// ---- Validations ----------------------------------------------------------------

Validation Validation::list(const QStringList& values, const QString& message)
{
    // The factories only fill in fields; validateColumn checks them when the rule is applied.
    Validation v;
    v.kind = Kind::List;
    v.values = values;
    v.errorMessage = message;
    return v;
}

// Only the upper end is limited, so negative numbers are accepted.
Validation Validation::wholeNumberUpTo(double maximum, const QString& message)
{
    Validation v;
    v.kind = Kind::WholeNumber;
    v.maximum = maximum;
    v.errorMessage = message;
    return v;
}

Validation Validation::decimalUpTo(double maximum, const QString& message)
{
    Validation v;
    v.kind = Kind::Decimal;
    v.maximum = maximum;
    v.errorMessage = message;
    return v;
}

Validation Validation::dateBetween(const QDate& from, const QDate& to, const QString& message)
{
    Validation v;
    v.kind = Kind::Date;
    v.from = from;
    v.to = to;
    v.errorMessage = message;
    return v;
}

// Shares the field maximum with the numeric rules, so the length is held as a double.
Validation Validation::textLengthUpTo(int length, const QString& message)
{
    Validation v;
    v.kind = Kind::TextLength;
    v.maximum = length;
    v.errorMessage = message;
    return v;
}

void XlsxSheet::validateColumn(int col, const Validation& validation)
{
    if (col < 0) throw XlsxError("column out of range");
    // These byte arrays must live until the library call at the end, since v only points into
    // them.
    const QByteArray message = validation.errorMessage.toUtf8();
    const QByteArray title = validation.errorTitle.toUtf8();
    if (validation.errorMessage.size() > 255) throw XlsxError("validation message longer than 255 characters");
    if (validation.errorTitle.size() > 32) throw XlsxError("validation title longer than 32 characters");
    lxw_data_validation v{};
    // The stop type makes Excel refuse the entry instead of merely warning.
    v.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
    v.show_error = LXW_VALIDATION_ON;
    if (!message.isEmpty()) v.error_message = const_cast<char*>(message.constData());
    if (!title.isEmpty()) v.error_title = const_cast<char*>(title.constData());
    std::vector<QByteArray> values;
    std::vector<char*> list;
    switch (validation.kind) {
    case Validation::Kind::List: {
        if (validation.values.isEmpty()) throw XlsxError("list validation without values");
        // Counted with the separating commas, as the list is stored: "Sim" and "Talvez" take 10
        // characters.
        if (validation.values.join(QLatin1Char(',')).size() > 255) throw XlsxError("list validation longer than 255 characters");
        for (const QString& s : validation.values) {
            // The stored list is one quoted text separated by commas, so either character inside a
            // value would break it apart.
            if (s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"'))) throw XlsxError("list value with a comma or a quote");
            values.push_back(s.toUtf8());
        }
        // Pointers are taken once values has stopped growing, since growth could move its
        // elements.
        for (QByteArray& b : values) list.push_back(b.data());
        // The library finds the end of the list by this null pointer.
        list.push_back(nullptr);
        v.validate = LXW_VALIDATION_TYPE_LIST;
        v.value_list = list.data();
        break;
    }
    case Validation::Kind::WholeNumber:
    case Validation::Kind::Decimal:
    case Validation::Kind::TextLength:
        // NaN and infinity cannot be written as a limit.
        if (!std::isfinite(validation.maximum)) throw XlsxError("validation limit is no number");
        v.validate = validation.kind == Validation::Kind::WholeNumber ? LXW_VALIDATION_TYPE_INTEGER
                     : validation.kind == Validation::Kind::Decimal   ? LXW_VALIDATION_TYPE_DECIMAL
                                                                      : LXW_VALIDATION_TYPE_LENGTH;
        v.criteria = LXW_VALIDATION_CRITERIA_LESS_THAN_OR_EQUAL_TO;
        v.value_number = validation.maximum;
        break;
    case Validation::Kind::Date:
        // A period of one day, with from equal to to, is accepted.
        if (!validation.from.isValid() || !validation.to.isValid() || validation.to < validation.from)
            throw XlsxError("date validation without a valid period");
        v.validate = LXW_VALIDATION_TYPE_DATE;
        v.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
        v.minimum_datetime = xlsxw::toLxw(validation.from);
        v.maximum_datetime = xlsxw::toLxw(validation.to);
        break;
    }
    // Covers the column from its first row to the sheet's last, a header included. Excel applies
    // the rule to what a user types, so values written by this program are not tested by it.
    xlsxw::check(worksheet_data_validation_range(xlsxw::ws(m_sheet), 0, lxw_col_t(col), LXW_ROW_MAX - 1, lxw_col_t(col), &v),
          "column validation");
}

// ---- Number formats -------------------------------------------------------------

QString invariantNumberFormat(const QString& format)
{
    // The regional spellings the routines use, with the code Excel stores.
    static const QHash<QString, QString> spelled{
        {QStringLiteral("dd/mm/aaaa"), QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("dd/mm/aaaa hh:mm"), QStringLiteral("dd/mm/yyyy hh:mm")},
        {QStringLiteral("dd/mm/aaaa hh:mm:ss"), QStringLiteral("dd/mm/yyyy hh:mm:ss")},
        {QStringLiteral("#.##0,00"), QStringLiteral("#,##0.00")},
        {QStringLiteral("R$ #.##0,00_);(R$ #.##0,00)"), QStringLiteral("R$ #,##0.00_);(R$ #,##0.00)")},
        {QStringLiteral("_-* #.##0,00_-;-* #.##0,00_-;_-* \"-\"??_-;_-@_-"),
         QStringLiteral("_-* #,##0.00_-;-* #,##0.00_-;_-* \"-\"??_-;_-@_-")},
    };
    // Excel shows only $ - + / ( ) : and space unquoted; the currency's "R" must be quoted
    // or the workbook is refused as damaged.
    const QString code = spelled.value(format, format);
    QString out;
    // Quoting R$ adds 2 characters, and the accounting format holds it twice, hence 4.
    out.reserve(code.size() + 4);
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        // The escaped character is copied together with its backslash, so an escaped quote does
        // not switch quoted.
        if (c == QLatin1Char('\\') && i + 1 < code.size()) {
            out += c;
            out += code.at(++i);
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        // An R$ already in quotes is left alone, so converting a result again changes nothing. "R$
        // #.##0,00_);(R$ #.##0,00)" comes out as "R$" #,##0.00_);("R$" #,##0.00), with these
        // quotes in the code.
        if (!quoted && c == QLatin1Char('R') && i + 1 < code.size() && code.at(i + 1) == QLatin1Char('$')) {
            out += QStringLiteral("\"R$\"");
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace lavrix::spreadsheet
