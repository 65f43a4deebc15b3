/*
 * Feeds scripted answers to the two polling functions and checks both the result and how many
 * looks were taken. Each script is passed through std::ref, because the polling functions take
 * their callables by value and a plain copy would keep its look count away from the test.
 */
#include "poll_until.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Answers from a script, one a look; the last answer once the script is used up.
template <typename T>
class Script {
public:
    explicit Script(std::vector<T> answers) : answers_(std::move(answers)) {}
    T operator()()
    {
        ++looks;
        // The count already includes this look, so the index is one less: with two answers, looks
        // 1, 2 and 3 read indices 0, 1 and 1. A script needs at least one answer, as the index
        // would wrap around on an empty one.
        return answers_[std::min(looks, answers_.size()) - 1];
    }
    std::size_t looks = 0;

private:
    std::vector<T> answers_;
};

TEST(PollUntil, AConditionThatHeldOnceEndsTheWaitWithoutAnotherLook)
{
    Script<bool> condition({false, true, false});
    EXPECT_TRUE(pollUntil(std::ref(condition)));
    EXPECT_EQ(condition.looks, 2u);
}

TEST(PollUntil, WithoutTimeLooksOnceAndReportsThatLook)
{
    Script<bool> holds({true, false});
    // A deadline of 0 has expired at once, yet the condition is looked at before the clock, so the
    // true is still seen.
    EXPECT_TRUE(pollUntil(std::ref(holds), 0));
    EXPECT_EQ(holds.looks, 1u);
    Script<bool> fails({false, true});
    EXPECT_FALSE(pollUntil(std::ref(fails), 0));
    EXPECT_EQ(fails.looks, 1u);
}

TEST(PollUntil, AConditionThatNeverHoldsEndsAtTheDeadline)
{
    Script<bool> never({false});
    EXPECT_FALSE(pollUntil(std::ref(never), 100));
}

struct SteadyCase {
    const char *name;
    QStringList looks;
    QString steady;
    std::size_t looksTaken;
};

class PollUntilSteady : public testing::TestWithParam<SteadyCase> {};

// Windows that have the keyboard, one a look: "menu" and "screen" are wanted,
// "" (none) and "box" are not.
TEST_P(PollUntilSteady, TakesTheFirstWantedValueSeenTwiceInARow)
{
    const SteadyCase &c = GetParam();
    Script<QString> active(std::vector<QString>(c.looks.begin(), c.looks.end()));
    const auto wanted = [](const QString &window) { return window == QLatin1String("menu") || window == QLatin1String("screen"); };
    EXPECT_EQ(pollUntilSteady(std::ref(active), wanted), c.steady);
    EXPECT_EQ(active.looks, c.looksTaken);
}

// In GoneBetween, "" and "box" are not wanted and clear the remembered value, so the "screen" of
// looks 1 and 3 never pair up; looks 5 and 6 do, which makes 6.
INSTANTIATE_TEST_SUITE_P(
    Looks, PollUntilSteady,
    testing::Values(SteadyCase{"HeldAtOnce", {"screen", "screen"}, "screen", 2},
                    SteadyCase{"PassedThroughThenHeld", {"screen", "menu", "menu"}, "menu", 3},
                    SteadyCase{"GoneBetween", {"screen", "", "screen", "box", "screen", "screen"}, "screen", 6}),
    [](const testing::TestParamInfo<SteadyCase> &info) { return std::string(info.param.name); });

TEST(PollUntilSteadyAlone, AValueNeverHeldTwiceGivesNothing)
{
    Script<QString> active({"screen", "box"});
    const auto wanted = [](const QString &window) { return window == QLatin1String("screen"); };
    // The script stays on "box" after its second look, so the wait runs its full 200 ms.
    EXPECT_EQ(pollUntilSteady(std::ref(active), wanted, 200), QString());
}

} // namespace
