#include "cycle_fixture.h"

#include <cmath>
#include <vector>

namespace {

// The G72 test programs: depth W2., retract R.5, allowances U.5 W.25 as written,
// reached at Z5., so the levels step down by 2 along Z from the shifted start
// Z5.25: 3.25, 1.25, -.75, ...

struct Pass {
    double level;
    double cutEnd;
};

// The start line from `startX` Z5. and the facing passes that follow it, each as
// the cycle draws it: the plunge along Z at the shifted start X (red: the profile
// starts with G0), the cut across X to the cut end, the retract by 2 x `retract`
// in X and .5 in Z, the rapid back to the shifted start X.
QStringList facing(double startX, double allowance, double retract, const std::vector<Pass> &passes)
{
    const double backX = startX + allowance;
    QStringList moves{move(startX, 5, backX, 5.25, red)};
    double from = 5.25;
    for (const Pass &pass : passes) {
        const double retractX = pass.cutEnd + 2 * retract;
        moves << move(backX, from, backX, pass.level, red) << move(backX, pass.level, pass.cutEnd, pass.level, yellow)
              << move(pass.cutEnd, pass.level, retractX, pass.level + .5, yellow)
              << move(retractX, pass.level + .5, backX, pass.level + .5, red);
        from = pass.level + .5;
    }
    return moves;
}

// The levels of the test programs that reach the profile, 3.25 down to -18.75,
// each with the cut end that `cutEnd` gives it.
template <typename CutEnd>
std::vector<Pass> passesAt(CutEnd cutEnd)
{
    std::vector<Pass> passes;
    for (double level = 3.25; level > -20; level -= 2)
        passes.push_back({level, cutEnd(level)});
    return passes;
}

class G72Passes : public ::testing::TestWithParam<View> {
protected:
    CycleFixture f{GetParam().profile, GetParam().orient};
};

// A face from X100. Z5.: the profile goes down to Z-20., across to X60., up a
// taper to X40. Z-10. and along Z to Z0. Z rises from N=P to N=Q and X falls:
// nothing changes sign. Worked by hand: the levels 3.25 to -8.75 lie on the last
// segment and cut to X40.5; -10.75 to -18.75 cut where the shifted taper, from
// X60.5 Z-19.75 to X40.5 Z-9.75, crosses them (two units of X per unit of Z);
// -20.75 is past the face at Z-19.75. The finishing pass starts straight down to
// the face, at the shifted start X.
TEST_P(G72Passes, FaceDownToAShoulder)
{
    f.drawCycle(faceToShoulder, 1);

    QStringList expected = facing(100, .5, .5,
                                  {{3.25, 40.5},
                                   {1.25, 40.5},
                                   {-.75, 40.5},
                                   {-2.75, 40.5},
                                   {-4.75, 40.5},
                                   {-6.75, 40.5},
                                   {-8.75, 40.5},
                                   {-10.75, 42.5},
                                   {-12.75, 46.5},
                                   {-14.75, 50.5},
                                   {-16.75, 54.5},
                                   {-18.75, 58.5}});
    expected << move(100.5, -18.25, 100.5, -19.75, red) << move(100.5, -19.75, 60.5, -19.75, yellow)
             << move(60.5, -19.75, 40.5, -9.75, yellow) << move(40.5, -9.75, 40.5, .25, yellow)
             << move(40.5, .25, 100, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.curline, 6);
    EXPECT_EQ(f.drawcolor, red);
    EXPECT_EQ(f.host.yields, 4);
    EXPECT_TRUE(f.messages().isEmpty());
    EXPECT_TRUE(f.st.qmode.isEmpty());
    EXPECT_FALSE(f.handOverFileExists());
}

// The same face inside a bore, from X20.: X and Z both rise from N=P to N=Q, so
// the retract and the X allowance (written U-.5, made an amount on the horizontal
// lathe) change sign. Levels as above, cut to X59.5 on the last segment; the
// taper from X39.5 Z-19.75 to X59.5 Z-9.75 gives 57.5 down to 41.5, two units of X
// per unit of Z, and every retract comes back down by 1 in X.
TEST_P(G72Passes, FaceInsideABore)
{
    const QStringList program{
        QStringLiteral("G72W2.R.5"), QStringLiteral("G72P10Q40U-.5W.25"), QStringLiteral("N10G0Z-20."),
        QStringLiteral("G1X40."),    QStringLiteral("X60.Z-10."),          QStringLiteral("N40Z0"),
    };
    f.drawCycle(program, 0, QStringLiteral("20."));

    QStringList expected =
        facing(20, -.5, -.5, passesAt([](double level) { return level > -9.75 ? 59.5 : 59.5 - 2 * (-9.75 - level); }));
    expected << move(19.5, -18.25, 19.5, -19.75, red) << move(19.5, -19.75, 39.5, -19.75, yellow)
             << move(39.5, -19.75, 59.5, -9.75, yellow) << move(59.5, -9.75, 59.5, .25, yellow)
             << move(59.5, .25, 20, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.host.yields, 4);
    EXPECT_TRUE(f.messages().isEmpty());
}

// The taper as an arc, G2 X40. Z-10. R10. (shifted centre X40.5 Z-19.75): the
// levels on it end at the top of its circle, X = 2 x (20.25 + sqrt(100 - dz^2)).
// The finishing pass draws the arc (not a straight move) and leaves its colour.
TEST_P(G72Passes, ArcSegmentEndsTheCutsOnTheArc)
{
    const QStringList program{
        QStringLiteral("G72W2.R.5"), QStringLiteral("G72P10Q40U.5W.25"), QStringLiteral("N10G0Z-20."),
        QStringLiteral("G1X60."),    QStringLiteral("G2X40.Z-10.R10."),   QStringLiteral("N40Z0"),
    };
    f.drawCycle(program, 0);

    QStringList expected = facing(100, .5, .5, passesAt([](double level) {
                                      const double dz = level + 19.75;
                                      return level > -9.75 ? 40.5 : 2 * (20.25 + std::sqrt(100 - dz * dz));
                                  }));
    expected << move(100.5, -18.25, 100.5, -19.75, red) << move(100.5, -19.75, 60.5, -19.75, yellow)
             << move(40.5, -9.75, 40.5, .25, yellow) << move(40.5, .25, 100, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_GT(f.otherFigures(), 0);
    EXPECT_EQ(f.drawcolor, cyan);
    EXPECT_TRUE(f.st.qy.isEmpty());
    EXPECT_TRUE(f.st.qx.isEmpty());
}

// A radius R5. on the corner between the face and the taper: every level on the
// taper asks the corner routine, which answers on the line of the taper from its
// end toward the corner, extended past the end: the levels above the taper's end
// Z-9.75 cut short of X40.5 along that line (X = 40.5 + 2 x (-9.75 - level)). The
// finishing pass rounds the corner between X64.64214 Z-19.75 and X57.57107
// Z-18.28553 (tangent length 5 x tan 22.5 degrees). The cutting direction stays
// in `qmode`, and the corner routine leaves the speed at 0.
TEST_P(G72Passes, RadiusBeforeTheSegmentEndsTheCutsOnItsLine)
{
    const QStringList program{
        QStringLiteral("G72W2.R.5"),  QStringLiteral("G72P10Q30U.5W.25"), QStringLiteral("N10G0Z-20."),
        QStringLiteral("G1X60.,R5."), QStringLiteral("N30X40.Z-10."),
    };
    f.curspeed = 50;
    f.drawCycle(program, 0);

    QStringList expected = facing(100, .5, .5, passesAt([](double level) { return 40.5 + 2 * (-9.75 - level); }));
    const double leg = 5 * std::tan(std::acos(-1.0) / 8);
    expected << move(100.5, -18.25, 100.5, -19.75, red) << move(100.5, -19.75, 60.5 + 2 * leg, -19.75, yellow)
             << move(60.5 - 2 * leg / std::sqrt(2.0), -19.75 + leg / std::sqrt(2.0), 40.5, -9.75, yellow)
             << move(40.5, -9.75, 100, 5, red);

    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.st.qmode, QStringLiteral("1"));
    EXPECT_EQ(f.curspeed, 0);
    EXPECT_TRUE(f.messages().isEmpty());
}

struct MessageCase {
    const char *name;
    QStringList profile;
    QStringList messages;
};

const QString sameX = QStringLiteral("で値が同じではエラーになります修正してください");

// The reversals of the profile come first, all of X before all of Z; then the
// first two profile blocks written with the same X. The same Z on them is no
// fault of a facing cycle. The cycle is drawn all the same.
TEST_P(G72Passes, ProfileMessages)
{
    const MessageCase cases[] = {
        {"reversals",
         {QStringLiteral("N10G0Z-20."), QStringLiteral("G1X60."), QStringLiteral("X70.Z-10."),
          QStringLiteral("X40.Z-5."), QStringLiteral("N50Z-8.")},
         {QStringLiteral("X軸 途中で増大減少の反転があります 修正して下さい"),
          QStringLiteral("X軸 途中で増大減少の反転があります 修正して下さい"),
          QStringLiteral("Z軸 途中で増大減少の反転があります 修正して下さい")}},
        {"same X",
         {QStringLiteral("N10G0X60.Z-20."), QStringLiteral("G1X60.Z-15."), QStringLiteral("X40.Z-10."),
          QStringLiteral("N50Z0")},
         {QStringLiteral("始点及び第一ブロック, 第二ブロックX:60.") + sameX}},
        {"same X after reversals",
         {QStringLiteral("N10G0X60.Z-20."), QStringLiteral("G1X60.Z-10."), QStringLiteral("X40.Z-15."),
          QStringLiteral("N50Z0")},
         {QStringLiteral("Z軸 途中で増大減少の反転があります 修正して下さい"),
          QStringLiteral("Z軸 途中で増大減少の反転があります 修正して下さい"),
          QStringLiteral("始点及び第一ブロック, 第二ブロックX:60.") + sameX}},
        {"same Z", {QStringLiteral("N10G0Z-20."), QStringLiteral("G1X60."), QStringLiteral("N50X40.Z-10.")}, {}},
    };
    for (const MessageCase &c : cases) {
        SCOPED_TRACE(c.name);
        CycleFixture fixture(GetParam().profile, GetParam().orient);
        const QStringList program =
            QStringList{QStringLiteral("G72W2.R.5"), QStringLiteral("G72P10Q50U.5W.25")} + c.profile;
        fixture.drawCycle(program, 0);
        EXPECT_EQ(fixture.messages(), c.messages);
        EXPECT_TRUE(fixture.moves().join(u'\n').contains(QStringLiteral(" ffff")));
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindowsBothLathes, G72Passes, ::testing::ValuesIn(allViews), viewName);

}
