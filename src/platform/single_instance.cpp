#include "single_instance.h"

#include "program_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

QString singleInstanceLockPath()
{
    const QString folder = programFolder();
    QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QDir(folder).absolutePath());
#ifdef Q_OS_WIN
    canonical = canonical.toLower();
#endif
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);

    QString lockFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (lockFolder.isEmpty() || !QDir().mkpath(lockFolder))
        lockFolder = QDir::tempPath();
    return QDir(lockFolder).filePath(QStringLiteral("vexonc-") + QString::fromLatin1(hash) + QStringLiteral(".lock"));
}

bool anotherInstanceRunning()
{
    static const bool another = [] {
        static QLockFile lock(singleInstanceLockPath()); // held until the process ends
        if (lock.tryLock(0))
            return false;
        // Only a lock that someone holds means another copy; a lock folder that
        // cannot be written must not keep the program from starting.
        return lock.error() == QLockFile::LockFailedError;
    }();
    return another;
}
