#pragma once

#include "arc_sweep.h"

#include <vector>

// A stretch of a sweep's angles, from the one the walk meets first to the one it
// meets last.
struct AngleSpan {
    double from = 0;
    double to = 0;
};

// The stretches of the sweep whose dots can land on a window of `width` x `height`
// twips, in the order of the walk: where the circle runs inside the window grown on
// every side by the spacing of the dots and by what the rounding of a dot's position
// can add. Every angle whose dot lands on the window lies in one of them.
std::vector<AngleSpan> spansOnWindow(const ArcSweep &arc, double width, double height);
