#include "circle_stamps.h"

#include <QPainter>

namespace {

constexpr QRgb blank = 0xFF000000;
constexpr QRgb ink = 0xFFFFFFFF;

}

size_t qHash(const CircleKey &key, size_t seed)
{
    return qHashMulti(seed, key.x, key.y, key.radius);
}

const std::vector<QPoint> &CircleStamps::pixels(const QSize &size, const CircleKey &circle, const QRect &reach)
{
    // The painter clips at the image's edges: a stamp holds for one size only.
    if (scratch_.size() != size) {
        scratch_ = QImage(size, QImage::Format_RGB32);
        scratch_.fill(blank);
        kept_ = KeptResults<std::vector<QPoint>, CircleKey>(256);
    }
    if (const std::vector<QPoint> *kept = kept_.find(circle))
        return *kept;
    return kept_.keep(circle, drawn(circle, reach));
}

// Draws the circle on the blank scratch image, notes the pixels it set and blanks
// them again.
std::vector<QPoint> CircleStamps::drawn(const CircleKey &circle, const QRect &reach)
{
    {
        QPainter painter(&scratch_);
        painter.setPen(QColor::fromRgb(ink));
        painter.drawEllipse(QPointF(circle.x, circle.y), circle.radius, circle.radius);
    }
    std::vector<QPoint> set;
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(scratch_.scanLine(y));
        for (int x = reach.left(); x <= reach.right(); ++x)
            if (row[x] != blank) {
                set.emplace_back(x, y);
                row[x] = blank;
            }
    }
    return set;
}
