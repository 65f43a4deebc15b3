/*
 * Runs the trace tool as a child process, collects its exit code and output lines, and searches
 * such lines for an expected sequence.
 */
#include "traced_run.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

TracedRun traceProgram(const QString &program, const QStringList &options)
{
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VEXONC_HOME"), home.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(NCTRACE_PATH), QStringList(options) << program);
    process.waitForFinished(-1); // only ctest's timeout bounds a run on a busy machine
    TracedRun run;
    // A crashed run has no meaningful exit code, so it keeps the -1 that TracedRun starts with.
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

std::optional<QString> firstMissing(const QStringList &lines, const QStringList &expected)
{
    qsizetype from = 0;
    for (const QString &line : expected) {
        const qsizetype at = lines.indexOf(line, from);
        if (at < 0)
            return line;
        // Going on behind the match makes a line expected twice need two occurrences; other lines
        // may lie between.
        from = at + 1;
    }
    return std::nullopt;
}
