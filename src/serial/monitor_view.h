#pragma once

#include "monitor_text.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>

// The monitor area of the transfer window: shows the text that a send or a
// receive prints, repainted at most every 16 ms while the text changes fast.
class MonitorView : public QPlainTextEdit {
public:
    MonitorView(QWidget *parent, const MonitorText &text);

    // Shows the text now when 16 ms have passed since it was last shown, else as
    // soon as they have.
    void showWhenDue();
    void showNow();

private:
    const MonitorText &text_;
    QElapsedTimer sinceShown_;
    QTimer later_;
};
