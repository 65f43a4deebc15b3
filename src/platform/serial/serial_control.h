#pragma once

#include "cp932_stream.h"
#include "line_fault_marks.h"
#include "serial_line_status.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSerialPort;

// The communication events the control raises (its `CommEvent` while `OnComm`
// runs).
namespace comm_event {
constexpr int send = 1;      // fewer than SThreshold bytes wait to be sent
constexpr int receive = 2;   // at least RThreshold bytes wait to be read
constexpr int endOfFile = 7; // an end-of-file byte (0x1A) has arrived
constexpr int lineBreak = 1001;   // a break on the line
constexpr int framing = 1004;     // a byte without its stop bit
constexpr int overrun = 1006;     // the device lost bytes that came too fast
constexpr int parity = 1009;      // a byte with a wrong parity bit
}

// Why the port could not be opened the last time it was tried: the port number,
// its device and the reason, in Japanese (portOpenReason).
struct PortOpenFailure {
    int port = 0;
    QString device;
    QString reason;
};

// The line's six seconds: output that has not moved for this long is held, and a
// wait for it gives up.
constexpr int lineStallMs = 6000;

// The serial communications control of the transfer window, on QSerialPort: the
// port number, the settings string, the flow control, the DTR and RTS lines, the
// thresholds of its events, and the port opened and closed through `PortOpen`.
// Every property keeps its value while the port is closed and is applied when it
// opens. A device that cannot take some setting (a pseudo-terminal refuses 7 data
// bits, parity, DTR and RTS) keeps the property's value without an error. Opening
// an absent or busy device raises a run-time error, leaves the port closed and
// keeps why. Line faults raise their events after the batch they came with; a
// byte received with a parity or framing error reaches `Input` as "?", a break
// as nothing. What waits to go out leaves before the port closes or takes other
// settings.
class SerialControl : public QObject {
public:
    SerialControl();
    ~SerialControl() override;

    // Port number, from 1; it cannot change while the port is open.
    int CommPort() const { return commPort_; }
    void setCommPort(int port);
    // Baud rate, parity letter, data bits and stop bits ("9600,e,7,1"), read back
    // exactly as written.
    const QString &Settings() const { return settings_; }
    void setSettings(const QString &settings);
    // 0 none, 1 XOn/XOff, 2 RTS/CTS, 3 RTS/CTS and XOn/XOff.
    int Handshaking() const { return handshaking_; }
    void setHandshaking(int handshaking);
    bool PortOpen() const { return port_ != nullptr; }
    void setPortOpen(bool open);
    // The last failure to open the port; none (an empty reason) once it has opened.
    const PortOpenFailure &openFailure() const { return openFailure_; }
    // Whether DTR and RTS are raised while the port is open.
    bool DTREnable() const { return dtrEnable_; }
    void setDTREnable(bool on);
    bool RTSEnable() const { return rtsEnable_; }
    void setRTSEnable(bool on);
    // Whether an arriving end-of-file byte raises its event.
    bool EOFEnable() const { return eofEnable_; }
    void setEOFEnable(bool on) { eofEnable_ = on; }
    // Bytes waiting that raise a receive event; 0 raises none.
    int RThreshold() const { return rThreshold_; }
    void setRThreshold(int count);
    // A send event when fewer bytes than this wait to go out; 0 raises none.
    int SThreshold() const { return sThreshold_; }
    void setSThreshold(int count);
    // 0: `Input` gives text, the bytes decoded as code page 932 (the only mode).
    int InputMode() const { return inputMode_; }
    void setInputMode(int mode);
    // Bytes that one `Input` reads at the most; 0 reads everything waiting.
    int InputLen() const { return inputLen_; }
    void setInputLen(int count);

    // The event being raised, while `OnComm` runs; 0 before the first.
    int CommEvent() const { return commEvent_; }
    std::function<void()> OnComm;
    // Runs once when the open port's device is lost (a read error, or a hang-up);
    // the port is closed by then, and what had come stays readable through `Input`.
    std::function<void()> DeviceLost;
    // Where the control learns the device's output queue and line faults: the
    // device itself unless another source is given.
    void setLineStatus(std::unique_ptr<LineStatus> status);

    // Hands the bytes to the port and waits until the device has taken all of them,
    // at most `deadlineMs` milliseconds. False when some still wait then (flow
    // control holding the line); they stay queued until `discardOutput`.
    bool Output(const QByteArray &bytes, int deadlineMs);
    // Drops every byte that waits to go out.
    void discardOutput();
    // Bytes written and not on the line yet: those the port holds and those in the
    // device's output queue.
    qint64 OutBufferCount() const;
    // Waits until every byte written is on the line, as long as the output moves:
    // false once it has stood still for `stallMs` or the port has gone. `meanwhile`
    // runs between looks.
    bool drainOutput(int stallMs, const std::function<void()> &meanwhile = {});
    // The bytes waiting (at most InputLen), as text.
    QString Input();
    // The same bytes as they came off the line, for a reader that decodes them itself.
    QByteArray InputBytes();
    // Bytes received and not read yet, those the port has taken in meanwhile
    // without telling (while one of its own signals runs) included.
    qint64 InBufferCount();
    // Drops every byte received and not read yet: the control's, the port's and
    // those waiting in the device and its driver.
    void discardInput();

private:
    QSerialPort &openPort() const;
    void open();
    void close();
    // Closes the port at once, whatever waits to go out.
    void release();
    // Lets what waits to go out leave; what the line holds back past its six
    // seconds is dropped.
    void settleOutput();
    // Applies new settings to the open port once its output has left.
    void reconfigure(const std::function<void()> &apply);
    void waitForOutput(int ms);
    void applyLine();
    void applyHandshaking();
    void applyModemLines();
    // Takes in what the port has read, its fault marks undone.
    void collect();
    void dataArrived();
    void dataSent();
    void raise(int event);
    void raiseLineFaults();
    void loseDevice();

    int commPort_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    int handshaking_ = 0;
    bool dtrEnable_ = false;
    bool rtsEnable_ = false;
    bool eofEnable_ = false;
    int rThreshold_ = 0;
    int sThreshold_ = 0;
    int inputMode_ = 0;
    int inputLen_ = 0;
    int commEvent_ = 0;
    QSerialPort *port_ = nullptr;
    PortOpenFailure openFailure_;
    Cp932Stream decoder_;
    std::unique_ptr<LineStatus> status_ = deviceLineStatus();
    // The device's fault counts when last looked at.
    LineFaults faultsSeen_;
    LineFaultMarks marks_;
    // Bytes received and not read yet.
    QByteArray received_;
    // An end-of-file byte has been taken in and its event not raised yet.
    bool endOfFileArrived_ = false;
};
