#pragma once

#include "colour.h"

#include <QHashFunctions>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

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

// A rectangle holding the ink that `drawText` gives the text, on its image of any
// width and `height` pixels tall, found from the font's measures without drawing:
// some three times cheaper. Only for texts of printable ASCII, which lie on one line
// in the font itself: of others, nothing.
std::optional<QRect> inkBound(const TextKey &key, int height);

// What a canvas knows of a text it printed: its image once drawn; before, where its
// ink can lie, once worked out and if it can be.
struct KnownText {
    std::optional<DrawnText> drawn;
    std::optional<QRect> inkBound;

    // A rectangle on the text's image holding its ink, if known.
    std::optional<QRect> ink() const { return drawn ? drawn->ink : inkBound; }
};
