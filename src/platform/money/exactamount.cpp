#include "platform/money/exactamount.h"

#include <stdexcept>

namespace lavrix {

namespace {

using i128 = __int128;

i128 pow10(int n)
{
    i128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

i128 divRound(i128 n, i128 d, Rounding mode) { return detail::divideRounded(n, d, mode); }

} // namespace

ExactAmount ExactAmount::fraction(std::int64_t units, int scale) { return ExactAmount(i128(units), scale); }

void ExactAmount::normalise()
{
    // Trailing zeros beyond the currency's decimals carry nothing.
    while (m_scale > Currency::Decimals && m_units % 10 == 0) {
        m_units /= 10;
        --m_scale;
    }
    if (m_scale > 24) throw std::overflow_error("exact amount beyond 24 decimals");
}

ExactAmount ExactAmount::percent() const { return ExactAmount(m_units, m_scale + 2); }

Currency ExactAmount::rounded(int decimals, Rounding mode) const
{
    if (decimals < 0 || decimals > Currency::Decimals) decimals = Currency::Decimals;
    // To `decimals` digits, then back to the currency's ten-thousandths.
    i128 v = m_units;
    int s = m_scale;
    if (s < decimals) {
        v *= pow10(decimals - s);
        s = decimals;
    }
    const i128 q = divRound(v, pow10(s - decimals), mode);
    return Currency::fromRaw(std::int64_t(q * pow10(Currency::Decimals - decimals)));
}

ExactAmount operator*(const ExactAmount& a, const ExactAmount& b)
{
    return ExactAmount(a.m_units * b.m_units, a.m_scale + b.m_scale);
}

ExactAmount operator+(const ExactAmount& a, const ExactAmount& b)
{
    const int s = std::max(a.m_scale, b.m_scale);
    return ExactAmount(a.m_units * pow10(s - a.m_scale) + b.m_units * pow10(s - b.m_scale), s);
}

ExactAmount operator-(const ExactAmount& a, const ExactAmount& b)
{
    const int s = std::max(a.m_scale, b.m_scale);
    return ExactAmount(a.m_units * pow10(s - a.m_scale) - b.m_units * pow10(s - b.m_scale), s);
}

std::strong_ordering operator<=>(const ExactAmount& a, const ExactAmount& b)
{
    const int s = std::max(a.m_scale, b.m_scale);
    const i128 x = a.m_units * pow10(s - a.m_scale);
    const i128 y = b.m_units * pow10(s - b.m_scale);
    return x < y ? std::strong_ordering::less : x > y ? std::strong_ordering::greater : std::strong_ordering::equal;
}

Currency mulDiv(Currency a, Currency b, Currency c, Rounding mode)
{
    if (c.isZero()) throw std::domain_error("division by a zero amount");
    return Currency::fromRaw(std::int64_t(divRound(i128(a.raw()) * b.raw(), c.raw(), mode)));
}

} // namespace lavrix
