#include "serial_flow.h"

#include <QSerialPort>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <termios.h>
#endif

namespace {

constexpr char xon = 0x11;
constexpr char xoff = 0x13;

bool usesXonXoff(int handshaking) { return handshaking == 1 || handshaking == 3; }

// Qt sets either software or hardware flow control; the XOn/XOff part is set on
// the device itself, so that both can hold at once.
void setXonXoff(QSerialPort &port, bool on)
{
#ifdef Q_OS_WIN
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(port.handle(), &dcb))
        return;
    dcb.fOutX = on;
    dcb.fInX = on;
    dcb.fTXContinueOnXoff = TRUE;
    dcb.XonChar = xon;
    dcb.XoffChar = xoff;
    SetCommState(port.handle(), &dcb);
#else
    termios settings{};
    if (tcgetattr(port.handle(), &settings) != 0)
        return;
    settings.c_iflag &= ~tcflag_t(IXANY);
    if (on)
        settings.c_iflag |= IXON | IXOFF;
    else
        settings.c_iflag &= ~tcflag_t(IXON | IXOFF);
    settings.c_cc[VSTART] = xon;
    settings.c_cc[VSTOP] = xoff;
    tcsetattr(port.handle(), TCSANOW, &settings);
#endif
}

}

void applyHandshaking(QSerialPort &port, int handshaking)
{
    port.setFlowControl(handshaking >= 2 ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl);
    setXonXoff(port, usesXonXoff(handshaking));
}
