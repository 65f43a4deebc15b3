#pragma once

#include "number_or_text.h"

#include <cstdint>

// The drawing run's values that one window keeps from run to run: the view, the
// speed and the switches. They start empty when the window is loaded.
struct RunStatics {
    std::int16_t mynest = 0; // macro call level
    NumberOrText flgview;    // 0 or empty: the next view restart computes the default view
    double orgh = 0;         // window x of the drawing origin, twips
    double orgv = 0;         // window y of the drawing origin, twips
    double myscale = 0;      // twips per program unit
    NumberOrText flgskip;    // optional block skip, 1 = ON
    NumberOrText flgprog;    // program panel, 1 = shown
    std::int16_t curspeed = 0; // animation delay level
    NumberOrText flgfast;    // 1 = fastest drawing, no step stops
};
