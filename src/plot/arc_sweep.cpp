/*
 * Turns an arc's two end points into a start angle, an end angle and a signed step between dots.
 */
#include "arc_sweep.h"

#include <cmath>

namespace {

double angleOf(const ScreenPoint &p, const ScreenPoint &centre)
{
    // The window's v grows downward, so its difference is reversed to make angles grow
    // counter-clockwise.
    return std::atan2(centre.v - p.v, p.h - centre.h);
}

}

ArcSweep arcSweep(const ScreenPoint &centre, double radius, const ScreenPoint &from, const ScreenPoint &to,
                  bool clockwise, double pi, double dotstep, double flgg40)
{
    ArcSweep arc;
    arc.centre = centre;
    arc.radius = radius;
    arc.start = angleOf(from, centre);
    const double turn = 2 * pi;
    double end = angleOf(to, centre);
    if (clockwise) {
        // Leaves end in (start - turn, start]: clockwise from 0.5 to 1.0 gives about -5.28.
        while (end > arc.start)
            end -= turn;
        while (end <= arc.start - turn)
            end += turn;
    } else {
        while (end < arc.start)
            end += turn;
        while (end >= arc.start + turn)
            end -= turn;
    }
    arc.end = end;
    arc.step = clockwise ? -dotstep : dotstep;
    arc.offsetRadius = clockwise ? radius - flgg40 : radius + flgg40;
    arc.offsetPath = std::fabs(flgg40) > 10;
    return arc;
}
