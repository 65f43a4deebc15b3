#include "list_box.h"

#include "platform/canvas/image_canvas.h"
#include "platform/windows/key_mapping.h"

#include "platform/files/file_names.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// Qt's key for an arrow's key code (Left 37 to Down 40).
Qt::Key arrowKey(int keyCode)
{
    constexpr Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    return arrows[keyCode - 37];
}

bool isArrow(int keyCode) { return keyCode >= 37 && keyCode <= 40; }

// Shows each item's text readably, aligned as the list wants it.
class ItemTexts : public QStyledItemDelegate {
public:
    ItemTexts(QObject *parent, Qt::Alignment alignment) : QStyledItemDelegate(parent), alignment_(alignment) {}

    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return readableFileName(value.toString());
    }

    // A right-aligned text asks for no width: its row is as wide as the list's
    // viewport, whose right edge its end then stands at.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        if (alignment_ & Qt::AlignRight)
            hint.setWidth(0);
        return hint;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = alignment_ | Qt::AlignVCenter;
    }

private:
    Qt::Alignment alignment_;
};

}

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setMouseTracking(true);
    setItemDelegate(new ItemTexts(this, Qt::AlignLeft));
}

// Cut on the left instead of elided: what a right-aligned text has at its left is
// its padding.
void ListBox::setRightAligned()
{
    setTextElideMode(Qt::ElideNone);
    QAbstractItemDelegate *left = itemDelegate();
    setItemDelegate(new ItemTexts(this, Qt::AlignRight));
    delete left;
}

QString ListBox::List(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->text() : QString();
}

void ListBox::setColours(Colour back, Colour fore)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, toQColor(back));
    palette.setColor(QPalette::Text, toQColor(fore));
    setPalette(palette);
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int pressed = keyCodeOf(*event);
    int keyCode = pressed;
    if (KeyDown && keyCode != 0) {
        KeyDown(keyCode, shiftStateOf(event->modifiers()));
        if (keyCode == 0) {
            event->accept();
            return;
        }
    }
    if (keyCode != pressed && isArrow(keyCode)) {
        QKeyEvent changed(event->type(), arrowKey(keyCode), event->modifiers());
        QListWidget::keyPressEvent(&changed);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ListBox::keyReleaseEvent(QKeyEvent *event)
{
    QListWidget::keyReleaseEvent(event);
    if (KeyUp)
        KeyUp();
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    QListWidget::mouseMoveEvent(event);
    if (MouseMove)
        MouseMove();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (DblClick)
        DblClick();
}
