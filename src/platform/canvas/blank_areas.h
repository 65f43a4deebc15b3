#pragma once

#include "colour.h"

#include <QRect>

#include <vector>

// The last boxes filled on an image, each with the part of it drawn over since: the
// rest of such a box still holds its colour, so that filling it again in that
// colour needs only the part drawn over. A run fills the same boxes again and again
// (the variable list at every store, the position readout at every block) with
// little drawn in them between.
class BlankAreas {
public:
    // The part of `box` that a fill in `colour` would change: all of it unless a
    // kept box of that colour holds it, then only the part drawn over since.
    QRect toFill(const QRect &box, Colour colour) const;
    // Notes a box filled in `colour` (in part, where it still differed).
    void filled(const QRect &box, Colour colour);
    // Notes a drawing that may have changed pixels inside `reach`.
    void drawnOver(const QRect &reach);
    void forget();

private:
    struct Area {
        QRect box;
        Colour colour;
        QRect drawn;
    };

    std::vector<Area> areas_;
};
