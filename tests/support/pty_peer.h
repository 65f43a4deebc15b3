#pragma once

#include <QByteArray>
#include <QString>

#include <termios.h>

// The other end of a serial line for tests: a pseudo-terminal whose device side
// (deviceName()) the program opens as its port, while the test reads and writes
// the bytes on the line and sees the line settings the program gave the device.
class PtyPeer {
public:
    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer &) = delete;
    PtyPeer &operator=(const PtyPeer &) = delete;

    bool isValid() const { return master_ >= 0; }
    QString deviceName() const { return deviceName_; }
    // The device's settings as its user has set them.
    termios deviceSettings() const;
    void send(const QByteArray &bytes);
    // The bytes the program sent, until `count` have come or `deadlineMs` passed.
    QByteArray receive(qsizetype count, int deadlineMs);
    // Ends the line: the program's port loses its device.
    void hangUp();
    // Bytes sent that the program's side of the line has not read yet.
    qsizetype unread() const;
    // Waits, handling no events, until `count` bytes sent wait unread or
    // `deadlineMs` has passed; false then.
    bool waitUnread(qsizetype count, int deadlineMs) const;

private:
    int master_ = -1;
    int device_ = -1;
    QString deviceName_;
};
