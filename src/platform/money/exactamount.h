#pragma once
// Exact intermediate amounts: products and percentages
// of amounts kept without rounding (value = units / 10^scale in 128 bits),
// so a tax or a correction is rounded once, at the end, as its rule says.
#include "platform/money/currency.h"

#include <compare>
#include <cstdint>

namespace lavrix {

class ExactAmount {
public:
    ExactAmount() = default;
    ExactAmount(Currency c) : m_units(c.raw()), m_scale(Currency::Decimals) {}
    // units / 10^scale: fraction(275, 3) is 0.275.
    static ExactAmount fraction(std::int64_t units, int scale);

    // The value divided by 100 (a percentage of it).
    ExactAmount percent() const;
    bool isZero() const { return m_units == 0; }
    int sign() const { return m_units < 0 ? -1 : m_units > 0 ? 1 : 0; }

    // Rounded to `decimals` (0 to 4) as asked.
    Currency rounded(int decimals, Rounding mode) const;
    // Four decimals, halves to even: the arithmetic of Currency itself.
    Currency toCurrency() const { return rounded(Currency::Decimals, Rounding::HalfEven); }

    friend ExactAmount operator*(const ExactAmount& a, const ExactAmount& b);
    friend ExactAmount operator+(const ExactAmount& a, const ExactAmount& b);
    friend ExactAmount operator-(const ExactAmount& a, const ExactAmount& b);
    ExactAmount& operator+=(const ExactAmount& o) { return *this = *this + o; }
    ExactAmount& operator-=(const ExactAmount& o) { return *this = *this - o; }
    friend std::strong_ordering operator<=>(const ExactAmount& a, const ExactAmount& b);
    friend bool operator==(const ExactAmount& a, const ExactAmount& b) { return (a <=> b) == 0; }

private:
    ExactAmount(__int128 units, int scale) : m_units(units), m_scale(scale) { normalise(); }
    void normalise();
    __int128 m_units = 0;
    int m_scale = Currency::Decimals;
};

// a × b / c with one rounding at four decimals; a zero c throws
// std::domain_error.
Currency mulDiv(Currency a, Currency b, Currency c, Rounding mode = Rounding::HalfEven);

} // namespace lavrix
