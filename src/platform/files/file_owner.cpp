/*
 * Compares the owner and group of the two open descriptors first and calls fchown only when they
 * differ, so a copy that already matches succeeds without any right to change owners.
 */
#include "file_owner.h"

#include <QFileDevice>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

bool takeOwner(const QFileDevice &source, QFileDevice &copy)
{
#ifdef Q_OS_UNIX
    struct stat status;
    struct stat copied;
    if (::fstat(source.handle(), &status) != 0 || ::fstat(copy.handle(), &copied) != 0)
        return false;
    if (copied.st_uid == status.st_uid && copied.st_gid == status.st_gid)
        return true;
    return ::fchown(copy.handle(), status.st_uid, status.st_gid) == 0;
#else
    Q_UNUSED(source);
    Q_UNUSED(copy);
    return true;
#endif
}
