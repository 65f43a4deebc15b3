#pragma once

#include <QImage>
#include <QRect>

// The number of pixels of the colour in a region of the picture.
inline int pixelsOf(const QImage &picture, QRgb colour, const QRect &region)
{
    int count = 0;
    for (int y = region.top(); y <= region.bottom() && y < picture.height(); ++y)
        for (int x = region.left(); x <= region.right() && x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour ? 1 : 0;
    return count;
}
