#pragma once

#include "platform/prompts/prompts.h"

#include <QStringList>

// The boxes of a traced run, answered in order from the lines of an answers file.
// An input box takes the next line as typed. A message box with a choice takes the
// next line as the name of its button (yes, no, ok, cancel, abort, retry, ignore, or
// y, n; any case; any other line presses the default button); a box with only an OK
// button takes no line. When the lines run out, the step prompt (default "y") gets
// "a" (draw on to the end), the end prompt (default "Y") gets "N" (leave), any other
// input box its default, and a message box its default button (Yes to the quit
// question).
class AnswerFilePrompts : public Prompts {
public:
    explicit AnswerFilePrompts(QStringList answers) : answers_(std::move(answers)) {}

    msg::Answer msgBox(const QString &text, int style, const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                     std::optional<ScreenPos> pos) override;

private:
    QStringList answers_;
};
