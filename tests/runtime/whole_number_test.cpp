/*
 * Checks conversion of doubles to whole numbers, the division and arithmetic built on it, and the
 * counting loop, by comparing results with literal values. Failures are expected as a thrown
 * RunError, which errorOf turns into its number for comparison. Loops are run through loopValues,
 * which collects the visited values so that their order and count can be compared.
 */
#include "runtime/counting_loop.h"
#include "runtime/run_error.h"
#include "runtime/whole_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// An exception of another type passes through to the test framework. When nothing is thrown, the
// recorded failure fails the test; the returned InvalidCall only gives the caller a value, and
// squareRoot(-1) expects that very number.
RunError::Number errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const RunError &e) {
        return e.number();
    }
    ADD_FAILURE() << "no run-time error";
    return RunError::InvalidCall;
}

TEST(WholeNumber, RoundsHalvesToEven)
{
    const struct {
        double in;
        int out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4, 2}, {2.6, 3}, {-0.5, 0}, {0.5, 0}, {1.5, 2}};
    for (const auto &c : cases) {
        EXPECT_EQ(toLong(c.in), c.out) << c.in;
        EXPECT_EQ(toInteger(c.in), c.out) << c.in;
    }
}

TEST(WholeNumber, RaisesOverflowOutsideItsRange)
{
    // The range is judged after rounding: 2147483647.4 rounds down to the largest value, while
    // 2147483647.5 is a tie whose even neighbour, 2147483648, is out of range.
    EXPECT_EQ(toLong(2147483647.4), 2147483647);
    EXPECT_EQ(toLong(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(errorOf([] { toLong(2147483647.5); }), RunError::Overflow);
    EXPECT_EQ(errorOf([] { toLong(-2147483649.0); }), RunError::Overflow);
    EXPECT_EQ(errorOf([] { toLong(std::nan("")); }), RunError::Overflow);
    EXPECT_EQ(toInteger(32767), 32767);
    EXPECT_EQ(errorOf([] { toInteger(32768); }), RunError::Overflow);
    EXPECT_EQ(errorOf([] { toInteger(-32769); }), RunError::Overflow);
}

TEST(WholeNumber, DivisionAndRemainderTruncateTowardZero)
{
    EXPECT_EQ(intDivide(7, 2), 3);
    EXPECT_EQ(intDivide(-7, 2), -3);
    EXPECT_EQ(intDivide(7.5, 2), 4); // 7.5 converts to 8 first
    EXPECT_EQ(Mod(7, 3), 1);
    EXPECT_EQ(Mod(-7, 3), -1);
    // The remainder takes the sign of the dividend: 7 = -2 * -3 + 1.
    EXPECT_EQ(Mod(7, -2), 1);
    EXPECT_EQ(Mod(2.5, 3), 2);
    EXPECT_EQ(Mod(3.5, 3), 1);
    // The divisor is rounded before the zero check, so 0.4 counts as 0.
    EXPECT_EQ(errorOf([] { Mod(7, 0.4); }), RunError::DivisionByZero);
    EXPECT_EQ(errorOf([] { intDivide(1, 0); }), RunError::DivisionByZero);
    // The quotient, 2147483648, is one above the largest 32-bit value.
    EXPECT_EQ(errorOf([] { intDivide(-2147483648.0, -1); }), RunError::Overflow);
}

TEST(WholeNumber, IntFloorsAndFixTruncates)
{
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(2.5), 2);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Fix(2.7), 2);
}

TEST(CheckedArithmetic, RaisesWhereDoublesWouldGoInfiniteOrNaN)
{
    EXPECT_EQ(divide(6, 3), 2);
    EXPECT_EQ(errorOf([] { divide(1, 0); }), RunError::DivisionByZero);
    EXPECT_EQ(errorOf([] { divide(0, 0); }), RunError::DivisionByZero);
    EXPECT_EQ(errorOf([] { divide(1e308, 1e-10); }), RunError::Overflow);
    EXPECT_EQ(errorOf([] { checkedFinite(1e308 * 10); }), RunError::Overflow);
    EXPECT_EQ(squareRoot(16), 4);
    EXPECT_EQ(errorOf([] { squareRoot(-1); }), RunError::InvalidCall);
}

std::vector<double> loopValues(double first, double last, double step)
{
    std::vector<double> values;
    countingLoop(first, last, step, [&](double v) {
        values.push_back(v);
        // The cap of 1000 values bounds a loop that would otherwise run on, so it shows as a wrong
        // count.
        return values.size() < 1000;
    });
    return values;
}

TEST(CountingLoop, VisitsTheEndOnlyWhenTheAdditionsLandOnIt)
{
    EXPECT_EQ(loopValues(0, 1, 0.5), (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(loopValues(0, 1, 0.4), (std::vector<double>{0, 0.4, 0.8}));
    EXPECT_EQ(loopValues(3, 1, -1), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(loopValues(1, 0, 1), std::vector<double>{});
    // 0.1 + 0.1 + 0.1 lands just above 0.3, so the end is passed without being visited.
    EXPECT_EQ(loopValues(0, 0.3, 0.1).size(), 3u);
}

TEST(CountingLoop, NeverSpinsOnAStepThatCannotPassTheEnd)
{
    EXPECT_TRUE(loopValues(0, 1, 0).empty());
    EXPECT_TRUE(loopValues(0, 1, std::nan("")).empty());
    EXPECT_TRUE(loopValues(0, std::nan(""), 1).empty());
    // Doubles near 1e20 lie 16384 apart, so adding 1 changes nothing; the start is visited once
    // and the loop must end.
    EXPECT_EQ(loopValues(1e20, 2e20, 1).size(), 1u);
}

}
