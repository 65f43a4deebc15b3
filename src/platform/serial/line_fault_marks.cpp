#include "line_fault_marks.h"

#include <QSerialPort>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <termios.h>
#endif

// Windows puts the replacement character in place of a byte with a parity error
// itself. Elsewhere the device marks a faulty byte with 0xFF 0x00 before it (a
// break as the byte 0x00) and doubles a good 0xFF.
void markLineFaults(QSerialPort &port)
{
#ifdef Q_OS_WIN
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(port.handle(), &dcb))
        return;
    dcb.fParity = TRUE;
    dcb.fErrorChar = TRUE;
    dcb.ErrorChar = LineFaultMarks::replacement;
    dcb.fAbortOnError = FALSE;
    SetCommState(port.handle(), &dcb);
#else
    termios settings{};
    if (tcgetattr(port.handle(), &settings) != 0)
        return;
    settings.c_iflag &= ~tcflag_t(IGNPAR | IGNBRK | BRKINT | ISTRIP);
    settings.c_iflag |= INPCK | PARMRK;
    tcsetattr(port.handle(), TCSANOW, &settings);
#endif
}

QByteArray LineFaultMarks::take(const QByteArray &raw)
{
#ifdef Q_OS_WIN
    return raw;
#else
    constexpr char mark = char(0xFF);
    constexpr char breakByte = 0;
    if (state_ == State::Plain && !raw.contains(mark))
        return raw;
    QByteArray data;
    data.reserve(raw.size());
    for (const char byte : raw) {
        switch (state_) {
        case State::Plain:
            if (byte == mark)
                state_ = State::AfterMark;
            else
                data += byte;
            break;
        case State::AfterMark:
            if (byte == 0) {
                state_ = State::Faulty;
            } else {
                data += byte;
                state_ = State::Plain;
            }
            break;
        case State::Faulty:
            if (byte != breakByte)
                data += replacement;
            state_ = State::Plain;
            break;
        }
    }
    return data;
#endif
}
