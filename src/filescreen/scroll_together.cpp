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

// A hidden list (the hit list outside a text search) neither leads nor follows.
void ScrollTogether::follow(const QAbstractItemView *source, int top)
{
    if (source->isHidden())
        return;
    for (QAbstractItemView *list : lists_)
        if (list != source && !list->isHidden())
            list->verticalScrollBar()->setValue(top);
}

// A list's own range comes when it lays out its rows; every list then takes the
// farthest of them.
void ScrollTogether::takeRange(const QAbstractItemView *source, int lastTop)
{
    if (settingRanges_ || source->isHidden())
        return;
    lastTops_[source] = lastTop;
    int farthest = 0;
    for (const QAbstractItemView *list : lists_)
        if (!list->isHidden())
            farthest = std::max(farthest, lastTops_[list]);
    settingRanges_ = true;
    for (QAbstractItemView *list : lists_)
        if (!list->isHidden())
            list->verticalScrollBar()->setMaximum(farthest);
    settingRanges_ = false;
    follow(source, source->verticalScrollBar()->value());
}
