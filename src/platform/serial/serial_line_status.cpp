/*
 * Asks the operating system for what the port object does not tell: the output queue, running
 * fault totals and whether the device has gone. deviceLineStatus hands out the platform's
 * DeviceStatus, and its user compares two fault readings to find new ones. A failed queue or fault
 * query gives plain numbers, not an error.
 */
#include "serial_line_status.h"

#include <QSerialPort>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <poll.h>
#include <sys/ioctl.h>
#ifdef Q_OS_LINUX
#include <linux/serial.h>
#endif
#endif

namespace {

#ifdef Q_OS_WIN

// Windows reports the faults since it was last asked, and the queue with them.
class DeviceStatus : public LineStatus {
public:
    qint64 queuedOutput(QSerialPort &port) override
    {
        collect(port);
        return queued_;
    }

    LineFaults faults(QSerialPort &port) override
    {
        collect(port);
        return counted_;
    }

private:
    // ClearCommError resets the error flags it reports, so a queue query must add them to the
    // totals too, or those faults would be lost.
    void collect(QSerialPort &port)
    {
        DWORD errors = 0;
        COMSTAT status{};
        if (!ClearCommError(port.handle(), &errors, &status))
            return;
        queued_ = status.cbOutQue;
        counted_.breaks += (errors & CE_BREAK) != 0;
        counted_.framing += (errors & CE_FRAME) != 0;
        counted_.overrun += (errors & CE_OVERRUN) != 0;
        counted_.parity += (errors & CE_RXPARITY) != 0;
    }

    qint64 queued_ = 0;
    LineFaults counted_;
};

#else

class DeviceStatus : public LineStatus {
public:
    qint64 queuedOutput(QSerialPort &port) override
    {
        int queued = 0;
        return ioctl(port.handle(), TIOCOUTQ, &queued) == 0 ? queued : 0;
    }

    LineFaults faults(QSerialPort &port) override
    {
#ifdef TIOCGICOUNT
        serial_icounter_struct counts{};
        if (ioctl(port.handle(), TIOCGICOUNT, &counts) == 0)
            return {counts.brk, counts.frame, counts.overrun, counts.parity};
#else
        Q_UNUSED(port);
#endif
        return {};
    }
};

#endif

}

std::unique_ptr<LineStatus> deviceLineStatus() { return std::make_unique<DeviceStatus>(); }

bool deviceHungUp(QSerialPort &port)
{
#ifdef Q_OS_WIN
    DWORD lines = 0;
    return !GetCommModemStatus(port.handle(), &lines);
#else
    // No events are requested because poll reports these three conditions regardless; the zero
    // timeout keeps it from blocking.
    pollfd device{port.handle(), 0, 0};
    return poll(&device, 1, 0) != 0 && (device.revents & (POLLHUP | POLLERR | POLLNVAL));
#endif
}
