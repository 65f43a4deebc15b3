#include "receive_backup.h"

#include "platform/file_error_reason.h"
#include "platform/file_move.h"
#include "platform/native_path.h"

#include "runtime/held_folder.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

const QString backupName = QStringLiteral("bak$$$.$$$");

// Copies a file whole, into a folder named by bytes too: the target is replaced
// only once every byte is written.
// The flush comes first and on its own: commit() does not notice a failed flush.
// errno is cleared before each call, so that a failure leaves what that call set.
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
    const HeldFolder folder(QFileInfo(to).path());
    if (folder.error() != 0)
        return fileErrorReason(std::error_code(folder.error(), std::generic_category()));
    QSaveFile target(folder.filePath(QFileInfo(to).fileName()));
    errno = 0;
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size())
        return fileErrorReason(target.error(), errno);
    errno = 0;
    if (!target.flush())
        return fileErrorReason(target.error(), errno);
    errno = 0;
    if (!target.commit())
        return fileErrorReason(target.error(), errno);
    return std::nullopt;
}

}

QString receivedFile(const QString &path)
{
    std::error_code error;
    const std::filesystem::path native = nativePath(path);
    if (!std::filesystem::is_symlink(native, error))
        return path;
    const std::filesystem::path named = std::filesystem::canonical(native, error);
    return error ? path : fileNameText(QByteArray::fromStdString(named.string()));
}

bool hasOtherNames(const QString &path)
{
    std::error_code unknown;
    return std::filesystem::hard_link_count(nativePath(path), unknown) > 1 && !unknown;
}

bool isBackupName(const QString &path)
{
    return QFileInfo(path).fileName().compare(backupName, Qt::CaseInsensitive) == 0;
}

std::optional<QString> ReceiveBackup::make(const QString &chosen)
{
    forget();
    const QString file = receivedFile(chosen);
    const QString backup = QFileInfo(file).dir().filePath(backupName);
    if (const std::optional<QString> reason = copyWhole(file, backup))
        return reason;
    file_ = file;
    backup_ = backup;
    return std::nullopt;
}

bool ReceiveBackup::putBack()
{
    std::error_code failed;
    std::filesystem::rename(nativePath(backup_), nativePath(file_), failed);
    return !failed;
}

QString ReceiveBackup::keep()
{
    const QFileInfo file(file_);
    for (int n = 1;; ++n) {
        const QString kept = file.dir().filePath(QStringLiteral("bak%1$$$").arg(n) + file.fileName());
        const MoveOutcome outcome = moveEntry(backup_, kept);
        if (outcome.result != MoveOutcome::TargetExists)
            return outcome.result == MoveOutcome::Moved ? kept : backup_;
    }
}

void ReceiveBackup::forget()
{
    file_.clear();
    backup_.clear();
}
