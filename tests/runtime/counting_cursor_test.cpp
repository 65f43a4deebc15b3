/*
 * Checks that a cursor's long skip ends exactly where plain stepping would. Two cursors start
 * alike in each case: one jumps with skipTo, the other goes through stepTo, one next() at a time,
 * and serves as the reference. Value, index and end state must be equal, the rounding of the
 * doubles included.
 */
#include "runtime/counting_cursor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Takes single steps until the value reaches `target` in the sense of the step, or
// the values end.
void stepTo(CountingCursor &cursor, double target, double step)
{
    // The comparison is strict, so a value equal to the target stops the loop and a target already
    // behind takes no step.
    while (!cursor.done() && (step > 0 ? cursor.value() < target : cursor.value() > target))
        cursor.next();
}

struct SkipCase {
    const char *name; // of the test case
    double first, last, step;
    std::vector<double> targets; // skipped to in turn, with three single steps between
};

const double grid = std::ldexp(1.0, -52); // between neighbouring values from 1 to 2

// Several cases turn on rounding. From 1 + grid, a step of 1.5 grid gives the tie 1 + 2.5 grid,
// which rounds to the even 1 + 2 grid; the next tie, 3.5, goes to 4. Adding 3e-17 moves a double
// just below 0.5 but not 0.5 itself, where half the gap upwards is about 5.6e-17.
const SkipCase skipCases[] = {
    {"WithinOneBinade", 1, 2, 1e-7, {1.7}},
    {"UpAcrossBinades", 0.3, 5, 1e-6, {4.2}},
    {"FromZeroUpThroughManyBinades", 0, 1, 1e-13, {1e-6}},
    {"DownAcrossZero", 0.5, -0.5, -1e-7, {-0.25}},
    {"UpAcrossZero", -0.4, 0.4, 3e-7, {0.3}},
    {"AnArcsSweepInHops", 2.9, -0.3, -3e-7, {2.5, 1.2, 1.2, 0.1, -0.2}},
    {"HalfWayStepsRoundingToEvenFromAnOddValue", 1 + grid, 2, 1.5 * grid, {1 + 1e7 * grid}},
    {"HalfWayStepsRoundingToEvenByAnEvenCount", 1 + grid, 2, 2.5 * grid, {1 + 2e7 * grid}},
    {"HalfWayStepsDownwards", -1 - grid, -2, -1.5 * grid, {-1 - 1e7 * grid}},
    {"AStepThatStopsMovingTheValueAtABinade", 0.5 - std::ldexp(1.0, -40), 1, 3e-17, {0.9}},
    {"AStepTooSmallToMoveTheValueAtAll", 1, 2, 1e-17, {1.5}},
    {"ATargetPastTheLastValue", 0, 0.5, 1e-7, {0.9}},
    {"ATargetLandingOnAValue", 0, 1, 0.25, {0.75}},
    {"ATargetBehindTheValue", 1, 2, 1e-3, {0.5}},
};

void PrintTo(const SkipCase &c, std::ostream *os)
{
    *os << c.name;
}

class SkipTo : public testing::TestWithParam<SkipCase> {};

TEST_P(SkipTo, LandsOnTheValueAndCountThatSingleStepsReach)
{
    const SkipCase &c = GetParam();
    CountingCursor skipped(c.first, c.last, c.step);
    CountingCursor stepped(c.first, c.last, c.step);
    for (const double target : c.targets) {
        skipped.skipTo(target);
        stepTo(stepped, target, c.step);
        EXPECT_EQ(skipped.value(), stepped.value()) << target;
        EXPECT_EQ(skipped.index(), stepped.index()) << target;
        EXPECT_EQ(skipped.done(), stepped.done()) << target;
        for (int i = 0; i < 3 && !stepped.done(); ++i) {
            skipped.next();
            stepped.next();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CountingCursor, SkipTo, testing::ValuesIn(skipCases),
                         [](const auto &info) { return std::string(info.param.name); });

}
