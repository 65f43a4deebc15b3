/*
 * Checks the arc routine mycircle and its delay mytim by what they leave behind: recorded drawing
 * operations, messages, raised errors and the shared state. The fixture's draw turns an Arc into
 * one call, arcDots and expectMarkers then pick the recorded operations apart. Recordings and pass
 * counts add up over calls, so tests that draw in a loop clear what they compare before each case.
 * Filled slots qx or qy turn the call into a query that answers there and draws nothing.
 */
#include "plot_fixture.h"

#include "runtime/number_text.h"
#include "runtime/run_error.h"

namespace {

// An arc in window twips at scale 9, fast, without compensation.
struct Arc {
    // Start (z1, x1) and end (z2, x2) lie 1000 apart, exactly the diameter for radius 500. The
    // default arc is therefore a half circle about the midpoint (1500, 1000), and its sense alone
    // decides between the upper and the lower half.
    double z1 = 1000, x1 = 1000, z2 = 2000, x2 = 1000, rrr = 500;
    double iro = colours::cyan;
    double bspeed = 0, nn = 0, bi = 9, flgg40 = 0, flgty = 1;
};

const QString chordTooLong = QStringLiteral("円弧補間 2点の距離が直径以上です");

class MyCircle : public PlotTest {
protected:
    // Draws the arc and hands back the speed level as the routine left it.
    double draw(const Arc &a)
    {
        // The routine takes the level by reference and can set it to 0, so the caller's Arc is
        // kept out of it.
        double bspeed = a.bspeed;
        plot.mycircle(a.z1, a.x1, a.z2, a.x2, a.rrr, a.iro, bspeed, a.nn, a.bi, a.flgg40, a.flgty);
        return bspeed;
    }
    // The arc's own dots: every dot that is not grey.
    std::vector<Op> arcDots()
    {
        std::vector<Op> out;
        for (const Op &op : opsOf(Op::PSet))
            if (op.colour != colours::grey)
                out.push_back(op);
        return out;
    }
    // The two marker circles close every drawn arc: blue on the start, red on the end.
    void expectMarkers(double z1, double x1, double z2, double x2)
    {
        // With fewer than two operations n - 2 would wrap round and index far outside the vector.
        ASSERT_GE(ops().size(), 2u);
        const auto n = ops().size();
        EXPECT_EQ(ops()[n - 2].toString(), QStringLiteral("circle %1 %2 10 16711680").arg(z1).arg(x1));
        EXPECT_EQ(ops()[n - 1].toString(), QStringLiteral("circle %1 %2 10 255").arg(z2).arg(x2));
    }
};

TEST_F(MyCircle, RunsTheShorterArcInTheSenseOfItsColourAndView)
{
    struct Case {
        double iro, flgty;
        bool upper; // over the top of the centre (1500, 1000), or under it
    };
    const Case cases[] = {
        {colours::cyan, 1, true},
        {colours::green, 1, false},
        {colours::yellow, 1, false},
        {colours::cyan, -1, false},
        {colours::green, -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "iro " << c.iro << " flgty " << c.flgty);
        host.recording().clearOps();
        draw({.iro = c.iro, .flgty = c.flgty});
        EXPECT_TRUE(messages().isEmpty());
        const auto dots = arcDots();
        ASSERT_GT(dots.size(), 1000u);
        EXPECT_NEAR(dots.front().x1, 1000, 1e-6);
        EXPECT_NEAR(dots.front().y1, 1000, 1e-6);
        EXPECT_NEAR(dots.back().x1, 2000, 1);
        // The walk may stop short of the end. The arc arrives there upright, so a last dot 30 off
        // in height is still less than 1 off in width: 500 - sqrt(500^2 - 30^2) is about 0.9.
        EXPECT_NEAR(dots.back().y1, 1000, 30);
        for (const Op &dot : dots) {
            EXPECT_NEAR(distanceFrom(dot, 1500, 1000), 500, 1e-6);
            EXPECT_EQ(dot.colour, Colour(c.iro));
            // Heights grow downwards, so the upper half has the smaller y1. The distance check
            // above holds for both halves; this one tells the sense.
            EXPECT_TRUE(c.upper ? dot.y1 <= 1000 + 1e-6 : dot.y1 >= 1000 - 1e-6);
        }
        const auto top = std::min_element(dots.begin(), dots.end(), [](const Op &a, const Op &b) {
            return std::fabs(a.x1 - 1500) < std::fabs(b.x1 - 1500);
        });
        // The dot nearest the upright through the centre need not lie on it, but 1 twip aside
        // costs only about 1 / (2 * 500) = 0.001 in height.
        EXPECT_NEAR(top->y1, c.upper ? 500 : 1500, 1e-3);
        expectMarkers(1000, 1000, 2000, 1000);
    }
}

TEST_F(MyCircle, PutsTheCentreOfAQuarterArcOnTheSideOfItsSense)
{
    // Clockwise about (1500, 1000) over the upper left quarter, or counter-clockwise
    // about (1000, 500) over the lower right; never the three-quarter arc.
    struct Case {
        double iro, ch, cv, hSign, vSign;
    };
    // Both centres are 500 away from the start (1000, 1000) and the end (1500, 500). The signs
    // name the quarter: with hSign -1 a dot left of the centre gives a product above 0, with vSign
    // 1 a dot below it does.
    const Case cases[] = {{colours::cyan, 1500, 1000, -1, -1}, {colours::green, 1000, 500, 1, 1}};
    for (const Case &c : cases) {
        host.recording().clearOps();
        draw({.z2 = 1500, .x2 = 500, .iro = c.iro});
        const auto dots = arcDots();
        ASSERT_GT(dots.size(), 500u);
        for (const Op &dot : dots) {
            EXPECT_NEAR(distanceFrom(dot, c.ch, c.cv), 500, 1e-6);
            EXPECT_GE((dot.x1 - c.ch) * c.hSign, -1e-6);
            EXPECT_GE((dot.y1 - c.cv) * c.vSign, -1e-6);
        }
    }
}

TEST_F(MyCircle, TellsOfAChordLongerThanTheDiameterAndDrawsAHalfCircleOnIt)
{
    draw({.rrr = 400});
    EXPECT_EQ(messages(), QStringList{chordTooLong});
    const auto dots = arcDots();
    ASSERT_GT(dots.size(), 1000u);
    for (const Op &dot : dots) {
        EXPECT_NEAR(distanceFrom(dot, 1500, 1000), 400, 1e-6);
        EXPECT_LE(dot.y1, 1000 + 1e-6);
    }
    // The half circle keeps its radius of 400 about the chord's midpoint, so it runs from 1100 to
    // 1900 and does not reach the given ends, while the markers still sit on them at 1000 and
    // 2000.
    EXPECT_NEAR(dots.front().x1, 1100, 1e-6);
    EXPECT_NEAR(dots.back().x1, 1900, 1);
    expectMarkers(1000, 1000, 2000, 1000);
}

TEST_F(MyCircle, ADiameterLongChordGivesNoMessage)
{
    // The limit itself: a chord of 1000 equals 2 * 500, and only a longer one is told of.
    draw({.rrr = 500});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MyCircle, WaitsOneThousandAndOnePassesAfterEachVisibleDot)
{
    struct Case {
        double bspeed, nn, leftAt, passesPerDot;
    };
    // The callers pass a quarter of their level; a step limit makes the level 0.
    const Case cases[] = {{37.5, 5, 0, 1001}, {37.5, 0, 37.5, 1001}, {150, 0, 150, 2002}, {150, 1, 0, 1001}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "bspeed " << c.bspeed << " nn " << c.nn);
        host.recording().clearOps();
        // The count runs on from call to call, so it starts afresh for each case.
        st.mytimPasses = 0;
        EXPECT_EQ(draw({.bspeed = c.bspeed, .nn = c.nn}), c.leftAt);
        EXPECT_EQ(st.mytimPasses, double(arcDots().size()) * c.passesPerDot);
    }
}

TEST_F(MyCircle, DrawsAndDelaysOnlyTheDotsOnTheWindowButMarksBothEnds)
{
    // The right edge passes through the centre, so the left half of the arc stays visible and the
    // end marker at 2000 is recorded although it lies off the window.
    host.setWindowSize(1500, 2000);
    draw({});
    const auto dots = arcDots();
    ASSERT_GT(dots.size(), 500u);
    for (const Op &dot : dots)
        EXPECT_LE(dot.x1, 1500);
    EXPECT_EQ(st.mytimPasses, double(dots.size()) * 1001);
    expectMarkers(1000, 1000, 2000, 1000);
}

TEST_F(MyCircle, SetsTheGreyCompensationDotsInsideOrOutsideTheArc)
{
    struct Case {
        double iro, flgg40, greyRadius; // 0: no grey dots
    };
    // The offset is taken from the radius for cyan and added for green: 11 gives 500 - 11 = 489 or
    // 500 + 11 = 511, and -30 turns the sides round. At 10 there are no grey dots yet.
    const Case cases[] = {
        {colours::cyan, 10, 0},    {colours::cyan, 11, 489},  {colours::green, 11, 511},
        {colours::cyan, -30, 530}, {colours::green, -30, 470},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "iro " << c.iro << " flgg40 " << c.flgg40);
        host.recording().clearOps();
        draw({.iro = c.iro, .flgg40 = c.flgg40});
        const auto dots = opsOf(Op::PSet);
        std::size_t grey = 0;
        for (std::size_t i = 0; i < dots.size(); ++i) {
            if (dots[i].colour != colours::grey)
                continue;
            ++grey;
            EXPECT_NEAR(distanceFrom(dots[i], 1500, 1000), c.greyRadius, 1e-6);
            ASSERT_GT(i, 0u);
            EXPECT_NE(dots[i - 1].colour, colours::grey);
        }
        // Each dot of the arc has one grey twin, or none has.
        EXPECT_EQ(grey, c.greyRadius == 0 ? 0 : arcDots().size());
    }
}

TEST_F(MyCircle, SameStartAndEndDrawsOnlyTheMarkers)
{
    // A filled query slot does not stop the markers here, and it stays unanswered.
    st.qy = Str(1000);
    draw({.z2 = 1000, .x2 = 1000});
    EXPECT_EQ(trace(), (QStringList{QStringLiteral("circle 1000 1000 10 16711680"),
                                    QStringLiteral("circle 1000 1000 10 255")}));
    EXPECT_EQ(st.qy, QStringLiteral(" 1000"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MyCircle, AnswersWhereALineMeetsTheWholeCircleInTheOtherSlot)
{
    // The quarter arc about (1500, 1000) with radius 500: the level line at 1000
    // meets it on the right at 2000, the upright line at 1500 at its top, 500.
    struct Case {
        const char *name;
        QString EngineState::*question;
        QString EngineState::*answer;
        double asked;
        QString answered;
    };
    // The level line through the centre meets the circle at 1000 and 2000, and the right one is
    // answered although the quarter arc ends at 1500. The upright line meets it at 500 and 1500,
    // and the upper one is answered.
    const Case cases[] = {
        {"level line", &EngineState::qy, &EngineState::qx, 1000, QStringLiteral(" 2000")},
        {"upright line", &EngineState::qx, &EngineState::qy, 1500, QStringLiteral(" 500")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        st.qy.clear();
        st.qx.clear();
        st.*c.question = Str(c.asked);
        // The answer empties the first three, so each case fills them again.
        st.zoomrect = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        draw({.z2 = 1500, .x2 = 500});
        EXPECT_EQ(st.*c.answer, c.answered);
        EXPECT_EQ(st.*c.question, QString());
        EXPECT_EQ(st.zoomrect, (std::array<QString, 4>{{{}, {}, {}, QStringLiteral("4")}}));
        EXPECT_TRUE(ops().empty());
    }
}

TEST_F(MyCircle, AQueryLineThatMissesTheCircleRaisesAndLeavesTheSlots)
{
    // The level line at 2000 runs 1000 below the centre, twice the radius, so there is no crossing
    // to answer with.
    st.qy = Str(2000);
    st.zoomrect[0] = QStringLiteral("1");
    try {
        draw({.z2 = 1500, .x2 = 500});
        FAIL() << "no error raised";
    } catch (const RunError &e) {
        EXPECT_EQ(e.number(), RunError::InvalidCall);
    }
    EXPECT_EQ(st.qy, QStringLiteral(" 2000"));
    EXPECT_EQ(st.qx, QString());
    EXPECT_EQ(st.zoomrect[0], QStringLiteral("1"));
    EXPECT_TRUE(ops().empty());
}

TEST_F(MyCircle, AZeroRadiusTellsOfTheChordThenRaisesWithoutDrawing)
{
    try {
        // The chord of 1000 is longer than a diameter of 0, so the message comes first and the
        // division by the radius fails after it.
        draw({.rrr = 0});
        FAIL() << "no error raised";
    } catch (const RunError &e) {
        EXPECT_EQ(e.number(), RunError::DivisionByZero);
    }
    EXPECT_EQ(messages(), QStringList{chordTooLong});
    EXPECT_TRUE(ops().empty());
}

TEST_F(MyCircle, AScaleOfZeroOrBelowRaisesBeforeTheFirstDot)
{
    struct Case {
        double bi;
        RunError::Number number;
    };
    // The scale enters the dot step as a fractional power below the line: at 0 the divisor is 0,
    // and a negative scale has no real power.
    for (const Case &c : {Case{0, RunError::DivisionByZero}, Case{-9, RunError::InvalidCall}}) {
        try {
            draw({.bi = c.bi});
            // Unlike FAIL, this does not leave the test, so the second scale is still tried.
            ADD_FAILURE() << "no error raised at scale " << c.bi;
        } catch (const RunError &e) {
            EXPECT_EQ(e.number(), c.number);
        }
    }
    EXPECT_TRUE(ops().empty());
}

TEST_F(MyCircle, ANegativeRadiusDrawsOnlyTheMarkersAfterTheMessage)
{
    // The doubled radius, -1000, is below the chord's length, hence the message; unlike a zero
    // radius this raises nothing.
    draw({.rrr = -500});
    EXPECT_EQ(messages(), QStringList{chordTooLong});
    EXPECT_EQ(opsOf(Op::PSet).size(), 0u);
    expectMarkers(1000, 1000, 2000, 1000);
}

TEST(MyTim, CountsItsPassesAsTheLevelAndTheDivisorSay)
{
    struct Case {
        double bspeed, spd, passes;
    };
    // The counts fit two nested loops from 0, the outer up to the level, the inner up to 1000 in
    // steps of the divisor. Level 1.5 gives two rounds of 1001; divisor 3 gives 0, 3, ... 999,
    // which is 334 passes; level -1 gives no round at all.
    const Case cases[] = {{0, 1, 1001}, {0.375, 1, 1001}, {1.5, 1, 2002}, {0, 2, 501}, {0, 3, 334}, {-1, 1, 0}};
    // The count must come out the same whether the delay really spins or not.
    for (const bool spins : {false, true}) {
        for (const Case &c : cases) {
            // A new state for each case, so no passes of an earlier one are counted.
            TestHost host;
            EngineState st(Profile::Main, host);
            st.mytimSpins = spins;
            Plotter(st).mytim(c.bspeed, c.spd);
            EXPECT_EQ(st.mytimPasses, c.passes) << c.bspeed << " " << c.spd << " spinning " << spins;
        }
    }
}

TEST(MyTim, ADivisorOfZeroRaisesDivisionByZero)
{
    TestHost host;
    EngineState st(Profile::Main, host);
    try {
        Plotter(st).mytim(0, 0);
        FAIL() << "no error raised";
    } catch (const RunError &e) {
        EXPECT_EQ(e.number(), RunError::DivisionByZero);
    }
}

}
