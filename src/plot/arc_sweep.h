#pragma once

#include "pen.h"
#include "screen_point.h"

#include "runtime/counting_loop.h"

#include <cmath>

// The dots of an arc about a centre: the angles run from `start` to `end` in signed
// steps, counted counter-clockwise on the window from the rightward direction, so
// that the point at angle a is (centre.h + r cos a, centre.v - r sin a). With the
// tool-nose offset on, every dot gets a grey twin at the same angle on the offset
// radius, inside a clockwise arc for a positive offset and outside a
// counter-clockwise one.
struct ArcSweep {
    ScreenPoint centre;
    double radius = 0;
    double start = 0;
    double end = 0;
    double step = 0;
    double offsetRadius = 0;
    bool offsetPath = false;
};

// The sweep from `from` to `to` about `centre` in the given sense, the end moved by
// whole turns (2 x `pi`, the routine's own value) to lie just past the start;
// `dotstep` is the angle between two dots, `flgg40` the tool-nose offset in twips.
ArcSweep arcSweep(const ScreenPoint &centre, double radius, const ScreenPoint &from, const ScreenPoint &to,
                  bool clockwise, double pi, double dotstep, double flgg40);

// Walks the sweep: `colourAt()` is asked at every angle, also where the dot falls
// off the window; a dot is set only on the window (`onWindow(h, v)`), and then
// `afterDot()` runs.
template <typename OnWindow, typename ColourAt, typename AfterDot>
void walkArc(const ArcSweep &arc, Pen &pen, OnWindow onWindow, ColourAt colourAt, AfterDot afterDot)
{
    countingLoop(arc.start, arc.end, arc.step, [&](double a) {
        const double colour = colourAt();
        const double h = arc.centre.h + arc.radius * std::cos(a);
        const double v = arc.centre.v - arc.radius * std::sin(a);
        if (!onWindow(h, v))
            return true;
        pen.dot(h, v, colour);
        if (arc.offsetPath)
            pen.dot(arc.centre.h + arc.offsetRadius * std::cos(a), arc.centre.v - arc.offsetRadius * std::sin(a),
                    colours::grey);
        afterDot();
        return true;
    });
}
