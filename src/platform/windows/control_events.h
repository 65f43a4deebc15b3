#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The event procedures of one control, as the users' controls raised them: a key
// press with its key code and shift state (setting the code to 0 consumes the key),
// the focus coming and going, and a mouse button pressed at a place in twips.
// Made by `of`, which installs it on the control; it lives as long as the control.
class ControlEvents : public QObject {
public:
    static ControlEvents &of(QWidget &control);

    std::function<void(int &keyCode, int shift)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // Button 1 left, 2 right, 4 middle; x and y in twips within the control.
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void()> DblClick;
    // The control is being painted; a painter may draw on it.
    std::function<void()> Paint;
    std::function<void()> Resize;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ControlEvents(QWidget &control);
};
