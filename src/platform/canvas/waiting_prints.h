#pragma once

#include "pixel_reach.h"
#include "printed_text.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

// A print not drawn yet: its text, where the text's image goes, and the pixels it
// may still change. `whole` until a box filled over part of it. `narrowed` once the
// reach holds no more than where the text's ink can lie; before, it may be wider.
struct WaitingPrint {
    TextKey key;
    QPoint at;
    QRect reach;
    bool whole = true;
    bool narrowed = false;
};

// The prints of an image that wait to be drawn until something else may draw where
// they would, or the picture is looked at. A box filled over a waiting print hides
// it, so a print that a box covers before anyone looks is never drawn at all: the
// variable list and the position readout are printed anew over their boxes again
// and again.
// A print whose ink is not known when it is printed is taken to reach wide; it is
// narrowed, by `narrow`, only when something meets it: working out where the ink of
// a new text can lie costs a good part of drawing it, and most prints are covered
// before anything meets them.
class WaitingPrints {
public:
    // Gives the print's reach cut down to where its text's ink can lie.
    using Narrowing = std::function<QRect(const WaitingPrint &)>;

    explicit WaitingPrints(Narrowing narrow) : narrow_(std::move(narrow)) {}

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
    // Whether the print may change pixels in `reach`, once narrowed if it meets it.
    bool mayChange(WaitingPrint &print, const QRect &reach)
    {
        return meets(print.reach, reach) && (print.narrowed || stillMeets(print, reach));
    }
    bool stillMeets(WaitingPrint &print, const QRect &reach);
    void narrow(WaitingPrint &print);
    void updateBounds();

    Narrowing narrow_;
    std::vector<WaitingPrint> prints_;
    // Holds the reach of every waiting print, unless stale: narrowed since.
    QRect bounds_;
    bool boundsStale_ = false;
};
