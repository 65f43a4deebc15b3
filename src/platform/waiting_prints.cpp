/*
 * Queues prints in the order they were made and trims or drops them as boxes are filled over them.
 * bounds_ encloses the reach of every waiting print, so a drawing far from all of them is
 * dismissed with one test. Each change to prints_ must therefore bring bounds_ up to date.
 */
#include "waiting_prints.h"

#include <algorithm>

namespace {

// The part of `reach` that a box over `filled` leaves: the rest when the box covers
// one side of it from edge to edge, else all of it.
QRect leftBeside(const QRect &reach, const QRect &filled)
{
    // QRect edges are inclusive, hence the steps of one: a reach of rows 10 to 19 under a
    // full-width box on rows 5 to 14 keeps rows 15 to 19. A box on rows 12 to 15 would leave two
    // pieces, which one rectangle cannot hold, so the reach stays whole.
    QRect left = reach;
    if (filled.left() <= reach.left() && filled.right() >= reach.right()) {
        if (filled.top() <= reach.top() && filled.bottom() >= reach.top())
            left.setTop(filled.bottom() + 1);
        else if (filled.top() <= reach.bottom() && filled.bottom() >= reach.bottom())
            left.setBottom(filled.top() - 1);
    } else if (filled.top() <= reach.top() && filled.bottom() >= reach.bottom()) {
        if (filled.left() <= reach.left() && filled.right() >= reach.left())
            left.setLeft(filled.right() + 1);
        else if (filled.left() <= reach.right() && filled.right() >= reach.right())
            left.setRight(filled.left() - 1);
    }
    return left;
}

}

void WaitingPrints::add(const WaitingPrint &print)
{
    prints_.push_back(print);
    bounds_ = joined(bounds_, print.reach);
}

void WaitingPrints::coverBy(const QRect &filled)
{
    if (!reaches(filled))
        return;
    bool changed = false;
    for (WaitingPrint &print : prints_) {
        // bounds_ also spans the gaps between prints, so each one is tested by itself.
        if (!meets(print.reach, filled))
            continue;
        const QRect left = holds(filled, print.reach) ? QRect() : leftBeside(print.reach, filled);
        if (left != print.reach) {
            print.reach = left;
            print.whole = false;
            changed = true;
        }
    }
    if (!changed)
        return;
    std::erase_if(prints_, [](const WaitingPrint &print) { return print.reach.isEmpty(); });
    updateBounds();
}

std::vector<WaitingPrint> WaitingPrints::takeBefore(const QRect &reach)
{
    // Searched from the back for the last print that meets the reach. Earlier ones that miss it
    // are taken too, which keeps the drawing order: if the third of five is the last to meet it,
    // the first three go and two stay.
    const auto last = std::find_if(prints_.rbegin(), prints_.rend(),
                                   [&](const WaitingPrint &print) { return meets(print.reach, reach); });
    if (last == prints_.rend())
        return {};
    // The base of a reverse iterator is the element after it, so this range includes the print
    // found.
    const auto end = last.base();
    std::vector<WaitingPrint> taken(std::make_move_iterator(prints_.begin()), std::make_move_iterator(end));
    prints_.erase(prints_.begin(), end);
    updateBounds();
    return taken;
}

std::vector<WaitingPrint> WaitingPrints::takeAll()
{
    bounds_ = QRect();
    return std::exchange(prints_, {});
}

void WaitingPrints::drop()
{
    prints_.clear();
    bounds_ = QRect();
}

void WaitingPrints::updateBounds()
{
    bounds_ = QRect();
    for (const WaitingPrint &print : prints_)
        bounds_ = joined(bounds_, print.reach);
}
