#include "printed_text.h"

#include "image_canvas.h"
#include "pixel_reach.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The smallest rectangle that holds every pixel of the image that is not wholly
// transparent; an image without ink gives the empty rectangle.
QRect inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const QRgb *first = std::find_if(row, row + image.width(), [](QRgb pixel) { return pixel != 0; });
        if (first == row + image.width())
            continue;
        const QRgb *last = std::find_if(std::make_reverse_iterator(row + image.width()), std::make_reverse_iterator(first),
                                        [](QRgb pixel) { return pixel != 0; }).base();
        ink |= QRect(int(first - row), y, int(last - first), 1);
    }
    return ink;
}

QFont printFont(double fontSize)
{
    QFont font;
    font.setPointSizeF(fontSize);
    return font;
}

// The width of a text's image, the laid-out text's width aside.
int widthLimit(const TextKey &key, int maxWidth)
{
    return key.widthLimit > 0 ? std::min(key.widthLimit, maxWidth) : maxWidth;
}

bool printableAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

}

// FNV-1a over the text's code units, some five times cheaper than the library's
// string hash for the short texts a run prints, every one of which is looked up.
size_t qHash(const TextKey &key, size_t seed)
{
    std::uint64_t hash = 14695981039346656037ULL ^ seed;
    for (const QChar c : key.text) {
        hash ^= c.unicode();
        hash *= 1099511628211ULL;
    }
    return qHashMulti(size_t(hash), key.fontSize, key.colour, key.widthLimit);
}

DrawnText drawText(const TextKey &key, int maxWidth, int height)
{
    const QFont font = printFont(key.fontSize);
    QStaticText laidOut(key.text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
    const int width = std::min(int(std::ceil(laidOut.size().width())) + 2, widthLimit(key, maxWidth));
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(toQColor(key.colour));
    painter.drawStaticText(0, 0, laidOut);
    painter.end();
    return {image, inkOf(image)};
}

// The font's tight rectangle holds the pixels the glyphs cover when the text is drawn
// with its baseline at 0; drawn at the top of its image, the baseline lies at the
// font's ascent, rounded either way to a whole pixel (the glyphs' own measures are
// whole pixels high), which the rectangle's outward rounding holds. Across, a glyph
// may be set a fraction of a pixel off its measured place: one pixel more each side.
std::optional<QRect> inkBound(const TextKey &key, int height)
{
    if (!printableAscii(key.text))
        return std::nullopt;
    const QFontMetricsF metrics(printFont(key.fontSize));
    const QRect tight = metrics.tightBoundingRect(key.text).translated(0, metrics.ascent()).toAlignedRect();
    return overlap(tight.adjusted(-1, 0, 1, 0), QRect(0, 0, widthLimit(key, std::numeric_limits<int>::max() / 2), height));
}
