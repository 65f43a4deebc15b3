/*
 * Fits windows into the available area of their screen, application-wide through an event filter
 * on qApp, which must therefore exist first. A show event fits the window and lists it in
 * placing_; the next spontaneous move takes it off and fits it once more, so later moves are left
 * alone.
 */
#include "on_screen.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect fittedFrame(const QRect &frame, const QRect &area)
{
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    // QRect's right() is left + width - 1, hence the + 1: with an area from 0 to 1919, a frame 800
    // wide starts at 1120 at most.
    fitted.moveLeft(std::max(area.left(), std::min(fitted.left(), area.right() - fitted.width() + 1)));
    fitted.moveTop(std::max(area.top(), std::min(fitted.top(), area.bottom() - fitted.height() + 1)));
    return fitted;
}

void keepOnScreen(QWidget &window)
{
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QRect frame = window.frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window.screen();
    const QRect fitted = fittedFrame(frame, screen->availableGeometry());
    // resize() takes the size without the window's frame, so only the excess is subtracted, not
    // the fitted size assigned.
    if (fitted.size() != frame.size())
        window.resize(window.size() - (frame.size() - fitted.size()));
    if (fitted.topLeft() != frame.topLeft())
        window.move(fitted.topLeft());
}

namespace {

// Windows and dialogs; not menus, tool tips and other pop-ups, which place themselves.
bool placedWindow(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!widget || !widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

} // namespace

WindowsOnScreen::WindowsOnScreen() { qApp->installEventFilter(this); }

WindowsOnScreen::~WindowsOnScreen() { qApp->removeEventFilter(this); }

bool WindowsOnScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && placedWindow(watched)) {
        auto *window = static_cast<QWidget *>(watched);
        keepOnScreen(*window);
        // One entry per window, since placed() removes just one.
        if (std::find(placing_.begin(), placing_.end(), window) == placing_.end())
            placing_.emplace_back(window);
    } else if (event->type() == QEvent::Move && event->spontaneous()) {
        placed(watched);
    }
    return QObject::eventFilter(watched, event);
}

void WindowsOnScreen::placed(const QObject *window)
{
    placing_.erase(std::remove(placing_.begin(), placing_.end(), nullptr), placing_.end());
    const auto shown = std::find_if(placing_.begin(), placing_.end(),
                                    [&](const QPointer<QWidget> &widget) { return widget.data() == window; });
    if (shown == placing_.end())
        return;
    // Copied because the erase invalidates `shown`. The entry goes before the fitting, so a move
    // caused by it finds nothing to fit again.
    QPointer<QWidget> widget = *shown;
    placing_.erase(shown);
    if (widget->isVisible())
        keepOnScreen(*widget);
}
