/*
 * Opens a pseudo-terminal pair and plays the far end of the line through its master side. The
 * object also holds the device side open until it is destroyed, which lets unread ask how many
 * bytes still wait there, even after hangUp.
 */
#include "pty_peer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

PtyPeer::PtyPeer()
{
    char name[256] = {};
    if (openpty(&master_, &device_, name, nullptr, nullptr) != 0) {
        master_ = -1;
        return;
    }
    deviceName_ = QString::fromLocal8Bit(name);
}

PtyPeer::~PtyPeer()
{
    hangUp();
    if (device_ >= 0)
        ::close(device_);
}

termios PtyPeer::deviceSettings() const
{
    // On the peer's side of a pseudo-terminal the device's settings are read.
    termios settings{};
    tcgetattr(master_, &settings);
    return settings;
}

void PtyPeer::send(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        // A write may take only part of the bytes, hence the loop; on a failure the rest is
        // dropped without a report.
        if (written <= 0)
            return;
        done += written;
    }
}

QByteArray PtyPeer::receive(qsizetype count, int deadlineMs)
{
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    while (bytes.size() < count) {
        // The deadline covers the whole call, not each chunk: after 80 of 100 ms, the next poll
        // may wait 20.
        const qint64 left = deadlineMs - clock.elapsed();
        if (left <= 0)
            break;
        pollfd waiting{master_, POLLIN, 0};
        if (poll(&waiting, 1, int(left)) <= 0 || !(waiting.revents & POLLIN))
            break;
        char chunk[256];
        // Reading stops at the count asked for, so later bytes stay for the next call: for 300, at
        // most 256 are read first, then at most 44.
        const ssize_t got = ::read(master_, chunk, size_t(std::min<qsizetype>(count - bytes.size(), sizeof chunk)));
        if (got <= 0)
            break;
        bytes.append(chunk, got);
    }
    return bytes;
}

void PtyPeer::hangUp()
{
    if (master_ < 0)
        return;
    ::close(master_);
    // Marks the side as closed, so that the destructor's own hangUp does not close the descriptor
    // a second time.
    master_ = -1;
}

qsizetype PtyPeer::unread() const
{
    int count = 0;
    return ioctl(device_, FIONREAD, &count) == 0 ? count : 0;
}

bool PtyPeer::waitUnread(qsizetype count, int deadlineMs) const
{
    const QDeadlineTimer deadline(deadlineMs);
    while (unread() < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}
