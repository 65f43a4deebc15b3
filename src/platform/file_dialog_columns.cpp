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

}

void fitDialogToColumns(QFileDialog &dialog)
{
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view)
        return;
    const int missing = widenedColumns(*view) - view->viewport()->width();
    const QRect screen = dialog.screen()->availableGeometry();
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    const QSize size(std::min(dialog.width() + std::max(0, missing), screen.width() - frame.width()),
                     std::min(dialog.height(), screen.height() - frame.height()));
    if (size != dialog.size())
        dialog.resize(size.expandedTo(dialog.minimumSize()));
    const QRect placed = dialog.frameGeometry();
    dialog.move(std::max(screen.left(), std::min(placed.left(), screen.left() + screen.width() - placed.width())),
                std::max(screen.top(), std::min(placed.top(), screen.top() + screen.height() - placed.height())));
}
