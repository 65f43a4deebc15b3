#pragma once

#include <QString>
#include <QStringList>

// One run of the trace tool over a program file, in a program folder of its own.
struct TracedRun {
    int exitCode = -1;
    QStringList lines;
};

TracedRun traceProgram(const QString &program, const QStringList &options);
