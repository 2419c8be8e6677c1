/*
 * Pins down Currency as a whole number of ten-thousandths, so 12.34 is raw 123400. The tests go
 * from reading text, plain and Brazilian, through rounding to arithmetic, and compare raw values
 * or printed text so that a difference in the last digit shows.
 */
#include "platform/money/currency.h"

#include <gtest/gtest.h>

using lavrix::Currency;
using lavrix::Rounding;

TEST(Currency, ParsesPlainDecimalText)
{
    struct Case { const char* text; std::int64_t raw; bool ok; };
    // Point and comma both serve as the decimal mark. Digits past the fourth are rounded half away
    // from zero: 0.00005 is half a unit and becomes 1, while 1.23456789 is 12345.6789 units and
    // becomes 12346.
    const Case cases[] = {
        {"0", 0, true},          {"12.34", 123400, true},  {"-12,34", -123400, true},
        {"0.00005", 1, true},    {"0.00004", 0, true},     {"-0.00005", -1, true},
        {"1.23456789", 12346, true}, {"+3", 30000, true},  {"", 0, false},
        {"1.2.3", 0, false},     {"abc", 0, false},        {"-", 0, false},
    };
    for (const auto& c : cases) {
        const auto v = Currency::parse(QString::fromUtf8(c.text));
        ASSERT_EQ(v.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v->raw(), c.raw) << c.text;
        }
    }
}

TEST(Currency, BrazilianFormsRoundTrip)
{
    EXPECT_EQ(Currency::parseBr(u"1.234.567,89")->toBr(), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(Currency::parseBr(u"-0,5")->toBr(), QStringLiteral("-0,50"));
    // With no decimals asked for, the point left in the text is the thousands mark.
    EXPECT_EQ(Currency(1000).toBr(0), QStringLiteral("1.000"));
    // The sign must survive although the whole part is zero.
    EXPECT_EQ(Currency::fromRaw(-5).toString(4), QStringLiteral("-0.0005"));
}

TEST(Currency, RoundingModes)
{
    struct Case { std::int64_t raw; int dec; Rounding mode; std::int64_t expected; };
    // Two decimals means steps of 100 raw units, none means steps of 10000. Raw 50 and 150 lie
    // exactly halfway, where HalfEven picks the even multiples 0 and 200.
    const Case cases[] = {
        {50, 2, Rounding::HalfAwayFromZero, 100},   // 0.005 -> 0.01
        {-50, 2, Rounding::HalfAwayFromZero, -100}, // -0.005 -> -0.01
        {50, 2, Rounding::HalfEven, 0},             // 0.005 -> 0.00
        {150, 2, Rounding::HalfEven, 200},          // 0.015 -> 0.02
        {199, 2, Rounding::TowardZero, 100},        // 0.0199 -> 0.01
        {12345, 0, Rounding::HalfAwayFromZero, 10000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromRaw(c.raw).rounded(c.dec, c.mode).raw(), c.expected) << c.raw;
}

TEST(Currency, ArithmeticIsExact)
{
    Currency total;
    for (int i = 0; i < 10; ++i) total += *Currency::parse(u"0.1");
    // Ten times raw 1000 is exactly 10000; the same sum in doubles stops just short of 1.
    EXPECT_EQ(total, Currency(1));
    EXPECT_EQ((*Currency::parse(u"10.00") * *Currency::parse(u"0.0333")).toString(4), QStringLiteral("0.3330"));
    EXPECT_EQ((Currency(10) / Currency(3)).toString(4), QStringLiteral("3.3333"));
    EXPECT_EQ(Currency::fromDouble(0.1 + 0.2).toString(4), QStringLiteral("0.3000"));
    EXPECT_THROW(Currency(1) / Currency(), std::domain_error);
}
