#include "cycle_fixture.h"

#include <cmath>

namespace {

// Corner radii of the test programs are R5.; with the allowances U.5 W.25 every
// corner below lies on shifted rows, and every radius meets legs square to each
// other or at 45 degrees, so its tangent points and centre are worked by hand.
// The fixture draws at 20 twips per unit, radius 100 twips.

struct Pass {
    double level;
    double cutEnd;
};

// The start line from X`startX` Z5. and the passes that follow it.
QStringList roughing(double startX, std::initializer_list<Pass> passes)
{
    QStringList moves{move(startX, 5, startX + .5, 5.25, red)};
    double from = startX + .5;
    for (const Pass &pass : passes) {
        addPass(moves, from, pass.level, pass.cutEnd);
        from = pass.level + 1;
    }
    return moves;
}

// The cut end on a fillet of radius 5. centred at (`centreX`, `centreZ`) for a level:
// `side` -1 takes the smaller Z of the circle at that level, 1 the larger.
double onFillet(double level, double centreX, double centreZ, int side)
{
    const double dr = level / 2 - centreX / 2;
    return centreZ + side * std::sqrt(25 - dr * dr);
}

class G71CornerRadii : public ::testing::TestWithParam<View> {
protected:
    void SetUp() override { f.curspeed = 50; }

    CycleFixture f{GetParam().profile, GetParam().orient};
};

// A radius at the start of the last segment (a shoulder up from X40. to X80.): the
// corner lies between the shifted segment along Z at X40.5 and the shoulder at
// Z-19.75, tangent points X40.5 Z-14.75 and X50.5 Z-19.75, centre X50.5 Z-14.75.
// From the first level on, the first tangent point lies ahead of the next level,
// so the corner step draws the passes from 96.5 to 48.5 itself and leaves 44.5 to
// the pass: the levels at or above the second tangent point end on the shoulder,
// 48.5 and 44.5 on the radius. 40.5
// lies exactly on the shifted X of the row before the corner and is asked at
// 40.51, still on the radius.
TEST_P(G71CornerRadii, RadiusAtTheSegmentStartDrawsItsOwnPasses)
{
    const QStringList program{
        QStringLiteral("G71U2.R.5"), QStringLiteral("G71P10Q30U.5W.25"), QStringLiteral("N10G0X40."),
        QStringLiteral("G1Z-20.,R5."), QStringLiteral("N30X80."),
    };
    f.drawCycle(program, 0);

    QStringList expected = roughing(100, {});
    double from = 100.5;
    for (double level = 96.5; level >= 40; level -= 4) {
        const double asked = level == 40.5 ? 40.51 : level;
        addPass(expected, from, level, level >= 50.5 ? -19.75 : onFillet(asked, 50.5, -14.75, -1));
        from = level + 1;
    }
    expected << move(41.5, 5.25, 40.5, 5.25, red) << move(40.5, 5.25, 40.5, -14.75, yellow)
             << move(50.5, -19.75, 80.5, -19.75, yellow) << move(80.5, -19.75, 100, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.host.yields, 3);
    EXPECT_TRUE(f.messages().isEmpty());
    EXPECT_TRUE(f.st.qy.isEmpty());
    EXPECT_TRUE(f.st.qx.isEmpty());
    EXPECT_TRUE(f.st.qmode.isEmpty());
    EXPECT_EQ(f.curspeed, 0);
}

// A radius at the end of a shoulder (X40. up to X80. at Z-20., then along Z), the
// start below the shoulder's top: the levels from 79.5 reach the shoulder only.
// Tangent points X70.5 Z-19.75 and X80.5 Z-24.75, centre X70.5 Z-24.75. 79.5 and
// 75.5 end on the radius with the next level still above the first tangent point,
// drawn by the corner step; 71.5 ends on the radius too, drawn by the pass; the
// levels below the tangent point end on the shoulder.
TEST_P(G71CornerRadii, RadiusAtTheSegmentEnd)
{
    const QStringList program{
        QStringLiteral("G71U2.R.5"), QStringLiteral("G71P10Q40U.5W.25"), QStringLiteral("N10G0X40."),
        QStringLiteral("G1Z-20."),   QStringLiteral("X80.,R5."),        QStringLiteral("N40Z-40."),
    };
    f.drawCycle(program, 0, QStringLiteral("83."));

    QStringList expected = roughing(83,
                                    {{79.5, onFillet(79.5, 70.5, -24.75, 1)},
                                     {75.5, onFillet(75.5, 70.5, -24.75, 1)},
                                     {71.5, onFillet(71.5, 70.5, -24.75, 1)},
                                     {67.5, -19.75},
                                     {63.5, -19.75},
                                     {59.5, -19.75},
                                     {55.5, -19.75},
                                     {51.5, -19.75},
                                     {47.5, -19.75},
                                     {43.5, -19.75}});
    expected << move(44.5, 5.25, 40.5, 5.25, red) << move(40.5, 5.25, 40.5, -19.75, yellow)
             << move(40.5, -19.75, 70.5, -19.75, yellow) << move(80.5, -24.75, 80.5, -39.75, yellow)
             << move(80.5, -39.75, 83, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.host.yields, 4);
    EXPECT_TRUE(f.messages().isEmpty());
    EXPECT_TRUE(f.st.qmode.isEmpty());
}

// Radii at both ends of the shoulder, reached at X84.01. The lower radius (tangent
// points X40.5 Z-14.75 and X50.5 Z-19.75, centre X50.5 Z-14.75) sets the limit
// 40.5 + 2.01 x 2 = 44.52 whenever a level reaches the shoulder. 80.51 lies on the
// last segment, past the upper radius's second tangent point, and ends on its
// extension along Z; the corner step goes on to 76.51 and 72.51 on the radius. The
// levels down to 48.51 end on the shoulder; 44.51 lies just below the limit, so
// the lower radius decides, as for 40.51.
TEST_P(G71CornerRadii, RadiiAtBothEndsHandLowLevelsToTheStartRadius)
{
    const QStringList program{
        QStringLiteral("G71U2.R.5"), QStringLiteral("G71P10Q40U.5W.25"), QStringLiteral("N10G0X40."),
        QStringLiteral("G1Z-20.,R5."), QStringLiteral("X80.,R5."),      QStringLiteral("N40Z-40."),
    };
    f.drawCycle(program, 0, QStringLiteral("84.01"));

    QStringList expected = roughing(84.01,
                                    {{80.51, -24.75},
                                     {76.51, onFillet(76.51, 70.5, -24.75, 1)},
                                     {72.51, onFillet(72.51, 70.5, -24.75, 1)},
                                     {68.51, -19.75},
                                     {64.51, -19.75},
                                     {60.51, -19.75},
                                     {56.51, -19.75},
                                     {52.51, -19.75},
                                     {48.51, -19.75},
                                     {44.51, onFillet(44.51, 50.5, -14.75, -1)},
                                     {40.51, onFillet(40.51, 50.5, -14.75, -1)}});
    expected << move(41.51, 5.25, 40.5, 5.25, red) << move(40.5, 5.25, 40.5, -14.75, yellow)
             << move(50.5, -19.75, 70.5, -19.75, yellow) << move(80.5, -24.75, 80.5, -39.75, yellow)
             << move(80.5, -39.75, 84.01, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.host.yields, 4);
    EXPECT_TRUE(f.messages().isEmpty());
}

// An arc block after a radius: the arc (G3 X80. Z-40. R20., shifted centre X40.5
// Z-39.75) ends the cuts on the horizontal lathe. The vertical lathe's view asks
// the radius after the arc and takes the arc block as a straight leg from X40.5
// Z-19.75 to X80.5 Z-39.75 (Z = .5 - X/2 in its extension): tangent points X40.5
// Z-17.67893 and X43.42893 Z-21.21447, centre X50.5 Z-17.67893. Its corner step
// draws the passes above 44.5 itself; 40.5, on the row before the corner, is
// asked at 40.51, on the radius. Levels above the arc's top miss its circle and
// keep the segment's end on the horizontal lathe.
TEST_P(G71CornerRadii, ArcBesideARadiusDependsOnTheView)
{
    const QStringList program{
        QStringLiteral("G71U2.R.5"),         QStringLiteral("G71P10Q40U.5W.25"), QStringLiteral("N10G0X40."),
        QStringLiteral("G1Z-20.,R5."),       QStringLiteral("G3X80.Z-40.R20."),  QStringLiteral("N40M8"),
    };
    f.drawCycle(program, 0);

    const double tangent = 5 * std::tan(std::acos(-1.0) / 8);
    const double centreZ = -19.75 + tangent;
    QStringList expected = roughing(100, {});
    double from = 100.5;
    for (double level = 96.5; level >= 40; level -= 4) {
        double cutEnd = 0;
        if (f.orient == -1) {
            const double asked = level == 40.5 ? 40.51 : level;
            cutEnd = asked >= 40.5 + 2 * tangent / std::sqrt(2.0) ? .5 - level / 2
                                                                   : onFillet(asked, 50.5, centreZ, -1);
        } else {
            const double dr = std::min(level / 2 - 20.25, 20.0);
            cutEnd = -39.75 + std::sqrt(400 - dr * dr);
        }
        addPass(expected, from, level, cutEnd);
        from = level + 1;
    }
    expected << move(41.5, 5.25, 40.5, 5.25, red) << move(40.5, 5.25, 40.5, centreZ, yellow)
             << move(80.5, -39.75, 100, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.drawcolor, green);
    EXPECT_TRUE(f.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothWindowsBothLathes, G71CornerRadii, ::testing::ValuesIn(allViews), viewName);

}
