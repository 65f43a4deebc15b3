#pragma once

#include <QObject>

#include <initializer_list>
#include <map>
#include <vector>

class QAbstractItemView;

// Lists shown side by side, row i of each beside row i of the others: whatever
// scrolls one of them (keys, the wheel, its scroll bar, a new selection or new
// items) scrolls the others to the same top row. Each may scroll as far as the one
// that scrolls farthest, so that the last rows stand side by side as well. A
// hidden list takes no part.
class ScrollTogether : public QObject {
public:
    ScrollTogether(std::initializer_list<QAbstractItemView *> lists, QObject *parent);

private:
    void follow(const QAbstractItemView *source, int top);
    void takeRange(const QAbstractItemView *source, int lastTop);

    std::vector<QAbstractItemView *> lists_;
    // How far each list scrolls by itself.
    std::map<const QAbstractItemView *, int> lastTops_;
    bool settingRanges_ = false;
};
