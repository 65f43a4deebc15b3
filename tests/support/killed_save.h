#pragma once

#include "platform/files/in_place_write.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

// A save that writes a file in place, killed (SIGKILL) at some point of its write,
// as a crash or a power loss cuts it off.
enum class KillPoint { BeforeTheWrite, DuringTheWrite, AfterTheWrite };

[[noreturn]] inline void killedHere()
{
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
}

// The write into the file, cut off at the point: during it, half the bytes are in.
inline bool rewriteKilledAt(KillPoint point, QFile &file, const QByteArray &bytes)
{
    switch (point) {
    case KillPoint::BeforeTheWrite: killedHere();
    case KillPoint::DuringTheWrite:
        file.resize(0);
        file.write(bytes.left(bytes.size() / 2));
        file.flush();
        killedHere();
    case KillPoint::AfterTheWrite: rewriteInPlace(file, bytes); killedHere();
    }
    return false;
}

// Writes the bytes into the file in a child process that is killed at the point;
// whether it was killed there.
inline bool saveKilled(const QString &file, const QByteArray &bytes, KillPoint point)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        writeInPlace(file, file, bytes, [point](QFile &f, const QByteArray &b) { return rewriteKilledAt(point, f, b); });
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
