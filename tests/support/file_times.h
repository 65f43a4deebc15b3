#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

#include <sys/time.h>

// Sets the last-modified time of a file or a folder (a folder cannot be opened as
// a QFile, so this goes through utimes).
inline bool setModified(const QString &path, const QDateTime &time)
{
    const qint64 seconds = time.toSecsSinceEpoch();
    const timeval times[2] = {{seconds, 0}, {seconds, 0}};
    return utimes(QFile::encodeName(path).constData(), times) == 0;
}
