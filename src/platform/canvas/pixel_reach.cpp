/*
 * Turns boxes and areas with fractional pixel edges into whole-pixel rectangles on the image,
 * exactly for fills and with room to spare for pen strokes.
 */
#include "pixel_reach.h"

#include <cmath>

namespace {

// A margin around the image within which rounding still counts; beyond it every
// edge lies off the image anyway.
constexpr double margin = 4;

bool finite(const QRectF &area)
{
    return std::isfinite(area.left()) && std::isfinite(area.top()) && std::isfinite(area.right())
        && std::isfinite(area.bottom());
}

}

QRect filledPixels(const QRectF &box, const QRect &bounds)
{
    if (!finite(box))
        return bounds;
    // Cut to just around the image before rounding, so that a huge coordinate cannot overflow the
    // int that qRound gives.
    const QRectF near = QRectF(bounds).adjusted(-margin, -margin, margin, margin);
    const QRectF on = box.normalized().intersected(near);
    if (on.isEmpty())
        return {};
    const int x1 = qRound(on.left());
    const int y1 = qRound(on.top());
    // Edges at 1.4 and 3.6 round to 1 and 4 and fill pixels 1 to 3; edges at 1.1 and 1.4 fill
    // none.
    const QRect filled = QRect(x1, y1, qRound(on.right()) - x1, qRound(on.bottom()) - y1) & bounds;
    return filled.isEmpty() ? QRect() : filled;
}

QRect reachAround(const QRectF &area, const QRect &bounds)
{
    if (!finite(area))
        return bounds;
    const QRectF near = QRectF(bounds).adjusted(-margin, -margin, margin, margin);
    return area.normalized().adjusted(-2, -2, 2, 2).intersected(near).toAlignedRect() & bounds;
}
