#include "receive_backup.h"

#include "platform/files/file_error_reason.h"
#include "platform/files/file_move.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"

#include "platform/files/held_folder.h"
#include "platform/files/in_place_write.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>


namespace {

const QString backupName = QStringLiteral("bak$$$.$$$");

// Copies a file whole, into a folder named by bytes too (writeNewFile).
std::optional<QString> copyWhole(const QString &from, const QString &to)
{
    QFile source;
    const Opening opening = openForReading(source, from);
    if (opening == Opening::NotAFile)
        return QStringLiteral("ファイルではありません");
    if (opening == Opening::Missing)
        return fileErrorReason(source.error(), errno);
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return fileErrorReason(source.error(), errno);
    return writeNewFile(to, bytes);
}

// The first name "bak1$$$.$$$", "bak2$$$.$$$", ... that nothing has beside the file.
QString freeBackupName(const QString &file)
{
    const QDir folder = QFileInfo(file).dir();
    for (int n = 1;; ++n) {
        const QString backup = folder.filePath(QStringLiteral("bak%1$$$.$$$").arg(n));
        if (!entryExists(backup))
            return backup;
    }
}

// The backup takes the file's owner, permissions and times, as far as its file
// system keeps them; a backup without them still holds every byte.
void takeAttributes(const QString &file, const QString &backup, const TimeSetting &setTimes)
{
    QFile source;
    QFile copy;
    if (openForReading(source, file) != Opening::Opened || openForReading(copy, backup) != Opening::Opened)
        return;
    copyAttributesSetting(source, copy, setTimes);
}

// The times of the file, read before anything reads its bytes.
std::optional<FileTimes> timesBefore(const QString &file)
{
    QFile source;
    if (openForReading(source, file) != Opening::Opened)
        return std::nullopt;
    return fileTimes(source.handle());
}

// Gives the file put back the times it had before the receive, also where the
// volume gives a renamed file the time of the rename (FAT through FUSE).
bool giveBackTimes(const QString &file, const FileTimes &times, const TimeSetting &setTimes)
{
    QFile put;
    return openForReading(put, file) == Opening::Opened && giveTimes(put.handle(), times, setTimes);
}

}

// The file of other names takes the backup's bytes into itself, so that every
// name has them again; the backup goes only then.
bool ReceiveBackup::writeBackInPlace() const
{
    QFile backup;
    QFile file;
    if (openForReading(backup, backup_) != Opening::Opened || !openForUpdating(file, file_))
        return false;
    const QByteArray bytes = backup.readAll();
    if (backup.error() != QFileDevice::NoError || !rewriteInPlace(file, bytes))
        return false;
    std::error_code ignored;
    std::filesystem::remove(nativePath(backup_), ignored);
    return true;
}

// The flush comes first and on its own: commit() does not notice a failed flush.
// errno is cleared before each call, so that a failure leaves what that call set.
std::optional<QString> writeNewFile(const QString &to, const QByteArray &bytes)
{
    const HeldFolder folder(QFileInfo(to).path());
    if (folder.error() != 0)
        return fileErrorReason(std::error_code(folder.error(), std::generic_category()));
    QSaveFile target(folder.filePath(QFileInfo(to).fileName()));
    errno = 0;
    if (!target.open(QIODevice::WriteOnly))
        return fileErrorReason(target.error(), errno);
    // Only the owner reads the copy until it takes the file's own permissions.
    target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    errno = 0;
    if (target.write(bytes) != bytes.size())
        return fileErrorReason(target.error(), errno);
    errno = 0;
    if (!target.flush())
        return fileErrorReason(target.error(), errno);
    errno = 0;
    if (!target.commit())
        return fileErrorReason(target.error(), errno);
    return std::nullopt;
}

QString keepBeside(const QString &copy, const QString &file)
{
    const QFileInfo named(file);
    for (int n = 1;; ++n) {
        const QString kept = named.dir().filePath(QStringLiteral("bak%1$$$").arg(n) + named.fileName());
        const MoveOutcome outcome = moveEntry(copy, kept);
        if (outcome.result != MoveOutcome::TargetExists)
            return outcome.result == MoveOutcome::Moved ? kept : copy;
    }
}

std::error_code renameReplacing(const QString &from, const QString &to)
{
    std::error_code failed;
    std::filesystem::rename(nativePath(from), nativePath(to), failed);
    return failed;
}

QString receivedFile(const QString &path)
{
    std::error_code error;
    const std::filesystem::path native = nativePath(path);
    if (!std::filesystem::is_symlink(native, error))
        return path;
    const std::filesystem::path named = std::filesystem::canonical(native, error);
    return error ? path : pathText(named);
}

bool isBackupName(const QString &path)
{
    return QFileInfo(path).fileName().compare(backupName, Qt::CaseInsensitive) == 0;
}

std::optional<QString> ReceiveBackup::make(const QString &chosen, const TimeSetting &setTimes)
{
    forget();
    const QString file = receivedFile(chosen);
    const QString backup = freeBackupName(file);
    const std::optional<FileTimes> times = timesBefore(file);
    if (const std::optional<QString> reason = copyWhole(file, backup))
        return reason;
    takeAttributes(file, backup, setTimes);
    file_ = file;
    backup_ = backup;
    identity_ = fileIdentity(backup);
    times_ = times;
    return std::nullopt;
}

bool ReceiveBackup::isOwn() const
{
    return made() && identity_ && fileIdentity(backup_) == identity_;
}

ReceiveBackup::PutBack ReceiveBackup::putBack(const BackupRename &rename, const TimeSetting &setTimes)
{
    if (!isOwn())
        return PutBack::Replaced;
    if (hasOtherNames(file_) ? !writeBackInPlace() : bool(rename(backup_, file_)))
        return PutBack::Failed;
    if (times_ && !giveBackTimes(file_, *times_, setTimes))
        return PutBack::Undated;
    return PutBack::Done;
}

bool ReceiveBackup::settle()
{
    if (!isOwn())
        return false;
    return !renameReplacing(backup_, QFileInfo(file_).dir().filePath(backupName));
}

QString ReceiveBackup::keep() { return keepBeside(backup_, file_); }

void ReceiveBackup::forget()
{
    file_.clear();
    backup_.clear();
    identity_.reset();
    times_.reset();
}
