#include "plotter.h"

#include "runtime/number_text.h"

#include <cmath>

namespace {

// Where the level line at height y meets the line of a segment from its tangent
// point t towards its far end p, the offset taken with the sign `sigma`. A level
// segment meets it at its tangent point, the end nearest the fillet.
double crossingOnSegment(const ScreenPoint &t, const ScreenPoint &p, double y, double sigma)
{
    if (p.v == t.v)
        return t.h;
    return t.h + (p.h - t.h) / (p.v - t.v) * (y - t.v) * sigma;
}

// The cutting direction as a sense up or down the window: 1 and 2 one way, -1, -2
// and -3 the other.
double senseOf(double m)
{
    if (m == 2)
        return 1;
    if (m == -2 || m == -3)
        return -1;
    return m;
}

// Where a roughing pass at height y meets the profile made of the incoming segment,
// the fillet and the outgoing segment, for the cycle's cutting direction m.
double crossingAtLevel(const FilletFit &fit, const ScreenPoint &p0, const ScreenPoint &p2, double rrr, double m,
                       double y)
{
    const double s = senseOf(m);
    const double segmentSign = m == -1 ? -1 : 1;
    if ((fit.t2.v >= y && s == 1) || (fit.t2.v <= y && s == -1))
        return crossingOnSegment(fit.t2, p2, y, segmentSign);
    if ((fit.t1.v > y && s == 1) || (fit.t1.v < y && s == -1)) {
        const bool clockwise = fit.arcdir == 2;
        const bool leftSide = m == -1 || ((m == 1 || m == 2) && clockwise) || ((m == -2 || m == -3) && !clockwise);
        const double under = 1 - std::pow((fit.centre.v - y) / rrr, 2);
        const double w = under > 0 ? std::sqrt(under) : 0;
        return fit.centre.h + rrr * w * (leftSide ? -1 : 1);
    }
    return crossingOnSegment(fit.t1, p0, y, segmentSign);
}

}

// Mode 3 asks for the height of the first tangent point; any other mode with a
// height in `qy` asks where that level meets the profile; a width in `qx` asks for
// the height of the incoming segment's line there. Nothing is drawn and
// `filletend` is left alone.
void Plotter::answerFilletQuery(const FilletFit &fit, const ScreenPoint &p0, const ScreenPoint &p2, double rrr)
{
    if (!st_.qy.isEmpty()) {
        const double m = Val(st_.qmode);
        if (m == 3) {
            st_.qy = Str(fit.t1.v);
            return;
        }
        const double a = crossingAtLevel(fit, p0, p2, rrr, m, Val(st_.qy));
        emptyZoomCorners();
        st_.qy = Str(fit.t1.v);
        st_.qx = Str(a);
        st_.qmode.clear();
        return;
    }
    const double x = Val(st_.qx);
    double v = fit.t1.v;
    if (p0.h != fit.t1.h)
        v = fit.t1.v + (p0.v - fit.t1.v) / (p0.h - fit.t1.h) * (x - fit.t1.h);
    emptyZoomCorners();
    st_.qy = Str(v);
}
