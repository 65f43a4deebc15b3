#pragma once

#include <QString>

// The text that sending and receiving print on the transfer window's monitor
// area: printed pieces, line ends, and clearing that starts again at the top.
class MonitorText {
public:
    void clear() { text_.clear(); }
    void print(const QString &piece) { text_ += piece; }
    void endLine() { text_ += QLatin1Char('\n'); }
    const QString &text() const { return text_; }

private:
    QString text_;
};
