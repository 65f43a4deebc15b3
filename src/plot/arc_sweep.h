#pragma once

#include "screen_point.h"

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
