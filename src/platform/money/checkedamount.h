#pragma once
// Amounts read from files and answers: a sum or a conversion that leaves the
// amount's range answers nothing instead of wrapping around.
#include "platform/money/currency.h"

#include <cmath>
#include <optional>

namespace lavrix {

// a + b, or nullopt when the sum does not fit.
inline std::optional<Currency> checkedAdd(Currency a, Currency b)
{
    std::int64_t soma = 0;
    if (__builtin_add_overflow(a.raw(), b.raw(), &soma)) return std::nullopt;
    return Currency::fromRaw(soma);
}

// The sum of all, or nullopt when any partial sum does not fit.
inline std::optional<Currency> checkedSum(std::initializer_list<Currency> parcelas)
{
    Currency total;
    for (Currency p : parcelas) {
        const std::optional<Currency> t = checkedAdd(total, p);
        if (!t) return std::nullopt;
        total = *t;
    }
    return total;
}

// A double as an amount, or nullopt for NaN, infinity or a value beyond the
// amount's range (about ±9.2e14).
inline std::optional<Currency> checkedFromDouble(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e14) return std::nullopt;
    return Currency::fromDouble(v);
}

} // namespace lavrix
