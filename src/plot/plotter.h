#pragma once

#include "screen_point.h"

#include "nceval/engine_state.h"

#include <cstdint>

// The drawing primitives of one editor window: straight moves and arcs, drawn dot
// by dot on the window that owns the engine. The arc also answers point questions
// of the roughing cycle through the query slots (`qy`, `qx`) instead of drawing.
//
// Arguments keep the users' names and are passed by reference; the only one a
// routine changes is the speed level `bspeed` of `mycircle`.
// Positions handed to `myline` are program units about the origin (`z0`, `x0`) at
// `bi` twips per unit; positions handed to `mycircle` are window twips, horizontal
// to the right and vertical downwards.
class Plotter {
public:
    explicit Plotter(EngineState &state) : st_(state) {}

    // One straight move from (z1, x1) to (z, X), animated dot by dot once the move
    // count `nnn` has reached the step limit `nn`. Never fails toward the caller.
    void myline(const double &z1, const double &x1, const double &z, const double &X, const double &z0,
                const double &x0, const double &bi, const double &iro, const double &nn, const double &nnn,
                const double &bspeed, const double &flgg40);

    // The shorter arc of radius `rrr` from (z1, x1) to (z2, x2); cyan runs clockwise
    // on the window, any other colour counter-clockwise, exchanged when `flgty` is -1.
    // Raises a RunError for a zero radius, a query line that misses the circle and a
    // scale of 0 or below, as the window's error handling expects.
    void mycircle(const double &z1, const double &x1, const double &z2, const double &x2, const double &rrr,
                  const double &iro, double &bspeed, const double &nn, const double &bi, const double &flgg40,
                  const double &flgty);

    // The busy-wait after each dot of an arc: (bspeed + 1) x (1000 / spd + 1) empty
    // passes, both counts rounded down.
    void mytim(const double &bspeed, const double &spd);

private:
    bool onWindow(double h, double v) const;
    void emptyZoomCorners();
    bool answerArcQuery(const ScreenPoint &centre, double rrr);

    EngineState &st_;
};
