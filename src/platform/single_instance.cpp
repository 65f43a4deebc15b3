#include "single_instance.h"

#include "file_error_reason.h"
#include "program_folder.h"

#include "runtime/file_names.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What a lock file that QLockFile could not take turned out to be.
struct StaleTest {
    enum class Outcome {
        Held,    // a running copy holds it
        Gone,    // removed, by this test or by the copy that held it: try again
        Kept,    // stale, but the folder keeps it: this process holds its flock() now
        Unknown, // it cannot be tested (`error`)
    };
    Outcome outcome;
    int error = 0;
};

#ifdef Q_OS_UNIX

// The lock file as QLockFile names it to the system.
QByteArray systemName(const QString &lockPath)
{
    return QFile::encodeName(lockPath);
}

// Every account may read the lock file, to test its flock(); only its maker may
// write it.
void readableByAll(const QString &lockPath)
{
    ::chmod(systemName(lockPath).constData(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
}

// A reading descriptor is enough for flock(), and a stale file is removed by
// unlink(), which asks only for the right to write the folder: neither depends on
// who made the file.
StaleTest testStaleLock(const QString &lockPath)
{
    const QByteArray name = systemName(lockPath);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? StaleTest{StaleTest::Outcome::Gone} : StaleTest{StaleTest::Outcome::Unknown, errno};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? StaleTest{StaleTest::Outcome::Held} : StaleTest{StaleTest::Outcome::Unknown, error};
    }
    if (::unlink(name.constData()) == 0) {
        ::close(fd);
        return {StaleTest::Outcome::Gone};
    }
    // The descriptor stays open, its flock() held, until the process ends.
    return {StaleTest::Outcome::Kept};
}

#else

void readableByAll(const QString &) {}

// QLockFile has already taken over every lock it could.
StaleTest testStaleLock(const QString &)
{
    return {StaleTest::Outcome::Held};
}

#endif

QString refusalText(const QString &lockPath, int error)
{
#ifdef Q_OS_UNIX
    const QString reason = error == EACCES ? QStringLiteral("読み取りが許可されていません")
                                           : fileErrorReason(std::error_code(error, std::generic_category()));
#else
    const QString reason = fileErrorReason(std::error_code(error, std::generic_category()));
#endif
    return QStringLiteral("ロックファイル%1を調べられません (%2) ほかのvexoncが動いているかわからないため、起動しません")
        .arg(readableFileName(lockPath), reason);
}

SingleInstance testOnce()
{
    const QString path = singleInstanceLockPath();
    static QLockFile lock(path); // held until the process ends
    // Twice at most: a stale lock removed here may be taken by another copy that
    // starts at the same moment.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock.tryLock(0)) {
            readableByAll(path);
            return {};
        }
        // Only a lock file that is there means another copy; a program folder that
        // cannot be written must not keep the program from starting.
        if (lock.error() != QLockFile::LockFailedError)
            return {};
        const StaleTest stale = testStaleLock(path);
        switch (stale.outcome) {
        case StaleTest::Outcome::Held: return {true, {}};
        case StaleTest::Outcome::Kept: return {};
        case StaleTest::Outcome::Unknown: return {true, refusalText(path, stale.error)};
        case StaleTest::Outcome::Gone: break;
        }
    }
    return {true, {}};
}

}

QString singleInstanceLockPath()
{
    return QDir(programFolder()).filePath(QStringLiteral("vexonc.lock"));
}

const SingleInstance &singleInstance()
{
    static const SingleInstance answer = testOnce();
    return answer;
}

bool anotherInstanceRunning()
{
    return singleInstance().anotherRunning;
}
