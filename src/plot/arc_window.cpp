#include "arc_window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double eps = std::numeric_limits<double>::epsilon();

struct Bounds {
    double left, right, top, bottom;
};

// The window grown on each side by one dot's spacing and by what rounding can move
// a dot across that side: a dot's position strays from the circle by a few units
// in the last place of its distance from the centre along that axis, which near the
// window is about the centre's own distance from it.
Bounds grownWindow(const ArcSweep &arc, double width, double height, double times)
{
    const double dot = std::fabs(arc.radius * arc.step);
    const double mh = times * (dot + 16 * eps * (std::fabs(arc.centre.h) + std::fabs(width)));
    const double mv = times * (dot + 16 * eps * (std::fabs(arc.centre.v) + std::fabs(height)));
    return {-mh, width + mh, -mv, height + mv};
}

bool inside(const Bounds &b, const ArcSweep &arc, double a)
{
    const double h = arc.centre.h + arc.radius * std::cos(a);
    const double v = arc.centre.v - arc.radius * std::sin(a);
    return h >= b.left && h <= b.right && v >= b.top && v <= b.bottom;
}

// Adds the angle `a`, moved by every whole turn that brings it between `lo` and `hi`.
void addTurnsOf(double a, double lo, double hi, std::vector<double> &cuts)
{
    for (double k = std::ceil((lo - a) / turn); a + k * turn <= hi; ++k)
        cuts.push_back(a + k * turn);
}

// The angles between `lo` and `hi` where the circle crosses the lines through the
// sides of `b`, with `lo` and `hi` themselves, in order: between two neighbours the
// circle lies wholly inside `b` or wholly outside.
std::vector<double> crossings(const Bounds &b, const ArcSweep &arc, double lo, double hi)
{
    std::vector<double> cuts{lo, hi};
    for (const double side : {b.left, b.right}) {
        const double c = (side - arc.centre.h) / arc.radius;
        if (std::fabs(c) <= 1)
            for (const double a : {std::acos(c), -std::acos(c)})
                addTurnsOf(a, lo, hi, cuts);
    }
    for (const double side : {b.top, b.bottom}) {
        const double s = (arc.centre.v - side) / arc.radius;
        if (std::fabs(s) <= 1)
            for (const double a : {std::asin(s), std::numbers::pi - std::asin(s)})
                addTurnsOf(a, lo, hi, cuts);
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

// A crossing angle is off by a few units in its last place (more where it was moved
// by whole turns); the span is widened by more than that.
double widened(double a, double sense)
{
    const double unit = std::nextafter(std::fabs(a), std::numeric_limits<double>::infinity()) - std::fabs(a);
    return a + sense * 16 * unit;
}

}

// The circle is cut where it crosses the sides of the grown window; a piece between
// two cuts is kept when its middle lies within the window grown twice as much, so
// that rounding cannot drop a piece that reaches the grown window.
std::vector<AngleSpan> spansOnWindow(const ArcSweep &arc, double width, double height)
{
    for (const double v : {arc.centre.h, arc.centre.v, arc.radius, arc.start, arc.end, arc.step, width, height})
        if (!std::isfinite(v))
            return {};
    const double lo = std::min(arc.start, arc.end);
    const double hi = std::max(arc.start, arc.end);
    const std::vector<double> cuts = crossings(grownWindow(arc, width, height, 1), arc, lo, hi);
    const Bounds keep = grownWindow(arc, width, height, 2);
    std::vector<AngleSpan> spans;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (!inside(keep, arc, (cuts[i] + cuts[i + 1]) / 2))
            continue;
        if (!spans.empty() && spans.back().to == cuts[i])
            spans.back().to = cuts[i + 1];
        else
            spans.push_back({cuts[i], cuts[i + 1]});
    }
    for (AngleSpan &span : spans)
        span = {widened(span.from, -1), widened(span.to, 1)};
    if (arc.step < 0) {
        std::reverse(spans.begin(), spans.end());
        for (AngleSpan &span : spans)
            std::swap(span.from, span.to);
    }
    return spans;
}
