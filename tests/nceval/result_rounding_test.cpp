#include "nceval/result_rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RoundingCase {
    double value;
    const char *text;
};

// Rounding down to five decimals cuts positive values and moves negative ones away
// from zero, but an exact decimal whose double lies a hair off it keeps its digits.
TEST(ResultRounding, CutsToFiveDecimalsWithoutLosingExactDecimals)
{
    const RoundingCase cases[] = {
        {0.29, " .29"},
        {0.57, " .57"},
        {4.35, " 4.35"},
        {1.005, " 1.005"},
        {-0.07, "-.07"},
        {-0.29, "-.29"},
        {0.3 - 0.1, " .2"},
        {0.499999905662436, " .49999"},
        {-0.333333333333333, "-.33334"},
        {0.333333333333333, " .33333"},
        {0.999999999999786, " .99999"},
        {0.999999811324872, " .99999"},
        {-90.0000187239722, "-90.00002"},
        {0, " 0"},
        {-0.0, " 0"},
        {12, " 12"},
        {-1, "-1"},
    };
    for (const RoundingCase &c : cases)
        EXPECT_EQ(roundDownToFiveDecimals(c.value), QString::fromLatin1(c.text)) << c.value;
}

// Why the rounding takes the scaled value to 15 significant digits first: the plain
// product of these decimals and 100000 lies just off the whole number.
TEST(ResultRounding, PlainScalingWouldLoseTheLastDigit)
{
    EXPECT_EQ(std::floor(0.29 * 100000.0), 28999.0);
    EXPECT_EQ(std::floor(-0.07 * 100000.0), -7001.0);
    EXPECT_EQ(roundDownToFiveDecimals(0.29), QStringLiteral(" .29"));
    EXPECT_EQ(roundDownToFiveDecimals(-0.07), QStringLiteral("-.07"));
}

}
