#pragma once

#include "cp932_stream.h"

#include <QObject>
#include <QString>

#include <functional>

class QSerialPort;

// The communication events the control raises (its `CommEvent` while `OnComm`
// runs).
namespace comm_event {
constexpr int send = 1;      // fewer than SThreshold bytes wait to be sent
constexpr int receive = 2;   // at least RThreshold bytes wait to be read
constexpr int endOfFile = 7; // an end-of-file byte (0x1A) has arrived
}

// The serial communications control of the transfer window, on QSerialPort: the
// port number, the settings string, the flow control, the DTR and RTS lines, the
// thresholds of its events, and the port opened and closed through `PortOpen`.
// Every property keeps its value while the port is closed and is applied when it
// opens. A device that cannot take some setting (a pseudo-terminal refuses 7 data
// bits, parity, DTR and RTS) keeps the property's value without an error. Opening
// an absent or busy device raises a run-time error and leaves the port closed.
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
    // Runs once when the open port's device is lost (a read or resource error); the
    // port is closed by then.
    std::function<void()> DeviceLost;

    // Hands the bytes to the port and waits until the device has taken all of them,
    // at most `deadlineMs` milliseconds. False when some still wait then (flow
    // control holding the line); they stay queued until `discardOutput`.
    bool Output(const QByteArray &bytes, int deadlineMs);
    // Drops every byte that waits to go out.
    void discardOutput();
    // The bytes waiting (at most InputLen), as text.
    QString Input();
    // The same bytes as they came off the line, for a reader that decodes them itself.
    QByteArray InputBytes();
    // Bytes received and not read yet.
    qint64 InBufferCount() const;

private:
    QSerialPort &openPort() const;
    void open();
    void close();
    void applyLine();
    void applyHandshaking();
    void applyModemLines();
    void dataArrived();
    void dataSent();
    void raise(int event);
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
    Cp932Stream decoder_;
    // Bytes at the head of the read buffer already looked at for the end-of-file byte.
    qint64 scanned_ = 0;
};
