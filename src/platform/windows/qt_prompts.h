#pragma once

#include "platform/prompts/prompts.h"

#include <QMessageBox>


// The message and input boxes shown to the user, both modal.
//
// Message box: the buttons of the style's set (OK; OK, Cancel; Abort, Retry,
// Ignore; Yes, No, Cancel; Yes, No; Retry, Cancel), Enter pressing the style's
// default button (msg::defaultAnswer), the style's icon (Critical, Question,
// Exclamation, Information; none without one) and the text, whose CR, LF and CR LF
// each break the line. Esc answers Cancel in a set with Cancel and OK in the OK box;
// in the Yes/No and Abort/Retry/Ignore boxes, as on the users' platform, neither
// Esc nor the window's close button answers: a button must be chosen. The box is
// at least wide enough for its title bar to show the whole title.
//
// Input box: the prompt, a line edit holding the default text selected, and OK and
// Cancel. Enter answers OK with the text as it stands, Esc (or Cancel, or closing
// the window) answers the empty text. With a position the box's top left corner is
// placed there (15 twips to the pixel); without one Qt places it.
//
// An empty title is the program's own name, "vexonc".
//
// The prompt log: when the environment variable VEXONC_PROMPT_LOG names a file,
// each box appends one line to it before it is shown (see promptLogLine):
//     msgbox <text>
//     input <prompt>
// in UTF-8, each line ended by LF. Nothing else is written; a file that cannot be
// opened is passed over silently and the box is shown all the same. The file
// dialogs' own questions are logged as message boxes (logPrompt).
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget *parent = nullptr) : parent_(parent) {}

    msg::Answer msgBox(const QString &text, int style = msg::OkOnly, const QString &title = {}) override;
    QString inputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {},
                     std::optional<ScreenPos> pos = std::nullopt) override;

private:
    QWidget *parent_;
};

// A line of the prompt log without its line end: the kind ("msgbox" or "input"), a
// blank, and the text with each backslash written as \\, each CR as \r and each LF
// as \n, so that one box is always one line and the text can be read back exactly.
QString promptLogLine(const QString &kind, const QString &text);

// Appends the box's line to the prompt log, when there is one.
void logPrompt(const QString &kind, const QString &text);

// The box button of an answer, and the icon of a style.
QMessageBox::StandardButton messageButton(msg::Answer answer);
QMessageBox::Icon messageIcon(int style);
