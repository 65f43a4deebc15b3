/*
 * Keeps a newest-first list of filled boxes, whose `drawn` rectangles may overstate what changed
 * but must not understate it, since a refill skips the rest.
 */
#include "blank_areas.h"

#include "pixel_reach.h"

#include <algorithm>

namespace {

// Boxes kept at most: the most recently filled ones.
constexpr std::size_t keptAreas = 6;

qint64 pixelCount(const QRect &rect)
{
    // Widened before multiplying: 50000 by 50000 pixels is 2500000000, beyond a 32-bit int.
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

}

QRect BlankAreas::toFill(const QRect &box, Colour colour) const
{
    QRect left = box;
    for (const Area &area : areas_) {
        if (area.colour != colour || !holds(area.box, box))
            continue;
        const QRect changed = overlap(area.drawn, box);
        if (pixelCount(changed) < pixelCount(left))
            left = changed;
    }
    return left;
}

void BlankAreas::filled(const QRect &box, Colour colour)
{
    if (box.isEmpty())
        return;
    for (Area &area : areas_) {
        // A same-colour mark that is only partly covered stays whole, costing a larger refill but
        // no wrong pixel.
        if (area.colour == colour && holds(box, area.drawn))
            area.drawn = QRect();
        else if (area.colour != colour)
            area.drawn = joined(area.drawn, overlap(area.box, box));
    }
    // Must come before the insertion, or the new box, which holds itself, would go too.
    std::erase_if(areas_, [&](const Area &area) { return holds(box, area.box); });
    areas_.insert(areas_.begin(), Area{box, colour, QRect()});
    if (areas_.size() > keptAreas)
        areas_.pop_back();
}

void BlankAreas::drawnOver(const QRect &reach)
{
    // The drawing's colour is not known here, so boxes of every colour are marked.
    for (Area &area : areas_)
        if (meets(area.box, reach) && !holds(area.drawn, reach))
            area.drawn = joined(area.drawn, overlap(area.box, reach));
}

void BlankAreas::forget()
{
    areas_.clear();
}
