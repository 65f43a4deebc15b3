/*
 * Every drawing method passes its colour through `ink` and its coordinates through `allFinite`,
 * and reaches the canvas only when both succeed.
 */
#include "pen.h"

#include <cmath>
#include <initializer_list>

namespace {

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

}

std::optional<Colour> Pen::ink(double colour)
{
    const double whole = std::nearbyint(colour);
    // Negated so that NaN, which fails both comparisons, is rejected too. The test sees the
    // rounded value: -0.4 still counts as 0, while 16777215.6 becomes 16777216 and gives no
    // colour.
    if (!(whole >= 0 && whole <= 0xFFFFFF))
        return std::nullopt;
    return Colour(whole);
}

void Pen::dot(double x, double y, double colour)
{
    dotIn(x, y, ink(colour));
}

void Pen::dotIn(double x, double y, std::optional<Colour> ink)
{
    if (ink && allFinite({x, y}))
        canvas_.pset(x, y, *ink);
}

void Pen::line(double x1, double y1, double x2, double y2, double colour)
{
    const auto c = ink(colour);
    if (c && allFinite({x1, y1, x2, y2}))
        canvas_.line(x1, y1, x2, y2, *c);
}

void Pen::circle(double x, double y, double radius, double colour)
{
    const auto c = ink(colour);
    if (c && allFinite({x, y, radius}))
        canvas_.circle(x, y, radius, *c);
}
