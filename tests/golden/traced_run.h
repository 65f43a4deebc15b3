#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// One run of the trace tool over a program file, in a program folder of its own.
struct TracedRun {
    int exitCode = -1;
    QStringList lines;
};

TracedRun traceProgram(const QString &program, const QStringList &options);

// The first expected line that does not follow the ones before it in the trace.
std::optional<QString> firstMissing(const QStringList &lines, const QStringList &expected);
