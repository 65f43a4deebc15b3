#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <vector>

class QWidget;

// The frame moved wholly into the area: up or left where it reaches past the area's
// bottom or right edge, down or right where it starts above or left of it. Its size
// is kept where it fits and cut to the area's where it does not.
QRect fittedFrame(const QRect &frame, const QRect &area);

// Moves a window that is neither maximised, full-screen nor minimised wholly into
// the available area (without task bars and docks) of the screen it stands on.
void keepOnScreen(QWidget &window);

// Every window and dialog of the program is shown wholly inside its screen's
// available area, wherever it was before and wherever the window manager places
// it: at its showing, and once more at the first move that the window system
// reports after that, which is the window manager's placing. A window moved
// afterwards, by the user, stays where it is put.
class WindowsOnScreen : public QObject {
public:
    WindowsOnScreen();
    ~WindowsOnScreen() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placed(const QObject *window);

    // Shown, and not yet moved by the window system since.
    std::vector<QPointer<QWidget>> placing_;
};
