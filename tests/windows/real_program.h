#pragma once

#include "poll_until.h"

#include <QFile>
#include <QProcess>

#include <memory>

// The real program started on a screen-less display for a program folder of its
// own, with COM1 the given device.
inline std::unique_ptr<QProcess> startProgram(const QString &home, const QString &com1)
{
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VEXONC_HOME"), home);
    environment.insert(QStringLiteral("VEXONC_COM1"), com1);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(VEXONC_PATH));
    return program;
}
