#pragma once

#include "screen_point.h"

// The corner routine's own value of pi, kept so its fillets and their arcs land
// where they always have.
inline constexpr double filletPi = 3.14159265358979;

// What the search for a corner radius found: the tangent points on the incoming
// and on the outgoing segment, the centre and the sense of the arc (2 clockwise on
// the window, 3 counter-clockwise). When no attempt passes, `found` is false and
// `halfchord` is that of the last attempt, which the closing check still reads.
struct FilletFit {
    bool found = false;
    ScreenPoint t1;
    ScreenPoint t2;
    ScreenPoint centre;
    int arcdir = 2;
    // How often the search changed its angle formulas before it passed (0 to 3);
    // the arc's dash pattern starts from it.
    int formulaChanges = 0;
    double halfchord = 0;
};

// Searches the circle of radius `rrr` that touches P0-P1 and P1-P2, trying the two
// forms of both segment angles and the four sign pairs in a fixed order of 16
// attempts, and takes the first that passes. Both segments must have a length.
FilletFit findFillet(const ScreenPoint &p0, const ScreenPoint &p1, const ScreenPoint &p2, double rrr);
