#include "arc_walk.h"
#include "fillet_search.h"
#include "plotter.h"

#include "nceval/engine_host.h"
#include "runtime/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const QString noFillet = QStringLiteral("計算不能です");
const QString degenerateCorner = QStringLiteral("コーナーR計算不能です");

// Angle between two dots of the arc: about the same length along the arc for every
// radius, shorter the slower the drawing runs.
double filletDotStep(double rrr, double bi, double bspeed)
{
    double k = 0.05;
    if (bspeed > 100)
        k = 0.005;
    else if (bspeed > 40)
        k = 0.01;
    return (4 / rrr) / std::pow(bi, 0.01) * k;
}

// The dash colour at the angle `index` of the arc, counted from 0. A counter that
// starts at `start` is raised by 1 at every angle, also where the dot falls off the
// window: below 200 the dot is black, otherwise yellow, and a counter above 600 goes
// back to 0. From its first return on, the counter runs 1 to 601 over and over.
Colour dashColour(int start, std::int64_t index)
{
    const std::int64_t raised = start + index + 1;
    const std::int64_t firstReturn = std::max<std::int64_t>(601, start + 1);
    const std::int64_t counter = raised <= firstReturn ? raised : (raised - firstReturn - 1) % 601 + 1;
    return counter < 200 ? colours::black : colours::yellow;
}

}

void Plotter::mycircleR(const double &zi0, const double &xi0, const double &zi1, const double &xi1,
                        const double &zi2, const double &xi2, const double &rrr, std::int16_t &bspeed,
                        const double &nn, const double &nnn, const double &bi, const double &flgg40)
{
    if (nn > 0)
        bspeed = 0;
    const ScreenPoint p0{zi0, xi0};
    const ScreenPoint p1{zi1, xi1};
    const ScreenPoint p2{zi2, xi2};
    const double l1 = std::hypot(zi0 - zi1, xi0 - xi1);
    const double l2 = std::hypot(zi1 - zi2, xi1 - xi2);
    // Without a fillet the caller's path goes on from the corner itself.
    if (l1 * l2 == 0) {
        closeCorner(l2, p1, p1, rrr);
        return;
    }
    const FilletFit fit = findFillet(p0, p1, p2, rrr);
    if (!fit.found) {
        st_.host.prompts().msgBox(noFillet);
        closeCorner(fit.halfchord, p1, p1, rrr);
        return;
    }
    if (!st_.qy.isEmpty() || !st_.qx.isEmpty()) {
        answerFilletQuery(fit, p0, p2, rrr);
        return;
    }
    drawFillet(fit, p0, rrr, bspeed, nn, nnn, bi, flgg40);
    closeCorner(fit.halfchord, p1, fit.t2, rrr);
}

// The straight part up to the first tangent point, the arc as a dashed line of
// black and yellow dots, and a marker on each tangent point. Without a positive
// scale neither the straight part nor the dot step can be formed: nothing is drawn.
void Plotter::drawFillet(const FilletFit &fit, const ScreenPoint &p0, double rrr, double bspeed, double nn,
                         double nnn, double bi, double flgg40)
{
    if (!(bi > 0))
        return;
    Pen pen(st_.host.canvas());
    myline(p0.h / bi, -2 * p0.v / bi, fit.t1.h / bi, -2 * fit.t1.v / bi, 0, 0, bi, colours::yellow, nn, nnn,
           bspeed, flgg40);
    // Tangent points closer than the closing check's limit leave no arc to draw,
    // only the markers on the corner.
    if (fit.halfchord >= 0.01) {
        const ArcSweep arc = arcSweep(fit.centre, rrr, fit.t1, fit.t2, fit.arcdir == 2, filletPi,
                                      filletDotStep(rrr, bi, bspeed), flgg40);
        const int start = fit.formulaChanges;
        walkArc(arc, st_.host, [start](std::int64_t index) { return dashColour(start, index); }, [] {});
    }
    pen.circle(fit.t1.h, fit.t1.v, 20, colours::blue);
    pen.circle(fit.t2.h, fit.t2.v, 20, colours::red);
}

// Tells the user when the corner came out as good as a point (tangent points or
// outgoing segment under 0.01 twip) and rings the corner, then hands the point
// where the path goes on to the caller.
void Plotter::closeCorner(double comparison, const ScreenPoint &p1, const ScreenPoint &end, double rrr)
{
    if (comparison < 0.01) {
        st_.host.prompts().msgBox(degenerateCorner);
        if (rrr > 0) {
            Pen pen(st_.host.canvas());
            pen.circle(p1.h, p1.v, rrr, colours::red);
            pen.circle(p1.h, p1.v, rrr * 2 / 3, colours::red);
            pen.circle(p1.h, p1.v, rrr / 3, colours::red);
        }
    }
    st_.filletendH = Str(end.h);
    st_.filletendV = Str(end.v);
}
