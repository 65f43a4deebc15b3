#include "pen.h"
#include "plotter.h"

#include "nceval/engine_host.h"
#include "runtime/counting_loop.h"
#include "runtime/whole_number.h"

#include <array>

namespace {

// One view's grid in twips. In program units both views have nodes every 50 units,
// red axis lines every 500 with ticks every 10, and crosses every 100; the twips
// differ because the views exchange the axes and X is drawn at half scale.
struct GridLayout {
    // Column and row spacing.
    double pz, py;
    // Anchor moduli of the first column and the first row.
    double az, ay;
    // A row (column) is red where its offset from the origin is a multiple of these.
    double mr, mc;
    // Ticks along a red row, to the right of its node, and along a red column, below it.
    std::array<double, 4> rowTicks, columnTicks;
    // A node gets a cross where its offsets are multiples of these, with this arm.
    double crossA, crossB, arm;
};

std::array<double, 4> ticks(double bi, double k)
{
    return {k * bi, 2 * k * bi, 3 * k * bi, 4 * k * bi};
}

GridLayout layoutOf(double bi, double flgty, Profile profile)
{
    if (flgty == 1)
        return {.pz = 50 * bi, .py = 25 * bi, .az = 50 * bi, .ay = 25 * bi, .mr = 250 * bi, .mc = 500 * bi,
                .rowTicks = ticks(bi, 10), .columnTicks = ticks(bi, 5), .crossA = 100 * bi, .crossB = 50 * bi,
                .arm = 10};
    // The main editor refines the vertical lathe's grid tenfold at large scales.
    const double f = profile == Profile::Main && bi > 30 ? 10 : 1;
    return {.pz = 25 * bi / f, .py = 50 * bi / f, .az = 25 * bi, .ay = 50 * bi, .mr = 500 * bi, .mc = 250 * bi,
            .rowTicks = ticks(bi, 5), .columnTicks = ticks(bi, 10), .crossA = 50 * bi, .crossB = 100 * bi,
            .arm = 20};
}

// The red dots of a node on an axis line: its two neighbours 10 twips away across
// the line and the two along it, then a dash of three dots 10 twips apart at each
// tick, drawn as all centres, all far ends, all near ends. `at(along, across)` is
// the point at those distances from the node.
template <typename At>
void axisDots(Pen &pen, const std::array<double, 4> &tickOffsets, At at)
{
    const auto dot = [&](double along, double across) {
        const ScreenPoint p = at(along, across);
        pen.dot(p.h, p.v, colours::red);
    };
    dot(0, -10);
    dot(0, 10);
    dot(-10, 0);
    dot(10, 0);
    for (const double extra : {0.0, 10.0, -10.0})
        for (const double t : tickOffsets)
            dot(t + extra, 0);
}

}

void Plotter::mygrid(const double &z0, const double &x0, const double &bi, const double &flgty)
{
    // A scale of 0 or below has no spacing to walk.
    if (!(bi > 0))
        return;
    const GridLayout g = layoutOf(bi, flgty, st_.profile);
    const double zs = z0 - g.az * intDivide(z0, g.az);
    const double ys = x0 - g.ay * intDivide(x0, g.ay);
    Pen pen(st_.host.canvas());
    countingLoop(zs, st_.host.windowWidth(), g.pz, [&](double z) {
        countingLoop(ys, st_.host.windowHeight(), g.py, [&](double y) {
            double colour = colours::white;
            if (Mod(y - x0, g.mr) == 0) {
                colour = colours::red;
                axisDots(pen, g.rowTicks, [&](double a, double b) { return ScreenPoint{z + a, y + b}; });
            }
            if (Mod(z - z0, g.mc) == 0) {
                colour = colours::red;
                axisDots(pen, g.columnTicks, [&](double a, double b) { return ScreenPoint{z + b, y + a}; });
            }
            pen.dot(z, y, colour);
            if (Mod(z - z0, g.crossA) == 0 && Mod(y - x0, g.crossB) == 0) {
                pen.dot(z - g.arm, y, colour);
                pen.dot(z + g.arm, y, colour);
                pen.dot(z, y - g.arm, colour);
                pen.dot(z, y + g.arm, colour);
            }
            return true;
        });
        return true;
    });
    pen.circle(z0, x0, 100, colours::red);
    pen.line(z0 - 200, x0, z0 + 200, x0, colours::red);
    pen.line(z0, x0 - 200, z0, x0 + 200, colours::red);
}
