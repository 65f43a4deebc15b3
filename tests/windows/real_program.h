#pragma once

#include "other_account.h"
#include "poll_until.h"

#include <QFile>
#include <QProcess>

#include <memory>

// Who starts the real program: the account (a user id, 0 for the one running the
// tests) and, for another account, the copy of the program that it can reach.
struct Starter {
    uid_t user = 0;
    QString program = QStringLiteral(VEXONC_PATH);
};

// The real program started on a screen-less display for a program folder of its
// own, which is also its only drive folder, with COM1 the given device; its boxes
// are logged to `promptLog` when that is given.
inline std::unique_ptr<QProcess> startProgram(const QString &home, const QString &com1, const Starter &starter = {},
                                              const QString &promptLog = {})
{
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VEXONC_HOME"), home);
    environment.insert(QStringLiteral("VEXONC_COM1"), com1);
    environment.insert(QStringLiteral("VEXONC_DRIVES"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!promptLog.isEmpty())
        environment.insert(QStringLiteral("VEXONC_PROMPT_LOG"), promptLog);
    program->setProcessEnvironment(environment);
    if (starter.user != 0)
        startAs(*program, starter.user);
    program->start(starter.program);
    return program;
}
