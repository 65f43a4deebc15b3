#include "cycle_fixture.h"

namespace {

// The step shaft drawn up to its first stop point: the move to the shifted start
// and the ten passes of the last segment (levels 96.5 to 60.5, each 4 lines).
constexpr int linesBeforeFirstStop = 1 + 10 * 4;
constexpr int linesOfWholeCycle = linesBeforeFirstStop + 5 * 4 + 5;

struct KeyCase {
    const char *key;
    bool stops;
    const char *qmode;
};

// At a stop point Q (either case) ends the cycle and asks the run to put its quit
// question; a view key ends it for the run to apply at once; any other key lets it
// go on and waits for the run.
const KeyCase keyCases[] = {
    {"Q", true, "Q"},   {"q", true, "Q"},   {"P", true, ""},   {"S", true, ""},   {"B", true, ""},
    {"D", true, ""},    {"U", true, ""},    {"R", true, ""},   {"L", true, ""},   {"v", true, ""},
    {"i", true, ""},    {"esc", false, ""}, {"65", false, ""}, {"p", false, ""},  {"V", false, ""},
};

class StopKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StopKeys, KeyAtTheFirstStopPoint)
{
    const KeyCase &c = GetParam();
    CycleFixture f;
    f.host.onYield = [&](int yield) {
        if (yield == 1)
            f.st.keycmd = QString::fromUtf8(c.key);
    };
    f.drawCycle(stepShaft, 1);
    EXPECT_EQ(f.moves().size(), c.stops ? linesBeforeFirstStop : linesOfWholeCycle);
    EXPECT_EQ(f.host.yields, c.stops ? 1 : 4);
    EXPECT_EQ(f.st.qmode, QString::fromUtf8(c.qmode));
    EXPECT_EQ(f.st.keycmd, QString::fromUtf8(c.key));
    EXPECT_EQ(f.curline, 6);
}

INSTANTIATE_TEST_SUITE_P(Keys, StopKeys, ::testing::ValuesIn(keyCases), [](const auto &info) {
    return "Key" + std::to_string(info.index);
});

// A key left in the mailbox before the cycle began is acted on at its first stop
// point; Q at the last stop point skips the finishing pass.
TEST(StopPoint, KeysBeforeTheCycleAndAtTheLastSegment)
{
    CycleFixture early;
    early.st.keycmd = QStringLiteral("S");
    early.drawCycle(stepShaft, 1);
    EXPECT_EQ(early.moves().size(), linesBeforeFirstStop);

    CycleFixture late;
    late.host.onYield = [&](int yield) {
        if (yield == 4)
            late.st.keycmd = QStringLiteral("Q");
    };
    late.drawCycle(stepShaft, 1);
    EXPECT_EQ(late.moves().size(), linesOfWholeCycle - 5);
    EXPECT_EQ(late.st.qmode, QStringLiteral("Q"));
}

// Closing the window during the cycle ends it at the next stop point; the run
// then sees the close itself. The main editor flags it, the simple editor's
// window is hidden.
TEST(StopPoint, ClosingTheWindowEndsTheCycle)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        CycleFixture f(profile);
        f.host.onYield = [&](int yield) {
            if (yield == 2) {
                f.st.qflg = profile == Profile::Main ? 9999 : 0;
                f.host.visible = profile == Profile::Main;
            }
        };
        f.drawCycle(stepShaft, 1);
        EXPECT_EQ(f.host.yields, 2);
        EXPECT_EQ(f.moves().size(), linesBeforeFirstStop + 5 * 4);
        EXPECT_TRUE(f.st.qmode.isEmpty());
    }
}

// With no pass to draw (an undecided direction) the stop points still come, one
// per segment, and Q still ends the cycle before its finishing pass.
TEST(StopPoint, QuitWithoutRoughingPasses)
{
    const QStringList program{
        QStringLiteral("G71U2.R.5"), QStringLiteral("G71P1Q3U.5W.25"), QStringLiteral("N1G0X40.Z0"),
        QStringLiteral("G1Z-10."),   QStringLiteral("N3Z-20."),
    };
    CycleFixture f;
    f.st.keycmd = QStringLiteral("Q");
    f.drawCycle(program, 0);
    EXPECT_EQ(f.moves(), QStringList{move(100, 5, 100.5, 5.25, red)});
    EXPECT_EQ(f.st.qmode, QStringLiteral("Q"));
    EXPECT_EQ(f.curline, 4);
}

}
