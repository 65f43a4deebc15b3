#include "plot_fixture.h"

#include "plot/arc_walk.h"
#include "runtime/counting_loop.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <tuple>

namespace {

using Dot = std::tuple<double, double, Colour>;

// Every angle of the sweep taken one by one, as a walk without skips meets them:
// the dots that land on a window of `width` x `height` (each followed by its grey
// twin) and the count of each such angle from the start of the sweep.
struct FullWalk {
    std::vector<Dot> dots;
    std::vector<std::int64_t> indices;
};

FullWalk fullWalk(const ArcSweep &arc, double width, double height)
{
    FullWalk walk;
    std::int64_t index = 0;
    countingLoop(arc.start, arc.end, arc.step, [&](double a) {
        const double h = arc.centre.h + arc.radius * std::cos(a);
        const double v = arc.centre.v - arc.radius * std::sin(a);
        if (h >= 0 && h <= width && v >= 0 && v <= height) {
            walk.dots.emplace_back(h, v, colours::black);
            if (arc.offsetPath)
                walk.dots.emplace_back(arc.centre.h + arc.offsetRadius * std::cos(a),
                                       arc.centre.v - arc.offsetRadius * std::sin(a), colours::grey);
            walk.indices.push_back(index);
        }
        ++index;
        return true;
    });
    return walk;
}

std::vector<Dot> dotsOf(const std::vector<RecordingCanvas::Op> &ops)
{
    std::vector<Dot> dots;
    for (const RecordingCanvas::Op &op : ops)
        if (op.kind == RecordingCanvas::Op::PSet)
            dots.emplace_back(op.x1, op.y1, op.colour);
    return dots;
}

// Arcs on a window of 3000 x 2000 twips, with the dot step of an arc at scale 9
// (`fine`: of a slow corner radius).
struct EdgeCase {
    const char *name;
    ScreenPoint centre, from, to;
    double radius;
    bool clockwise;
    bool fine = false;
    double flgg40 = 0;
};

// The point at angle `a` on the circle about `c` with radius `r`.
ScreenPoint on(ScreenPoint c, double r, double a)
{
    return {c.h + r * std::cos(a), c.v - r * std::sin(a)};
}

const ScreenPoint farLeft{3000 - 1e9, 1000};
const ScreenPoint farAbove{1500, 500 - 1e9};
// Its circle's rightmost point lies a hair beyond the right edge, the least step of
// the centre's position.
const ScreenPoint farLeftJustOut{std::nextafter(3000 - 1e9, 0.0), 1000};

const EdgeCase edgeCases[] = {
    {"EnteringOverTheRightEdge", {3000, 1000}, {3800, 1000}, {2200, 1000}, 800, false},
    {"LeavingOverTheRightEdgeWithItsTwin", {3000, 1000}, {2200, 1000}, {3800, 1000}, 800, true, false, 30},
    {"PassingThroughTheTopEdge", {1500, -500}, {500, -500}, {2500, -500}, 1000, false, true},
    {"PassingThroughTheLeftAndBottomEdges", {-300, 2300}, {-300, 1300}, {700, 2300}, 1000, true},
    {"RunningAlongTwoEdges", {0, 0}, {1000, 0}, {0, 1000}, 1000, true},
    {"WhollyOutside", {5000, 1000}, {4500, 1000}, {5500, 1000}, 500, false},
    {"WhollyInside", {1500, 1000}, {1000, 1000}, {2000, 1000}, 500, true, false, -30},
    {"FarLargerThanTheWindow", {1500, 1001000}, {1001500, 1001000}, {-998500, 1001000}, 1e6, false},
    {"UprightAlongTheRightEdgeFromAFarCentre", farLeft, on(farLeft, 1e9, -0.0015), on(farLeft, 1e9, 0.0015), 1e9,
     false},
    {"UprightJustBeyondTheRightEdge", farLeftJustOut, on(farLeftJustOut, 1e9, -0.0015),
     on(farLeftJustOut, 1e9, 0.0015), 1e9, false},
    {"LevelThroughTheWindowFromAFarCentre", farAbove, on(farAbove, 1e9, -1.5693), on(farAbove, 1e9, -1.5723), 1e9,
     true},
};

void PrintTo(const EdgeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ArcOverTheEdge : public PlotTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(ArcOverTheEdge, SetsTheDotsOfAFullWalkOnTheWindowAndNoOthers)
{
    const EdgeCase &c = GetParam();
    host.setWindowSize(3000, 2000);
    const double dotstep = c.fine ? 4 / c.radius / std::pow(9, 0.01) * 0.005 : 1 / (c.radius * std::pow(9, 0.05));
    const ArcSweep arc = arcSweep(c.centre, c.radius, c.from, c.to, c.clockwise, 3.141592, dotstep, c.flgg40);
    std::vector<std::int64_t> indices;
    std::size_t waits = 0;
    walkArc(
        arc, host,
        [&](std::int64_t index) {
            indices.push_back(index);
            return colours::black;
        },
        [&] { ++waits; });
    const FullWalk full = fullWalk(arc, 3000, 2000);
    EXPECT_EQ(dotsOf(ops()), full.dots);
    EXPECT_EQ(indices, full.indices);
    EXPECT_EQ(waits, full.indices.size());
}

INSTANTIATE_TEST_SUITE_P(EveryCrossing, ArcOverTheEdge, testing::ValuesIn(edgeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A whole drawing routine on a window cut by its right or bottom edge sets, in the
// same colours, exactly the dots that it sets there on a window large enough for
// the whole arc: the dash pattern of a corner radius counts the angles off the
// window too.
TEST_F(PlotTest, ArcsAndCornersCutByTheWindowKeepTheDotsAndColoursOfTheWholeDrawing)
{
    struct Case {
        const char *name;
        double width, height;
        std::function<void(Plotter &)> draw;
    };
    const Case cases[] = {
        {"arc entering over the right edge", 1700, 11520,
         [](Plotter &p) {
             double bspeed = 37.5;
             p.mycircle(2000, 1000, 1000, 1000, 500, colours::green, bspeed, 0, 9, 30, 1);
         }},
        {"corner leaving over the right edge", 1900, 11520,
         [](Plotter &p) {
             std::int16_t bspeed = 0;
             p.mycircleR(1000, 1000, 2000, 1000, 2000, 2000, 200, bspeed, 1, 0, 9, 0);
         }},
        {"slow corner entering over the bottom edge", 15360, 900,
         [](Plotter &p) {
             std::int16_t bspeed = 150;
             p.mycircleR(1000, 1000, 2000, 1000, 2000, 0, 200, bspeed, 0, 0, 9, 0);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.recording().clearOps();
        c.draw(plot);
        // A grey twin goes with the dot before it.
        const std::vector<Dot> whole = dotsOf(ops());
        std::vector<Dot> expected;
        bool kept = false;
        for (const Dot &dot : whole) {
            const auto &[h, v, colour] = dot;
            if (colour != colours::grey)
                kept = h >= 0 && h <= c.width && v >= 0 && v <= c.height;
            if (kept)
                expected.push_back(dot);
        }
        ASSERT_GT(expected.size(), 0u);
        ASSERT_LT(expected.size(), whole.size());
        host.setWindowSize(c.width, c.height);
        host.recording().clearOps();
        c.draw(plot);
        EXPECT_EQ(dotsOf(ops()), expected);
        host.setWindowSize(15360, 11520);
    }
}

}
