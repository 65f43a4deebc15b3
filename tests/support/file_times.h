#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>

// Sets the last-modified time of a file or a folder (a folder cannot be opened as
// a QFile, so this goes through utimes).
inline bool setModified(const QString &path, const QDateTime &time)
{
    const qint64 seconds = time.toSecsSinceEpoch();
    const timeval times[2] = {{seconds, 0}, {seconds, 0}};
    return utimes(QFile::encodeName(path).constData(), times) == 0;
}

// Sets the last-modified time of a symbolic link itself, not of what it names.
inline bool setLinkModified(const QString &path, const QDateTime &time)
{
    const timespec times[2] = {{time.toSecsSinceEpoch(), 0}, {time.toSecsSinceEpoch(), 0}};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Sets a file's times as FAT through FUSE takes them: a change of the modification
// time alone is dropped, though the call succeeds; both times set together are kept.
inline int settingBothTimesOnly(int handle, const timespec (&times)[2])
{
    if (times[0].tv_nsec == UTIME_OMIT)
        return 0;
    return futimens(handle, times);
}
