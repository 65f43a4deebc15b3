#pragma once

#include "scripted_prompts.h"

#include "nceval/engine_state.h"
#include "platform/windows/rich_text_box.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

// The user beside a drawing run on a real window: `act` runs at every yield of the
// run (each pass of the event loop) until it returns true.
class User {
public:
    explicit User(std::function<bool()> act) : act_(std::move(act))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (act_())
                timer_.stop();
        });
        timer_.start();
    }

private:
    std::function<bool()> act_;
    QTimer timer_;
};

// Once the scripted answers run out, the end prompt and the step prompt end a run.
inline void answersEndTheRun(ScriptedPrompts &prompts)
{
    prompts.answerWhenOut(QStringLiteral("Y"), QStringLiteral("N"));
    prompts.answerWhenOut(QStringLiteral("y"), QStringLiteral("Q"));
}

// Ends the window's run at its end-of-text wait: a key on the window (an end prompt
// may follow).
template <typename Window>
bool leaveAtTheEnd(Window &window)
{
    if (window.engine().state().keycmd != QLatin1String("zzz"))
        return false;
    QTest::keyClick(window.surface(), Qt::Key_Return);
    return true;
}

// The user beside a window's run, with the keyboard in `text`, the caret at 9:
// at the first yield of the run Up, B, Tab and A pressed on the window as the
// platform delivers them (to whichever of its widgets has the keyboard), then the
// run left at its end. `seen` is the window's key command after each key.
template <typename Window>
class KeysDuringARun {
public:
    KeysDuringARun(Window &window, RichTextBox &text) : window_(window)
    {
        text.setFocus();
        text.setSelStart(9);
    }

    QStringList seen;

private:
    bool act()
    {
        if (!seen.isEmpty() || !window_.drawing())
            return leaveAtTheEnd(window_);
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_B, Qt::Key_Tab, Qt::Key_A}) {
            QTest::keyClick(window_.windowHandle(), key);
            seen << window_.engine().state().keycmd;
        }
        return false;
    }

    Window &window_;
    User user_{[this] { return act(); }};
};

// The user's region zoom during a window's run: V once `ready` holds, a click at
// (300, 200) and one at (400, 260) pixels as the run awaits each corner, `picked`
// right after the second click, then the run left at its end. `scaleBefore` is the
// run's scale when V is pressed.
template <typename Window>
class RegionZoomUser {
public:
    RegionZoomUser(Window &window, std::function<bool()> ready, std::function<void()> picked)
        : window_(window), ready_(std::move(ready)), picked_(std::move(picked)), user_([this] { return act(); })
    {
    }

    double scaleBefore = 0;

private:
    bool act()
    {
        const EngineState &st = window_.engine().state();
        if (step_ == 0 && ready_()) {
            scaleBefore = window_.engine().statics().myscale;
            QTest::keyClick(window_.surface(), Qt::Key_V);
            ++step_;
        } else if (step_ == 1 && st.bflg == 1) {
            QTest::mouseClick(window_.surface(), Qt::LeftButton, {}, QPoint(300, 200));
            ++step_;
        } else if (step_ == 2 && st.bflg == 2) {
            QTest::mouseClick(window_.surface(), Qt::LeftButton, {}, QPoint(400, 260));
            picked_();
            ++step_;
        } else if (step_ == 3) {
            return leaveAtTheEnd(window_);
        }
        return false;
    }

    Window &window_;
    std::function<bool()> ready_;
    std::function<void()> picked_;
    int step_ = 0;
    User user_;
};

// True when some pixel of the picture has the colour.
inline bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}
