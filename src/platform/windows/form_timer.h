#pragma once

#include <QTimer>

#include <functional>

class Forms;

// A window's timer control: it ticks at its interval, and each tick runs the
// window's timer procedure, except while a procedure of the program waits for the
// user in a box or a file dialog. A tick then is passed over, so the timer never
// breaks into a procedure that has not returned yet: the first tick after the box
// has closed, once the procedure has given the event loop back, runs it.
class FormTimer : public QTimer {
public:
    FormTimer(const Forms &forms, std::function<void()> procedure);
};
