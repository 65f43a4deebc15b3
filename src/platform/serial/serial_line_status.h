#pragma once

#include <QtGlobal>

#include <memory>

class QSerialPort;

// The line faults a device has counted since it was opened.
struct LineFaults {
    qint64 breaks = 0;
    qint64 framing = 0;
    qint64 overrun = 0;
    qint64 parity = 0;
};

// What an open serial device tells beside its data.
class LineStatus {
public:
    virtual ~LineStatus() = default;
    // Bytes in the device's output queue that are not on the line yet.
    virtual qint64 queuedOutput(QSerialPort &port) = 0;
    // The faults counted so far; a device that keeps no count (a pseudo-terminal)
    // gives none.
    virtual LineFaults faults(QSerialPort &port) = 0;
};

// The device's own output queue and fault counters.
std::unique_ptr<LineStatus> deviceLineStatus();

// Whether the device has hung up or gone. A write that finds no room fails with
// the same resource error as a device that is gone; this tells them apart.
bool deviceHungUp(QSerialPort &port);
