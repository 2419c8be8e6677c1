#include "platform/spreadsheet/xlsxwriter.h"

#include "platform/money/currency.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <deque>
#include <xlsxwriter.h>

namespace lavrix::spreadsheet {

struct XlsxWriter::State {
    lxw_workbook* book = nullptr;
    QByteArray path;
    QByteArray tmpdir;
    std::deque<XlsxSheet> sheets;
    QSet<QString> names;
    lxw_format* bold = nullptr;
    lxw_format* money = nullptr;
    lxw_format* date = nullptr;
    lxw_format* dateTime = nullptr;
    lxw_format* integer = nullptr;
    lxw_format* decimals[7] = {};
    lxw_format* header = nullptr;
    QHash<QString, lxw_format*> columnFormats;
    QHash<QString, lxw_format*> cellStyles;
    bool closed = false;
};

namespace {

lxw_worksheet* ws(void* p) { return static_cast<lxw_worksheet*>(p); }

void check(lxw_error err, const char* what)
{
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
    v.sec = t.second() + t.msec() / 1000.0;
    return v;
}

} // namespace

XlsxWriter::XlsxWriter(const QString& path, bool streaming) : d(std::make_unique<State>())
{
    d->path = QDir::toNativeSeparators(path).toLocal8Bit();
    d->tmpdir = QDir::tempPath().toLocal8Bit();
    lxw_workbook_options options{};
    options.constant_memory = streaming ? LXW_TRUE : LXW_FALSE;
    options.tmpdir = d->tmpdir.data();
    options.use_zip64 = LXW_TRUE;
    d->book = workbook_new_opt(d->path.constData(), &options);
    if (!d->book) throw XlsxError("cannot create workbook");
    d->bold = workbook_add_format(d->book);
    format_set_bold(d->bold);
    d->money = workbook_add_format(d->book);
    format_set_num_format(d->money, "#,##0.00");
    d->date = workbook_add_format(d->book);
    format_set_num_format(d->date, "dd/mm/yyyy");
    d->dateTime = workbook_add_format(d->book);
    format_set_num_format(d->dateTime, "dd/mm/yyyy hh:mm:ss");
    d->integer = workbook_add_format(d->book);
    format_set_num_format(d->integer, "0");
}

XlsxWriter::~XlsxWriter()
{
    if (!d->closed && d->book) {
        // Not closed by the caller (an error on the way): release without
        // leaving a half-written file behind.
        workbook_close(d->book);
        QFile::remove(QString::fromLocal8Bit(d->path));
    }
}

XlsxSheet& XlsxWriter::addSheet(const QString& name)
{
    QString base = name.isEmpty() ? QStringLiteral("Planilha%1").arg(d->sheets.size() + 1) : name;
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    for (QChar& c : base)
        if (forbidden.contains(c)) c = QLatin1Char('_');
    base = base.left(31);
    QString unique = base;
    for (int n = 2; d->names.contains(unique.toLower()); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        unique = base.left(31 - suffix.size()) + suffix;
    }
    d->names.insert(unique.toLower());
    lxw_worksheet* sheet = workbook_add_worksheet(d->book, unique.toUtf8().constData());
    if (!sheet) throw XlsxError("cannot add worksheet");
    d->sheets.push_back(XlsxSheet(this, sheet));
    return d->sheets.back();
}

void XlsxWriter::close()
{
    if (d->closed) return;
    d->closed = true;
    const lxw_error err = workbook_close(d->book);
    d->book = nullptr;
    if (err != LXW_NO_ERROR) {
        QFile::remove(QString::fromLocal8Bit(d->path));
        throw XlsxError(std::string("cannot write workbook: ") + lxw_strerror(err));
    }
}

void XlsxSheet::writeText(int row, int col, const QString& text, bool bold)
{
    if (text.isEmpty()) return;
    check(worksheet_write_string(ws(m_sheet), row, col, text.toUtf8().constData(),
                                 bold ? m_owner->d->bold : nullptr),
          "write text");
}

void XlsxSheet::writeNumber(int row, int col, double value, int decimals)
{
    lxw_format* f = nullptr;
    if (decimals == 0) f = m_owner->d->integer;
    else if (decimals > 0 && decimals <= 6) {
        lxw_format*& slot = m_owner->d->decimals[decimals];
        if (!slot) {
            slot = workbook_add_format(m_owner->d->book);
            format_set_num_format(slot, ("0." + std::string(decimals, '0')).c_str());
        }
        f = slot;
    }
    check(worksheet_write_number(ws(m_sheet), row, col, value, f), "write number");
}

void XlsxSheet::writeMoney(int row, int col, double value)
{
    check(worksheet_write_number(ws(m_sheet), row, col, value, m_owner->d->money), "write amount");
}

void XlsxSheet::writeDate(int row, int col, const QDate& date)
{
    if (!date.isValid()) return;
    lxw_datetime v = toLxw(date);
    check(worksheet_write_datetime(ws(m_sheet), row, col, &v, m_owner->d->date), "write date");
}

void XlsxSheet::writeDateTime(int row, int col, const QDateTime& moment)
{
    if (!moment.isValid()) return;
    lxw_datetime v = toLxw(moment.date(), moment.time());
    check(worksheet_write_datetime(ws(m_sheet), row, col, &v, m_owner->d->dateTime), "write date and time");
}

void XlsxSheet::writeBool(int row, int col, bool value)
{
    check(worksheet_write_boolean(ws(m_sheet), row, col, value ? 1 : 0, nullptr), "write boolean");
}

void XlsxSheet::write(int row, int col, const QVariant& value, bool bold)
{
    if (!value.isValid() || value.isNull()) return;
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        writeMoney(row, col, value.value<Currency>().toDouble());
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QDate: writeDate(row, col, value.toDate()); return;
    case QMetaType::QDateTime: {
        const QDateTime m = value.toDateTime();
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
    default: writeText(row, col, value.toString(), bold); return;
    }
}

void XlsxSheet::setColumnWidth(int col, double width)
{
    check(worksheet_set_column(ws(m_sheet), col, col, width, nullptr), "column width");
}

} // namespace lavrix::spreadsheet

namespace lavrix::spreadsheet {

void XlsxSheet::setColumnFormat(int col, double width, const QString& numberFormat)
{
    lxw_format*& f = m_owner->d->columnFormats[numberFormat];
    if (!f) {
        f = workbook_add_format(m_owner->d->book);
        format_set_num_format(f, numberFormat.toUtf8().constData());
    }
    check(worksheet_set_column(ws(m_sheet), col, col, width, f), "column format");
}

void XlsxSheet::writeStyled(int row, int col, const QVariant& value, const CellStyle& style)
{
    const QString chave = QStringLiteral("%1|%2|%3|%4|%5")
                              .arg(style.numberFormat)
                              .arg(style.fill)
                              .arg(style.font)
                              .arg(style.bold)
                              .arg(style.centred);
    lxw_format*& f = m_owner->d->cellStyles[chave];
    if (!f) {
        f = workbook_add_format(m_owner->d->book);
        if (!style.numberFormat.isEmpty()) format_set_num_format(f, style.numberFormat.toUtf8().constData());
        if (style.fill >= 0) {
            format_set_bg_color(f, lxw_color_t(style.fill));
            format_set_pattern(f, LXW_PATTERN_SOLID);
        }
        if (style.font >= 0) format_set_font_color(f, lxw_color_t(style.font));
        if (style.bold) format_set_bold(f);
        if (style.centred) format_set_align(f, LXW_ALIGN_CENTER);
    }
    double numero = 0;
    bool ehNumero = false;
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        numero = value.value<Currency>().toDouble();
        ehNumero = true;
    } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
               value.typeId() == QMetaType::LongLong) {
        numero = value.toDouble();
        ehNumero = true;
    }
    if (ehNumero)
        check(worksheet_write_number(ws(m_sheet), row, col, numero, f), "write styled number");
    else
        check(worksheet_write_string(ws(m_sheet), row, col, value.toString().toUtf8().constData(), f),
              "write styled text");
}

void XlsxSheet::writeHeader(int row, int col, const QString& text)
{
    lxw_format*& f = m_owner->d->header;
    if (!f) {
        f = workbook_add_format(m_owner->d->book);
        format_set_bold(f);
        format_set_font_color(f, LXW_COLOR_BLACK);
        format_set_bg_color(f, LXW_COLOR_WHITE);
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_border(f, LXW_BORDER_MEDIUM);
    }
    check(worksheet_write_string(ws(m_sheet), row, col, text.toUtf8().constData(), f), "write header");
}

} // namespace lavrix::spreadsheet
