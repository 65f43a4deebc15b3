/*
 * Defines fsync and rename in front of the C library's and lets them fail with EIO for the one
 * file or path that a living RefusedSync or RefusedRename has put in the variables they share.
 */
#include "refused_calls.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FileKey {
    dev_t device;
    ino_t node;
};

// One refusal of each kind for the whole process: a second object replaces the first one's, and
// either destructor clears it.
std::optional<FileKey> refusedSync;
std::optional<std::string> refusedRenameTarget;

template <typename Call>
Call systemCall(const char *name)
{
    // RTLD_NEXT finds the definition after this one; a plain call by name would come back here
    // without end.
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

}

extern "C" int fsync(int handle)
{
    static const auto system = systemCall<int (*)(int)>("fsync");
    struct stat status {};
    if (refusedSync && ::fstat(handle, &status) == 0 && status.st_dev == refusedSync->device &&
        status.st_ino == refusedSync->node) {
        errno = EIO;
        return -1;
    }
    return system(handle);
}

extern "C" int rename(const char *from, const char *to)
{
    static const auto system = systemCall<int (*)(const char *, const char *)>("rename");
    if (refusedRenameTarget && *refusedRenameTarget == to) {
        errno = EIO;
        return -1;
    }
    return system(from, to);
}

RefusedSync::RefusedSync(const QString &file)
{
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) == 0)
        refusedSync = FileKey{status.st_dev, status.st_ino};
}

RefusedSync::~RefusedSync()
{
    refusedSync.reset();
}

RefusedRename::RefusedRename(const QString &target)
{
    const QFileInfo info(target);
    refusedRenameTarget = QFile::encodeName(info.dir().canonicalPath() + u'/' + info.fileName()).toStdString();
}

RefusedRename::~RefusedRename()
{
    refusedRenameTarget.reset();
}
