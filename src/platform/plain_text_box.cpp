#include "plain_text_box.h"

#include <QMimeData>
#include <QTextCursor>

void PlainTextBox::insertFromMimeData(const QMimeData *source)
{
    const QString text = source ? source->text() : QString();
    if (!text.isEmpty())
        insertPastedText(text);
}

void PlainTextBox::insertPastedText(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}
