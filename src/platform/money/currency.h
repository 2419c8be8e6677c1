#pragma once
// Exact fixed-point amount: a signed 64-bit count of ten-thousandths, the
// same range and precision as the currency type the stored amounts follow.
// Money never passes through binary floating point except where a caller
// explicitly converts.
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace lavrix {

// A division of an amount by zero.
class DivisionByZero : public std::domain_error {
public:
    DivisionByZero() : std::domain_error("divisão por zero") {}
};

enum class Rounding {
    HalfAwayFromZero,  // 0.005 -> 0.01, -0.005 -> -0.01
    HalfEven,          // banker's rounding: 0.005 -> 0.00, 0.015 -> 0.02
    TowardZero,        // truncation
};

namespace detail {
// n / d (d not 0) rounded as asked: the one rounding of the money types.
__int128 divideRounded(__int128 n, __int128 d, Rounding mode);
} // namespace detail

class Currency {
public:
    static constexpr int Decimals = 4;
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int whole) : m_raw(std::int64_t(whole) * Scale) {}
    static constexpr Currency fromRaw(std::int64_t raw) { Currency c; c.m_raw = raw; return c; }
    // Rounds half away from zero at four decimals.
    static Currency fromDouble(double value);
    // Plain decimal text: optional sign, digits, optional "." or "," and
    // decimals ("-1234.5", "0,25"). Digits beyond four decimals are rounded
    // half away from zero. No thousands separators.
    static std::optional<Currency> parse(QStringView text);
    // Brazilian display form: "1.234,56" (thousands "." and decimal ",").
    static std::optional<Currency> parseBr(QStringView text);
    // From a database or variant value (number, decimal text, Currency).
    static Currency fromVariant(const QVariant& v);

    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / Scale; }
    bool isZero() const { return m_raw == 0; }

    Currency rounded(int decimals, Rounding mode = Rounding::HalfAwayFromZero) const;

    // "1234.50" with the given number of decimals, "." decimal point, no grouping.
    QString toString(int decimals = 2) const;
    // "1.234,50": Brazilian grouping.
    QString toBr(int decimals = 2) const;

    QVariant toVariant() const;

    Currency operator-() const { return fromRaw(-m_raw); }
    Currency& operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    Currency& operator-=(Currency o) { m_raw -= o.m_raw; return *this; }
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    // Products and quotients keep four decimals, rounding half to even (banker's
    // rounding, what the firm's figures expect).
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator*(Currency a, std::int64_t n) { return fromRaw(a.m_raw * n); }
    friend Currency operator/(Currency a, Currency b);
    friend Currency operator/(Currency a, std::int64_t n);
    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

private:
    std::int64_t m_raw = 0;
};

} // namespace lavrix

Q_DECLARE_METATYPE(lavrix::Currency)
