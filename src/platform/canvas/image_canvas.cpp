#include "image_canvas.h"

#include "pixel_reach.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Texts kept drawn at most; the drawing run's own lines are few.
constexpr qsizetype maxKeptTexts = 256;
// Prints left waiting at most; more are drawn at once.
constexpr std::size_t maxWaitingPrints = 64;
// Circles whose reach is no wider or taller than this many pixels are set from
// their kept pixels.
constexpr int maxStampedReach = 16;
// Boxes no wider than this many pixels are filled pixel by pixel.
constexpr int narrowFill = 8;

int pixels(double twips)
{
    return int(nearestWhole(twips / ImageCanvas::twipsPerPixel));
}

QPointF toPixel(double x, double y)
{
    return {x / ImageCanvas::twipsPerPixel, y / ImageCanvas::twipsPerPixel};
}

// The height of a printed line in pixels, at least one.
int lineHeight(const TextKey &key)
{
    return std::max(1, int(std::ceil(key.fontSize * 24.0 / ImageCanvas::twipsPerPixel)));
}

}

QColor toQColor(Colour colour)
{
    return QColor::fromRgb(toRgb(colour));
}

ImageCanvas::ImageCanvas(double width, double height)
    : image_(std::max(1, pixels(width)), std::max(1, pixels(height)), QImage::Format_RGB32),
      texts_(maxKeptTexts),
      waiting_([this](const WaitingPrint &print) { return narrowedReach(print); })
{
    image_.fill(toQColor(backColor()));
}

void ImageCanvas::resize(double width, double height)
{
    drawPrints(waiting_.takeAll());
    blank_.forget();
    settled_.forget();
    QImage bigger(std::max(1, pixels(width)), std::max(1, pixels(height)), QImage::Format_RGB32);
    bigger.fill(toQColor(backColor()));
    putPainterAway();
    QPainter(&bigger).drawImage(0, 0, image_);
    image_ = bigger;
}

void ImageCanvas::cls()
{
    lastDot_.reset();
    waiting_.drop();
    image_.fill(toQColor(backColor()));
    blank_.forget();
    blank_.filled(image_.rect(), backColor());
    settled_.drawnOver(image_.rect());
    moveTextPosition(0, 0);
}

void ImageCanvas::pset(double x, double y, Colour colour)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const int px = pixels(x);
    const int py = pixels(y);
    if (lastDot_ && lastDot_->x == px && lastDot_->y == py && lastDot_->colour == colour)
        return;
    if (unsigned(px) >= unsigned(image_.width()) || unsigned(py) >= unsigned(image_.height()))
        return;
    const QRect dot(px, py, 1, 1);
    drawPrintsUnder(dot);
    lastDot_ = Dot{px, py, colour};
    const QRgb rgb = toRgb(colour);
    if (reinterpret_cast<const QRgb *>(image_.constScanLine(py))[px] == rgb)
        return;
    reinterpret_cast<QRgb *>(image_.scanLine(py))[px] = rgb;
    blank_.drawnOver(dot);
    settled_.drawnOver(dot);
}

void ImageCanvas::psetFore(double x, double y)
{
    pset(x, y, foreColor());
    moveTextPosition(x, y);
}

void ImageCanvas::line(double x1, double y1, double x2, double y2, Colour colour)
{
    drawOver(reachAround(QRectF(toPixel(x1, y1), toPixel(x2, y2)), image_.rect()));
    painter().setPen(toQColor(colour));
    painter().drawLine(toPixel(x1, y1), toPixel(x2, y2));
}

// Only the part of the box that can differ from its colour is filled: the rest
// already holds it.
void ImageCanvas::box(double x1, double y1, double x2, double y2, Colour colour)
{
    lastDot_.reset();
    const QRectF area = QRectF(toPixel(x1, y1), toPixel(x2, y2)).normalized();
    const QRect filled = filledPixels(area, image_.rect());
    waiting_.coverBy(filled);
    drawPrintsUnder(filled);
    const QRect part = blank_.toFill(filled, colour);
    if (!part.isEmpty()) {
        if (fillsAsRounded(area)) {
            fillPixels(part, colour);
        } else {
            painter().setClipRect(part);
            painter().fillRect(area, toQColor(colour));
            painter().setClipping(false);
        }
    }
    blank_.filled(filled, colour);
    settled_.drawnOver(part);
}

// A narrow part is filled pixel by pixel; of a wider one the first row is filled by
// doubling copies and the others copied from it: the library's copies move many
// pixels a step, but a call costs as much as a few pixels.
void ImageCanvas::fillPixels(const QRect &part, Colour colour)
{
    const qsizetype stride = image_.bytesPerLine();
    uchar *const first = image_.scanLine(part.top()) + qsizetype(part.left()) * sizeof(QRgb);
    const QRgb rgb = toRgb(colour);
    if (part.width() <= narrowFill) {
        for (int y = 0; y < part.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(first + y * stride), part.width(), rgb);
        return;
    }
    const qsizetype bytes = qsizetype(part.width()) * sizeof(QRgb);
    std::memcpy(first, &rgb, sizeof rgb);
    for (qsizetype done = sizeof rgb; done < bytes; done *= 2)
        std::memcpy(first + done, first, std::min(done, bytes - done));
    for (int y = 1; y < part.height(); ++y)
        std::memcpy(first + y * stride, first, bytes);
}

void ImageCanvas::circle(double x, double y, double radius, Colour colour)
{
    const double r = radius / twipsPerPixel;
    const QPointF centre = toPixel(x, y);
    const QRect reach = reachAround(QRectF(centre - QPointF(r, r), centre + QPointF(r, r)), image_.rect());
    drawOver(reach);
    if (reach.width() <= maxStampedReach && reach.height() <= maxStampedReach) {
        const QRgb rgb = toRgb(colour);
        for (const QPoint &pixel : stamps_.pixels(image_.size(), {centre.x(), centre.y(), r}, reach))
            reinterpret_cast<QRgb *>(image_.scanLine(pixel.y()))[pixel.x()] = rgb;
        return;
    }
    painter().setPen(toQColor(colour));
    painter().drawEllipse(centre, r, r);
}

// The print waits: a box filled over it before the next look leaves it undrawn.
void ImageCanvas::printUpTo(const QString &text, std::optional<double> right)
{
    lastDot_.reset();
    const QPoint at = toPixel(currentX(), currentY()).toPoint();
    const int widthLimit = right ? pixels(*right) - at.x() : 0;
    advanceLine();
    // A text whose room ends before it starts shows nothing.
    if (right && widthLimit <= 0)
        return;
    const TextKey key{fontSize(), foreColor(), text, widthLimit};
    if (repeatsSettledPrint(key, at))
        return;
    const WaitingPrint print = toWait(key, at);
    // A text wholly off the image, or one without ink, draws nothing.
    if (print.reach.isEmpty())
        return;
    drawPrintsUnder(print.reach);
    waiting_.add(print);
    if (waiting_.size() > maxWaitingPrints)
        drawPrints(waiting_.takeAll());
}

const DrawnText &ImageCanvas::textImage(const TextKey &key) const
{
    if (const KnownText *known = texts_.find(key); known && known->drawn)
        return *known->drawn;
    return *texts_.keep(key, {drawText(key, image_.width(), lineHeight(key)), std::nullopt}).drawn;
}

// A text not drawn yet may reach from its place to the image's right edge, until
// narrowed.
WaitingPrint ImageCanvas::toWait(const TextKey &key, const QPoint &at)
{
    const int width = key.widthLimit > 0 ? key.widthLimit : image_.width() - at.x();
    const QRect wide = overlap(QRect(at.x(), at.y(), width, lineHeight(key)), image_.rect());
    const std::optional<QRect> *ink = recent_.find(at, key);
    if (!ink) {
        const KnownText *known = texts_.find(key);
        if (!known)
            return {key, at, wide};
        ink = &recent_.note(at, key, known->ink());
    }
    return {key, at, *ink ? overlap((*ink)->translated(at), wide) : wide, true, true};
}

QRect ImageCanvas::narrowedReach(const WaitingPrint &print) const
{
    const KnownText *known = texts_.find(print.key);
    if (!known)
        known = &texts_.keep(print.key, {std::nullopt, inkBound(print.key, lineHeight(print.key))});
    const std::optional<QRect> ink = known->ink();
    return ink ? overlap(ink->translated(print.at), print.reach) : print.reach;
}

// Whether the text was last printed at this place over the same pixels and left
// them as they were: it would leave them alike again.
bool ImageCanvas::repeatsSettledPrint(const TextKey &key, const QPoint &at)
{
    if (!settled_.mayRepeat(key, at))
        return false;
    drawPrintsUnder(settled_.rect());
    return settled_.repeats(image_);
}

void ImageCanvas::drawPrints(const std::vector<WaitingPrint> &prints) const
{
    for (const WaitingPrint &print : prints)
        drawPrint(print);
}

// A whole print is drawn as it was asked for, and noted when it left the pixels as
// they were; of one partly covered since, only the part left.
void ImageCanvas::drawPrint(const WaitingPrint &print) const
{
    const DrawnText &drawn = textImage(print.key);
    const QRect part = drawn.ink.translated(print.at) & print.reach;
    if (part.isEmpty())
        return;
    blank_.drawnOver(part);
    settled_.drawnOver(part);
    if (!print.whole) {
        painter().drawImage(part.topLeft(), drawn.image, part.translated(-print.at));
        return;
    }
    const QRect rect = QRect(print.at, drawn.image.size()) & image_.rect();
    const QImage before = image_.copy(rect);
    painter().drawImage(print.at, drawn.image);
    settled_.note(image_, print.at, rect, print.key, before);
}

void ImageCanvas::drawOver(const QRect &reach)
{
    lastDot_.reset();
    drawPrintsUnder(reach);
    blank_.drawnOver(reach);
    settled_.drawnOver(reach);
}

const QImage &ImageCanvas::image() const
{
    drawPrints(waiting_.takeAll());
    putPainterAway();
    return image_;
}

bool ImageCanvas::savePng(const QString &path) const
{
    return image().save(path, "PNG");
}

QPainter &ImageCanvas::painter() const
{
    if (!painter_)
        painter_.emplace(&image_);
    return *painter_;
}

void ImageCanvas::putPainterAway() const
{
    painter_.reset();
}
