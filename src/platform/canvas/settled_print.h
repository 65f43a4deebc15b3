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
    // Whether a print of the text at `at` is the one noted, so that it may be passed
    // over; then it would print into `rect()`.
    bool mayRepeat(const TextKey &key, const QPoint &at) const { return key == key_ && at == at_; }
    const QRect &rect() const { return rect_; }
    // Whether printing the noted text at its place again would leave `image` as it is.
    bool repeats(const QImage &image);
    // Notes a print of `key` whose image goes to `at`, into `rect` (the part of it on
    // the image), given the pixels under it before it was drawn; a print that changed
    // them leaves the last settled one noted.
    void note(const QImage &image, const QPoint &at, const QRect &rect, const TextKey &key, const QImage &before);
    // Notes a drawing that may have changed pixels inside `reach`.
    void drawnOver(const QRect &reach);
    // Forgets the print, as when the image changes its size.
    void forget();

private:
    QPoint at_;
    QRect rect_;
    TextKey key_;
    QImage pixels_;
    // Known to hold `pixels_` still, as nothing has been drawn over it since they
    // were compared: a print at every block need not compare them again.
    bool unchanged_ = false;
};
