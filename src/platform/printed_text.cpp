/*
 * Renders a text on a transparent image and measures which part of it holds ink. drawText lays the
 * text out, limits its width, paints it and passes the image to inkOf, which scans row by row.
 */
#include "printed_text.h"

#include "image_canvas.h"

#include <QFont>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace {

// The smallest rectangle that holds every pixel of the image that is not wholly
// transparent; an image without ink gives the empty rectangle.
QRect inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // In premultiplied format a wholly transparent pixel is 0 in all four channels, so any
        // other value is ink.
        const QRgb *first = std::find_if(row, row + image.width(), [](QRgb pixel) { return pixel != 0; });
        if (first == row + image.width())
            continue;
        // base() points one past the last ink pixel. With ink in columns 3 to 5, first is at 3 and
        // last at 6, giving a width of 3.
        const QRgb *last = std::find_if(std::make_reverse_iterator(row + image.width()), std::make_reverse_iterator(first),
                                        [](QRgb pixel) { return pixel != 0; }).base();
        ink |= QRect(int(first - row), y, int(last - first), 1);
    }
    return ink;
}

}

size_t qHash(const TextKey &key, size_t seed)
{
    return qHashMulti(seed, key.fontSize, key.colour, key.text, key.widthLimit);
}

DrawnText drawText(const TextKey &key, int maxWidth, int height)
{
    QFont font;
    font.setPointSizeF(key.fontSize);
    QStaticText laidOut(key.text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
    // A key limit of 50 under a maxWidth of 200 gives 50; a limit of 0 leaves 200.
    const int limit = key.widthLimit > 0 ? std::min(key.widthLimit, maxWidth) : maxWidth;
    const int width = std::min(int(std::ceil(laidOut.size().width())) + 2, limit);
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(toQColor(key.colour));
    painter.drawStaticText(0, 0, laidOut);
    painter.end();
    return {image, inkOf(image)};
}
