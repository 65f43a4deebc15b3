#include "single_instance.h"

#include "file_error_reason.h"
#include "folder_times.h"
#include "program_folder.h"

#include "file_names.h"

#include <QDir>
#include <QFile>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace {

#ifdef Q_OS_UNIX

QString refusalText(const QString &lockPath, int error)
{
    const QString reason = error == EACCES ? QStringLiteral("読み取りが許可されていません")
                                           : fileErrorReason(std::error_code(error, std::generic_category()));
    return QStringLiteral("ロックファイル%1を調べられません (%2) ほかのvexoncが動いているかわからないため、起動しません")
        .arg(readableFileName(lockPath), reason);
}

// The lock file open for reading, which is enough for flock(), whoever made it; -1
// with errno set when it cannot be opened.
int openLockFile(const QByteArray &name)
{
    return ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
}

// Makes the lock file, readable by every account so that a copy started by another
// one can test it, and gives the folder back its times. -1 with `error` set when it
// cannot be made.
int makeLockFile(const QByteArray &name, int &error)
{
    int fd = -1;
    keepFolderTimes(programFolder(), [&] {
        fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
        error = errno;
        if (fd >= 0)
            ::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    });
    return fd;
}

SingleInstance testOnce()
{
    const QString path = singleInstanceLockPath();
    const QByteArray name = QFile::encodeName(path);
    // Twice at most: the file may be made by another copy that starts at the same
    // moment.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = openLockFile(name);
        if (fd < 0 && errno == ENOENT) {
            int error = 0;
            fd = makeLockFile(name, error);
            if (fd < 0 && error == EEXIST)
                continue;
            // A program folder that cannot be written must not keep the program
            // from starting.
            if (fd < 0)
                return {};
        }
        if (fd < 0)
            return {true, refusalText(path, errno)};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? SingleInstance{true, {}} : SingleInstance{true, refusalText(path, error)};
        }
        // The descriptor stays open, its flock() held, until the process ends.
        return {};
    }
    return {true, {}};
}

#else

SingleInstance testOnce()
{
    static QLockFile lock(singleInstanceLockPath()); // held until the process ends
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
        return {};
    return {true, {}};
}

#endif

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
