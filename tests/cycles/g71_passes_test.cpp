#include "cycle_fixture.h"

#include "platform/colour.h"

namespace {

constexpr unsigned red = colours::red;
constexpr unsigned yellow = colours::yellow;

struct View {
    Profile profile;
    int orient;
};

class G71Passes : public ::testing::TestWithParam<View> {
protected:
    CycleFixture f{GetParam().profile, GetParam().orient};
};

std::string viewName(const ::testing::TestParamInfo<View> &info)
{
    return std::string(info.param.profile == Profile::Main ? "Main" : "Memo")
        + (info.param.orient == -1 ? "_t" : "_m");
}

// One pass as the cycle draws it: plunge from the previous level's return (or from
// the shifted start) to the level, cut to the cut end, retract by 2 x .5 in X and
// .5 in Z, rapid back to the shifted start Z 5.25.
void addPass(QStringList &moves, double from, double level, double cutEnd, unsigned plunge)
{
    moves << move(from, 5.25, level, 5.25, plunge) << move(level, 5.25, level, cutEnd, yellow)
          << move(level, cutEnd, level + 1, cutEnd + .5, yellow) << move(level + 1, cutEnd + .5, level + 1, 5.25, red);
}

// A step shaft from X100. Z5.: profile X40. to Z-20., a taper to X60. Z-30., then
// to Z-40.; depth 2. (4 in diameter), retract .5, allowances U.5 W.25.
const QStringList stepShaft{
    QStringLiteral("O0001"),     QStringLiteral("G71U2.R.5"),  QStringLiteral("G71P10Q40U.5W.25F.2"),
    QStringLiteral("N10G0X40."), QStringLiteral("G1Z-20."),    QStringLiteral("X60.Z-30."),
    QStringLiteral("N40Z-40."),  QStringLiteral("M30"),
};

// Worked by hand. The levels fall from 100.5 by 4: on the last segment (X60.) down
// to 60.5, which lies exactly on its shifted start and still belongs to it, each cut
// to Z-39.75; on the taper from 56.5 to 40.5, each cut where the shifted taper
// crosses its level; none on the segment along Z at X40., since 36.5 is past it.
TEST_P(G71Passes, StepShaft)
{
    f.startAt(QStringLiteral("100."), QStringLiteral("5."));
    f.handOver(stepShaft, 1);
    f.handOver(stepShaft, 2);

    QStringList expected{move(100, 5, 100.5, 5.25, red)};
    double from = 100.5;
    for (const double level : {96.5, 92.5, 88.5, 84.5, 80.5, 76.5, 72.5, 68.5, 64.5, 60.5}) {
        addPass(expected, from, level, -39.75, red);
        from = level + 1;
    }
    const struct {
        double level;
        double cutEnd;
    } taper[] = {{56.5, -27.75}, {52.5, -25.75}, {48.5, -23.75}, {44.5, -21.75}, {40.5, -19.75}};
    for (const auto &pass : taper) {
        addPass(expected, from, pass.level, pass.cutEnd, red);
        from = pass.level + 1;
    }
    expected << move(41.5, 5.25, 40.5, 5.25, red) << move(40.5, 5.25, 40.5, -19.75, yellow)
             << move(40.5, -19.75, 60.5, -29.75, yellow) << move(60.5, -29.75, 60.5, -39.75, yellow)
             << move(60.5, -39.75, 100, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.curline, 6);
    EXPECT_EQ(f.drawcolor, colours::red);
    EXPECT_EQ(f.host.yields, 4);
    EXPECT_TRUE(f.messages().isEmpty());
    EXPECT_TRUE(f.st.qmode.isEmpty());
    EXPECT_FALSE(f.handOverFileExists());
}

INSTANTIATE_TEST_SUITE_P(BothWindowsBothLathes, G71Passes,
                         ::testing::Values(View{Profile::Main, 1}, View{Profile::Main, -1}, View{Profile::Memo, 1},
                                           View{Profile::Memo, -1}),
                         viewName);

}
