/*
 * Holds prints back in the order they were made, each with a rectangle of pixels it may still
 * change. Filled boxes shrink those rectangles, and a drawing takes out the prints that must come
 * before it. Both start from the rectangles as they stand and work out a text's ink only when
 * those do not settle the matter. A union of the rectangles lets calls end early, and is rebuilt
 * after one shrinks.
 */
#include "waiting_prints.h"

#include <algorithm>

namespace {

// The part of `reach` that a box over `filled` leaves: the rest when the box covers
// one side of it from edge to edge, else all of it.
QRect leftBeside(const QRect &reach, const QRect &filled)
{
    // If the reach has rows 0 to 15 and the box spans its width on rows 0 to 7, rows 8 to 15 stay.
    // What a box on a corner or in the middle leaves is no rectangle, so the reach is kept whole.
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

// The part of `reach` that a box over `filled` leaves, as far as the box tells.
QRect leftAfter(const QRect &reach, const QRect &filled)
{
    return holds(filled, reach) ? QRect() : leftBeside(reach, filled);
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
        if (!meets(print.reach, filled))
            continue;
        QRect left = leftAfter(print.reach, filled);
        // Narrowing is costly, so it is tried only when the box cannot cut the wide reach; the
        // narrower one may then lie wholly under the box.
        if (left == print.reach && !print.narrowed) {
            narrow(print);
            changed = true;
            left = leftAfter(print.reach, filled);
        }
        if (left != print.reach) {
            print.reach = left;
            print.whole = false;
            changed = true;
        }
    }
    if (changed)
        updateBounds();
}

std::vector<WaitingPrint> WaitingPrints::takeBefore(const QRect &reach)
{
    // Searched from the newest, so older prints need no narrowing once one meets the reach. They
    // are taken along all the same, as they may lie under it: if only B of A, B and C meets, A and
    // B go and C stays.
    const auto last = std::find_if(prints_.rbegin(), prints_.rend(),
                                   [&](WaitingPrint &print) { return mayChange(print, reach); });
    if (last == prints_.rend()) {
        // The search may have narrowed prints that then missed; tighter bounds spare later calls
        // the search.
        if (boundsStale_)
            updateBounds();
        return {};
    }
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

bool WaitingPrints::stillMeets(WaitingPrint &print, const QRect &reach)
{
    narrow(print);
    return meets(print.reach, reach);
}

void WaitingPrints::narrow(WaitingPrint &print)
{
    print.reach = narrow_(print);
    print.narrowed = true;
    boundsStale_ = true;
}

// The prints left without reach are dropped: they can change no pixel.
void WaitingPrints::updateBounds()
{
    std::erase_if(prints_, [](const WaitingPrint &print) { return print.reach.isEmpty(); });
    boundsStale_ = false;
    bounds_ = QRect();
    for (const WaitingPrint &print : prints_)
        bounds_ = joined(bounds_, print.reach);
}
