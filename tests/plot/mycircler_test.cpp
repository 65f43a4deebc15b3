/*
 * Checks the drawing side of mycircleR, which rounds the corner P0, P1, P2 with a fillet: a yellow
 * line to the first tangent point, a dashed arc of single dots, then a marker circle on each
 * tangent point. The second tangent point is handed back as text in filletendH and filletendV of
 * the shared state. Tests draw a Corner through the fixture and compare recorded operations,
 * messages and that fillet end. Where no fillet can be found, the corner P1 is handed back in its
 * place.
 */
#include "plot_fixture.h"

#include "runtime/number_text.h"

namespace {

// A corner in window twips at scale 9; the step limit 1 with no move counted keeps
// the straight part to its line and makes the arc fast.
struct Corner {
    // At this right angle the tangent points lie one radius from P1 = (2000, 1000): T1 = (1800,
    // 1000), T2 = (2000, 1200), with the centre at (1800, 1200). Tests that change single fields
    // rely on these numbers.
    double zi0 = 1000, xi0 = 1000, zi1 = 2000, xi1 = 1000, zi2 = 2000, xi2 = 2000, rrr = 200;
    std::int16_t bspeed = 0;
    double nn = 1, nnn = 0, bi = 9, flgg40 = 0;
};

const QString noFillet = QStringLiteral("計算不能です");
const QString degenerateCorner = QStringLiteral("コーナーR計算不能です");

class MyCircleR : public PlotTest {
protected:
    // Draws the corner and hands back the speed level as the routine left it.
    std::int16_t draw(const Corner &c)
    {
        // The routine may set the level to 0 through its reference, and the tests compare the
        // value it leaves here.
        std::int16_t bspeed = c.bspeed;
        plot.mycircleR(c.zi0, c.xi0, c.zi1, c.xi1, c.zi2, c.xi2, c.rrr, bspeed, c.nn, c.nnn, c.bi, c.flgg40);
        return bspeed;
    }
    std::vector<Op> dashDots()
    {
        // The lead-in is yellow too, but it is a line and not a dot, so it does not get in; grey
        // twins are left out by their colour.
        std::vector<Op> out;
        for (const Op &op : opsOf(Op::PSet))
            if (op.colour == colours::black || op.colour == colours::yellow)
                out.push_back(op);
        return out;
    }
    // Angle of a dot about a centre, counter-clockwise on the window.
    static double angleAbout(const Op &dot, double ch, double cv) { return std::atan2(cv - dot.y1, dot.x1 - ch); }
    void expectFilletEnd(const QString &h, const QString &v)
    {
        EXPECT_EQ(st.filletendH, h);
        EXPECT_EQ(st.filletendV, v);
    }
};

TEST_F(MyCircleR, DrawsTheLeadInTheDashedArcAndTheMarkersAndHandsBackTheSecondTangentPoint)
{
    draw({});
    const auto lines = opsOf(Op::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(ops().front().kind, Op::Line);
    EXPECT_EQ(lines[0].colour, colours::yellow);
    EXPECT_NEAR(lines[0].x1, 1000, 1e-9);
    EXPECT_NEAR(lines[0].y1, 1000, 1e-9);
    EXPECT_NEAR(lines[0].x2, 1800, 1e-9);
    EXPECT_NEAR(lines[0].y2, 1000, 1e-9);
    const auto dots = dashDots();
    // The dots, one line and two markers account for everything recorded, so nothing else was
    // drawn.
    ASSERT_EQ(dots.size() + 3, ops().size());
    const auto n = ops().size();
    EXPECT_EQ(ops()[n - 2].toString(), QStringLiteral("circle 1800 1000 20 16711680"));
    EXPECT_EQ(ops()[n - 1].toString(), QStringLiteral("circle 2000 1200 20 255"));
    expectFilletEnd(QStringLiteral(" 2000"), QStringLiteral(" 1200"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MyCircleR, FindsTheTangentPointsCentreAndSenseOfEachCorner)
{
    struct Case {
        const char *name;
        Corner corner;
        double t1h, t1v, t2h, t2v, ch, cv;
        bool clockwise;
    };
    const Case cases[] = {
        {"right, then down", {}, 1800, 1000, 2000, 1200, 1800, 1200, true},
        {"right, then up", {.xi2 = 0}, 1800, 1000, 2000, 800, 1800, 800, false},
        {"left, then up", {.zi0 = 3000, .xi0 = 2000, .zi1 = 2000, .xi1 = 2000, .zi2 = 2000, .xi2 = 1000},
         2200, 2000, 2000, 1800, 2200, 1800, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.recording().clearOps();
        draw(c.corner);
        const auto dots = dashDots();
        ASSERT_GT(dots.size(), 1000u);
        EXPECT_NEAR(dots.front().x1, c.t1h, 1e-6);
        EXPECT_NEAR(dots.front().y1, c.t1v, 1e-6);
        // The last dot may stop short of T2. At this level the dots are about 0.2 twips apart, so
        // 0.5 leaves room for two steps.
        EXPECT_NEAR(dots.back().x1, c.t2h, 0.5);
        EXPECT_NEAR(dots.back().y1, c.t2v, 0.5);
        for (std::size_t i = 0; i < dots.size(); ++i) {
            EXPECT_NEAR(distanceFrom(dots[i], c.ch, c.cv), 200, 1e-6);
            if (i > 0) {
                // A plain difference will do because no arc here crosses the jump of atan2 at pi:
                // they run from pi/2 to 0, from -pi/2 to 0 and from -pi/2 towards -pi. A new case
                // that turns through the left of its centre would need its angles unwrapped.
                const double turn = angleAbout(dots[i], c.ch, c.cv) - angleAbout(dots[i - 1], c.ch, c.cv);
                EXPECT_TRUE(c.clockwise ? turn < 0 : turn > 0) << i;
            }
        }
        EXPECT_EQ(st.filletendH, Str(c.t2h));
        EXPECT_EQ(st.filletendV, Str(c.t2v));
    }
}

TEST_F(MyCircleR, DashesTheArcWith199BlackThen402YellowDots)
{
    draw({});
    const auto dots = dashDots();
    std::vector<std::size_t> runs;
    Colour current = dots.front().colour;
    std::size_t length = 0;
    for (const Op &dot : dots) {
        if (dot.colour != current) {
            // A run is stored when the colour changes, so the last one, cut off by the end of the
            // arc, is never stored. The four runs compared take 1202 dots, and the quarter arc has
            // about 1600.
            runs.push_back(length);
            current = dot.colour;
            length = 0;
        }
        ++length;
    }
    EXPECT_EQ(dots.front().colour, colours::black);
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[0], 199u);
    EXPECT_EQ(runs[1], 402u);
    EXPECT_EQ(runs[2], 199u);
    EXPECT_EQ(runs[3], 402u);
}

TEST_F(MyCircleR, TakesTheArcsDotStepFromTheSpeedLevel)
{
    struct Case {
        std::int16_t bspeed;
        double nn;
        // Factor in the dot step: the higher the level, the finer the dots. It changes between the
        // levels 40 and 50 and again between 100 and 150.
        double k;
        std::int16_t leftAt;
    };
    // A step limit above 0 makes the level 0 in the caller's variable.
    const Case cases[] = {{150, 0, 0.005, 150}, {100, 0, 0.01, 100}, {50, 0, 0.01, 50},
                          {40, 0, 0.05, 40},    {0, 0, 0.05, 0},     {150, 1, 0.05, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "bspeed " << c.bspeed << " nn " << c.nn);
        host.recording().clearOps();
        // nnn goes down to -1 so that it stays below nn also where nn is 0, as 0 stays below 1 in
        // the default corner.
        EXPECT_EQ(draw({.bspeed = c.bspeed, .nn = c.nn, .nnn = -1}), c.leftAt);
        const auto dots = dashDots();
        ASSERT_GE(dots.size(), 2u);
        // The arc runs clockwise, so angles fall and the first minus the second is the positive
        // step.
        const double step = angleAbout(dots[0], 1800, 1200) - angleAbout(dots[1], 1800, 1200);
        // For level 0 this is 4 / 200 / 9^0.01 * 0.05, about 0.00098 radians; for level 150 it is
        // a tenth of that.
        EXPECT_NEAR(step, 4.0 / 200 / std::pow(9, 0.01) * c.k, 1e-12);
    }
}

TEST_F(MyCircleR, SetsTheGreyCompensationDotsOnTheOffsetRadius)
{
    // The offset is taken from the radius on a clockwise arc, 200 - 11 = 189, and added on a
    // counter-clockwise one, 200 + 11 = 211. A negative offset changes sides: 200 + 30 = 230.
    struct Case {
        double xi2, ch, cv, flgg40, greyRadius; // 0: no grey dots
    };
    // Right then down turns clockwise about (1800, 1200); right then up turns
    // counter-clockwise about (1800, 800).
    const Case cases[] = {
        {2000, 1800, 1200, 10, 0},
        {2000, 1800, 1200, 11, 189},
        {0, 1800, 800, 11, 211},
        {2000, 1800, 1200, -30, 230},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "xi2 " << c.xi2 << " flgg40 " << c.flgg40);
        host.recording().clearOps();
        draw({.xi2 = c.xi2, .flgg40 = c.flgg40});
        std::size_t grey = 0;
        for (const Op &dot : opsOf(Op::PSet)) {
            if (dot.colour != colours::grey)
                continue;
            ++grey;
            EXPECT_NEAR(distanceFrom(dot, c.ch, c.cv), c.greyRadius, 1e-6);
        }
        EXPECT_EQ(grey, c.greyRadius == 0 ? 0 : dashDots().size());
    }
}

TEST_F(MyCircleR, ACornerWithoutTurnEndsInTheDegenerateMessageAndRingsTheCorner)
{
    // Symmetric about the upright through P1: the fillet shrinks onto the corner.
    draw({.zi0 = 1000, .xi0 = 1000, .zi1 = 2000, .xi1 = 2000, .zi2 = 3000, .xi2 = 1000, .rrr = 300});
    EXPECT_EQ(messages(), QStringList{degenerateCorner});
    // Both tangent points fall on P1, so the line runs all the way to it and both markers sit
    // there. The three rings have the whole radius, two thirds and one third of it.
    EXPECT_EQ(trace(), (QStringList{
                           QStringLiteral("line 1000 1000 2000 2000 65535"),
                           QStringLiteral("circle 2000 2000 20 16711680"),
                           QStringLiteral("circle 2000 2000 20 255"),
                           QStringLiteral("circle 2000 2000 300 255"),
                           QStringLiteral("circle 2000 2000 200 255"),
                           QStringLiteral("circle 2000 2000 100 255"),
                       }));
    expectFilletEnd(QStringLiteral(" 2000"), QStringLiteral(" 2000"));
}

TEST_F(MyCircleR, ARadiusTooLargeForTheCornerEndsTheSameWay)
{
    // A right angle needs tangent points 400 from P1, but the incoming segment is only 300 long.
    draw({.zi0 = 1000, .xi0 = 2000, .zi1 = 1300, .xi1 = 2000, .zi2 = 1300, .xi2 = 1000, .rrr = 400});
    EXPECT_EQ(messages(), QStringList{degenerateCorner});
    const auto circles = opsOf(Op::Circle);
    ASSERT_EQ(circles.size(), 5u);
    // The first two circles are the markers; the rings start at index 2.
    EXPECT_NEAR(circles[2].radius, 400, 1e-9);
    EXPECT_NEAR(circles[3].radius, 800.0 / 3, 1e-9);
    EXPECT_NEAR(circles[4].radius, 400.0 / 3, 1e-9);
    expectFilletEnd(QStringLiteral(" 1300"), QStringLiteral(" 2000"));
}

TEST_F(MyCircleR, AFailedSearchHandsBackTheCornerItself)
{
    // A sharp turn back: no attempt passes, and the last attempt's tangent point
    // (about 2434, 783) lies off both segments.
    draw({.zi0 = 1000, .xi0 = 1000, .zi1 = 2000, .xi1 = 1000, .zi2 = 1900, .xi2 = 1050, .rrr = 300});
    EXPECT_EQ(messages(), QStringList{noFillet});
    // Unlike the degenerate corner, a failed search leaves neither line, markers nor rings.
    EXPECT_TRUE(ops().empty());
    expectFilletEnd(QStringLiteral(" 2000"), QStringLiteral(" 1000"));
}

TEST_F(MyCircleR, ZeroLengthSegmentsHandBackTheCorner)
{
    struct Case {
        const char *name;
        Corner corner;
        bool degenerate; // the outgoing segment is the one of no length
    };
    // With P1 = P2 the message and the rings come, but no line and no markers; with P0 = P1 the
    // routine stays silent. Both hand back P1.
    const Case cases[] = {
        {"P1 = P2", {.zi2 = 2000, .xi2 = 1000}, true},
        {"P0 = P1", {.zi0 = 2000, .xi0 = 1000}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.recording().clearOps();
        // Without this the message of the first case would still be there when the second expects
        // none.
        host.scripted().clear();
        draw(c.corner);
        if (c.degenerate) {
            EXPECT_EQ(messages(), QStringList{degenerateCorner});
            EXPECT_EQ(trace(), (QStringList{QStringLiteral("circle 2000 1000 200 255"),
                                            QStringLiteral("circle 2000 1000 133.333333 255"),
                                            QStringLiteral("circle 2000 1000 66.666667 255")}));
        } else {
            EXPECT_TRUE(messages().isEmpty());
            EXPECT_TRUE(ops().empty());
        }
        expectFilletEnd(QStringLiteral(" 2000"), QStringLiteral(" 1000"));
    }
}

TEST_F(MyCircleR, AZeroRadiusFindsNoFilletAndDrawsNothing)
{
    draw({.rrr = 0});
    // The order counts: the failed search is told of first, the degenerate corner after it.
    EXPECT_EQ(messages(), (QStringList{noFillet, degenerateCorner}));
    EXPECT_TRUE(ops().empty());
    expectFilletEnd(QStringLiteral(" 2000"), QStringLiteral(" 1000"));
}

TEST_F(MyCircleR, AScaleOfZeroOrBelowDrawsNothingButStillHandsBackTheFillet)
{
    // The fillet comes from the corner and the radius alone, so T2 is the same (2000, 1200) at
    // either scale. Where mycircle raises an error for such a scale, this routine just draws
    // nothing.
    for (const double bi : {0.0, -9.0}) {
        draw({.bi = bi});
        EXPECT_TRUE(ops().empty()) << bi;
        expectFilletEnd(QStringLiteral(" 2000"), QStringLiteral(" 1200"));
    }
    // Stands after the loop, so it covers both scales at once.
    EXPECT_TRUE(messages().isEmpty());
}

}
