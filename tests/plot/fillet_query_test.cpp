/*
 * Checks the query side of mycircleR: filled slots qx, qy and qmode in the shared state turn a
 * drawing call into a question, answered as text in those slots. A test fills the slots, calls the
 * routine on a corner P0, P1, P2 and compares slots, zoom corners, fillet end, messages and
 * drawing. SetUp puts marker texts into the zoom corners and the fillet end, so that what a query
 * leaves alone can be told from what it empties or writes.
 */
#include "plot_fixture.h"

#include "runtime/number_text.h"

namespace {

// The corner P0 = (3000, 2000), P1 = (2000, 2000), P2 = (2000, 1000) with radius
// 200 runs left, then up: T1 = (2200, 2000), T2 = (2000, 1800), centre
// (2200, 1800), clockwise. The corner P0 = (1000, 3000), P1 = (2000, 2000),
// P2 = (3000, 2000) runs up to the right, then right: its incoming segment lies on
// the line h + v = 4000, T1 = (1800 + 100 sqrt 2, 2200 - 100 sqrt 2),
// T2 = (2000 + 200 (sqrt 2 - 1), 2000), centre (T2.h, 2200), clockwise.
struct Corner {
    // zi is the horizontal and xi the vertical window position, growing downwards: leftThenUp goes
    // up because xi falls from 2000 to 1000.
    double zi0, xi0, zi1, xi1, zi2, xi2;
};
constexpr Corner leftThenUp{3000, 2000, 2000, 2000, 2000, 1000};
constexpr Corner slopeThenRight{1000, 3000, 2000, 2000, 3000, 2000};

class FilletQuery : public PlotTest {
protected:
    void SetUp() override
    {
        st.zoomrect = {QStringLiteral("z0"), QStringLiteral("z1"), QStringLiteral("z2"), QStringLiteral("z3")};
        st.filletendH = QStringLiteral("fh");
        st.filletendV = QStringLiteral("fv");
    }
    void ask(const Corner &c, double rrr = 200)
    {
        // The routine takes the level by reference and may change it, so it needs a variable.
        std::int16_t bspeed = 50;
        const double nn = 0, nnn = 0, bi = 9, flgg40 = 0;
        plot.mycircleR(c.zi0, c.xi0, c.zi1, c.xi1, c.zi2, c.xi2, rrr, bspeed, nn, nnn, bi, flgg40);
    }
    // An answered query draws nothing and leaves the fillet end alone.
    void expectQuietAnswer()
    {
        EXPECT_TRUE(ops().empty());
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(st.filletendH, QStringLiteral("fh"));
        EXPECT_EQ(st.filletendV, QStringLiteral("fv"));
    }
    void expectZoomCornersEmptied()
    {
        EXPECT_EQ(st.zoomrect, (std::array<QString, 4>{{{}, {}, {}, QStringLiteral("z3")}}));
    }
};

TEST_F(FilletQuery, ModeThreeAnswersTheHeightOfTheFirstTangentPointAlone)
{
    // The text is no number, yet the query is answered with 2000, the height of T1.
    st.qy = QStringLiteral("damy");
    st.qx = QStringLiteral("x");
    st.qmode = QStringLiteral("3");
    ask(leftThenUp);
    EXPECT_EQ(st.qy, QStringLiteral(" 2000"));
    EXPECT_EQ(st.qx, QStringLiteral("x"));
    EXPECT_EQ(st.qmode, QStringLiteral("3"));
    EXPECT_EQ(st.zoomrect[0], QStringLiteral("z0"));
    expectQuietAnswer();
}

TEST_F(FilletQuery, AHeightQueryAnswersOnTheOutgoingSegmentTheArcOrTheIncomingSegment)
{
    const double sqrt2 = std::sqrt(2.0);
    struct Case {
        const char *name;
        Corner corner;
        double y;
        const char *qmode;
        double answer;
        double t1v;
    };
    // Height 1900 lies 100 below the centre (2200, 1800), so the arc is met at 2200 - sqrt(200^2 -
    // 100^2), about 2026.8. The negative mode answers the same height with 2000, on the straight
    // line of the outgoing segment. After the slope, T1 lies at about 2058.6: height 2100 is below
    // it and gives 4000 - 2100 = 1900 on the segment, height 2030 is above it and falls on the
    // arc.
    const Case cases[] = {
        {"on the arc", leftThenUp, 1900, "1", 2200 - 200 * std::sqrt(0.75), 2000},
        {"on the outgoing segment", leftThenUp, 1500, "1", 2000, 2000},
        {"the other way, on the outgoing segment", leftThenUp, 1900, "-2", 2000, 2000},
        // The level incoming segment at the height of T1 meets the line at T1.
        {"at the level incoming segment", leftThenUp, 2000, "1", 2200, 2000},
        {"on the sloping incoming segment", slopeThenRight, 2100, "1", 1900, 2200 - 100 * sqrt2},
        {"on the arc after a slope", slopeThenRight, 2030, "2",
         2000 + 200 * (sqrt2 - 1) - std::sqrt(200.0 * 200 - 170 * 170), 2200 - 100 * sqrt2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An answer empties three zoom corners, so the marker texts have to be put back for each
        // case.
        SetUp();
        st.qy = Str(c.y);
        st.qx.clear();
        st.qmode = QString::fromLatin1(c.qmode);
        ask(c.corner);
        EXPECT_NEAR(Val(st.qx), c.answer, 1e-9);
        // The asked height is overwritten with the height of T1.
        EXPECT_NEAR(Val(st.qy), c.t1v, 1e-9);
        EXPECT_EQ(st.qmode, QString());
        expectZoomCornersEmptied();
        expectQuietAnswer();
    }
}

TEST_F(FilletQuery, AWidthQueryAnswersTheHeightOfTheIncomingSegmentsLine)
{
    struct Case {
        const char *name;
        Corner corner;
        double x, answer;
    };
    const Case cases[] = {
        {"level incoming segment", leftThenUp, 2500, 2000},
        // On the line h + v = 4000, not scaled by the drawing's scale.
        {"sloping incoming segment", slopeThenRight, 1500, 2500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        st.qy.clear();
        st.qx = Str(c.x);
        st.qmode = QStringLiteral("-1");
        ask(c.corner);
        EXPECT_NEAR(Val(st.qy), c.answer, 1e-9);
        // Unlike a height query, this one keeps the asked value and the mode.
        EXPECT_EQ(st.qx, Str(c.x));
        EXPECT_EQ(st.qmode, QStringLiteral("-1"));
        expectZoomCornersEmptied();
        expectQuietAnswer();
    }
}

TEST_F(FilletQuery, AQueryWithoutAFilletStaysUnansweredAndHandsBackTheCorner)
{
    struct Case {
        const char *name;
        Corner corner;
        QString message;
    };
    const Case cases[] = {
        {"sharp turn back", {1000, 1000, 2000, 1000, 1900, 1050}, QStringLiteral("計算不能です")},
        {"incoming segment of no length", {2000, 1000, 2000, 1000, 1900, 1050}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Drops the message of the sharp turn, or the silent second case would still find it.
        host.scripted().clear();
        st.qy = Str(1900);
        st.qx.clear();
        st.qmode = QStringLiteral("1");
        ask(c.corner, 300);
        EXPECT_EQ(st.qy, QStringLiteral(" 1900"));
        EXPECT_EQ(st.qx, QString());
        EXPECT_EQ(st.qmode, QStringLiteral("1"));
        EXPECT_EQ(st.zoomrect[0], QStringLiteral("z0"));
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // Both cases hand back P1, which replaces the texts from SetUp.
        EXPECT_EQ(st.filletendH, QStringLiteral(" 2000"));
        EXPECT_EQ(st.filletendV, QStringLiteral(" 1000"));
        EXPECT_TRUE(ops().empty());
    }
}

TEST_F(FilletQuery, AStepLimitSetsTheSpeedLevelToZeroAlsoWhenAsked)
{
    st.qy = QStringLiteral("damy");
    st.qmode = QStringLiteral("3");
    // ask keeps its level to itself, so the routine is called directly here to see the variable
    // afterwards.
    std::int16_t bspeed = 150;
    const double nn = 1, nnn = 0, bi = 9, flgg40 = 0, rrr = 200;
    const Corner c = leftThenUp;
    plot.mycircleR(c.zi0, c.xi0, c.zi1, c.xi1, c.zi2, c.xi2, rrr, bspeed, nn, nnn, bi, flgg40);
    EXPECT_EQ(bspeed, 0);
}

}
