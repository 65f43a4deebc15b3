#pragma once

#include "platform/serial/serial_line_status.h"

#include <algorithm>

// A device status that the test sets: the output queue shrinks by `drainStep`
// bytes just before each look at it (0: the line holds it), and the fault counts
// are whatever the test has put in.
struct FakeLine {
    qint64 queued = 0;
    qint64 drainStep = 0;
    LineFaults faults;
};

class FakeLineStatus : public LineStatus {
public:
    explicit FakeLineStatus(FakeLine &line) : line_(line) {}

    qint64 queuedOutput(QSerialPort &) override
    {
        line_.queued = std::max<qint64>(0, line_.queued - line_.drainStep);
        return line_.queued;
    }

    LineFaults faults(QSerialPort &) override { return line_.faults; }

private:
    FakeLine &line_;
};
