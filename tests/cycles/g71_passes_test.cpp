#include "cycle_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

class G71Passes : public ::testing::TestWithParam<View> {
protected:
    CycleFixture f{GetParam().profile, GetParam().orient};
};

// Worked by hand. The levels fall from 100.5 by 4: on the last segment (X60.) down
// to 60.5, which lies exactly on its shifted start and still belongs to it, each cut
// to Z-39.75; on the taper from 56.5 to 40.5, each cut where the shifted taper
// crosses its level; none on the segment along Z at X40., since 36.5 is past it.
TEST_P(G71Passes, StepShaft)
{
    f.drawCycle(stepShaft, 1);

    QStringList expected{move(100, 5, 100.5, 5.25, red)};
    double from = 100.5;
    for (const double level : {96.5, 92.5, 88.5, 84.5, 80.5, 76.5, 72.5, 68.5, 64.5, 60.5}) {
        addPass(expected, from, level, -39.75);
        from = level + 1;
    }
    const struct {
        double level;
        double cutEnd;
    } taper[] = {{56.5, -27.75}, {52.5, -25.75}, {48.5, -23.75}, {44.5, -21.75}, {40.5, -19.75}};
    for (const auto &pass : taper) {
        addPass(expected, from, pass.level, pass.cutEnd);
        from = pass.level + 1;
    }
    expected << move(41.5, 5.25, 40.5, 5.25, red) << move(40.5, 5.25, 40.5, -19.75, yellow)
             << move(40.5, -19.75, 60.5, -29.75, yellow) << move(60.5, -29.75, 60.5, -39.75, yellow)
             << move(60.5, -39.75, 100, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.curline, 6);
    EXPECT_EQ(f.drawcolor, red);
    EXPECT_EQ(f.host.yields, 4);
    EXPECT_TRUE(f.messages().isEmpty());
    EXPECT_TRUE(f.st.qmode.isEmpty());
    EXPECT_FALSE(f.handOverFileExists());
}

// A bore from X20. Z5.: profile X60. to Z-20., a taper down to X40. Z-30., then to
// Z-40., allowance written U-.5. X falls and Z falls from N=P to N=Q: the depth,
// the retract and (on the horizontal lathe, where U was made positive) the X
// allowance change sign, so the levels rise by 4 from 19.5 and each retract comes
// back down by 1. Worked by hand: 23.5 to 35.5 on the last segment, to Z-39.75;
// 39.5, exactly on its shifted start, belongs to the taper, where it keeps the
// taper's end Z-29.75, and 43.5 to 55.5 cut where the taper crosses them; 59.5 is
// past the segment along Z at X60.
TEST_P(G71Passes, BoreWithLevelsRising)
{
    const QStringList bore{
        QStringLiteral("G71U2.R.5"), QStringLiteral("G71P10Q40U-.5W.25"), QStringLiteral("N10G0X60."),
        QStringLiteral("G1Z-20."),   QStringLiteral("X40.Z-30."),         QStringLiteral("N40Z-40."),
    };
    f.drawCycle(bore, 0, QStringLiteral("20."), QStringLiteral("5."));

    QStringList expected{move(20, 5, 19.5, 5.25, red)};
    double from = 19.5;
    const struct {
        double level;
        double cutEnd;
    } passes[] = {{23.5, -39.75}, {27.5, -39.75}, {31.5, -39.75}, {35.5, -39.75}, {39.5, -29.75},
                  {43.5, -27.75}, {47.5, -25.75}, {51.5, -23.75}, {55.5, -21.75}};
    for (const auto &pass : passes) {
        addPass(expected, from, pass.level, pass.cutEnd, -1);
        from = pass.level - 1;
    }
    expected << move(54.5, 5.25, 59.5, 5.25, red) << move(59.5, 5.25, 59.5, -19.75, yellow)
             << move(59.5, -19.75, 39.5, -29.75, yellow) << move(39.5, -29.75, 39.5, -39.75, yellow)
             << move(39.5, -39.75, 20, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.host.yields, 4);
    EXPECT_TRUE(f.messages().isEmpty());
}

// Equal X at both ends of the profile leaves the cutting direction undecided: the
// move to the shifted start, one stop point per segment and the finishing pass.
TEST_P(G71Passes, UndecidedDirectionDrawsNoPass)
{
    const QStringList program{
        QStringLiteral("G71U2.R.5"), QStringLiteral("G71P1Q3U.5W.25"), QStringLiteral("N1G0X40.Z0"),
        QStringLiteral("G1Z-10."),   QStringLiteral("N3Z-20."),
    };
    f.drawCycle(program, 0);
    const QStringList expected{move(100, 5, 100.5, 5.25, red),         move(100.5, 5.25, 40.5, 5.25, red),
                               move(40.5, 5.25, 40.5, -9.75, yellow),  move(40.5, -9.75, 40.5, -19.75, yellow),
                               move(40.5, -19.75, 100, 5, red)};
    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.host.yields, 3);
    EXPECT_EQ(f.curline, 4);
}

// A profile that starts by moving in X only gives its first two rows the start Z:
// the user is warned with that text, as the start point's text on the vertical
// lathe, and the cycle is drawn all the same.
TEST_P(G71Passes, SameZOnTheFirstTwoProfileRows)
{
    const QStringList program{
        QStringLiteral("G71U2.R.5"), QStringLiteral("G71P1Q3U.5W.25"), QStringLiteral("N1G0X40."),
        QStringLiteral("G1X50."),    QStringLiteral("N3Z-20."),
    };
    f.drawCycle(program, 0);
    const QString startZ = f.orient == -1 ? QStringLiteral("[5.]*2/ 2") : QStringLiteral("5.");
    EXPECT_EQ(f.messages(), QStringList{QStringLiteral("始点及び第一ブロック, 第二ブロックＺ:") + startZ
                                        + QStringLiteral("で値が同じではエラーになります修正してください")});
    EXPECT_FALSE(f.moves().isEmpty());
}

// An arc as the last segment (the block N=Q, holding only an M code, adds no
// point): levels above the arc's top miss its circle, and their cuts keep the
// segment's end Z-19.75 instead of running off to the window's edge; lower levels
// end on the arc (centre X20.5 Z-19.75, radius 10.).
TEST_P(G71Passes, ArcQueryWithoutAnswerKeepsTheSegmentEnd)
{
    const QStringList program{
        QStringLiteral("G71U2.R.5"), QStringLiteral("G71P10Q40U.5W.25"), QStringLiteral("N10G0X20."),
        QStringLiteral("G1Z-10."),   QStringLiteral("G3X40.Z-20.R10."),         QStringLiteral("N40M8"),
    };
    f.drawCycle(program, 0);

    QStringList expected{move(100, 5, 100.5, 5.25, red)};
    double from = 100.5;
    for (double level = 96.5; level >= 20.5; level -= 4) {
        const double off = std::min(1.0, (level - 20.5) / 20);
        addPass(expected, from, level, level > 40.5 ? -19.75 : -19.75 + 10 * std::sqrt(1 - off * off));
        from = level + 1;
    }
    expected << move(21.5, 5.25, 20.5, 5.25, red) << move(20.5, 5.25, 20.5, -9.75, yellow)
             << move(40.5, -19.75, 100, 5, red);
    EXPECT_EQ(f.moves(), expected);
    EXPECT_TRUE(f.st.qy.isEmpty());
    EXPECT_TRUE(f.st.qx.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothWindowsBothLathes, G71Passes, ::testing::ValuesIn(allViews), viewName);

}
