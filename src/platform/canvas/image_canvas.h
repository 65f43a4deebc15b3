#pragma once

#include "canvas.h"

#include "blank_areas.h"
#include "circle_stamps.h"
#include "printed_text.h"
#include "recent_texts.h"
#include "runtime/kept_results.h"
#include "settled_print.h"
#include "waiting_prints.h"

#include <QImage>
#include <QPainter>

#include <optional>

// A canvas on an image at 15 twips per pixel: what a window paints, and what a
// test can save as PNG for a person to look at. What it shows at every look is
// what drawing every call at once would show; work that cannot change a pixel
// before the next look is left out.
class ImageCanvas : public Canvas {
public:
    static constexpr double twipsPerPixel = 15.0;

    ImageCanvas(double width, double height);
    // The waiting prints ask the canvas itself where a text's ink can lie.
    ImageCanvas(const ImageCanvas &) = delete;
    ImageCanvas &operator=(const ImageCanvas &) = delete;

    double width() const override { return image_.width() * twipsPerPixel; }
    double height() const override { return image_.height() * twipsPerPixel; }
    void resize(double width, double height);

    void cls() override;
    void pset(double x, double y, Colour colour) override;
    void psetFore(double x, double y) override;
    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void box(double x1, double y1, double x2, double y2, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour) override;
    void printUpTo(const QString &text, std::optional<double> right) override;

    // The picture as drawn so far.
    const QImage &image() const;
    bool savePng(const QString &path) const;

private:
    // A text as `print` puts it on the image, drawn once and kept: a drawing run
    // prints the same lines over and over, its help line for every block. Of the
    // texts not drawn, where their ink can lie is kept: the readout's come back.
    const DrawnText &textImage(const TextKey &key) const;
    // A print of the text at `at`, with the pixels it may change as far as known
    // before the text is drawn.
    WaitingPrint toWait(const TextKey &key, const QPoint &at);
    // The print's reach cut down to where its text's ink can lie, as far as known
    // without drawing the text.
    QRect narrowedReach(const WaitingPrint &print) const;
    bool repeatsSettledPrint(const TextKey &key, const QPoint &at);
    // Sets every pixel of `part` (on the image) to the colour, as a painter's fill of
    // a box holding it does.
    void fillPixels(const QRect &part, Colour colour);
    // Draws the waiting prints that must come before a drawing that may change
    // pixels in `reach`.
    void drawPrintsUnder(const QRect &reach)
    {
        if (waiting_.reaches(reach))
            drawPrints(waiting_.takeBefore(reach));
    }
    void drawPrints(const std::vector<WaitingPrint> &prints) const;
    void drawPrint(const WaitingPrint &print) const;
    // Readies a drawing that may change pixels in `reach`: the waiting prints under
    // it are drawn first, and the reach is noted as drawn over.
    void drawOver(const QRect &reach);
    // One painter serves every drawing call until the picture is looked at or
    // replaced: a run draws thousands of lines and texts between two looks.
    QPainter &painter() const;
    void putPainterAway() const;

    // A look at the picture draws the waiting prints first.
    mutable QImage image_;
    mutable std::optional<QPainter> painter_;
    mutable KeptResults<KnownText, TextKey> texts_;
    RecentTexts recent_;
    mutable SettledPrint settled_;
    mutable WaitingPrints waiting_;
    mutable BlankAreas blank_;
    CircleStamps stamps_;
    // The last dot set, while nothing has been drawn, filled, cleared or printed
    // since (the prints drawn at a look or a resize waited elsewhere): setting it
    // again changes nothing. An arc sets a dozen dots on each pixel it passes.
    struct Dot {
        int x;
        int y;
        Colour colour;
    };
    mutable std::optional<Dot> lastDot_;
};

// Inline: every dot asks it.
inline QRgb toRgb(Colour colour)
{
    if (colour == colours::buttonFace)
        return qRgb(240, 240, 240);
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}
QColor toQColor(Colour colour);
