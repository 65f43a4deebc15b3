/*
 * Shows an ImageCanvas in a widget that follows its parent's size, and passes mouse and key input
 * to callbacks that may be left unset. Painting is driven from outside through paintWhenDue() and
 * paintNow(), besides Qt's own paint events. Each paint records the image's cache key and restarts
 * the clock, and paintWhenDue() decides from these two.
 */
#include "canvas_widget.h"

#include "key_mapping.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr qint64 paintInterval = 16;

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

}

CanvasWidget::CanvasWidget(QWidget *parent, ImageCanvas &canvas) : QWidget(parent), canvas_(canvas)
{
    // Qt no longer clears the background first, so paintEvent() must cover every exposed pixel;
    // resizeEvent() keeps the picture large enough for that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    lower();
    resize(parent->size());
    // A child widget is not resized with its parent, so the parent's resize events are watched.
    parent->installEventFilter(this);
    sincePaint_.start();
}

bool CanvasWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        resize(parentWidget()->size());
    return QWidget::eventFilter(watched, event);
}

// The picture covers the whole window, not only the surface: a drawing run hides the
// menu bar and the surface grows into its place, and a picture grown then would be
// allocated, filled and copied while the user waits for the run to start.
void CanvasWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize picture = canvas_.image().size();
    // Each side only grows: an 800 by 600 picture in a window and surface of 640 by 700 becomes
    // 800 by 700.
    const QSize needed = picture.expandedTo(size()).expandedTo(window()->size());
    if (needed != picture)
        canvas_.resize(twips::fromPixels(needed.width()), twips::fromPixels(needed.height()));
}

void CanvasWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), canvas_.image(), event->rect());
    // The key changes when the image's pixels are modified, so an equal key later means there is
    // nothing new to show.
    paintedKey_ = canvas_.image().cacheKey();
    sincePaint_.restart();
}

void CanvasWidget::paintWhenDue()
{
    if (sincePaint_.elapsed() >= paintInterval && canvas_.image().cacheKey() != paintedKey_)
        paintNow();
}

void CanvasWidget::paintNow()
{
    // repaint() paints before it returns, where update() would wait for the event loop.
    if (isVisible())
        repaint();
}

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    if (MouseDown)
        MouseDown(buttonCode(event->button()), shiftStateOf(event->modifiers()),
                  twips::fromPixels(int(event->position().x())), twips::fromPixels(int(event->position().y())));
}

void CanvasWidget::keyPressEvent(QKeyEvent *event)
{
    int keyCode = keyCodeOf(*event);
    if (KeyDown && keyCode != 0)
        KeyDown(keyCode, shiftStateOf(event->modifiers()));
    QWidget::keyPressEvent(event);
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class treats a double click as a press as well, so MouseDown runs before DblClick.
    QWidget::mouseDoubleClickEvent(event);
    if (DblClick)
        DblClick();
}
