#include "file_operations.h"

#include "platform/files/file_attributes.h"
#include "platform/files/file_move.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"

#include <QFileInfo>

#include <filesystem>

namespace {

// The number text of a non-negative number: a leading blank, then its digits.
QString numberText(int n)
{
    return u' ' + QString::number(n);
}

bool blanksOnly(const QString &name)
{
    return name.trimmed().isEmpty();
}

using std::filesystem::perms;

// Whether every account may write in the folder, as in the system's shared
// temporary folder.
bool everyoneWrites(const QString &folder)
{
    std::error_code error;
    const perms mode = std::filesystem::status(nativePath(folder), error).permissions();
    return !error && (mode & perms::others_write) != perms::none;
}

// Makes the trash folder when missing. In a drive folder that every account may
// write it is shared the way that folder is: every account may put files in it and
// none may remove another's (mode 1777). A volume that keeps no modes already gives
// every account the same rights, so a mode it refuses changes nothing.
std::optional<QString> makeTrashFolder(const QString &trash)
{
    const bool missing = !entryExists(trash);
    if (const auto reason = makeFolder(trash))
        return QStringLiteral("ごみ箱フォルダー %1 を作れません: %2").arg(trash, *reason);
    if (missing && everyoneWrites(QFileInfo(trash).path())) {
        std::error_code ignored;
        std::filesystem::permissions(nativePath(trash), perms::all | perms::sticky_bit, ignored);
    }
    return std::nullopt;
}

}

QString trashFolder()
{
    const QStringList roots = driveRoots();
    return roots.isEmpty() ? QString() : roots.front() + QStringLiteral("work-ncfile");
}

bool plainFile(const QString &path)
{
    const auto attributes = fileAttributes(path);
    return attributes && (*attributes == FileAttribute::Normal || *attributes == FileAttribute::ReadOnly);
}

std::optional<QString> moveToTrash(const QString &path, const QString &trash)
{
    if (trash.isEmpty())
        return QStringLiteral("ごみ箱フォルダーを置くドライブがありません");
    if (const auto reason = makeTrashFolder(trash))
        return reason;
    if (!QFileInfo(trash).isWritable())
        return QStringLiteral("ごみ箱フォルダー %1 に書き込みが許可されていません").arg(trash);
    const QString name = path.section(u'/', -1);
    for (int n = 0;; ++n) {
        const QString target = trash + QStringLiteral("/$$") + numberText(n) + QStringLiteral("$$") + name;
        if (entryExists(target))
            continue;
        const MoveOutcome outcome = moveEntry(path, target);
        if (outcome.result == MoveOutcome::Moved)
            return std::nullopt;
        if (outcome.result == MoveOutcome::Failed)
            return QStringLiteral("ファイルをごみ箱フォルダー %1 に移せません: %2").arg(trash, outcome.reason);
    }
}

QString cleanedName(const QString &answer)
{
    QString name = answer;
    for (const QChar c : QStringLiteral("\\/:*?<>|\""))
        name.replace(c, u' ');
    return name;
}

std::optional<QString> renameInFolder(const QString &folder, const QString &name, const QString &newName)
{
    if (newName.startsWith(u'.') || blanksOnly(newName))
        return QStringLiteral("このファイル名には変更できません");
    const MoveOutcome outcome = moveEntry(folder + name, folder + newName);
    switch (outcome.result) {
    case MoveOutcome::Moved: return std::nullopt;
    case MoveOutcome::TargetExists: return QStringLiteral("同じ名前のファイルがあるため変更できません");
    case MoveOutcome::Failed: break;
    }
    return QStringLiteral("ファイル名を変更できません: ") + outcome.reason;
}
