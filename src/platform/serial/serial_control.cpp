/*
 * Runs one serial port through QSerialPort and turns its signals into numbered events for the
 * OnComm handler. Received bytes pass through the fault marks into received_, which Input and
 * InputBytes empty; written bytes sit in the port's buffer, then in the device's queue. Line
 * settings are stored first and reach the device at once or at the next open. A null port_ means
 * closed, and since handlers may close the port, waits and events are followed by a new check of
 * it.
 */
#include "serial_control.h"

#include "com_ports.h"
#include "port_open_reason.h"
#include "serial_flow.h"
#include "serial_settings.h"

#include "runtime/run_error.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>

#include <algorithm>
#include <utility>

namespace {

constexpr char endOfFileByte = 0x1A;
// How often a wait for the output looks at the device's queue.
constexpr int outputPollMs = 2;

// A write that found no room (a line held by flow control, a full queue) is a
// resource error too: the port keeps the bytes and writes them once there is room.
bool losesDevice(QSerialPort &port, QSerialPort::SerialPortError error)
{
    return error == QSerialPort::ReadError || (error == QSerialPort::ResourceError && deviceHungUp(port));
}

void requireAtLeast(int value, int least)
{
    if (value < least)
        throw RunError(RunError::InvalidPropertyValue, QString::number(value));
}

}

SerialControl::SerialControl() = default;

SerialControl::~SerialControl() { close(); }

void SerialControl::setCommPort(int port)
{
    if (port_)
        throw RunError(RunError::PortAlreadyOpen);
    if (port < 1)
        throw RunError(RunError::InvalidPortNumber, QString::number(port));
    commPort_ = port;
}

void SerialControl::setSettings(const QString &settings)
{
    // Parsed only so that a bad string throws before the stored one or the device changes.
    parseLineSettings(settings);
    settings_ = settings;
    reconfigure([this] {
        applyLine();
        applyHandshaking();
    });
}

void SerialControl::setHandshaking(int handshaking)
{
    if (handshaking < 0 || handshaking > 3)
        throw RunError(RunError::InvalidPropertyValue, QString::number(handshaking));
    handshaking_ = handshaking;
    reconfigure([this] { applyHandshaking(); });
}

void SerialControl::setPortOpen(bool open)
{
    if (open) {
        this->open();
    } else {
        close();
        received_.clear();
    }
}

void SerialControl::setLineStatus(std::unique_ptr<LineStatus> status)
{
    status_ = std::move(status);
    // The new source's totals become the baseline, or its earlier faults would be raised as new
    // ones.
    if (port_)
        faultsSeen_ = status_->faults(*port_);
}

void SerialControl::setDTREnable(bool on)
{
    dtrEnable_ = on;
    if (port_)
        applyModemLines();
}

void SerialControl::setRTSEnable(bool on)
{
    rtsEnable_ = on;
    if (port_)
        applyModemLines();
}

void SerialControl::setRThreshold(int count)
{
    requireAtLeast(count, 0);
    rThreshold_ = count;
}

void SerialControl::setSThreshold(int count)
{
    requireAtLeast(count, 0);
    sThreshold_ = count;
}

void SerialControl::setInputMode(int mode)
{
    if (mode != 0)
        throw RunError(RunError::InvalidPropertyValue, QString::number(mode));
    inputMode_ = mode;
}

void SerialControl::setInputLen(int count)
{
    requireAtLeast(count, 0);
    inputLen_ = count;
}

QSerialPort &SerialControl::openPort() const
{
    if (!port_)
        throw RunError(RunError::PortNotOpen);
    return *port_;
}

void SerialControl::open()
{
    if (port_)
        throw RunError(RunError::PortAlreadyOpen);
    const QString device = comDeviceName(commPort_);
    auto *port = new QSerialPort(device, this);
    if (!port->open(QIODevice::ReadWrite)) {
        // The error and the reason are both read from the port, so they are taken before it is
        // deleted.
        const bool absent = port->error() == QSerialPort::DeviceNotFoundError;
        openFailure_ = {commPort_, device, portOpenReason(*port, device)};
        delete port;
        throw RunError(absent ? RunError::InvalidPortNumber : RunError::PortUnavailable,
                       device + QStringLiteral(": ") + openFailure_.reason);
    }
    openFailure_ = {};
    port_ = port;
    decoder_.reset();
    marks_.reset();
    received_.clear();
    endOfFileArrived_ = false;
    faultsSeen_ = status_->faults(*port);
    applyLine();
    applyHandshaking();
    applyModemLines();
    // Connected only after the setup, so an error from a setting refused during opening reaches no
    // handler.
    connect(port, &QSerialPort::readyRead, this, [this] { dataArrived(); });
    connect(port, &QSerialPort::bytesWritten, this, [this] { dataSent(); });
    connect(port, &QSerialPort::errorOccurred, this, [this, port](QSerialPort::SerialPortError error) {
        if (losesDevice(*port, error))
            loseDevice();
    });
}

void SerialControl::close()
{
    if (!port_)
        return;
    settleOutput();
    release();
}

void SerialControl::release()
{
    if (!port_)
        return;
    QSerialPort *port = port_;
    port_ = nullptr;
    port->disconnect(this);
    port->close();
    // The port may be closing from within one of its own signals.
    port->deleteLater();
}

void SerialControl::settleOutput()
{
    // drainOutput also returns false when the port has gone, and discardOutput would then throw
    // PortNotOpen.
    if (!drainOutput(lineStallMs) && port_)
        discardOutput();
}

void SerialControl::reconfigure(const std::function<void()> &apply)
{
    if (!port_)
        return;
    // Queued bytes must leave under the settings they were written for; the wait can also lose the
    // port, hence the second check.
    settleOutput();
    if (port_)
        apply();
}

// A device that refuses a setting keeps its own: not an error.
void SerialControl::applyLine()
{
    const LineSettings line = parseLineSettings(settings_);
    port_->setBaudRate(line.baudRate);
    port_->setDataBits(line.dataBits);
    port_->setParity(line.parity);
    port_->setStopBits(line.stopBits);
    // Works on the device's own settings, so it follows Qt's setters, which may rewrite the same
    // flags.
    markLineFaults(*port_);
    port_->clearError();
}

void SerialControl::applyHandshaking()
{
    ::applyHandshaking(*port_, handshaking_);
    port_->clearError();
}

void SerialControl::applyModemLines()
{
    port_->setDataTerminalReady(dtrEnable_);
    port_->setRequestToSend(rtsEnable_);
    port_->clearError();
}

bool SerialControl::Output(const QByteArray &bytes, int deadlineMs)
{
    openPort().write(bytes);
    QElapsedTimer clock;
    clock.start();
    // A handler run by bytesWritten can close the port inside this loop. Each turn waits only for
    // the time that remains: with a deadline of 1000 ms and 400 ms gone, at most 600. An empty
    // buffer ends the loop, though the device's queue may still hold bytes.
    while (port_ && port_->bytesToWrite() > 0) {
        const qint64 left = deadlineMs - clock.elapsed();
        if (left <= 0)
            return false;
        port_->waitForBytesWritten(int(left));
    }
    return port_ != nullptr;
}

// Qt's clear() drops its own buffer and flushes the device's output queue.
void SerialControl::discardOutput() { openPort().clear(QSerialPort::Output); }

qint64 SerialControl::OutBufferCount() const
{
    QSerialPort &port = openPort();
    return port.bytesToWrite() + status_->queuedOutput(port);
}

// The stall timer restarts only when the count falls, so moving output may take longer than
// stallMs in total. If meanwhile queues more and the count rises from 10 to 30, nothing restarts,
// but 30 becomes the new mark and a drop to 25 restarts the timer.
bool SerialControl::drainOutput(int stallMs, const std::function<void()> &meanwhile)
{
    if (!port_)
        return false;
    QDeadlineTimer still(stallMs);
    qint64 left = OutBufferCount();
    while (left > 0) {
        if (still.hasExpired())
            return false;
        if (meanwhile)
            meanwhile();
        if (!port_)
            return false;
        waitForOutput(int(std::min<qint64>(outputPollMs, still.remainingTime())));
        if (!port_)
            return false;
        const qint64 now = OutBufferCount();
        if (now < left)
            still.setRemainingTime(stallMs);
        left = now;
    }
    return true;
}

void SerialControl::waitForOutput(int ms)
{
    // Bytes in Qt's buffer need waitForBytesWritten to move them on; once only the device's queue
    // holds some, there is no signal to wait for, so it sleeps.
    if (port_->bytesToWrite() > 0)
        port_->waitForBytesWritten(ms);
    else
        QThread::msleep(ms);
}

// decoder_ keeps a lead byte between calls: with InputLen 1 and the bytes 0x82 0xA0, the first
// call returns an empty string and the second the whole character.
QString SerialControl::Input() { return decoder_.decode(InputBytes()); }

// Bytes that came before the device was lost stay readable after it has gone.
QByteArray SerialControl::InputBytes()
{
    if (!port_ && received_.isEmpty())
        throw RunError(RunError::PortNotOpen);
    if (port_)
        collect();
    QByteArray bytes;
    if (inputLen_ > 0 && inputLen_ < received_.size()) {
        bytes = received_.left(inputLen_);
        received_.remove(0, inputLen_);
    } else {
        bytes.swap(received_);
    }
    return bytes;
}

qint64 SerialControl::InBufferCount()
{
    if (port_)
        collect();
    return received_.size();
}

// Qt's clear() drops its own buffer and flushes the device's input queue.
void SerialControl::discardInput()
{
    openPort().clear(QSerialPort::Input);
    decoder_.reset();
    marks_.reset();
    received_.clear();
    endOfFileArrived_ = false;
}

void SerialControl::collect()
{
    const QByteArray arrived = marks_.take(port_->readAll());
    // Stays set across calls, since Input and InBufferCount collect too but raise no event.
    endOfFileArrived_ = endOfFileArrived_ || arrived.contains(endOfFileByte);
    received_ += arrived;
}

// Bytes that the port took in while the receive event ran (its handler waiting
// in a box, say) are collected there; their end-of-file byte is told after it.
void SerialControl::dataArrived()
{
    collect();
    if (rThreshold_ > 0 && received_.size() >= rThreshold_)
        raise(comm_event::receive);
    // The flag is cleared even with EOFEnable off, so enabling it later raises nothing for an old
    // byte.
    if (std::exchange(endOfFileArrived_, false) && eofEnable_)
        raise(comm_event::endOfFile);
    raiseLineFaults();
}

void SerialControl::raiseLineFaults()
{
    if (!port_)
        return;
    // The new totals are stored before any event, so a nested dataArrived during a handler does
    // not raise the same faults again; the copy below is needed because that call can change
    // faultsSeen_. A total going from 2 to 5 raises one event.
    const LineFaults before = std::exchange(faultsSeen_, status_->faults(*port_));
    const std::pair<qint64 LineFaults::*, int> kinds[] = {{&LineFaults::breaks, comm_event::lineBreak},
                                                          {&LineFaults::framing, comm_event::framing},
                                                          {&LineFaults::overrun, comm_event::overrun},
                                                          {&LineFaults::parity, comm_event::parity}};
    const LineFaults now = faultsSeen_;
    for (const auto &[count, event] : kinds)
        if (now.*count > before.*count)
            raise(event);
}

void SerialControl::dataSent()
{
    // Looks at Qt's buffer only, not at the device's queue; a threshold of 1 means the buffer is
    // empty.
    if (sThreshold_ > 0 && port_->bytesToWrite() < sThreshold_)
        raise(comm_event::send);
}

void SerialControl::raise(int event)
{
    if (!port_)
        return;
    commEvent_ = event;
    if (OnComm)
        OnComm();
}

void SerialControl::loseDevice()
{
    // Collecting must come before release, which closes the port and nulls the pointer that
    // collect reads from; these bytes raise no receive event.
    collect();
    release();
    if (DeviceLost)
        DeviceLost();
}
