#pragma once

#include "fillet_search.h"

#include "nceval/engine_state.h"

#include <cstdint>

// The drawing primitives of one editor window: straight moves, arcs, corner radii
// and the background grid, drawn dot by dot on the window that owns the engine.
// The arc and the corner radius also answer point questions of the roughing cycle
// through the query slots (`qy`, `qx`, `qmode`) instead of drawing.
//
// Arguments keep the users' names and are passed by reference; the only one a
// routine changes is the speed level `bspeed` of `mycircle` and `mycircleR`.
// Positions handed to `myline` are program units about the origin (`z0`, `x0`) at
// `bi` twips per unit; positions handed to the other routines are window twips,
// horizontal to the right and vertical downwards.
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

    // The corner radius `rrr` between P0-P1 and P1-P2: the straight part up to the
    // first tangent point, the dashed arc and its markers; the second tangent point
    // goes to `filletend`, the caller's path goes on from there.
    void mycircleR(const double &zi0, const double &xi0, const double &zi1, const double &xi1, const double &zi2,
                   const double &xi2, const double &rrr, std::int16_t &bspeed, const double &nn, const double &nnn,
                   const double &bi, const double &flgg40);

    // The background grid anchored at the program origin (z0, x0); `flgty` 1 for the
    // horizontal lathe's view, any other value for the vertical lathe's.
    void mygrid(const double &z0, const double &x0, const double &bi, const double &flgty);

private:
    void emptyZoomCorners();
    bool answerArcQuery(const ScreenPoint &centre, double rrr);
    void answerFilletQuery(const FilletFit &fit, const ScreenPoint &p0, const ScreenPoint &p2, double rrr);
    void drawFillet(const FilletFit &fit, const ScreenPoint &p0, double rrr, double bspeed, double nn, double nnn,
                    double bi, double flgg40);
    void closeCorner(double comparison, const ScreenPoint &p1, const ScreenPoint &end, double rrr);

    EngineState &st_;
};
