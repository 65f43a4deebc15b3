#pragma once

#include "platform/prompts/prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>

// Prompts answered from a script, recording every text shown. Message boxes take
// the next scripted answer, or OK (Yes for Yes/No boxes) when none is left; input
// boxes take the next scripted text, or, when none is left, the answer chosen for
// their default text (`answerWhenOut`), else their default.
class ScriptedPrompts : public Prompts {
public:
    msg::Answer msgBox(const QString &text, int style = msg::OkOnly, const QString &title = {}) override;
    QString inputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {},
                     std::optional<ScreenPos> pos = std::nullopt) override;

    void answerMsg(msg::Answer answer) { msgAnswers_.push_back(answer); }
    void answerInput(const QString &text) { inputAnswers_.push_back(text); }
    // Once the scripted texts have run out, an input box whose default is
    // `defaultText` gets `answer` instead.
    void answerWhenOut(const QString &defaultText, const QString &answer) { whenOut_[defaultText] = answer; }
    // The user's time with each box: runs with the box's text (the prompt of an
    // input box) while the box is open, before it is answered.
    void whileOpen(std::function<void(const QString &text)> user) { whileOpen_ = std::move(user); }
    // The next message box with this text runs `step` before it is answered, as
    // if the user took that long to answer it; the box is already recorded then.
    void whileShowing(const QString &text, std::function<void()> step) { whileShowing_[text] = std::move(step); }

    // Every message box text in order.
    const QStringList &messages() const { return messages_; }
    // Every prompt in the trace format: msgbox "text" / input "prompt" "default" -> "answer".
    const QStringList &log() const { return log_; }
    // Positions of the input boxes shown, in order (unset when none was given).
    const std::vector<std::optional<ScreenPos>> &inputPositions() const { return inputPositions_; }
    void clear();

private:
    std::function<void(const QString &text)> whileOpen_;
    std::deque<msg::Answer> msgAnswers_;
    std::deque<QString> inputAnswers_;
    std::map<QString, QString> whenOut_;
    std::map<QString, std::function<void()>> whileShowing_;
    QStringList messages_;
    QStringList log_;
    std::vector<std::optional<ScreenPos>> inputPositions_;
};

// The trace lines of the boxes: msgbox "text" and input "prompt" "default" -> "answer".
QString msgBoxTraceLine(const QString &text);
QString inputBoxTraceLine(const QString &prompt, const QString &defaultText, const QString &answer);
