/*
 * Turns a control's Qt events into calls of the handlers set on it. The filter sees each event
 * before the control does, runs the matching handler if one is set, and then lets the event go on
 * to the control, unless a key handler has set the code to 0.
 */
#include "control_events.h"

#include "key_mapping.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

int buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    // Any other button reaches MouseDown as 0.
    default:
        return 0;
    }
}

} // namespace

ControlEvents::ControlEvents(QWidget &control) : QObject(&control)
{
    control.installEventFilter(this);
}

// The constructor makes the object a child of the control, so a later call finds it here and
// handlers set in separate places share one object.
ControlEvents &ControlEvents::of(QWidget &control)
{
    for (QObject *child : control.children())
        if (auto *events = dynamic_cast<ControlEvents *>(child))
            return *events;
    return *new ControlEvents(control);
}

bool ControlEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (KeyDown) {
            const auto *key = static_cast<QKeyEvent *>(event);
            int code = keyCodeOf(*key);
            if (code != 0) {
                KeyDown(code, shiftStateOf(key->modifiers()));
                if (code == 0)
                    return true;
            }
        }
        break;
    case QEvent::FocusIn:
        if (GotFocus)
            GotFocus();
        break;
    case QEvent::FocusOut:
        if (LostFocus)
            LostFocus();
        break;
    case QEvent::MouseButtonPress:
        if (MouseDown) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QPointF at = mouse->position();
            MouseDown(buttonOf(mouse->button()), shiftStateOf(mouse->modifiers()), twips::fromPixels(int(at.x())),
                      twips::fromPixels(int(at.y())));
        }
        break;
    // Qt sends this in place of the second press, so a double click runs MouseDown once.
    case QEvent::MouseButtonDblClick:
        if (DblClick)
            DblClick();
        break;
    case QEvent::Paint:
        if (Paint)
            Paint();
        break;
    case QEvent::Resize:
        if (Resize)
            Resize();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
