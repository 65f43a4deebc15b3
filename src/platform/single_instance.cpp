#include "single_instance.h"

#include "program_folder.h"

#include <QDir>
#include <QLockFile>

QString singleInstanceLockPath()
{
    return QDir(programFolder()).filePath(QStringLiteral("vexonc.lock"));
}

bool anotherInstanceRunning()
{
    static const bool another = [] {
        static QLockFile lock(singleInstanceLockPath()); // held until the process ends
        if (lock.tryLock(0))
            return false;
        // Only a lock that someone holds means another copy; a program folder that
        // cannot be written must not keep the program from starting.
        return lock.error() == QLockFile::LockFailedError;
    }();
    return another;
}
