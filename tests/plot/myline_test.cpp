/*
 * Checks what a straight move leaves on the recording canvas: dots first, then the move's line or
 * lines, then an optional grey line offset to one side. Each test overrides a few fields of a
 * default Move, passes it to the plotter through draw and reads the recorded operations back in
 * order. Dots appear only while nnn has reached nn, so some tests set nn to 1 to get lines alone.
 * The recording accumulates, so loops that inspect dots or lines clear it first.
 */
#include "plot_fixture.h"

#include <limits>

namespace {

// A straight move about the origin (1000, 9000) at scale 9: a program point (z, x)
// lies at H = 1000 + 9 z, V = 9000 - 4.5 x.
struct Move {
    // Callers use designated initialisers, which C++ accepts only in declaration order, so moving
    // a member breaks them. The defaults give a move from (1000, 9000) to (1090, 9000), with dots
    // because nn equals nnn.
    double z1 = 0, x1 = 0, z = 10, X = 0;
    double iro = colours::yellow;
    double nn = 0, nnn = 0, bspeed = 0, flgg40 = 0;
    double z0 = 1000, x0 = 9000, bi = 9;
};

class MyLine : public PlotTest {
protected:
    void draw(const Move &m)
    {
        plot.myline(m.z1, m.x1, m.z, m.X, m.z0, m.x0, m.bi, m.iro, m.nn, m.nnn, m.bspeed, m.flgg40);
    }
    // Twips between neighbouring dots along a horizontal-major move.
    static double dotPitch(double k, double bi = 9) { return 1.0 / std::pow(bi, 0.4) * k * bi; }
};

struct MoveKind {
    const char *name;
    double iro;
    Colour firstDot, secondDot;
    double k; // the step factor at the fast level
};

TEST_F(MyLine, AnimatesEachKindOfMoveInItsDotColoursThenDrawsTheLine)
{
    const MoveKind kinds[] = {
        {"rapid", colours::red, colours::black, colours::red, 0.065},
        {"linear", colours::yellow, colours::cyan, colours::cyan, 0.05},
        {"reference return", colours::referenceReturn, colours::white, colours::white, 0.065},
    };
    for (const MoveKind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        host.recording().clearOps();
        draw({.iro = kind.iro});
        const auto dots = opsOf(Op::PSet);
        // At k = 0.05 the pitch is about 0.187 twips, so 90 twips take some 480 dots; at 0.065 it
        // is about 0.243, giving some 370.
        ASSERT_GT(dots.size(), 300u);
        ASSERT_EQ(ops().size(), dots.size() + 1);
        EXPECT_EQ(ops().back().toString(), QStringLiteral("line 1000 9000 1090 9000 %1").arg(Colour(kind.iro)));
        EXPECT_DOUBLE_EQ(dots.front().x1, 1000);
        for (std::size_t i = 0; i < dots.size(); ++i) {
            EXPECT_EQ(dots[i].colour, i % 2 == 0 ? kind.firstDot : kind.secondDot) << i;
            EXPECT_DOUBLE_EQ(dots[i].y1, 9000);
            if (i > 0) {
                EXPECT_NEAR(dots[i].x1 - dots[i - 1].x1, dotPitch(kind.k), 1e-9);
            }
        }
        // The dots stop at the last whole step, so they may fall short of the end, but by less
        // than one pitch.
        EXPECT_LE(dots.back().x1, 1090);
        EXPECT_GT(dots.back().x1, 1090 - dotPitch(kind.k));
    }
}

TEST_F(MyLine, AnimatesOnlyOnceTheMoveCountHasReachedTheStepLimit)
{
    draw({.nn = 5, .nnn = 4});
    EXPECT_EQ(trace(), QStringList{QStringLiteral("line 1000 9000 1090 9000 65535")});
    host.recording().clearOps();
    draw({.nn = 5, .nnn = 5});
    EXPECT_GT(opsOf(Op::PSet).size(), 100u);
}

TEST_F(MyLine, TakesTheDotStepFromTheSpeedLevelAndTheKindOfMove)
{
    struct Case {
        double bspeed, iro, k;
    };
    // Linear moves share k = 0.01 at levels 50 and 100, while a rapid takes 0.03 at 100. Black
    // steps like a linear move at level 0, and the reference return like a rapid at 150.
    const Case cases[] = {
        {150, colours::yellow, 0.005}, {100, colours::yellow, 0.01}, {50, colours::yellow, 0.01},
        {40, colours::yellow, 0.05},   {0, colours::yellow, 0.05},   {150, colours::red, 0.01},
        {100, colours::red, 0.03},     {40, colours::red, 0.065},    {150, colours::referenceReturn, 0.01},
        {0, colours::black, 0.05},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "bspeed " << c.bspeed << " iro " << c.iro);
        host.recording().clearOps();
        draw({.z = 1, .iro = c.iro, .bspeed = c.bspeed});
        const auto dots = opsOf(Op::PSet);
        ASSERT_GE(dots.size(), 2u);
        EXPECT_NEAR(dots[1].x1 - dots[0].x1, dotPitch(c.k), 1e-9);
    }
}

TEST_F(MyLine, BlackMoveAnimatesInCyanAndShowsFiveLinesThick)
{
    // X = -20 puts the end 20 * 4.5 = 90 twips lower. The centre line comes first, then copies
    // shifted 2 twips up, down, left and right; nn = 1 keeps dots out of the trace.
    draw({.z1 = 0, .x1 = 0, .z = 0, .X = -20, .iro = colours::black, .nn = 1});
    EXPECT_EQ(trace(), (QStringList{
                           QStringLiteral("line 1000 9000 1000 9090 0"),
                           QStringLiteral("line 1000 8998 1000 9088 0"),
                           QStringLiteral("line 1000 9002 1000 9092 0"),
                           QStringLiteral("line 998 9000 998 9090 0"),
                           QStringLiteral("line 1002 9000 1002 9090 0"),
                       }));
    host.recording().clearOps();
    draw({.z1 = 0, .x1 = 0, .z = 0, .X = -20, .iro = colours::black});
    EXPECT_EQ(opsOf(Op::PSet).front().colour, colours::cyan);
    EXPECT_EQ(opsOf(Op::Line).size(), 5u);
}

TEST_F(MyLine, DrawsNothingWhenBothEndsLieBeyondOneEdge)
{
    // The window is 15360 x 11520 twips.
    const Move beyond[] = {
        {.z1 = 1600, .z = 1700},                   // both right of the window
        {.z1 = -200, .z = -120},                   // both left of it
        {.z1 = 0, .x1 = -800, .z = 10, .X = -700}, // both below it
        {.z1 = 0, .x1 = 2100, .z = 10, .X = 2200}, // both above it
    };
    // The nearer ends miss the window narrowly: z = 1600 gives H = 15400, z = -120 gives -80, x =
    // -700 gives V = 12150 and x = 2100 gives -450. The offset of 30 shows that the grey line is
    // dropped too.
    for (const Move &m : beyond) {
        draw({.z1 = m.z1, .x1 = m.x1, .z = m.z, .X = m.X, .flgg40 = 30});
        EXPECT_TRUE(ops().empty()) << m.z1 << " " << m.x1;
    }
}

TEST_F(MyLine, AnEndExactlyOnAnEdgeCountsAsOnTheWindow)
{
    // H = 15360 (the right edge) at both ends, then V = 0 (the top edge) at both ends.
    draw({.z1 = 0, .x1 = 0, .z = 0, .X = -10, .nn = 1, .z0 = 15360});
    draw({.z1 = 0, .x1 = 2000, .z = 10, .X = 2000, .nn = 1});
    EXPECT_EQ(opsOf(Op::Line).size(), 2u);
}

TEST_F(MyLine, SetsDotsOnlyOnTheWindowAndFlipsARapidsColourOnlyThere)
{
    // From 900 twips left of the window to 900 twips inside it.
    draw({.z1 = -211.1111111111111, .z = -11.111111111111111, .iro = colours::red});
    const auto dots = opsOf(Op::PSet);
    ASSERT_FALSE(dots.empty());
    for (const Op &dot : dots)
        EXPECT_GE(dot.x1, 0);
    // About 3,700 steps pass before the left edge. Because they do not flip the colour, the first
    // visible dot is black whatever their number.
    EXPECT_EQ(dots[0].colour, colours::black);
    EXPECT_EQ(dots[1].colour, colours::red);
    EXPECT_LT(dots[0].x1, dotPitch(0.065));
}

TEST_F(MyLine, RunsTheDotsAlongTheLongerProgramExtent)
{
    struct Case {
        double z, X;
        bool alongH;
    };
    // The vertical extent counts as passed (a diameter), not halved as drawn.
    const Case cases[] = {{10, 0, true}, {0, 10, false}, {10, 10, true}, {10, 15, false}, {-10, -15, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << " " << c.X);
        host.recording().clearOps();
        draw({.z = c.z, .X = c.X});
        const auto dots = opsOf(Op::PSet);
        ASSERT_GE(dots.size(), 2u);
        // A vertical step is drawn at half its diameter, so it is doubled before comparing. For
        // (10, 15) the drawn extents are 90 by 67.5 twips, yet 15 > 10 puts the steps along V.
        const double pitch = c.alongH ? std::fabs(dots[1].x1 - dots[0].x1) : 2 * std::fabs(dots[1].y1 - dots[0].y1);
        EXPECT_NEAR(pitch, dotPitch(0.05), 1e-9);
    }
}

TEST_F(MyLine, DrawsTheGreyOffsetLineBesideTheMoveLast)
{
    struct Case {
        double z, X, flgg40;
        double shiftH, shiftV; // NaN: no grey line
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    // The offset keeps its length of 30, about 21.2 on each axis. It follows the equal program
    // extents, not the drawn slope of 90 across and 45 up.
    const double diagonal = 30 / std::sqrt(2.0);
    const Case cases[] = {
        {10, 0, 30, 0, 30},              // right along the horizontal axis: below it
        {-10, 0, 30, 0, -30},            // left: above it
        {0, 10, 30, 30, 0},              // up the window: to its right
        {0, -10, 30, -30, 0},            // down the window: to its left
        {10, 10, 30, diagonal, diagonal}, // equal program extents
        {10, 0, -30, 0, -30},            // the other side for G42
        {10, 0, 11, 0, 11},
        {10, 0, 10, none, none},
        {10, 0, -10, none, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << " " << c.X << " " << c.flgg40);
        host.recording().clearOps();
        draw({.z = c.z, .X = c.X, .nn = 1, .flgg40 = c.flgg40});
        const auto lines = opsOf(Op::Line);
        // NaN compares unequal even to itself, so the marker needs isnan. An offset of 10 to
        // either side draws no grey line, while 11 does.
        if (std::isnan(c.shiftH)) {
            EXPECT_EQ(lines.size(), 1u);
            continue;
        }
        ASSERT_EQ(lines.size(), 2u);
        const Op &grey = lines[1];
        EXPECT_EQ(grey.colour, colours::grey);
        EXPECT_NEAR(grey.x1 - lines[0].x1, c.shiftH, 1e-9);
        EXPECT_NEAR(grey.y1 - lines[0].y1, c.shiftV, 1e-9);
        EXPECT_NEAR(grey.x2 - lines[0].x2, c.shiftH, 1e-9);
        EXPECT_NEAR(grey.y2 - lines[0].y2, c.shiftV, 1e-9);
    }
}

TEST_F(MyLine, AMoveOfNoLengthSetsNoDotButDrawsItsLinesAndOffset)
{
    // The point (5, 5) lies at H = 1045, V = 9000 - 22.5 = 8977.5. With no direction to go by, the
    // grey line shifts 30 twips left, as for a move down the window.
    draw({.z1 = 5, .x1 = 5, .z = 5, .X = 5, .iro = colours::black, .flgg40 = 30});
    EXPECT_EQ(trace(), (QStringList{
                           QStringLiteral("line 1045 8977.5 1045 8977.5 0"),
                           QStringLiteral("line 1045 8975.5 1045 8975.5 0"),
                           QStringLiteral("line 1045 8979.5 1045 8979.5 0"),
                           QStringLiteral("line 1043 8977.5 1043 8977.5 0"),
                           QStringLiteral("line 1047 8977.5 1047 8977.5 0"),
                           QStringLiteral("line 1015 8977.5 1015 8977.5 8421504"),
                       }));
}

TEST_F(MyLine, DrawsNothingWithoutAPositiveScale)
{
    // The dot pitch has no usable value at these scales: 1 / 0^0.4 is infinite and times 0 gives
    // NaN, and -9 to the power 0.4 is NaN as well.
    for (const double bi : {0.0, -9.0}) {
        draw({.flgg40 = 30, .bi = bi});
        EXPECT_TRUE(ops().empty()) << bi;
    }
}

TEST_F(MyLine, HandsNoInfiniteValueToTheWindow)
{
    const double inf = std::numeric_limits<double>::infinity();
    draw({.z = inf, .flgg40 = 30});
    draw({.X = -inf, .iro = colours::red});
    // One check covers both draws: an infinite end on either axis suppresses the line as well as
    // the dots.
    EXPECT_TRUE(ops().empty());
}

}
