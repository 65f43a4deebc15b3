/*
 * Runs a callback that may change a folder and then puts the folder's earlier access and
 * modification times back, where the platform is Unix; elsewhere it only runs the callback and
 * returns false.
 */
#include "folder_times.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool sameTime(const timespec &a, const timespec &b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool giveBack(const QByteArray &name, const struct stat &before)
{
    struct stat now {};
    if (::stat(name.constData(), &now) != 0)
        return false;
    // An unchanged modification time ends the work here, without looking at the access time.
    if (sameTime(now.st_mtim, before.st_mtim))
        return true;
    const timespec times[2] = {before.st_atim, before.st_mtim};
    if (::utimensat(AT_FDCWD, name.constData(), times, 0) != 0 || ::stat(name.constData(), &now) != 0)
        return false;
    return sameTime(now.st_mtim, before.st_mtim) && sameTime(now.st_atim, before.st_atim);
}

}

bool keepFolderTimes(const QString &folder, const std::function<void()> &make)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat before {};
    const bool known = ::stat(name.constData(), &before) == 0;
    try {
        make();
    } catch (...) {
        // The outcome of giving back is dropped here, so the caller gets the callback's own
        // exception.
        if (known)
            giveBack(name, before);
        throw;
    }
    return known && giveBack(name, before);
}

#else

bool keepFolderTimes(const QString &, const std::function<void()> &make)
{
    make();
    return false;
}

#endif
