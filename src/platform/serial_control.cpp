/*
 * Turns property values kept in plain members into the state of a QSerialPort that exists only
 * while the port is open; a null port_ means closed. Opening creates the device, applies the line
 * settings, flow control and modem lines, and then connects its signals. Those signals lead
 * through dataArrived() and dataSent() to raise(), which runs OnComm. A handler may read or close
 * the port from within an event, so code that goes on after one must look at port_ again.
 */
#include "serial_control.h"

#include "com_ports.h"
#include "serial_flow.h"
#include "serial_settings.h"

#include "runtime/run_error.h"

#include <QElapsedTimer>
#include <QSerialPort>

#include <algorithm>

namespace {

constexpr char endOfFileByte = 0x1A;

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
    // Parsed only for its exception: a malformed string throws here, before settings_ changes, so
    // applyLine() can parse the stored string again without failing.
    parseLineSettings(settings);
    settings_ = settings;
    if (port_) {
        applyLine();
        applyHandshaking();
    }
}

void SerialControl::setHandshaking(int handshaking)
{
    if (handshaking < 0 || handshaking > 3)
        throw RunError(RunError::InvalidPropertyValue, QString::number(handshaking));
    handshaking_ = handshaking;
    if (port_)
        applyHandshaking();
}

void SerialControl::setPortOpen(bool open)
{
    if (open)
        this->open();
    else
        close();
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
    auto *port = new QSerialPort(comDeviceName(commPort_), this);
    if (!port->open(QIODevice::ReadWrite)) {
        // The error and its text are read before the port object is deleted. An absent device
        // becomes an invalid port number, any other failure an unavailable port.
        const bool absent = port->error() == QSerialPort::DeviceNotFoundError;
        const QString reason = port->portName() + QStringLiteral(": ") + port->errorString();
        delete port;
        throw RunError(absent ? RunError::InvalidPortNumber : RunError::PortUnavailable, reason);
    }
    port_ = port;
    decoder_.reset();
    scanned_ = 0;
    applyLine();
    applyHandshaking();
    applyModemLines();
    // Connected only after the settings are applied, so a setting the device refuses does not
    // reach these handlers. Naming `this` as the receiver lets close() cut all three with one
    // disconnect.
    connect(port, &QSerialPort::readyRead, this, [this] { dataArrived(); });
    connect(port, &QSerialPort::bytesWritten, this, [this] { dataSent(); });
    connect(port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError)
            loseDevice();
    });
}

void SerialControl::close()
{
    if (!port_)
        return;
    QSerialPort *port = port_;
    // port_ is cleared and the connections are cut before the device closes, so nothing it emits
    // while closing comes back here, and code further up the call stack finds the port closed.
    port_ = nullptr;
    port->disconnect(this);
    port->close();
    // The port may be closing from within one of its own signals.
    port->deleteLater();
}

// A device that refuses a setting keeps its own: not an error.
void SerialControl::applyLine()
{
    const LineSettings line = parseLineSettings(settings_);
    port_->setBaudRate(line.baudRate);
    port_->setDataBits(line.dataBits);
    port_->setParity(line.parity);
    port_->setStopBits(line.stopBits);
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
    // port_ is tested on each pass because the wait can emit the port's signals, whose handlers
    // may close it.
    while (port_ && port_->bytesToWrite() > 0) {
        // What remains of the whole deadline, not a fresh one per pass: with 500 ms allowed and
        // 180 gone, the next wait lasts 320 at most.
        const qint64 left = deadlineMs - clock.elapsed();
        if (left <= 0)
            return false;
        port_->waitForBytesWritten(int(left));
    }
    return port_ != nullptr;
}

void SerialControl::discardOutput() { openPort().clear(QSerialPort::Output); }

QString SerialControl::Input() { return decoder_.decode(InputBytes()); }

QByteArray SerialControl::InputBytes()
{
    QSerialPort &port = openPort();
    const QByteArray bytes = inputLen_ > 0 ? port.read(inputLen_) : port.readAll();
    // scanned_ counts from the buffer's head, so reading moves it back: 10 scanned and 4 read
    // leave 6. A read can also take bytes not scanned yet, and then it stops at 0.
    scanned_ = std::max<qint64>(0, scanned_ - bytes.size());
    return bytes;
}

qint64 SerialControl::InBufferCount() const { return port_ ? port_->bytesAvailable() : 0; }

void SerialControl::dataArrived()
{
    const QByteArray waiting = port_->peek(port_->bytesAvailable());
    // The search starts at scanned_, so an end-of-file byte left unread is reported once: with 10
    // scanned and 14 waiting, only indexes 10 to 13 are searched. The result is taken before the
    // receive event, whose handler may read the byte away.
    const bool endOfFile = eofEnable_ && waiting.indexOf(endOfFileByte, scanned_) >= 0;
    // Set before any event is raised: a handler that calls InputBytes() lowers scanned_, and a
    // later assignment would undo that. It advances with EOFEnable off too, so turning that on
    // does not report bytes seen earlier.
    scanned_ = waiting.size();
    if (rThreshold_ > 0 && waiting.size() >= rThreshold_)
        raise(comm_event::receive);
    if (endOfFile)
        raise(comm_event::endOfFile);
}

void SerialControl::dataSent()
{
    if (sThreshold_ > 0 && port_->bytesToWrite() < sThreshold_)
        raise(comm_event::send);
}

void SerialControl::raise(int event)
{
    // The handler of the receive event may have closed the port, and the end-of-file event is then
    // dropped.
    if (!port_)
        return;
    commEvent_ = event;
    if (OnComm)
        OnComm();
}

void SerialControl::loseDevice()
{
    // Closed first, so that DeviceLost finds PortOpen false and may open a port again.
    close();
    if (DeviceLost)
        DeviceLost();
}
