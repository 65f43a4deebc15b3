#pragma once

#include "colour.h"

#include <QHashFunctions>
#include <QImage>
#include <QRect>
#include <QString>

// What decides how a printed text looks: its font size in points, its colour,
// the text itself and the width in pixels it may take at most (none: 0).
struct TextKey {
    double fontSize = 0;
    Colour colour = 0;
    QString text;
    int widthLimit = 0;

    bool operator==(const TextKey &other) const = default;
};

size_t qHash(const TextKey &key, size_t seed = 0);

// A text drawn once on a transparent image, and the part of that image that holds
// ink: printing the text changes no pixel outside it.
struct DrawnText {
    QImage image;
    QRect ink;
};

// Draws the text as a print shows it, at most `maxWidth` pixels wide and `height`
// pixels tall.
DrawnText drawText(const TextKey &key, int maxWidth, int height);
