#pragma once

#include <QRect>

// Places and sizes of windows and controls are given in twips, 15 to a pixel.
namespace twips {
constexpr int perPixel = 15;

constexpr int toPixels(double t) { return static_cast<int>(t / perPixel + (t >= 0 ? 0.5 : -0.5)); }
constexpr double fromPixels(int px) { return double(px) * perPixel; }

inline QRect rect(double left, double top, double width, double height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}
}
