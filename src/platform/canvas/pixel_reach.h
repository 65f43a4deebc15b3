#pragma once

#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>

// The pixels that the image's painter fills for a box given in pixel units: every
// edge rounded to the nearest pixel edge. Clipped to `bounds`.
QRect filledPixels(const QRectF &box, const QRect &bounds);

// Whether the image's painter fills the box (pixel units) exactly as `filledPixels`
// says: every edge a finite number well inside the painter's whole-number range.
inline bool fillsAsRounded(const QRectF &box)
{
    constexpr double range = 0x1p30;
    return std::fabs(box.left()) < range && std::fabs(box.top()) < range && std::fabs(box.right()) < range
        && std::fabs(box.bottom()) < range;
}

// A rectangle holding every pixel that a line or circle inside `area` (pixel units)
// may touch, with room for the pen; clipped to `bounds`. An area that is no finite
// rectangle may reach anywhere.
QRect reachAround(const QRectF &area, const QRect &bounds);

// Whether two rectangles share a pixel. Inline, unlike QRect's own: every dot that
// a run draws asks it.
inline bool meets(const QRect &a, const QRect &b)
{
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
        && b.top() <= a.bottom();
}

// Whether every pixel of `inner` lies in `outer`; an empty `inner` lies anywhere.
inline bool holds(const QRect &outer, const QRect &inner)
{
    return inner.isEmpty()
        || (outer.left() <= inner.left() && inner.right() <= outer.right() && outer.top() <= inner.top()
            && inner.bottom() <= outer.bottom());
}

// The smallest rectangle holding every pixel of both; an empty one adds none. Inline,
// unlike QRect's own: the waiting prints and blank areas unite at every drawing.
inline QRect joined(const QRect &a, const QRect &b)
{
    if (a.isEmpty())
        return b.isEmpty() ? QRect() : b;
    if (b.isEmpty())
        return a;
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// The pixels that both rectangles hold; none gives the empty rectangle.
inline QRect overlap(const QRect &a, const QRect &b)
{
    return meets(a, b) ? QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                               QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())))
                       : QRect();
}

// The whole number nearest to `value`, halves away from zero: what std::lround gives,
// worked out inline for every value a drawing meets and left to it beyond them. A
// run rounds two numbers for every dot it sets.
inline long nearestWhole(double value)
{
    if (!(std::fabs(value) < 0x1p52))
        return std::lround(value);
    const long whole = long(value);
    // Exact: below 2^52 the fraction lies on the value's own grid.
    const double rest = value - double(whole);
    if (rest >= 0.5)
        return whole + 1;
    if (rest <= -0.5)
        return whole - 1;
    return whole;
}
