/*
 * An event filter on the whole application, in place from construction to destruction, that
 * swallows Ctrl+Y over an editable text widget and sends the same widget Ctrl+Shift+Z instead.
 */
#include "redo_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

bool takesInput(const QObject *watched)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(watched))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(watched))
        return !text->isReadOnly();
    return false;
}

}

RedoKey::RedoKey() { qApp->installEventFilter(this); }

RedoKey::~RedoKey() { qApp->removeEventFilter(this); }

bool RedoKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->key() != Qt::Key_Y || key->modifiers() != Qt::ControlModifier || !takesInput(watched))
        return false;
    // The sent key passes this filter as well and goes on to the widget, being Z and not Y.
    QKeyEvent redo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(watched, &redo);
    return true;
}
