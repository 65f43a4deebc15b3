#pragma once

#include "canvas.h"

#include <QHash>
#include <QImage>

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

    const QImage &image() const { return image_; }
    bool savePng(const QString &path) const;

private:
    // A text as `print` puts it on the image, drawn once and kept: a drawing run
    // prints the same lines over and over, its help line for every block.
    const QImage &textImage(const QString &text);

    QImage image_;
    QHash<QString, QImage> texts_;
};

QColor toQColor(Colour colour);
