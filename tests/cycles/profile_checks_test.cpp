#include "cycle_fixture.h"

namespace {

const QString xReversal = QStringLiteral("X軸 途中で増大減少の反転があります 修正して下さい");
const QString zReversal = QStringLiteral("Z軸 途中で増大減少の反転があります 修正して下さい");

struct MonotonyCase {
    const char *name;
    QStringList points; // "X.. Z.." of the profile blocks, first to last
    QStringList messages;
};

// Each pair of consecutive steps that both change a value, in opposite senses, is
// one reversal; a level step separates a rise from a fall. Every X message comes
// before the first Z message.
const MonotonyCase monotonyCases[] = {
    {"OneBlock", {"X40.Z0"}, {}},
    {"TwoBlocks", {"X40.Z0", "X10.Z5."}, {}},
    {"RiseLevelFall", {"X10.Z0", "X20.Z-10.", "X20.Z-20.", "X10.Z-30."}, {}},
    {"RiseFall", {"X10.Z0", "X20.Z-10.", "X10.Z-20."}, {xReversal}},
    {"RiseFallRise", {"X10.Z0", "X20.Z-10.", "X10.Z-20.", "X20.Z-30."}, {xReversal, xReversal}},
    {"BothReverse", {"X10.Z0", "X20.Z-10.", "X10.Z0", "X20.Z-10."}, {xReversal, xReversal, zReversal, zReversal}},
    {"ZReverses", {"X10.Z0", "X20.Z-10.", "X30.Z-5."}, {zReversal}},
};

class ProfileMonotony : public ::testing::TestWithParam<MonotonyCase> {};

TEST_P(ProfileMonotony, ReportsEveryReversalAndDrawsAllTheSame)
{
    CycleFixture f;
    QStringList program{QStringLiteral("G71U2.R.5"), QStringLiteral("G71P1Q9U.5W.25")};
    const QStringList &points = GetParam().points;
    for (int i = 0; i < points.size(); ++i) {
        const QString number = i == 0 ? QStringLiteral("N1") : i == points.size() - 1 ? QStringLiteral("N9") : QString();
        program.append(number + QStringLiteral("G1") + points[i]);
    }
    f.drawCycle(program, 0);
    EXPECT_EQ(f.messages(), GetParam().messages);
    EXPECT_EQ(f.curline, program.size() - 1);
    EXPECT_EQ(f.host.yields, points.size());
    EXPECT_FALSE(f.moves().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Profiles, ProfileMonotony, ::testing::ValuesIn(monotonyCases),
                         [](const auto &info) { return std::string(info.param.name); });

}
