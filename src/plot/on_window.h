#pragma once

#include "nceval/engine_host.h"

// Whether a dot at (h, v) lands on the window. Edges count as on the window; the
// size is read anew at every test, since the user may resize the window while a
// drawing runs.
inline bool onWindow(const EngineHost &host, double h, double v)
{
    const double width = host.windowWidth();
    const double height = host.windowHeight();
    return h >= 0 && h <= width && v >= 0 && v <= height;
}
