#pragma once

#include "platform/canvas.h"

// Draws on the window's canvas, dropping any figure with a position, radius or
// colour that is not a finite number or not a 24-bit colour: such values only come
// from degenerate moves, and the window must never receive them. Colours are taken
// as the callers hold them, numbers rounded to the nearest whole value.
class Pen {
public:
    explicit Pen(Canvas &canvas) : canvas_(canvas) {}

    void dot(double x, double y, double colour);
    void line(double x1, double y1, double x2, double y2, double colour);
    void circle(double x, double y, double radius, double colour);

private:
    Canvas &canvas_;
};
