#include "file_dialog_columns.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

namespace {

// The width the view's columns take once each after the name holds what it shows
// and its heading.
int widenedColumns(QTreeView &view)
{
    // The tree view's own measure of a column, which only the item view's
    // interface makes public.
    const QAbstractItemView &items = view;
    QHeaderView *header = view.header();
    int width = header->sectionSize(0) + view.verticalScrollBar()->sizeHint().width();
    for (int column = 1; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int wanted = std::max({header->sectionSize(column), header->sectionSizeHint(column),
                                     items.sizeHintForColumn(column)});
        header->resizeSection(column, wanted);
        width += wanted;
    }
    return width;
}

// Narrows the name column by up to `by`, no narrower than its names and heading;
// how much narrower it became.
int narrowedName(QTreeView &view, int by)
{
    QHeaderView *header = view.header();
    const QAbstractItemView &items = view;
    const int names = std::max(header->sectionSizeHint(0), items.sizeHintForColumn(0));
    const int narrower = std::clamp(header->sectionSize(0) - by, std::min(names, header->sectionSize(0)),
                                    header->sectionSize(0));
    const int taken = header->sectionSize(0) - narrower;
    header->resizeSection(0, narrower);
    return taken;
}

}

void fitDialogToColumns(QFileDialog &dialog)
{
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return;
    const QRect screen = dialog.screen()->availableGeometry();
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    int missing = widenedColumns(*view) - view->viewport()->width();
    const int beyondScreen = dialog.width() + missing - (screen.width() - frame.width());
    if (beyondScreen > 0)
        missing -= narrowedName(*view, beyondScreen);
    const QSize size(std::min(dialog.width() + std::max(0, missing), screen.width() - frame.width()),
                     std::min(dialog.height(), screen.height() - frame.height()));
    if (size != dialog.size())
        dialog.resize(size.expandedTo(dialog.minimumSize()));
    const QRect placed = dialog.frameGeometry();
    dialog.move(std::max(screen.left(), std::min(placed.left(), screen.left() + screen.width() - placed.width())),
                std::max(screen.top(), std::min(placed.top(), screen.top() + screen.height() - placed.height())));
}
