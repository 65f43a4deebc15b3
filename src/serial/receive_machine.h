#pragma once

#include "monitor_text.h"

#include <QByteArray>
#include <QString>

// What one received byte stream does, byte by byte: bit 7 stripped, the pair
// 8D 0A taken as the end-of-block character (also when a read ends between the
// two), TAB, CR and NUL shown but not stored, LF stored as a line end, "%" as a
// line end and the start or end mark, ":" at a line start stored as "O", and the
// program-number line collected for `Text2`.
class ReceiveMachine {
public:
    // Prints on the given monitor.
    explicit ReceiveMachine(MonitorText &monitor) : monitor_(monitor) {}

    // Why `feed` returned before the end of its bytes.
    enum class Stop { Done, RoadStop, EndMark };

    // Runs the bytes from `pos` on, advancing it, until they are used up, a DC3
    // has been handled (its box is the caller's) or the end mark has come.
    Stop feed(const QByteArray &bytes, qsizetype &pos);
    // A new receive waits for its start mark; a CR held from the last read is gone.
    void start();

    // Bytes for the file since the caller last took them.
    QByteArray takeFileBytes();
    const QString &Text2() const { return text2_; }
    // Puts the name of a line event in place of `Text2`'s text; it stays there,
    // with what a program-number line adds to it, until the next such line starts.
    void nameEvent(const QString &name) { text2_ = name; }

private:
    Stop character(char c);
    void clearMonitorWhenDue();
    // Shows the text, ends the monitor line and writes a line end to the file.
    void lineEnd(const QString &shown);

    MonitorText &monitor_;
    QString text2_;
    QByteArray file_;
    // Line ends seen over the program's run; they pace the monitor's clearing.
    qint64 rcvcnt = 0;
    // Characters in the current line; 6001 and more on a program-number line.
    qint64 rcvcol = 0;
    // 1 once the start mark has come.
    int pctflg = 0;
    // A CR with its parity bit (8D) came last; an LF next makes the pair.
    bool heldCr_ = false;
};
