/*
 * Answers message and input boxes from queues filled beforehand and logs both kinds in one list.
 * The whileOpen_ callback runs before a queue is read, so it can still queue the answer to its own
 * box.
 */
#include "scripted_prompts.h"

msg::Answer ScriptedPrompts::msgBox(const QString &text, int style, const QString &)
{
    messages_.append(text);
    log_.append(msgBoxTraceLine(text));
    if (whileOpen_)
        whileOpen_(text);
    if (!msgAnswers_.empty()) {
        const msg::Answer a = msgAnswers_.front();
        msgAnswers_.pop_front();
        return a;
    }
    // The low three bits hold the button set; other style flags must not hide a Yes/No box.
    const int buttons = style & 7;
    return buttons == msg::YesNo || buttons == msg::YesNoCancel ? msg::Yes : msg::Ok;
}

QString ScriptedPrompts::inputBox(const QString &prompt, const QString &, const QString &defaultText,
                                  std::optional<ScreenPos> pos)
{
    if (whileOpen_)
        whileOpen_(prompt);
    QString answer = defaultText;
    if (!inputAnswers_.empty()) {
        answer = inputAnswers_.front();
        inputAnswers_.pop_front();
    } else if (const auto out = whenOut_.find(defaultText); out != whenOut_.end()) {
        answer = out->second;
    }
    // Logged only now because the line needs the answer, so boxes that the callback opened come
    // before it.
    log_.append(inputBoxTraceLine(prompt, defaultText, answer));
    inputPositions_.push_back(pos);
    return answer;
}

void ScriptedPrompts::clear()
{
    whileOpen_ = nullptr;
    msgAnswers_.clear();
    inputAnswers_.clear();
    whenOut_.clear();
    messages_.clear();
    log_.clear();
    inputPositions_.clear();
}

QString msgBoxTraceLine(const QString &text)
{
    return QStringLiteral("msgbox \"%1\"").arg(text);
}

QString inputBoxTraceLine(const QString &prompt, const QString &defaultText, const QString &answer)
{
    // One arg call fills all three places in a single pass, so a "%2" inside the prompt stays as
    // typed.
    return QStringLiteral("input \"%1\" \"%2\" -> \"%3\"").arg(prompt, defaultText, answer);
}
