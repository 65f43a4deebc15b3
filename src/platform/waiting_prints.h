#pragma once

#include "pixel_reach.h"
#include "printed_text.h"

#include <QPoint>
#include <QRect>

#include <vector>

// A print not drawn yet: its text, where the text's image goes, and the pixels it
// may still change. `whole` until a box filled over part of it.
struct WaitingPrint {
    TextKey key;
    QPoint at;
    QRect reach;
    bool whole = true;
};

// The prints of an image that wait to be drawn until something else may draw where
// they would, or the picture is looked at. A box filled over a waiting print hides
// it, so a print that a box covers before anyone looks is never drawn at all: the
// variable list and the position readout are printed anew over their boxes again
// and again.
class WaitingPrints {
public:
    void add(const WaitingPrint &print);
    // A box fills `filled`: the prints wholly under it are dropped, and one that it
    // covers from edge to edge on one side keeps only the part the box leaves.
    void coverBy(const QRect &filled);
    // The prints to draw, in order, before a drawing that may change pixels in
    // `reach`: every one up to the last that meets it.
    std::vector<WaitingPrint> takeBefore(const QRect &reach);
    // Whether any waiting print may change pixels in `reach`: asked for every dot.
    bool reaches(const QRect &reach) const { return meets(bounds_, reach); }
    std::vector<WaitingPrint> takeAll();
    void drop();
    std::size_t size() const { return prints_.size(); }

private:
    void updateBounds();

    std::vector<WaitingPrint> prints_;
    // Holds the reach of every waiting print.
    QRect bounds_;
};
