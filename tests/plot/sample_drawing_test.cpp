#include "plot/plotter.h"
#include "platform/canvas/image_canvas.h"
#include "test_host.h"

#include "runtime/number_text.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// A window-less host that paints on an image, so that a person can look at the
// drawing.
class ImageHost : public TestHost {
public:
    ImageHost(double width, double height) : TestHost(width, height), canvas_(width, height) {}

    Canvas &canvas() override { return canvas_; }
    ImageCanvas &image() { return canvas_; }

private:
    ImageCanvas canvas_;
};

// Whether any pixel of the image has the colour.
bool shows(const QImage &image, Colour colour)
{
    const QRgb wanted = toQColor(colour).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                return true;
    return false;
}

// A part outline on the horizontal lathe's view: the grid, a rapid approach, a
// facing cut with compensation, a turned diameter ending in a corner radius, an
// arc each way, a black chamfer and the reference return; saved as
// build/plot_sample.png.
TEST(SampleDrawing, SavesAPictureOfMovesArcsAFilletAndTheGrid)
{
    ImageHost host(15360, 11520);
    EngineState st(Profile::Main, host);
    st.mytimSpins = false;
    Plotter plot(st);
    const double z0 = 11000, x0 = 9000, bi = 9, nn = 0, nnn = 0, off = 0, comp = 30;
    const double fast = 0;
    const auto move = [&](double z1, double x1, double z, double x, double iro, double flgg40) {
        plot.myline(z1, x1, z, x, z0, x0, bi, iro, nn, nnn, fast, flgg40);
    };
    const auto screenH = [&](double z) { return z0 + z * bi; };
    const auto screenV = [&](double x) { return x0 - x * bi / 2; };

    plot.mygrid(z0, x0, bi, 1);
    move(100, 800, 5, 500, colours::red, off);
    move(5, 500, -300, 500, colours::yellow, comp);
    move(-300, 500, -300, 700, colours::yellow, off);
    move(-300, 700, -320, 740, colours::black, off);

    // A corner radius of 60 where the facing line meets the diameter.
    std::int16_t speed = 0;
    const double zi0 = screenH(-320), xi0 = screenV(740), zi1 = screenH(-800), xi1 = screenV(740);
    const double zi2 = screenH(-800), xi2 = screenV(1200), rrr = 60 * bi;
    plot.mycircleR(zi0, xi0, zi1, xi1, zi2, xi2, rrr, speed, nn, nnn, bi, off);
    const double endH = (Val(st.filletendH) - z0) / bi;
    const double endV = (x0 - Val(st.filletendV)) / bi * 2;
    move(endH, endV, -800, 1200, colours::yellow, off);

    double arcSpeed = 0;
    const double r1 = 150 * bi;
    plot.mycircle(screenH(-800), screenV(1200), screenH(-950), screenV(1500), r1, colours::cyan, arcSpeed, nn, bi,
                  off, 1);
    plot.mycircle(screenH(-950), screenV(1500), screenH(-1100), screenV(1800), r1, colours::green, arcSpeed, nn, bi,
                  off, 1);
    move(-1100, 1800, 100, 800, colours::referenceReturn, off);

    const QString path = QStringLiteral(PLOT_SAMPLE_DIR "/plot_sample.png");
    ASSERT_TRUE(host.image().savePng(path));
    const QImage &image = host.image().image();
    for (const Colour c : {colours::white, colours::red, colours::yellow, colours::cyan, colours::green,
                           colours::grey, colours::blue, colours::referenceReturn})
        EXPECT_TRUE(shows(image, c)) << "colour " << c;
    EXPECT_TRUE(host.scripted().messages().isEmpty());
}

}
