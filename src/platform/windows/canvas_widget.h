#pragma once

#include "platform/canvas/image_canvas.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

// The surface of a window: it fills the window's client area beneath its controls
// and shows the window's image canvas, which covers the whole window (the client
// area and the menu bar's place) and keeps its picture when the window grows. A
// mouse press on the surface is handed on in twips, with the button as 1 (left),
// 2 (right) or 4 (middle) and the shift state.
class CanvasWidget : public QWidget {
public:
    CanvasWidget(QWidget *parent, ImageCanvas &canvas);

    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void()> DblClick;
    // A key pressed while the surface has the keyboard, as during a drawing run.
    std::function<void(int &keyCode, int shift)> KeyDown;

    // Shows what was drawn since the last paint, once 16 ms have passed since it;
    // a run calls it at every yield, so that the screen follows the drawing without
    // painting for every dot.
    void paintWhenDue();
    // Shows what was drawn now, as before a box opens over the drawing.
    void paintNow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ImageCanvas &canvas_;
    QElapsedTimer sincePaint_;
    qint64 paintedKey_ = 0;
};
