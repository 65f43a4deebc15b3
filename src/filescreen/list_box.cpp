#include "list_box.h"

#include "platform/image_canvas.h"
#include "platform/key_mapping.h"

#include <QKeyEvent>

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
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
    int keyCode = keyCodeOf(*event);
    if (KeyDown && keyCode != 0) {
        KeyDown(keyCode, shiftStateOf(event->modifiers()));
        if (keyCode == 0) {
            event->accept();
            return;
        }
    }
    QListWidget::keyPressEvent(event);
}
