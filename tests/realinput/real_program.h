#pragma once

#include "poll_until.h"
#include "pty_peer.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class XSession;

// The real program on an X display, for a program folder of its own (a temporary
// folder), started in a working folder of its own apart from it, COM1 a
// pseudo-terminal, every box it shows written to its prompt log.
class RealProgram {
public:
    explicit RealProgram(const XSession &x);
    ~RealProgram();
    RealProgram(const RealProgram &) = delete;
    RealProgram &operator=(const RealProgram &) = delete;

    // Puts a file into the program folder before the program starts; its path.
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    // Starts the program; it may write no file beyond `fileSizeLimit` bytes (ulimit -f),
    // with the signal of a write past the limit at its default, which ends a program
    // that does not ignore it. No limit when 0.
    void start(qint64 fileSizeLimit = 0);
    bool running() const { return process_.state() == QProcess::Running; }
    // Waits until the program has ended by itself; false when it still runs.
    bool waitForEnd(int deadlineMs = generousWaitMs);
    // Whether the program, once ended, ended by itself with exit status 0 (not by a
    // signal such as SIGSEGV).
    bool endedNormally() const;
    QString folder() const { return home_.path(); }
    // The folder the program was started in; nothing the user does should land here.
    QString workingFolder() const { return working_.path(); }
    // The file's bytes, or empty when it cannot be read.
    QByteArray read(const QString &path) const;

    // The boxes shown so far, one line each ("msgbox TEXT" or "input PROMPT").
    QStringList prompts() const;
    // Waits until `count` boxes have been shown; false when fewer came in time.
    bool waitForPrompts(qsizetype count, int deadlineMs = generousWaitMs) const;
    // What the program wrote to its standard error so far.
    QString errors();

private:
    const XSession &x_;
    QTemporaryDir home_;
    QTemporaryDir working_;
    QTemporaryDir logs_;
    PtyPeer line_;
    QString log_;
    QProcess process_;
};
