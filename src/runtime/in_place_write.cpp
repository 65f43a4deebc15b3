/*
 * Replaces a file's contents by writing into the file itself, with the old bytes kept elsewhere
 * until that has worked. writeInPlace reads the file, has a second copy of its bytes made, and
 * only then empties and refills it. If that fails, the old bytes are written back, and the copy
 * stays on disk only when this fails too. The cause of a failure travels in errno, which later
 * calls may overwrite.
 */
#include "in_place_write.h"
#include "file_names.h"
#include "held_folder.h"
#include "native_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <filesystem>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// A copy of a file's old bytes under a free hidden name in a folder, readable by
// its owner alone; error() is the errno value of a copy that could not be made.
class OldBytesCopy {
public:
    OldBytesCopy(const QString &folder, const QByteArray &bytes) : folder_(folder)
    {
        if ((error_ = folder_.error()) != 0)
            return;
        reached_ = folder_.freeHiddenPath(QStringLiteral(".save"));
        shown_ = QDir(folder).filePath(QFileInfo(reached_).fileName());
        QSaveFile copy(reached_);
        errno = 0;
        // Permissions are narrowed before any bytes go in, so the old contents are not open to
        // others while being written; commit comes last, so a copy cut short does not take the
        // name.
        const bool made = copy.open(QIODevice::WriteOnly) &&
                          copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                          writeAndFlush(copy, bytes) && copy.commit();
        if (!made)
            error_ = errno != 0 ? errno : EIO;
    }

    int error() const { return error_; }
    // The copy's path as the user reads it.
    const QString &path() const { return shown_; }
    void remove() const { QFile::remove(reached_); }

private:
    HeldFolder folder_;
    QString reached_;
    QString shown_;
    int error_ = 0;
};

// The copy beside the file, or in the temporary folder when its folder takes none.
std::unique_ptr<OldBytesCopy> copyOldBytes(const QString &path, const QString &file, const QByteArray &old)
{
    auto beside = std::make_unique<OldBytesCopy>(QFileInfo(file).path(), old);
    if (beside->error() == 0)
        return beside;
    auto elsewhere = std::make_unique<OldBytesCopy>(QDir::tempPath(), old);
    if (elsewhere->error() != 0)
        throw RunError(RunError::PermissionDenied, path, beside->error(), QFileDevice::WriteError);
    return elsewhere;
}

}

bool hasOtherNames(const QString &path)
{
    std::error_code unknown;
    // A failed count comes back as the largest value, which is also above 1, so the error has to
    // be tested as well.
    return std::filesystem::hard_link_count(nativePath(path), unknown) > 1 && !unknown;
}

bool writeAndFlush(QFileDevice &file, const QByteArray &bytes)
{
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return false;
    errno = 0;
    return file.flush();
}

bool rewriteInPlace(QFile &file, const QByteArray &bytes)
{
    errno = 0;
    // Emptying the file first keeps a tail of the old contents from surviving behind shorter new
    // ones.
    if (!file.seek(0) || !file.resize(0) || !writeAndFlush(file, bytes))
        return false;
#ifdef Q_OS_UNIX
    // The flush only hands the bytes to the system; fsync waits for the device, and the caller
    // removes the copy on this result.
    errno = 0;
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

InPlaceWriteFailure::InPlaceWriteFailure(const QString &path, int systemError, const QString &keptIn)
    : RunError(RunError::PermissionDenied, path, systemError, QFileDevice::WriteError), keptIn_(keptIn)
{
}

void writeInPlace(const QString &path, const QString &file, const QByteArray &bytes)
{
    QFile opened;
    if (!openForUpdating(opened, file)) {
        const int error = errno;
        throw RunError(RunError::PermissionDenied, path, error, QFileDevice::OpenError);
    }
    errno = 0;
    const QByteArray old = opened.readAll();
    // readAll returns what it got even after an error, and a partial read must not pass for the
    // old contents.
    if (opened.error() != QFileDevice::NoError) {
        const int error = errno;
        throw RunError(RunError::PermissionDenied, path, error, QFileDevice::ReadError);
    }
    const std::unique_ptr<OldBytesCopy> copy = copyOldBytes(path, file, old);
    if (rewriteInPlace(opened, bytes)) {
        copy->remove();
        return;
    }
    // Saved now because the restoring rewrite clears errno.
    const int failed = errno;
    const bool restored = rewriteInPlace(opened, old);
    if (restored)
        copy->remove();
    throw InPlaceWriteFailure(path, failed, restored ? QString() : copy->path());
}
