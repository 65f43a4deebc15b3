#pragma once

#include "platform/canvas/canvas.h"

#include <optional>

// Draws on the window's canvas, dropping any figure with a position, radius or
// colour that is not a finite number or not a 24-bit colour: such values only come
// from degenerate moves, and the window must never receive them. Colours are taken
// as the callers hold them, numbers rounded to the nearest whole value.
class Pen {
public:
    explicit Pen(Canvas &canvas) : canvas_(canvas) {}

    // The colour a figure in `colour` is drawn in, none for a colour out of range.
    // A caller drawing many dots in one colour resolves it once for `dotIn`.
    static std::optional<Colour> ink(double colour);

    void dot(double x, double y, double colour);
    void dotIn(double x, double y, std::optional<Colour> ink);
    void line(double x1, double y1, double x2, double y2, double colour);
    void circle(double x, double y, double radius, double colour);

private:
    Canvas &canvas_;
};
