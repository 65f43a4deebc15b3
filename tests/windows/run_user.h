#pragma once

#include "scripted_prompts.h"

#include <QColor>
#include <QImage>
#include <QObject>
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

// True when some pixel of the picture has the colour.
inline bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}
