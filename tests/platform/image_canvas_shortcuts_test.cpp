// The image canvas leaves out work that cannot change a pixel before the next look:
// prints wait and are dropped when a box covers them, and a box refills only what
// was drawn over since it was last filled. Whatever it leaves out, every look must
// show what drawing each call at once shows.

#include "platform/canvas/image_canvas.h"
#include "platform/canvas/pixel_reach.h"
#include "platform/canvas/printed_text.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

constexpr double width = 3000;
constexpr double height = 2250;

// Draws every call at once with a painter of its own.
class PlainDrawing {
public:
    PlainDrawing() : image_(200, 150, QImage::Format_RGB32) { image_.fill(toQColor(colours::black)); }

    void box(const QRectF &area, Colour colour) { QPainter(&image_).fillRect(area, toQColor(colour)); }
    void line(QPointF from, QPointF to, Colour colour)
    {
        QPainter painter(&image_);
        painter.setPen(toQColor(colour));
        painter.drawLine(from, to);
    }
    void dot(QPointF at, Colour colour)
    {
        const QPoint pixel(int(std::lround(at.x())), int(std::lround(at.y())));
        if (image_.valid(pixel))
            image_.setPixel(pixel, toRgb(colour));
    }
    void print(QPointF at, const TextKey &key)
    {
        const DrawnText drawn = drawText(key, image_.width(), int(std::ceil(key.fontSize * 24 / 15)));
        QPainter(&image_).drawImage(at.toPoint(), drawn.image);
    }
    const QImage &image() const { return image_; }

private:
    QImage image_;
};

// A run's kind of drawing: boxes that are filled again and again with texts printed
// in and across them, dots and lines over them, and looks in between. With
// `newTexts`, every print's text is one not printed before, as a readout's numbers.
void drawAlike(unsigned seed, bool newTexts = false)
{
    std::mt19937 random(seed);
    const auto twips = [&](double limit) { return std::uniform_real_distribution<double>(-150, limit + 150)(random); };
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QRectF boxes[] = {{2000, 100, 1000, 2200}, {2000, 300, 1000, 200}, {300, 800, 1600, 200}, {0, 0, 3000, 2250}};
    const Colour colours[] = {colours::black, colours::white, colours::red, colours::yellow};
    const QString texts[] = {QStringLiteral("#1= 12.5"), QStringLiteral("x  50 "), QStringLiteral("Nest Lebl0"),
                             QStringLiteral("G1 X40. Z-5. (CUT)"), QStringLiteral("   ")};
    ImageCanvas canvas(width, height);
    PlainDrawing plain;
    for (int step = 0; step < 400; ++step) {
        const Colour colour = colours[pick(4)];
        switch (pick(6)) {
        case 0: {
            const QRectF area = boxes[pick(4)].translated(pick(3) * 7.5, pick(3) * 7.5);
            canvas.box(area.left(), area.top(), area.right(), area.bottom(), colour);
            plain.box(QRectF(area.topLeft() / 15, area.bottomRight() / 15), colour);
            break;
        }
        case 1: {
            const QPointF at(pick(2) ? 2000 : 300 + pick(4) * 7.5, 100 + pick(12) * 200 + pick(2) * 7);
            const QString text = texts[pick(5)];
            const TextKey key{pick(2) ? 10.0 : 14.0, colour, newTexts ? text + QString::number(step) : text};
            canvas.setFontSize(key.fontSize);
            canvas.setForeColor(colour);
            canvas.setCurrentX(at.x());
            canvas.setCurrentY(at.y());
            canvas.print(key.text);
            plain.print(at / 15, key);
            break;
        }
        case 2: {
            const QPointF from(twips(width), twips(height));
            const QPointF to = from + QPointF(pick(400) - 200, pick(400) - 200);
            canvas.line(from.x(), from.y(), to.x(), to.y(), colour);
            plain.line(from / 15, to / 15, colour);
            break;
        }
        case 3:
        case 4: {
            const QPointF at(2000 + pick(1000), 100 + pick(2200));
            canvas.pset(at.x(), at.y(), colour);
            plain.dot(at / 15, colour);
            break;
        }
        default:
            ASSERT_EQ(canvas.image(), plain.image()) << "seed " << seed << ", step " << step;
        }
    }
    ASSERT_EQ(canvas.image(), plain.image()) << "seed " << seed;
}

TEST(ImageCanvasShortcuts, EveryLookShowsWhatDrawingEachCallAtOnceShows)
{
    for (unsigned seed = 1; seed <= 40; ++seed)
        drawAlike(seed);
}

// A new text's ink is not known until it is drawn; where it can lie is.
TEST(ImageCanvasShortcuts, EveryLookShowsWhatDrawingEachCallAtOnceShowsOfNewTexts)
{
    for (unsigned seed = 1; seed <= 40; ++seed)
        drawAlike(seed, true);
}

// A pixel under the ink of a text printed at `at` (pixels).
QPoint inkedPixel(QPointF at, const TextKey &key)
{
    PlainDrawing plain;
    plain.print(at, key);
    for (int y = 0; y < plain.image().height(); ++y)
        for (int x = 0; x < plain.image().width(); ++x)
            if (plain.image().pixel(x, y) != qRgb(0, 0, 0))
                return {x, y};
    return {};
}

// A dot set again on its pixel is set anew whatever was drawn, printed or cleared
// there in between.
TEST(ImageCanvasShortcuts, ADotSetAgainAfterOtherDrawingThereIsSetAgain)
{
    const TextKey key{14.0, colours::white, QStringLiteral("MMMM")};
    const QPointF textAt(20, 40);
    const QPoint pixel = inkedPixel(textAt, key);
    ASSERT_FALSE(pixel.isNull());
    const QPointF dot = QPointF(pixel) * 15;
    struct Between {
        const char *name;
        std::function<void(ImageCanvas &, PlainDrawing &)> draw;
    };
    const Between cases[] = {
        {"box", [&](ImageCanvas &canvas, PlainDrawing &plain) {
             canvas.box(dot.x() - 30, dot.y() - 30, dot.x() + 30, dot.y() + 30, colours::yellow);
             plain.box(QRectF(QPointF(pixel) - QPointF(2, 2), QPointF(pixel) + QPointF(2, 2)), colours::yellow);
         }},
        {"line", [&](ImageCanvas &canvas, PlainDrawing &plain) {
             canvas.line(dot.x() - 60, dot.y(), dot.x() + 60, dot.y(), colours::yellow);
             plain.line(QPointF(pixel) - QPointF(4, 0), QPointF(pixel) + QPointF(4, 0), colours::yellow);
         }},
        {"print", [&](ImageCanvas &canvas, PlainDrawing &plain) {
             canvas.setFontSize(key.fontSize);
             canvas.setForeColor(key.colour);
             canvas.setCurrentX(textAt.x() * 15);
             canvas.setCurrentY(textAt.y() * 15);
             canvas.print(key.text);
             plain.print(textAt, key);
         }},
        {"cls", [&](ImageCanvas &canvas, PlainDrawing &plain) {
             canvas.cls();
             plain.box(QRectF(0, 0, 200, 150), colours::black);
         }},
    };
    for (const Between &between : cases) {
        ImageCanvas canvas(width, height);
        PlainDrawing plain;
        canvas.pset(dot.x(), dot.y(), colours::red);
        plain.dot(pixel, colours::red);
        between.draw(canvas, plain);
        canvas.pset(dot.x(), dot.y(), colours::red);
        plain.dot(pixel, colours::red);
        EXPECT_EQ(canvas.image(), plain.image()) << between.name;
        EXPECT_EQ(canvas.image().pixel(pixel), toRgb(colours::red)) << between.name;
    }
}

// The filled pixels are those the painter fills, for edges anywhere between pixels.
TEST(ImageCanvasShortcuts, KnowsWhichPixelsABoxFills)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-3, 43);
    for (int n = 0; n < 2000; ++n) {
        const QRectF area(QPointF(place(random), place(random)), QPointF(place(random), place(random)));
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter(&image).fillRect(area.normalized(), Qt::white);
        QRect changed;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(0, 0, 0))
                    changed |= QRect(x, y, 1, 1);
        ASSERT_EQ(filledPixels(area.normalized(), image.rect()), changed) << area.left() << " " << area.top() << " "
                                                                          << area.right() << " " << area.bottom();
    }
}

}
