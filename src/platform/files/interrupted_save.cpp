/*
 * Leaves a note beside the copy of a file's old bytes while a save runs, and later turns the notes
 * still there into lines for the user. The constructor writes two paths, each ended by a NUL, and
 * toldOf splits them again; both sides share the name pattern ".vexonc-*.cut". Reading uses a note
 * up, so a cut-off save is told of once.
 */
#include "interrupted_save.h"
#include "file_names.h"
#include "held_folder.h"
#include "native_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QString noteSuffix = QStringLiteral(".cut");

// The line of the box for the note, or empty when its copy is gone.
QString toldOf(const QByteArray &note)
{
    const QList<QByteArray> parts = note.split('\0');
    // A whole note, "a", NUL, "b", NUL, splits into three parts, the last empty; fewer than two
    // parts cannot name both files.
    if (parts.size() < 2)
        return QString();
    const QString file = fileNameText(parts[0]);
    const QString copy = fileNameText(parts[1]);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(nativePath(copy), error)))
        return QString();
    return QStringLiteral("ファイル") + readableFileName(file) +
           QStringLiteral("の保存が途中で止まりました 保存前の中身はファイル") + readableFileName(copy) +
           QStringLiteral("に残っています");
}

// Whether the note is the running account's.
bool ownNote(const QString &path)
{
#ifdef Q_OS_UNIX
    return QFileInfo(path).ownerId() == ::geteuid();
#else
    Q_UNUSED(path);
    return true;
#endif
}

}

InterruptedSaveNote::InterruptedSaveNote(const QString &file, const QString &copy)
{
    const HeldFolder folder(QFileInfo(copy).path());
    // A note that cannot be made raises nothing: note_ stays empty, and remove() then does
    // nothing.
    if (folder.error() != 0)
        return;
    const QString note = folder.freeHiddenPath(noteSuffix);
    QSaveFile written(note);
    if (!written.open(QIODevice::WriteOnly))
        return;
    written.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    written.write(nativeFileName(file) + '\0' + nativeFileName(copy) + '\0');
    // The note is remembered by the folder's own path, since the path through the descriptor ends
    // with this constructor.
    if (written.flush() && written.commit())
        note_ = QDir(QFileInfo(copy).path()).filePath(QFileInfo(note).fileName());
}

void InterruptedSaveNote::remove() const
{
    if (note_.isEmpty())
        return;
    std::error_code ignored;
    std::filesystem::remove(nativePath(note_), ignored);
}

QString interruptedSaves(const QString &folder)
{
    const HeldFolder held(folder);
    if (held.error() != 0)
        return QString();
    QStringList lines;
    const QStringList notes = QDir(held.path()).entryList({QStringLiteral(".vexonc-*") + noteSuffix},
                                                          QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : notes) {
        // A shared folder (the temporary one) may hold other accounts' notes.
        if (!ownNote(held.filePath(name)))
            continue;
        QFile note(held.filePath(name));
        if (!note.open(QIODevice::ReadOnly))
            continue;
        const QString line = toldOf(note.readAll());
        note.close();
        // A note whose copy is gone is removed as well, though it adds no line.
        note.remove();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines.join(u'\r');
}
