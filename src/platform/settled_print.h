#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// The last print that left the image as it was: a run prints its help line at the
// same place for every block, over the same pixels. Drawing the same text there
// again over the same pixels would leave them alike once more, so it can be passed
// over.
class SettledPrint {
public:
    // Whether printing the text `key` into `rect` (the part of it on the image) would
    // leave `image` as it is.
    bool repeats(const QImage &image, const QRect &rect, const QString &key) const;
    // Notes a print of `key` into `rect`, given the pixels under it before it was
    // drawn; a print that changed them leaves the last settled one noted.
    void note(const QImage &image, const QRect &rect, const QString &key, const QImage &before);

private:
    QRect rect_;
    QString key_;
    QImage pixels_;
};
