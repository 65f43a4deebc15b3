#pragma once

#include <QByteArray>

class QSerialPort;

// Sets the device to check the parity of what it receives and to mark, in the
// data, every byte received with a parity or framing error and every break, so
// that no such byte is taken as good.
void markLineFaults(QSerialPort &port);

// The received data with the device's marks undone: each byte received with a
// parity or framing error becomes the replacement character "?" as the serial
// control has it, and a break leaves nothing (its event names it); every other
// byte is kept as it came. A NUL with a fault reads as a break: a NUL is never
// stored. A mark that one read cuts off is completed by the next.
class LineFaultMarks {
public:
    static constexpr char replacement = '?';

    QByteArray take(const QByteArray &raw);
    void reset() { state_ = State::Plain; }

private:
    enum class State { Plain, AfterMark, Faulty };
    State state_ = State::Plain;
};
