/*
 * Keeps a copy of the pixels where a print last changed nothing, and compares bytes again only
 * after a drawing has met that place.
 */
#include "settled_print.h"

#include "pixel_reach.h"

#include <cstring>

namespace {

// Whether the part `rect` of `image` holds exactly `pixels`; a rect reaching off the
// image never does.
bool holds(const QImage &image, const QRect &rect, const QImage &pixels)
{
    if (!image.rect().contains(rect) || pixels.size() != rect.size() || pixels.format() != image.format())
        return false;
    // Only the row's own pixels are compared, not any padding after them: at 32 bits, 10 pixels
    // from x 3 are 40 bytes at offset 12.
    const qsizetype bytes = qsizetype(rect.width()) * image.depth() / 8;
    const qsizetype offset = qsizetype(rect.x()) * image.depth() / 8;
    for (int row = 0; row < rect.height(); ++row)
        if (std::memcmp(image.constScanLine(rect.y() + row) + offset, pixels.constScanLine(row), bytes) != 0)
            return false;
    return true;
}

}

bool SettledPrint::repeats(const QImage &image)
{
    // A mismatch is not remembered: the next call compares again, so the print can be passed over
    // once its pixels are back.
    if (!unchanged_)
        unchanged_ = holds(image, rect_, pixels_);
    return unchanged_;
}

void SettledPrint::note(const QImage &image, const QPoint &at, const QRect &rect, const TextKey &key,
                        const QImage &before)
{
    if (!holds(image, rect, before))
        return;
    at_ = at;
    rect_ = rect;
    key_ = key;
    pixels_ = before;
    unchanged_ = true;
}

void SettledPrint::forget()
{
    key_ = TextKey();
    unchanged_ = false;
}

void SettledPrint::drawnOver(const QRect &reach)
{
    if (unchanged_ && meets(rect_, reach))
        unchanged_ = false;
}
