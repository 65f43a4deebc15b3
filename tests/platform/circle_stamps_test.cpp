// Small circles are set from pixels kept from the painter's own drawing: they must
// come out as the painter draws them, wherever they lie between pixels and at the
// image's edges, for every radius and for the second and later circles alike.

#include "platform/canvas/image_canvas.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int widthPixels = 40;
constexpr int heightPixels = 30;

// What the canvas drew before small circles were set from kept pixels.
void paintCircle(QImage &image, double x, double y, double radius, Colour colour)
{
    QPainter painter(&image);
    painter.setPen(toQColor(colour));
    painter.drawEllipse(QPointF(x / ImageCanvas::twipsPerPixel, y / ImageCanvas::twipsPerPixel),
                        radius / ImageCanvas::twipsPerPixel, radius / ImageCanvas::twipsPerPixel);
}

TEST(CircleStamps, SetThePixelsThePainterSetsAnywhereBetweenPixels)
{
    const double radii[] = {0, 1, 7.5, 10, 14.99, 15, 22.5, 40, 60, 100, 200};
    const Colour colours[] = {colours::blue, colours::red, colours::white};
    std::mt19937 random(11);
    // Centres over the whole image and a little beyond, in twips.
    std::uniform_real_distribution<double> x(-40, widthPixels * 15 + 40);
    std::uniform_real_distribution<double> y(-40, heightPixels * 15 + 40);
    ImageCanvas canvas(widthPixels * 15, heightPixels * 15);
    QImage painted = canvas.image().copy();
    for (int n = 0; n < 3000; ++n) {
        // Every third circle lands where one was drawn before, in any radius.
        const double cx = n % 3 == 2 ? 15 * 7.25 : x(random);
        const double cy = n % 3 == 2 ? 15 * 9.5 : y(random);
        const double radius = radii[random() % std::size(radii)];
        const Colour colour = colours[n % 3];
        canvas.circle(cx, cy, radius, colour);
        paintCircle(painted, cx, cy, radius, colour);
        ASSERT_EQ(canvas.image(), painted) << "radius " << radius << " at " << cx << ", " << cy;
    }
}

TEST(CircleStamps, SetThePixelsThePainterSetsAfterTheImageGrew)
{
    ImageCanvas canvas(widthPixels * 15, heightPixels * 15);
    // Cut at the right edge at first.
    canvas.circle(widthPixels * 15, 100, 10, colours::red);
    canvas.resize(widthPixels * 30, heightPixels * 15);
    QImage painted = canvas.image().copy();
    canvas.circle(widthPixels * 15, 100, 10, colours::blue);
    paintCircle(painted, widthPixels * 15, 100, 10, colours::blue);
    EXPECT_EQ(canvas.image(), painted);
}

}
