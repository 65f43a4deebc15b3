#include "file_move.h"
#include "file_error_reason.h"
#include "file_system.h"
#include "native_path.h"

#include "extended_attributes.h"
#include "file_owner.h"
#include "held_folder.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <optional>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#endif

namespace {

constexpr qint64 blockSize = 1 << 16;

// What the running user may do, which Qt would write as the owner's permissions.
constexpr QFileDevice::Permissions userPermissions = QFileDevice::ReadUser | QFileDevice::WriteUser
                                                     | QFileDevice::ExeUser;

MoveOutcome failed(const QString &reason)
{
    return {MoveOutcome::Failed, reason};
}

bool onlyCaseDiffers(const QString &from, const QString &to)
{
    return from != to && from.compare(to, Qt::CaseInsensitive) == 0;
}

// The names of the folder of `path` that differ from its own name at most in case.
QStringList spellingsListed(const QString &path)
{
    const QFileInfo entry(path);
    QStringList names = folderEntries(entry.path()).value_or(QStringList());
    names.removeIf([&](const QString &name) { return name.compare(entry.fileName(), Qt::CaseInsensitive) != 0; });
    return names;
}

// Whether `to` names the file `from` itself under a name that differs only in case.
bool sameFileOtherCase(const QString &from, const QString &to)
{
    std::error_code error;
    return from.compare(to, Qt::CaseInsensitive) == 0
           && std::filesystem::equivalent(nativePath(from), nativePath(to), error);
}

// Whether `to`, taken though the folder does not list it, is another spelling of
// `from`: a volume that ignores case may give each spelling its own file number.
// A hidden name, which the listing leaves out, is never taken for one.
bool foldedSpelling(const QString &from, const QString &to)
{
    const QString name = QFileInfo(to).fileName();
    return onlyCaseDiffers(from, to) && !name.startsWith(u'.') && !sameFileOtherCase(from, to)
           && !spellingsListed(to).contains(name);
}

// A rename onto a folded spelling is done when the folder lists one entry of the name.
MoveOutcome oneSpellingLeft(const QString &to)
{
    if (spellingsListed(to).size() != 1)
        return failed(QStringLiteral("名前の変更後、そのファイルが一つだけ残っていません"));
    return {MoveOutcome::Moved, QString()};
}

#ifndef Q_OS_WIN
std::error_code lastSystemError()
{
    return {errno, std::generic_category()};
}
#endif

// A rename that never copies and never replaces another entry: cross_device_link
// when the two paths lie on different file systems, file_exists when `to` is taken.
// `ownName` allows `to` to be `from` itself (a change of case).
std::error_code renameOnly(const QString &from, const QString &to, bool ownName)
{
#ifdef Q_OS_WIN
    Q_UNUSED(ownName);
    const std::wstring f = nativePath(from).native(), t = nativePath(to).native();
    return MoveFileExW(f.c_str(), t.c_str(), 0) ? std::error_code()
                                                : std::error_code(int(GetLastError()), std::system_category());
#else
    const QByteArray f = nativeFileName(from), t = nativeFileName(to);
    if (ownName)
        return std::rename(f.constData(), t.constData()) == 0 ? std::error_code() : lastSystemError();
    if (renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return lastSystemError();
    // A file system without renames that refuse to replace: check, then rename.
    if (entryExists(to))
        return std::make_error_code(std::errc::file_exists);
    return std::rename(f.constData(), t.constData()) == 0 ? std::error_code() : lastSystemError();
#endif
}

std::optional<QString> writeCopy(QFile &source, const QString &part, const BlockWrite &write)
{
    QSaveFile copy(part);
    errno = 0;
    if (!copy.open(QIODevice::WriteOnly))
        return fileErrorReason(copy.error(), errno);
    for (QByteArray block; !(block = source.read(blockSize)).isEmpty();) {
        errno = 0;
        if (!write(copy, block))
            return fileErrorReason(copy.error(), errno);
    }
    if (source.error() != QFileDevice::NoError)
        return fileErrorReason(source.error(), errno);
    // The commit does not report a failed flush of the write buffer: flush first.
    errno = 0;
    if (!copy.flush() || !copy.commit())
        return fileErrorReason(copy.error(), errno);
    return std::nullopt;
}

// Whether the copy holds the bytes of the source.
std::optional<QString> checkCopy(QFile &source, const QString &part)
{
    QFile copy(part);
    errno = 0;
    if (!copy.open(QIODevice::ReadOnly))
        return fileErrorReason(copy.error(), errno);
    if (copy.size() != source.size())
        return QStringLiteral("コピーの長さが元のファイルと違います");
    source.seek(0);
    while (!source.atEnd())
        if (source.read(blockSize) != copy.read(blockSize))
            return QStringLiteral("コピーの内容が元のファイルと違います");
    return std::nullopt;
}

// The copy under its own name takes the source's owner, times and permissions
// where its file system keeps them: after the rename, which some volumes (FAT
// through FUSE) take for a change that dates the file now. A file system that
// keeps no permissions (FAT, exFAT) fails no move: the bytes were checked.
void takeAttributesOf(QFile &source, const QString &to, const AttributeCopy &attributes)
{
    QFile moved;
    if (openForReading(moved, to) == Opening::Opened)
        attributes(source, moved);
}

}

MoveOutcome moveEntry(const QString &from, const QString &to, const EntryLookup &exists)
{
    const bool taken = exists(to);
    const bool folded = taken && foldedSpelling(from, to);
    const bool ownName = folded || sameFileOtherCase(from, to);
    if (taken && !ownName)
        return {MoveOutcome::TargetExists, QString()};
    const std::error_code error = renameOnly(from, to, ownName);
    if (!error)
        return folded ? oneSpellingLeft(to) : MoveOutcome{MoveOutcome::Moved, QString()};
    if (error == std::errc::cross_device_link)
        return moveByCopy(from, to);
    if (error == std::errc::file_exists)
        return {MoveOutcome::TargetExists, QString()};
    return failed(fileErrorReason(error));
}

bool writeBlock(QSaveFile &copy, QByteArrayView block)
{
    return copy.write(block.data(), block.size()) == block.size();
}

bool copyAttributes(QFile &source, QFile &copy)
{
    return copyAttributesSetting(source, copy, setTimesOfFile);
}

bool copyAttributesSetting(QFile &source, QFile &copy, const TimeSetting &setTimes)
{
    // The owner comes first: a change of owner may clear permission bits.
    const bool owned = takeOwner(source, copy);
    const bool extended = takeExtendedAttributes(source, copy);
    const bool timed = takeTimes(source, copy, setTimes);
    return copy.setPermissions(source.permissions() & ~userPermissions) && timed && owned && extended;
}

MoveOutcome moveByCopy(const QString &from, const QString &to, const BlockWrite &write, const AttributeCopy &attributes)
{
    QFile source;
    if (openForReading(source, from) != Opening::Opened)
        return failed(fileErrorReason(QFileDevice::OpenError, errno));
    const HeldFolder folder(QFileInfo(to).path());
    if (folder.error() != 0)
        return failed(fileErrorReason(std::error_code(folder.error(), std::generic_category())));
    const QString part = folder.freeHiddenPath(QStringLiteral(".part"));
    std::optional<QString> reason = writeCopy(source, part, write);
    if (!reason)
        reason = checkCopy(source, part);
    if (reason) {
        QFile::remove(part);
        return failed(*reason);
    }
    if (const std::error_code error = renameOnly(part, to, false)) {
        QFile::remove(part);
        if (error == std::errc::file_exists)
            return {MoveOutcome::TargetExists, QString()};
        return failed(fileErrorReason(error));
    }
    takeAttributesOf(source, to, attributes);
    source.close();
    std::error_code error;
    if (!std::filesystem::remove(nativePath(from), error)) {
        std::error_code ignored;
        std::filesystem::remove(nativePath(to), ignored);
        return failed(fileErrorReason(error ? error : std::make_error_code(std::errc::no_such_file_or_directory)));
    }
    return {MoveOutcome::Moved, QString()};
}
