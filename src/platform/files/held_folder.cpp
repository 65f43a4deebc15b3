/*
 * Chooses the path by which Qt reaches a folder: its own, or /proc/self/fd/ and the number of a
 * descriptor, which holds only while the object lives. Check error() before using the paths.
 */
#include "held_folder.h"
#include "file_names.h"

#include <QDir>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

HeldFolder::HeldFolder(const QString &folder) : reached_(folder)
{
#ifndef Q_OS_WIN
    if (!holdsNameBytes(folder))
        return;
    // O_PATH only locates the folder, so it needs no read permission on it.
    descriptor_ = ::open(nativeFileName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    error_ = descriptor_ < 0 ? errno : 0;
    reached_ = QStringLiteral("/proc/self/fd/%1").arg(descriptor_);
#endif
}

HeldFolder::~HeldFolder()
{
#ifndef Q_OS_WIN
    if (descriptor_ >= 0)
        ::close(descriptor_);
#endif
}

QString HeldFolder::filePath(const QString &name) const
{
    return QDir(reached_).filePath(name);
}

// A link counts as taken, even one that names nothing: a write would go through it.
QString HeldFolder::freeHiddenPath(const QString &suffix) const
{
    // With ".vexonc-0.save" taken, n = 1 gives ".vexonc-1.save".
    for (int n = 0;; ++n) {
        const QString path = filePath(QStringLiteral(".vexonc-%1").arg(n) + suffix);
        const QFileInfo entry(path);
        if (!entry.exists() && !entry.isSymLink())
            return path;
    }
}
