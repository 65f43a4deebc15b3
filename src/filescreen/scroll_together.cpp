#include "scroll_together.h"

#include <QAbstractItemView>
#include <QScrollBar>

#include <algorithm>

ScrollTogether::ScrollTogether(std::initializer_list<QAbstractItemView *> lists, QObject *parent)
    : QObject(parent), lists_(lists)
{
    for (QAbstractItemView *list : lists_) {
        QScrollBar *bar = list->verticalScrollBar();
        lastTops_[list] = bar->maximum();
        connect(bar, &QScrollBar::valueChanged, this, [this, list](int top) { follow(list, top); });
        connect(bar, &QScrollBar::rangeChanged, this, [this, list](int, int lastTop) { takeRange(list, lastTop); });
    }
}

void ScrollTogether::follow(const QAbstractItemView *source, int top)
{
    for (QAbstractItemView *list : lists_)
        if (list != source)
            list->verticalScrollBar()->setValue(top);
}

// A list's own range comes when it lays out its rows; every list then takes the
// farthest of them.
void ScrollTogether::takeRange(const QAbstractItemView *source, int lastTop)
{
    if (settingRanges_)
        return;
    lastTops_[source] = lastTop;
    const int farthest =
        std::max_element(lastTops_.begin(), lastTops_.end(), [](auto &a, auto &b) { return a.second < b.second; })
            ->second;
    settingRanges_ = true;
    for (QAbstractItemView *list : lists_)
        list->verticalScrollBar()->setMaximum(farthest);
    settingRanges_ = false;
    follow(source, source->verticalScrollBar()->value());
}
