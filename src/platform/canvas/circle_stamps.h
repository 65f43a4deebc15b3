#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include "runtime/kept_results.h"

#include <vector>

// A small circle's centre and radius in pixels, as the image's painter is given them.
struct CircleKey {
    double x = 0;
    double y = 0;
    double radius = 0;

    bool operator==(const CircleKey &other) const = default;
};

size_t qHash(const CircleKey &key, size_t seed = 0);

// The pixels that the image's painter sets for a small circle, found once by letting
// a painter draw it on a scratch image of the same size and kept by its centre and
// radius: a run marks the ends of every arc with two tiny circles, at places that
// recur, and the painter's way there costs a hundred times setting a few pixels.
class CircleStamps {
public:
    // The pixels, all inside `reach`, that a painter with an opaque pen and no other
    // setting sets for the circle on an image of `size`.
    const std::vector<QPoint> &pixels(const QSize &size, const CircleKey &circle, const QRect &reach);

private:
    std::vector<QPoint> drawn(const CircleKey &circle, const QRect &reach);

    QImage scratch_;
    KeptResults<std::vector<QPoint>, CircleKey> kept_{256};
};
