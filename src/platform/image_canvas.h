#pragma once

#include "canvas.h"

#include "runtime/kept_results.h"
#include "settled_print.h"

#include <QImage>
#include <QPainter>

#include <optional>

// A canvas on an image at 15 twips per pixel: what a window paints, and what a
// test can save as PNG for a person to look at.
class ImageCanvas : public Canvas {
public:
    static constexpr double twipsPerPixel = 15.0;

    ImageCanvas(double width, double height);

    double width() const override { return image_.width() * twipsPerPixel; }
    double height() const override { return image_.height() * twipsPerPixel; }
    void resize(double width, double height);

    void cls() override;
    void pset(double x, double y, Colour colour) override;
    void psetFore(double x, double y) override;
    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void box(double x1, double y1, double x2, double y2, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour) override;
    void print(const QString &text) override;

    // The picture as drawn so far.
    const QImage &image() const;
    bool savePng(const QString &path) const;

private:
    // A text as `print` puts it on the image, drawn once and kept: a drawing run
    // prints the same lines over and over, its help line for every block.
    const QImage &textImage(const QString &key, const QString &text);
    QImage drawnText(const QString &text) const;
    // One painter serves every drawing call until the picture is looked at or
    // replaced: a run draws thousands of lines and texts between two looks.
    QPainter &painter();
    void putPainterAway() const;

    QImage image_;
    mutable std::optional<QPainter> painter_;
    KeptResults<QImage> texts_;
    SettledPrint settled_;
};

QRgb toRgb(Colour colour);
QColor toQColor(Colour colour);
