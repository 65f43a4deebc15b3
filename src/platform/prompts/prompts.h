#pragma once

#include <QString>

#include <optional>

// Message boxes and input boxes as the users know them: the button set and the
// answer codes keep their traditional numbers, so that the code reads as the
// dialogs behave.
namespace msg {
enum Style : int {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
};
enum Answer : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The button that Enter presses in a box of this style: the first of its set, or
// the second with DefaultButton2.
constexpr Answer defaultAnswer(int style)
{
    const bool second = (style & DefaultButton2) != 0;
    switch (style & 7) {
    case OkCancel: return second ? Cancel : Ok;
    case AbortRetryIgnore: return second ? Retry : Abort;
    case YesNoCancel:
    case YesNo: return second ? No : Yes;
    case RetryCancel: return second ? Cancel : Retry;
    default: return Ok;
    }
}
}

// A position on the screen in twips, for an input box placed by its caller.
struct ScreenPos {
    int x;
    int y;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // Shows a message box and waits until the user closes it; `style` combines a
    // button set with an icon. An empty title means the application's own.
    virtual msg::Answer msgBox(const QString &text, int style = msg::OkOnly, const QString &title = {}) = 0;

    // Shows an input box with a prompt, a title, a default answer and, optionally,
    // its position; returns the answer, or the empty text when the user cancels.
    virtual QString inputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {},
                             std::optional<ScreenPos> pos = std::nullopt) = 0;
};
