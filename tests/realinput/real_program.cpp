/*
 * Runs a program as a child process with temporary folders and a serial line of its own, and lets
 * a test watch it from outside. The constructor checks those resources, writeFile fills the
 * program folder, and start passes their paths through environment variables before launching.
 * From then on the prompt log is the way back: prompts rereads it on each call. Destruction kills
 * a child that still runs.
 */
#include "real_program.h"

#include "x_session.h"

#include <QFile>
#include <QRegularExpression>

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

// log_ is built from logs_, so logs_ must stay declared before it in the class.
RealProgram::RealProgram(const XSession &x) : x_(x), log_(logs_.filePath(QStringLiteral("prompts.log")))
{
    if (!home_.isValid() || !working_.isValid() || !logs_.isValid() || !line_.isValid())
        throw std::runtime_error("no program folder or serial line");
}

namespace {

// A program killed leaves the lock file Qt keeps for its serial line in the system's
// lock folder; another account's run could not take that line over later.
void removeLineLock(const QString &device, qint64 pid)
{
    QString name = device;
    // "/dev/pts/5" becomes "pts_5", giving the lock file "LCK..pts_5".
    name.remove(QRegularExpression(QStringLiteral("^/dev/"))).replace(u'/', u'_');
    QFile lock(QStringLiteral("/var/lock/LCK..") + name);
    // The file goes only if its first line holds the killed child's pid, so another process's lock
    // stays.
    if (lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed().toLongLong() == pid) {
        lock.close();
        lock.remove();
    }
}

} // namespace

RealProgram::~RealProgram()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // Taken before the kill, because QProcess reports 0 once the child has ended.
    const qint64 pid = process_.processId();
    process_.kill();
    process_.waitForFinished(3000);
    removeLineLock(line_.deviceName(), pid);
}

bool RealProgram::waitForEnd(int deadlineMs)
{
    // waitForFinished returns false for a process that has already ended, hence the state check
    // first.
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(deadlineMs);
}

bool RealProgram::endedNormally() const
{
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
}

QString RealProgram::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = home_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a file of the program folder");
    return path;
}

void RealProgram::start(qint64 fileSizeLimit)
{
    process_.setChildProcessModifier([fileSizeLimit] {
        if (fileSizeLimit == 0)
            return;
        // An ignored signal stays ignored across exec, so the default is restored here in the
        // child.
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit changes; the hard one keeps the value getrlimit read.
        limit.rlim_cur = rlim_t(fileSizeLimit);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x_.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("VEXONC_HOME"), home_.path());
    environment.insert(QStringLiteral("VEXONC_PROMPT_LOG"), log_);
    environment.insert(QStringLiteral("VEXONC_COM1"), line_.deviceName());
    environment.insert(QStringLiteral("VEXONC_DRIVES"), home_.path());
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(working_.path());
    process_.start(QStringLiteral(VEXONC_PATH));
    if (!process_.waitForStarted(generousWaitMs))
        throw std::runtime_error("the program does not start");
}

QByteArray RealProgram::read(const QString &path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList RealProgram::prompts() const
{
    return QString::fromUtf8(read(log_)).split(u'\n', Qt::SkipEmptyParts);
}

bool RealProgram::waitForPrompts(qsizetype count, int deadlineMs) const
{
    return pollUntil([&] { return prompts().size() >= count; }, deadlineMs);
}

// Reading drains the buffer, so a second call returns only what arrived since the first.
QString RealProgram::errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }
