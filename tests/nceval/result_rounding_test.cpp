#include "nceval/result_rounding.h"

#include <gtest/gtest.h>

#include "runtime/number_text.h"
#include "runtime/run_error.h"
#include "runtime/whole_number.h"

#include <bit>
#include <cmath>
#include <random>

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

// The rounding as its rule reads, through the texts: Str of the scaled value read
// back, its whole part, divided back, written; and that text read back.
RoundedResult roundedThroughTexts(double value)
{
    const double scaled = checkedFinite(value * 100000.0);
    const QString text = Str(Int(Val(Str(scaled))) / 100000.0);
    return {text, Val(text)};
}

void expectSameAsThroughTexts(double value)
{
    const auto outcome = [](auto round) -> std::string {
        try {
            const RoundedResult r = round();
            return r.text.toStdString() + " " + std::to_string(std::signbit(r.number)) + " " +
                   QString::number(r.number, 'g', 17).toStdString();
        } catch (const RunError &e) {
            return "error " + std::to_string(e.number());
        }
    };
    ASSERT_EQ(outcome([&] { return roundedResult(value); }), outcome([&] { return roundedThroughTexts(value); }))
        << std::hexfloat << value;
}

TEST(ResultRounding, GivesTheTextAndNumberOfTheRuleOverManyValues)
{
    std::mt19937_64 random(5);
    for (int i = 0; i < 200000; ++i) {
        const double decimal = double(std::int64_t(random() % 2000000000) - 1000000000) / std::pow(10.0, double(random() % 9));
        const double values[] = {decimal, std::nextafter(decimal, 1e300), std::nextafter(decimal, -1e300),
                                 decimal / 3.0, std::bit_cast<double>(random())};
        for (const double value : values)
            if (std::isfinite(value))
                expectSameAsThroughTexts(value);
    }
    for (const double value : {0.0, -0.0, 1e-5, -1e-5, 1e-6, -1e-6, 1e-20, -1e-20, 9999999999.99999, -9999999999.999995,
                               1e10, -1e10, 1e11, 1.5e300, -1.5e300, 1e304, 0.29, -0.07})
        expectSameAsThroughTexts(value);
}

}
