/*
 * Checks that ExactAmount keeps products and differences exact until a single final rounding to
 * Currency, and that mulDiv rounds to four decimals and throws on a zero divisor.
 */
#include "platform/money/exactamount.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

Currency c(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

TEST(ExactAmount, RoundsOnceAtTheEnd)
{
    // 0.4951 % of 1.00 is 0.004951: rounded once it is 0.00; through four
    // decimals first (0.0050) it would become 0.01.
    const ExactAmount imposto = (ExactAmount(c("0.4951")) * ExactAmount(c("1"))).percent();
    EXPECT_EQ(imposto.rounded(2, Rounding::HalfAwayFromZero), Currency());
    // fraction(275, 3) is 275 with three decimals, 0.275: 3000 * 0.275 = 825.00, less 548.82
    // leaves 276.18.
    EXPECT_EQ((ExactAmount(c("3000")) * ExactAmount::fraction(275, 3) - ExactAmount(c("548.82"))).toCurrency(),
              c("276.18"));
    // 27.50 - 548.82 stays negative; it is not cut to zero.
    EXPECT_LT(ExactAmount(c("100")) * ExactAmount::fraction(275, 3) - ExactAmount(c("548.82")), ExactAmount());
    EXPECT_EQ((ExactAmount(c("-1.0001")) * ExactAmount::fraction(5, 1)).toCurrency(), c("-0.5")); // -0.50005, halves to even
    EXPECT_EQ(mulDiv(c("1000"), c("110"), c("3")), c("36666.6667"));
    EXPECT_THROW(mulDiv(c("1"), c("1"), Currency()), std::domain_error);
}

} // namespace
