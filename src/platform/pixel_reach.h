#pragma once

#include <QRect>
#include <QRectF>

// The pixels that the image's painter fills for a box given in pixel units: every
// edge rounded to the nearest pixel edge. Clipped to `bounds`.
QRect filledPixels(const QRectF &box, const QRect &bounds);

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
