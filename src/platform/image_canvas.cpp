#include "image_canvas.h"

#include <QFont>
#include <QPainter>

#include <cmath>

namespace {

int pixels(double twips)
{
    return int(std::lround(twips / ImageCanvas::twipsPerPixel));
}

QPointF toPixel(double x, double y)
{
    return {x / ImageCanvas::twipsPerPixel, y / ImageCanvas::twipsPerPixel};
}

}

QColor toQColor(Colour colour)
{
    if (colour == colours::buttonFace)
        return QColor(240, 240, 240);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

ImageCanvas::ImageCanvas(double width, double height)
    : image_(std::max(1, pixels(width)), std::max(1, pixels(height)), QImage::Format_RGB32)
{
    image_.fill(toQColor(backColor()));
}

void ImageCanvas::resize(double width, double height)
{
    QImage bigger(std::max(1, pixels(width)), std::max(1, pixels(height)), QImage::Format_RGB32);
    bigger.fill(toQColor(backColor()));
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
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const int px = pixels(x);
    const int py = pixels(y);
    if (image_.valid(px, py))
        image_.setPixel(px, py, toQColor(colour).rgb());
}

void ImageCanvas::psetFore(double x, double y)
{
    pset(x, y, foreColor());
    moveTextPosition(x, y);
}

void ImageCanvas::line(double x1, double y1, double x2, double y2, Colour colour)
{
    QPainter painter(&image_);
    painter.setPen(toQColor(colour));
    painter.drawLine(toPixel(x1, y1), toPixel(x2, y2));
}

void ImageCanvas::box(double x1, double y1, double x2, double y2, Colour colour)
{
    QPainter painter(&image_);
    painter.fillRect(QRectF(toPixel(x1, y1), toPixel(x2, y2)).normalized(), toQColor(colour));
}

void ImageCanvas::circle(double x, double y, double radius, Colour colour)
{
    QPainter painter(&image_);
    painter.setPen(toQColor(colour));
    const double r = radius / twipsPerPixel;
    painter.drawEllipse(toPixel(x, y), r, r);
}

void ImageCanvas::print(const QString &text)
{
    QPainter painter(&image_);
    QFont font;
    font.setPointSizeF(fontSize());
    painter.setFont(font);
    painter.setPen(toQColor(foreColor()));
    const QPointF top = toPixel(currentX(), currentY());
    painter.drawText(QRectF(top, QSizeF(image_.width(), textHeight() / twipsPerPixel)),
                     Qt::AlignLeft | Qt::AlignTop, text);
    advanceLine();
}

bool ImageCanvas::savePng(const QString &path) const
{
    return image_.save(path, "PNG");
}
