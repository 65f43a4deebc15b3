#pragma once

#include <cmath>

// A counting loop over doubles as the drawing routines run it: the value starts at
// `first`, the step is added repeatedly, and the loop ends at the first value that
// passes `last` (a value landing exactly on `last` is still visited). A step of zero
// or NaN, a NaN or infinite bound, or a step too small to move the value would never
// pass the end: such a loop stops instead of spinning. `body` returns false to leave
// the loop early.
template <typename Body>
void countingLoop(double first, double last, double step, Body body)
{
    if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(step) || step == 0.0)
        return;
    for (double v = first; step > 0 ? v <= last : v >= last;) {
        if (!body(v))
            return;
        const double next = v + step;
        if (next == v)
            return;
        v = next;
    }
}
