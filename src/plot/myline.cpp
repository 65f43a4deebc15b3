#include "on_window.h"
#include "pen.h"
#include "plotter.h"

#include "nceval/engine_host.h"
#include "runtime/counting_loop.h"

#include <cmath>

namespace {

constexpr double rapid = colours::red;
constexpr double referenceReturn = colours::referenceReturn;

// Program units between two animation dots along the major axis: slower levels and
// larger scales put the dots closer; rapid and reference-return moves go coarser.
double dotStepOf(double bi, double iro, double bspeed)
{
    const bool coarse = iro == rapid || iro == referenceReturn;
    double k;
    if (bspeed > 100)
        k = coarse ? 0.01 : 0.005;
    else if (bspeed > 40)
        k = coarse ? 0.03 : 0.01;
    else
        k = coarse ? 0.065 : 0.05;
    return 1.0 / std::pow(bi, 0.4) * k;
}

double firstDotColour(double iro)
{
    if (iro == rapid)
        return colours::red;
    if (iro == referenceReturn)
        return colours::white;
    return colours::cyan;
}

bool bothBeyondOneEdge(double h1, double v1, double h2, double v2, double width, double height)
{
    return (h1 > width && h2 > width) || (h1 < 0 && h2 < 0) || (v1 > height && v2 > height) || (v1 < 0 && v2 < 0);
}

}

void Plotter::myline(const double &z1, const double &x1, const double &z, const double &X, const double &z0,
                     const double &x0, const double &bi, const double &iro, const double &nn, const double &nnn,
                     const double &bspeed, const double &flgg40)
{
    // Without a positive scale every point falls on the origin or mirrors the
    // drawing: nothing sensible can be drawn.
    if (!(bi > 0))
        return;
    const double h1 = z0 + z1 * bi;
    const double v1 = x0 - x1 * bi / 2;
    const double h2 = z0 + z * bi;
    const double v2 = x0 - X * bi / 2;
    if (bothBeyondOneEdge(h1, v1, h2, v2, st_.host.windowWidth(), st_.host.windowHeight()))
        return;

    Pen pen(st_.host.canvas());
    // A move of no length has no direction to run its dots along.
    const bool hasLength = z1 != z || x1 != X;
    if (nnn >= nn && hasLength) {
        const double dotstep = dotStepOf(bi, iro, bspeed);
        double dotcolor = firstDotColour(iro);
        const bool alongH = std::fabs(z1 - z) >= std::fabs(x1 - X);
        const auto dotAt = [&](double h, double v) {
            if (!std::isfinite(h) || !std::isfinite(v) || !onWindow(st_.host, h, v))
                return true;
            if (iro == rapid)
                dotcolor = dotcolor == colours::red ? colours::black : colours::red;
            pen.dot(h, v, dotcolor);
            return true;
        };
        if (alongH)
            countingLoop(z1, z, z1 < z ? dotstep : -dotstep, [&](double c) {
                return dotAt(z0 + c * bi, x0 - (x1 + (X - x1) * (c - z1) / (z - z1)) * bi / 2);
            });
        else
            countingLoop(x1, X, x1 < X ? dotstep : -dotstep, [&](double c) {
                return dotAt(z0 + (z1 + (z - z1) * (c - x1) / (X - x1)) * bi, x0 - c * bi / 2);
            });
    }

    pen.line(h1, v1, h2, v2, iro);
    if (iro == colours::black) {
        pen.line(h1, v1 - 2, h2, v2 - 2, colours::black);
        pen.line(h1, v1 + 2, h2, v2 + 2, colours::black);
        pen.line(h1 - 2, v1, h2 - 2, v2, colours::black);
        pen.line(h1 + 2, v1, h2 + 2, v2, colours::black);
    }

    // The tool-nose offset path, shifted across the move by the offset. The angle
    // comes from the program values (diameter as passed), as the users know it.
    if (std::fabs(flgg40) > 10) {
        const double f = flgg40;
        double sh;
        double sv;
        if (z != z1) {
            const double theta = std::atan((x1 - X) / (z1 - z));
            const double side = z > z1 ? f : -f;
            sh = side * std::sin(theta);
            sv = side * std::cos(theta);
        } else {
            sh = X > x1 ? f : -f;
            sv = 0;
        }
        pen.line(h1 + sh, v1 + sv, h2 + sh, v2 + sv, colours::grey);
    }
}
