/*
 * Does fixed-point arithmetic on a 64-bit integer that holds the amount times Scale, with four
 * decimals, so 1.2345 is stored as 12345. Parsing, rounding, multiplying and dividing go through
 * 128-bit intermediates, and the divisions share one routine that applies the rounding mode.
 * Doubles and unrecognised variants are converted by way of text, so parse sets the rules for them
 * too. Formatting rounds first and then splits the integer into its digits.
 */
#include "platform/money/currency.h"

#include <stdexcept>

namespace lavrix {

namespace {

using i128 = __int128;

std::int64_t divRoundRaw(i128 n, i128 d, Rounding mode) { return std::int64_t(detail::divideRounded(n, d, mode)); }

// Gives 1 for zero or a negative n.
std::int64_t pow10Raw(int n)
{
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

} // namespace

// Divides magnitudes and restores the sign last, so rounding is symmetric around zero. For -25 /
// 10 the quotient is 2 and the remainder 5: TowardZero gives -2, HalfAwayFromZero -3 and HalfEven
// -2, while -35 / 10 gives -4 under HalfEven. The divisor must not be zero; the operators check
// this before calling.
__int128 detail::divideRounded(__int128 n, __int128 d, Rounding mode)
{
    const bool neg = (n < 0) != (d < 0);
    const __int128 an = n < 0 ? -n : n;
    const __int128 ad = d < 0 ? -d : d;
    __int128 q = an / ad;
    const __int128 r = an % ad;
    switch (mode) {
    case Rounding::TowardZero:
        break;
    case Rounding::HalfAwayFromZero:
        if (r * 2 >= ad) ++q;
        break;
    case Rounding::HalfEven:
        if (r * 2 > ad || (r * 2 == ad && (q % 2) == 1)) ++q;
        break;
    }
    return neg ? -q : q;
}

Currency Currency::fromDouble(double value)
{
    // Doubles carry 15-17 significant digits; go through the shortest
    // decimal text so that 0.1 becomes exactly 0.1000.
    const auto parsed = parse(QString::number(value, 'f', 8));
    // NaN and infinity print as letters, which parse rejects, so they become zero, as does a value
    // with too large a whole part.
    return parsed ? *parsed : Currency();
}

// Takes either "." or "," as the decimal mark but only one mark in all, so "1.234,56" is rejected
// here. "1.5" pads its fraction to 5000 and yields 15000.
std::optional<Currency> Currency::parse(QStringView text)
{
    QStringView s = text.trimmed();
    if (s.isEmpty()) return std::nullopt;
    bool neg = false;
    if (s.front() == u'-' || s.front() == u'+') {
        neg = s.front() == u'-';
        s = s.mid(1);
    }
    if (s.isEmpty()) return std::nullopt;
    i128 whole = 0;
    i128 frac = 0;
    int fracDigits = 0;
    int roundDigit = -1;     // the fifth decimal, for rounding
    bool stickyNonZero = false;
    bool seenPoint = false;
    bool anyDigit = false;
    for (QChar c : s) {
        if (c == u'.' || c == u',') {
            if (seenPoint) return std::nullopt;
            seenPoint = true;
            continue;
        }
        // Digits of other scripts also pass isDigit, but subtracting '0' would give them a wrong
        // value.
        if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
        anyDigit = true;
        const int d = c.unicode() - '0';
        if (!seenPoint) {
            whole = whole * 10 + d;
            // Tested at each digit, so a very long number stops early and cannot overflow the
            // 128-bit value either.
            if (whole > i128(INT64_MAX) / Scale) return std::nullopt;
        } else if (fracDigits < Decimals) {
            frac = frac * 10 + d;
            ++fracDigits;
        } else if (roundDigit < 0) {
            roundDigit = d;
        } else if (d != 0) {
            stickyNonZero = true;
        }
    }
    // Rejects input such as "." or "-,", which has a mark but no digits.
    if (!anyDigit) return std::nullopt;
    (void)stickyNonZero;
    while (fracDigits < Decimals) { frac *= 10; ++fracDigits; }
    i128 raw = whole * Scale + frac;
    // Rounds the magnitude before the sign is applied, so halves move away from zero: "1.23455"
    // gives 12346 and "-1.23455" gives -12346.
    if (roundDigit >= 5) ++raw;
    return fromRaw(std::int64_t(neg ? -raw : raw));
}

// Every dot counts as a thousands separator, wherever it stands: "1.234,56" is read as 1234.56,
// but "1.50" as 150.
std::optional<Currency> Currency::parseBr(QStringView text)
{
    QString s = text.trimmed().toString();
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return parse(s);
}

// Never reports failure: an invalid or null variant and unreadable text all give zero. Text
// follows parse, not parseBr.
Currency Currency::fromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromRaw(v.toLongLong() * Scale);
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(v.toDouble());
    default: {
        const auto parsed = parse(v.toString());
        return parsed ? *parsed : Currency();
    }
    }
}

Currency Currency::rounded(int decimals, Rounding mode) const
{
    if (decimals >= Decimals) return *this;
    if (decimals < 0) decimals = 0;
    const std::int64_t unit = pow10Raw(Decimals - decimals);
    // Divides to whole units and scales back: 12345 to two decimals has unit 100, giving 123 and
    // then 12300, which is 1.2300.
    return fromRaw(divRoundRaw(m_raw, unit, mode) * unit);
}

QString Currency::toString(int decimals) const
{
    if (decimals > Decimals) decimals = Decimals;
    if (decimals < 0) decimals = 0;
    const Currency r = rounded(decimals);
    // The sign is taken after rounding, so -0.001 to two decimals prints "0.00" without a minus.
    const bool neg = r.m_raw < 0;
    // Adding 1 before negating keeps the lowest 64-bit value from overflowing.
    const std::uint64_t a = neg ? std::uint64_t(-(r.m_raw + 1)) + 1 : std::uint64_t(r.m_raw);
    const std::uint64_t whole = a / Scale;
    std::uint64_t frac = (a % Scale) / std::uint64_t(pow10Raw(Decimals - decimals));
    QString out = neg ? QStringLiteral("-") : QString();
    out += QString::number(whole);
    if (decimals > 0)
        out += QLatin1Char('.') + QString::number(frac).rightJustified(decimals, QLatin1Char('0'));
    return out;
}

QString Currency::toBr(int decimals) const
{
    QString plain = toString(decimals);
    const bool neg = plain.startsWith(QLatin1Char('-'));
    // The minus must go before grouping, or "-123" would become "-.123".
    if (neg) plain.remove(0, 1);
    const int point = plain.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? plain : plain.left(point);
    const QString frac = point < 0 ? QString() : plain.mid(point + 1);
    // Works from the right so that earlier insertions do not shift later positions: "1234567"
    // becomes "1234.567", then "1.234.567".
    for (int i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char('.'));
    QString out = neg ? QStringLiteral("-") : QString();
    out += whole;
    if (!frac.isEmpty()) out += QLatin1Char(',') + frac;
    return out;
}

QVariant Currency::toVariant() const { return QVariant::fromValue(*this); }

Currency operator*(Currency a, Currency b)
{
    // The raw product carries Scale twice, so one is divided out: 1.5 * 2.25 is 15000 * 22500 /
    // 10000 = 33750, or 3.3750.
    return Currency::fromRaw(divRoundRaw(i128(a.m_raw) * b.m_raw, Currency::Scale, Rounding::HalfEven));
}

Currency operator/(Currency a, Currency b)
{
    if (b.m_raw == 0) throw DivisionByZero();
    // The scales would cancel out, so the dividend is scaled up first: 10 / 4 is 100000 * 10000 /
    // 40000 = 25000, or 2.5.
    return Currency::fromRaw(divRoundRaw(i128(a.m_raw) * Currency::Scale, b.m_raw, Rounding::HalfEven));
}

Currency operator/(Currency a, std::int64_t n)
{
    if (n == 0) throw DivisionByZero();
    // A plain integer has no scale to cancel, so the raw amount is divided directly.
    return Currency::fromRaw(divRoundRaw(a.m_raw, n, Rounding::HalfEven));
}

} // namespace lavrix
