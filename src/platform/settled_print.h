#pragma once

#include "printed_text.h"

#include <QImage>
#include <QRect>

// The last print that left the image as it was: a run prints its help line at the
// same place for every block, over the same pixels. Drawing the same text there
// again over the same pixels would leave them alike once more, so it can be passed
// over.
class SettledPrint {
public:
    // Whether the text is the one noted, so that a print of it may be passed over.
    bool mayRepeat(const TextKey &key) const { return key == key_; }
    // Whether printing the text `key` into `rect` (the part of it on the image) would
    // leave `image` as it is.
    bool repeats(const QImage &image, const QRect &rect, const TextKey &key);
    // Notes a print of `key` into `rect`, given the pixels under it before it was
    // drawn; a print that changed them leaves the last settled one noted.
    void note(const QImage &image, const QRect &rect, const TextKey &key, const QImage &before);
    // Notes a drawing that may have changed pixels inside `reach`.
    void drawnOver(const QRect &reach);

private:
    QRect rect_;
    TextKey key_;
    QImage pixels_;
    // Known to hold `pixels_` still, as nothing has been drawn over it since they
    // were compared: a print at every block need not compare them again.
    bool unchanged_ = false;
};
