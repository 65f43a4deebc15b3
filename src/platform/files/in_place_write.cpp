#include "in_place_write.h"
#include "file_names.h"
#include "held_folder.h"
#include "interrupted_save.h"
#include "native_path.h"
#include "time_pair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Renames `from` to `to` unless `to` names an entry; false, nothing changed, when
// it does or the rename fails. A link and an unlink where the volume takes links
// (a link never replaces anything), a test and a rename where it does not.
bool renameApart(const std::filesystem::path &from, const std::filesystem::path &to)
{
    std::error_code error;
    std::filesystem::create_hard_link(from, to, error);
    if (!error) {
        std::filesystem::remove(from, error);
        return true;
    }
    if (error == std::errc::file_exists || std::filesystem::exists(std::filesystem::symlink_status(to, error)))
        return false;
    std::filesystem::rename(from, to, error);
    return !error;
}

// A copy of a file's old bytes in a folder, readable by its owner alone, under
// the first free name "bak1$$$" + the file's name, "bak2$$$" + ..., which the file
// screen lists, with a note that names the file and the copy while the write runs
// (InterruptedSaveNote): a save cut off there leaves the old bytes where the user
// finds them and is told of. The copy is written whole under a hidden name first,
// which it keeps when no such name can be made (a name already at the longest).
// error() is the errno value of a copy that could not be made.
class OldBytesCopy {
public:
    OldBytesCopy(const QString &folder, const QString &file, const QByteArray &bytes)
    {
        const HeldFolder held(folder);
        if ((error_ = held.error()) != 0)
            return;
        const QString hidden = held.freeHiddenPath(QStringLiteral(".save"));
        QSaveFile copy(hidden);
        errno = 0;
        const bool made = copy.open(QIODevice::WriteOnly) &&
                          copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                          writeAndFlush(copy, bytes) && copy.commit();
        if (!made) {
            error_ = errno != 0 ? errno : EIO;
            return;
        }
        const QString name = QFileInfo(file).fileName();
        for (int n = 1; shown_.isEmpty(); ++n) {
            const QString listed = QDir(folder).filePath(QStringLiteral("bak%1$$$").arg(n) + name);
            if (renameApart(nativePath(hidden), nativePath(listed)))
                shown_ = listed;
            else if (entryTaken(listed))
                continue;
            else
                break;
        }
        // A name too long for the prefix keeps the hidden one, which the note names.
        if (shown_.isEmpty())
            shown_ = QDir(folder).filePath(QFileInfo(hidden).fileName());
        note_.emplace(file, shown_);
    }

    int error() const { return error_; }
    // The copy's path as the user reads it.
    const QString &path() const { return shown_; }
    // The write is over: the copy goes, and then its note.
    void remove() const
    {
        std::error_code ignored;
        std::filesystem::remove(nativePath(shown_), ignored);
        forgetNote();
    }
    // The copy stays, and the user has been told where.
    void forgetNote() const
    {
        if (note_)
            note_->remove();
    }

private:
    static bool entryTaken(const QString &path)
    {
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(nativePath(path), error));
    }

    QString shown_;
    std::optional<InterruptedSaveNote> note_;
    int error_ = 0;
};

// The copy beside the file, or in the temporary folder when its folder takes none.
std::unique_ptr<OldBytesCopy> copyOldBytes(const QString &path, const QString &file, const QByteArray &old)
{
    auto beside = std::make_unique<OldBytesCopy>(QFileInfo(file).path(), file, old);
    if (beside->error() == 0)
        return beside;
    auto elsewhere = std::make_unique<OldBytesCopy>(QDir::tempPath(), file, old);
    if (elsewhere->error() != 0)
        throw RunError(RunError::PermissionDenied, path, beside->error(), QFileDevice::WriteError);
    return elsewhere;
}

}

bool hasOtherNames(const QString &path)
{
    std::error_code unknown;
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
    if (!file.seek(0) || !file.resize(0) || !writeAndFlush(file, bytes))
        return false;
#ifdef Q_OS_UNIX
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

void writeInPlace(const QString &path, const QString &file, const QByteArray &bytes, const InPlaceRewrite &rewrite)
{
    QFile opened;
    if (!openForUpdating(opened, file)) {
        const int error = errno;
        throw RunError(RunError::PermissionDenied, path, error, QFileDevice::OpenError);
    }
    errno = 0;
    const QByteArray old = opened.readAll();
    if (opened.error() != QFileDevice::NoError) {
        const int error = errno;
        throw RunError(RunError::PermissionDenied, path, error, QFileDevice::ReadError);
    }
    const std::optional<FileTimes> times = fileTimes(opened.handle());
    const std::unique_ptr<OldBytesCopy> copy = copyOldBytes(path, file, old);
    if (rewrite(opened, bytes)) {
        copy->remove();
        return;
    }
    const int failed = errno;
    const bool restored = rewriteInPlace(opened, old);
    // The file written back bears its old times too: it is the file as it was.
    if (restored && times)
        giveTimes(opened.handle(), *times);
    if (restored)
        copy->remove();
    else
        copy->forgetNote();
    throw InPlaceWriteFailure(path, failed, restored ? QString() : copy->path());
}
