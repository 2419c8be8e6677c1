/*
 * Turns a QVariant into Brazilian display text. formatValue deals with nulls, dates, booleans and
 * other non-numbers first; for a number, parseMask splits the mask into prefix, digit rules and
 * suffix. The number is then written plainly with a dot for decimals, padded with zeros, and only
 * at the end given its grouping dots and decimal comma by brazilian, which expects that plain
 * form.
 */
#include "platform/report/format.h"

#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace lavrix::report {

namespace {

struct NumericMask {
    bool valid = false;
    QString prefix, suffix;
    int decimals = 0;
    int minInteger = 0; // the integer part's "0" places ("000.00": at least three digits)
    bool grouping = false;
};

// Takes the span from the first to the last "#" or "0" as the number's pattern. "R$ ###,##0.00 "
// gives prefix "R$ ", suffix " ", grouping on, minInteger 1 and decimals 2. A mask with neither
// character stays invalid, and formatValue then uses its default forms.
NumericMask parseMask(const QString& mask)
{
    NumericMask m;
    int first = -1, last = -1;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) return m;
    // Separators inside the digit run belong to the mask.
    const QString core = mask.mid(first, last - first + 1);
    m.valid = true;
    m.prefix = mask.left(first);
    m.suffix = mask.mid(last + 1);
    const int dot = core.indexOf(QLatin1Char('.'));
    m.grouping = (dot < 0 ? core : core.left(dot)).contains(QLatin1Char(','));
    m.minInteger = int((dot < 0 ? core : core.left(dot)).count(QLatin1Char('0')));
    // "#" counts like "0" here, so the number of decimals is fixed: "0.##" prints 1.5 as "1,50".
    if (dot >= 0) m.decimals = int(core.mid(dot + 1).count(QLatin1Char('0')) + core.mid(dot + 1).count(QLatin1Char('#')));
    return m;
}

QString groupDigits(const QString& digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // A dot goes in where a multiple of three digits remains: with "1234567" before indexes 1
        // and 4, giving "1.234.567".
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

// "1234.50" (C locale) -> Brazilian text with or without grouping.
QString brazilian(const QString& plain, bool grouping)
{
    QString s = plain;
    bool negative = s.startsWith(QLatin1Char('-'));
    if (negative) s.remove(0, 1);
    const int dot = s.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? s : s.left(dot);
    const QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    if (grouping) whole = groupDigits(whole);
    QString out = whole;
    if (!frac.isEmpty()) out += QLatin1Char(',') + frac;
    // A negative amount whose shown digits are all zero loses its sign, so "-0.00" becomes "0,00".
    bool zero = true;
    for (QChar c : out)
        if (c.isDigit() && c != QLatin1Char('0')) zero = false;
    if (negative && !zero) out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace

bool isNumeric(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Currency>()) return true;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

QString formatValue(const QVariant& value, const QString& mask)
{
    if (!value.isValid() || value.isNull()) return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(mask.isEmpty() ? QStringLiteral("dd/MM/yyyy") : mask);
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime m = value.toDateTime();
        if (!mask.isEmpty()) return m.toString(mask);
        // Midnight counts as having no time, so such a moment prints as a date alone.
        return m.time() == QTime(0, 0) ? m.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : m.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    }
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    if (!isNumeric(value)) return value.toString();

    const NumericMask m = parseMask(mask);
    const bool money = value.metaType() == QMetaType::fromType<Currency>();
    if (!m.valid) {
        if (money) return value.value<Currency>().toBr(2);
        // Fifteen significant digits hide binary rounding noise (0.1 + 0.2 prints "0,3"); removing
        // the dots drops the locale's grouping.
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value.toDouble(), 'g', 15).remove(QLatin1Char('.'));
        return value.toString();
    }
    QString plain;
    // Amounts skip the conversion to double, which could round them. Integers under a mask without
    // decimals keep their own text for the same reason.
    if (money) plain = value.value<Currency>().toString(m.decimals);
    else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float || m.decimals > 0)
        plain = QString::number(value.toDouble(), 'f', m.decimals);
    else plain = value.toString();
    // Zeros go in after the sign and before grouping: -5 under "000" gives "-005", and 12 under
    // "0,000" becomes "0012", then "0.012".
    const qsizetype sinal = plain.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype ponto = plain.indexOf(QLatin1Char('.'));
    const qsizetype inteiros = (ponto < 0 ? plain.size() : ponto) - sinal;
    if (inteiros < m.minInteger) plain.insert(sinal, QString(m.minInteger - inteiros, QLatin1Char('0')));
    return m.prefix + brazilian(plain, m.grouping) + m.suffix;
}

} // namespace lavrix::report
