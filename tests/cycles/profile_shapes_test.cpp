#include "cycle_fixture.h"

#include <cmath>

namespace {

class ProfileShapes : public ::testing::TestWithParam<View> {
protected:
    CycleFixture f{GetParam().profile, GetParam().orient};
};

// From X100. Z5.: X20. to Z-10., a G03 quarter arc of R10. out to X40. Z-20., on to
// Z-30. with a chamfer of 2. at that corner, then up to X60.
const QStringList arcAndChamfer{
    QStringLiteral("O0002"),
    QStringLiteral("G71U2.R.5"),
    QStringLiteral("G71P10Q50U.5W.25F.2"),
    QStringLiteral("N10G0X20."),
    QStringLiteral("G1Z-10."),
    QStringLiteral("G3X40.Z-20.R10."),
    QStringLiteral("G1Z-30.,C2."),
    QStringLiteral("N50X60."),
    QStringLiteral("M30"),
};

// Worked by hand. The levels from 96.5 down to 40.5 lie on the last segment and
// cut to Z-29.75; 36.5 has passed the segment along Z at X40., so the segment
// gets no pass; 36.5 to 20.5 end on the arc, shifted to centre X20.5 Z-19.75:
// Z = -19.75 + 10 x sqrt(1 - ((level - 20.5) / 20)^2). The finishing pass draws the
// arc green (G03) and the chamfer black from 2. before the corner along Z to 2. past
// it in radius, 4 in diameter.
TEST_P(ProfileShapes, ArcCutEndsAndChamfer)
{
    f.drawCycle(arcAndChamfer, 1);

    QStringList expected{move(100, 5, 100.5, 5.25, red)};
    double from = 100.5;
    for (double level = 96.5; level >= 40.5; level -= 4) {
        addPass(expected, from, level, -29.75);
        from = level + 1;
    }
    for (const double level : {36.5, 32.5, 28.5, 24.5, 20.5}) {
        const double off = (level - 20.5) / 20;
        addPass(expected, from, level, -19.75 + 10 * std::sqrt(1 - off * off));
        from = level + 1;
    }
    expected << move(21.5, 5.25, 20.5, 5.25, red) << move(20.5, 5.25, 20.5, -9.75, yellow)
             << move(40.5, -19.75, 40.5, -27.75, yellow) << move(40.5, -27.75, 44.5, -29.75, 0)
             << move(44.5, -29.75, 60.5, -29.75, yellow) << move(60.5, -29.75, 100, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.drawcolor, green);
    EXPECT_EQ(f.curline, 7);
    EXPECT_EQ(f.host.yields, 5);
    EXPECT_TRUE(f.messages().isEmpty());
    EXPECT_GT(f.otherFigures(), 2);
    EXPECT_TRUE(f.st.qy.isEmpty());
    EXPECT_TRUE(f.st.qx.isEmpty());
}

// The finishing example of the horizontal lathe with U.4 W.1: the line to the
// chamfered corner ends 1. before it, at X58.98579 Z-29.19289, and the chamfer
// runs to X62.4 Z-29.9.
TEST_P(ProfileShapes, ChamferOfTheFinishingExample)
{
    const QStringList program{
        QStringLiteral("G71U2.R.5"),  QStringLiteral("G71P100Q200U.4W.1"), QStringLiteral("N100 G00 X40."),
        QStringLiteral("G01 Z-20."), QStringLiteral("X60. Z-30.,C1."),    QStringLiteral("N200 X80."),
    };
    f.drawCycle(program, 0);

    const QStringList tail{move(40.4, 5.1, 40.4, -19.9, yellow), move(40.4, -19.9, 58.98579, -29.19289, yellow),
                           move(58.98579, -29.19289, 62.4, -29.9, 0), move(62.4, -29.9, 80.4, -29.9, yellow),
                           move(80.4, -29.9, 100, 5, red)};
    const QStringList drawn = f.moves();
    ASSERT_GE(drawn.size(), tail.size());
    EXPECT_EQ(drawn.mid(drawn.size() - tail.size()), tail);
    EXPECT_TRUE(f.messages().isEmpty());
}

// A chamfer longer than a neighbouring segment is reported with its value in
// front, and drawn all the same.
TEST_P(ProfileShapes, ChamferLongerThanItsSegment)
{
    const QStringList program{
        QStringLiteral("G71U2.R.5"), QStringLiteral("G71P1Q3U0W0"), QStringLiteral("N1 G0 X40."),
        QStringLiteral("G1 Z-20.,C.5"), QStringLiteral("N3 X40.6"),
    };
    f.drawCycle(program, 0);
    EXPECT_EQ(f.messages(), QStringList{QStringLiteral(" .5C:コーナーCエラー 前後の線分に対しCが大きすぎます")});
    EXPECT_TRUE(f.moves().contains(move(40, -19.5, 41, -20, 0)));
}

INSTANTIATE_TEST_SUITE_P(BothWindowsBothLathes, ProfileShapes, ::testing::ValuesIn(allViews), viewName);

}
