#include "fillet_search.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// The angle of a segment as the search uses it: arctan(num / den), or a quarter
// turn with the sign of `num` when the segment is square to the axis of `den`.
double slopeAngle(double num, double den)
{
    if (den != 0)
        return std::atan(num / den);
    return num > 0 ? filletPi / 2 : -filletPi / 2;
}

bool outside(double p, double a, double b)
{
    return (p < a && p < b) || (p > a && p > b);
}

// One coordinate of a trial tangent point: `t` along the segment from the corner,
// or against it when that falls outside the segment.
double alongSegment(double corner, double towards, double other, double t)
{
    const double p = corner + towards * t;
    return outside(p, corner, other) ? corner - towards * t : p;
}

double distanceSquared(const ScreenPoint &a, const ScreenPoint &b)
{
    return (a.h - b.h) * (a.h - b.h) + (a.v - b.v) * (a.v - b.v);
}

struct Corner {
    ScreenPoint p0, p1, p2;
    double l1, l2, rrr;
};

// One attempt with the segment angles `th1`, `th2` and the signs `b`, `f`.
FilletFit attempt(const Corner &c, double th1, double th2, double b, double f)
{
    FilletFit fit;
    const double gamma = (filletPi / 2 - b * th1 + f * th2) / 2;
    const double t = c.rrr * std::tan(gamma);
    fit.t1 = {alongSegment(c.p1.h, (c.p0.h - c.p1.h) / c.l1, c.p0.h, t),
              alongSegment(c.p1.v, (c.p0.v - c.p1.v) / c.l1, c.p0.v, t)};
    fit.t2 = {alongSegment(c.p1.h, (c.p1.h - c.p2.h) / c.l2, c.p2.h, t),
              alongSegment(c.p1.v, (c.p1.v - c.p2.v) / c.l2, c.p2.v, t)};
    const double chord = std::sqrt(distanceSquared(fit.t1, fit.t2));
    fit.halfchord = chord / 2;
    if (!(fit.halfchord < c.rrr))
        return fit;

    // The two circles through both tangent points; the centre is the one farther
    // from the corner, which also gives the sense of the turn.
    const double d = std::sqrt(c.rrr * c.rrr - fit.halfchord * fit.halfchord);
    const ScreenPoint mid{(fit.t1.h + fit.t2.h) / 2, (fit.t1.v + fit.t2.v) / 2};
    ScreenPoint u{0, 1};
    if (chord > 0)
        u = {(fit.t2.h - fit.t1.h) / chord, (fit.t2.v - fit.t1.v) / chord};
    const ScreenPoint n{-u.v, u.h};
    const ScreenPoint c1{mid.h + d * n.h, mid.v + d * n.v};
    const ScreenPoint c2{mid.h - d * n.h, mid.v - d * n.v};
    const bool secondFarther = distanceSquared(c.p1, c1) < distanceSquared(c.p1, c2);
    fit.centre = secondFarther ? c2 : c1;
    fit.arcdir = secondFarther ? 3 : 2;

    // The radius to the first tangent point must stand square to the incoming
    // segment there.
    const double a1 = c.rrr * c.rrr + distanceSquared(fit.t1, c.p1);
    const double a2 = distanceSquared(fit.centre, c.p1);
    fit.found = !outside(fit.t1.h, c.p0.h, c.p1.h) && !outside(fit.t1.v, c.p0.v, c.p1.v) &&
                !outside(fit.t2.h, c.p1.h, c.p2.h) && !outside(fit.t2.v, c.p1.v, c.p2.v) && a2 != 0 &&
                std::fabs((a1 - a2) / a2) < 0.0001;
    return fit;
}

}

FilletFit findFillet(const ScreenPoint &p0, const ScreenPoint &p1, const ScreenPoint &p2, double rrr)
{
    const Corner corner{p0, p1, p2, std::sqrt(distanceSquared(p0, p1)), std::sqrt(distanceSquared(p1, p2)), rrr};
    const std::array<double, 2> th1 = {slopeAngle(p0.h - p1.h, p0.v - p1.v), slopeAngle(p0.v - p1.v, p0.h - p1.h)};
    const std::array<double, 2> th2 = {slopeAngle(p2.v - p1.v, p2.h - p1.h), slopeAngle(p2.h - p1.h, p2.v - p1.v)};
    // Which form of each angle the four groups of attempts use, and the sign pairs
    // every group tries.
    constexpr std::array<std::pair<int, int>, 4> forms = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    constexpr std::array<std::pair<double, double>, 4> signs = {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    FilletFit fit;
    for (int group = 0; group < 4; ++group) {
        for (const auto &[b, f] : signs) {
            fit = attempt(corner, th1[forms[group].first], th2[forms[group].second], b, f);
            fit.formulaChanges = group;
            if (fit.found)
                return fit;
        }
    }
    return fit;
}
