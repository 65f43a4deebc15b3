/*
 * Draws on an in-memory image, converting twips to pixels on the way in. Lines, boxes, circles and
 * texts go through one shared painter that is opened on first use, while single dots are written
 * straight into the pixel rows. The painter has to be put away before the image is replaced or
 * handed out. Printed texts are rendered once to small images, kept by key, and copied to the
 * current text position.
 */
#include "image_canvas.h"

#include <QFont>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace {

// Texts kept drawn at most; the drawing run's own lines are few.
constexpr qsizetype maxKeptTexts = 256;

// Rounds to the nearest pixel, halves away from zero: 22 twips give 1 pixel, 22.5 give 2.
int pixels(double twips)
{
    return int(std::lround(twips / ImageCanvas::twipsPerPixel));
}

QPointF toPixel(double x, double y)
{
    return {x / ImageCanvas::twipsPerPixel, y / ImageCanvas::twipsPerPixel};
}

}

QRgb toRgb(Colour colour)
{
    if (colour == colours::buttonFace)
        return qRgb(240, 240, 240);
    // Red sits in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

QColor toQColor(Colour colour)
{
    return QColor::fromRgb(toRgb(colour));
}

ImageCanvas::ImageCanvas(double width, double height)
    : image_(std::max(1, pixels(width)), std::max(1, pixels(height)), QImage::Format_RGB32), texts_(maxKeptTexts)
{
    image_.fill(toQColor(backColor()));
}

void ImageCanvas::resize(double width, double height)
{
    QImage bigger(std::max(1, pixels(width)), std::max(1, pixels(height)), QImage::Format_RGB32);
    bigger.fill(toQColor(backColor()));
    // The painter is bound to image_, so it must end before image_ is assigned. The old picture
    // keeps its top left corner; what a smaller size cannot hold is cut off.
    putPainterAway();
    QPainter(&bigger).drawImage(0, 0, image_);
    image_ = bigger;
}

void ImageCanvas::cls()
{
    image_.fill(toQColor(backColor()));
    moveTextPosition(0, 0);
}

void ImageCanvas::pset(double x, double y, Colour colour)
{
    // Rounding a NaN or an infinity to an integer has no defined result, so such a dot is dropped
    // first.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const int px = pixels(x);
    const int py = pixels(y);
    if (image_.valid(px, py))
        reinterpret_cast<QRgb *>(image_.scanLine(py))[px] = toRgb(colour);
}

void ImageCanvas::psetFore(double x, double y)
{
    pset(x, y, foreColor());
    moveTextPosition(x, y);
}

void ImageCanvas::line(double x1, double y1, double x2, double y2, Colour colour)
{
    painter().setPen(toQColor(colour));
    painter().drawLine(toPixel(x1, y1), toPixel(x2, y2));
}

void ImageCanvas::box(double x1, double y1, double x2, double y2, Colour colour)
{
    // The corners may come in any order; normalized() turns a negative width or height round.
    painter().fillRect(QRectF(toPixel(x1, y1), toPixel(x2, y2)).normalized(), toQColor(colour));
}

void ImageCanvas::circle(double x, double y, double radius, Colour colour)
{
    painter().setPen(toQColor(colour));
    const double r = radius / twipsPerPixel;
    painter().drawEllipse(toPixel(x, y), r, r);
}

void ImageCanvas::print(const QString &text)
{
    // The key holds what drawnText reads of the font size and colour, then the text. The numbers
    // contain no space, so two different combinations cannot form the same key.
    const QString key = QString::number(fontSize()) + u' ' + QString::number(foreColor()) + u' ' + text;
    const QImage &drawn = textImage(key, text);
    const QPoint at = toPixel(currentX(), currentY()).toPoint();
    const QRect rect = QRect(at, drawn.size()) & image_.rect();
    // A text wholly off the image draws nothing (and an empty part would copy the
    // whole image below).
    if (!rect.isEmpty() && !settled_.repeats(image_, rect, key)) {
        // The pixels must be copied before the text covers them, since settled_ is given both
        // states.
        const QImage before = image_.copy(rect);
        painter().drawImage(at, drawn);
        settled_.note(image_, rect, key, before);
    }
    // The text position moves on even when nothing was drawn.
    advanceLine();
}

const QImage &ImageCanvas::textImage(const QString &key, const QString &text)
{
    if (const QImage *kept = texts_.find(key))
        return *kept;
    return texts_.keep(key, drawnText(text));
}

QImage ImageCanvas::drawnText(const QString &text) const
{
    QFont font;
    font.setPointSizeF(fontSize());
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
    const int width = std::min(int(std::ceil(laidOut.size().width())) + 2, image_.width());
    // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
    QImage image(std::max(1, width), std::max(1, int(std::ceil(textHeight() / twipsPerPixel))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(toQColor(foreColor()));
    painter.drawStaticText(0, 0, laidOut);
    painter.end();
    return image;
}

const QImage &ImageCanvas::image() const
{
    // Ends any open painter, so that the caller does not hold an image still being painted on; the
    // next drawing call opens a new one.
    putPainterAway();
    return image_;
}

bool ImageCanvas::savePng(const QString &path) const
{
    return image().save(path, "PNG");
}

QPainter &ImageCanvas::painter()
{
    if (!painter_)
        painter_.emplace(&image_);
    return *painter_;
}

void ImageCanvas::putPainterAway() const
{
    painter_.reset();
}
