/*
 * Looks a called program up by the start of its name and copies it to the hand-over file. When
 * nothing matches, the user is told and a two-line substitute is written there instead, so the run
 * goes on.
 */
#include "program_fetch.h"

#include "program_folder.h"

#include "runtime/run_error.h"
#include "runtime/text_file.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

bool leavesFolder(const QString &name)
{
    static const QString unsafe = QStringLiteral("/\\:*?[]");
    // An empty name is refused because every file name begins with it, and the first file would
    // match.
    return name.isEmpty() || std::any_of(name.begin(), name.end(), [](QChar c) { return unsafe.contains(c); });
}

void copyToHandOver(const QString &file)
{
    const QString handOver = handOverFilePath();
    // QFile::copy does not overwrite, so the previous hand-over file has to go first; if it cannot
    // be removed, the copy fails and raises the error.
    QFile::remove(handOver);
    if (!QFile::copy(file, handOver))
        throw RunError(RunError::PermissionDenied, handOver);
}

}

QString calledProgramFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || leavesFolder(name))
        return {};
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    // O0012 finds o0012.nc; of several matches the first in name order wins.
    for (const QString &file : files)
        if (file.startsWith(name, Qt::CaseInsensitive))
            return dir.filePath(file);
    return {};
}

void fetchCalledProgram(Prompts &prompts, const QString &folder, const QString &name, bool showFolder)
{
    const QString file = calledProgramFile(folder, name);
    if (!file.isEmpty()) {
        copyToHandOver(file);
        return;
    }
    const QString shown = showFolder && !folder.isEmpty() ? QDir::toNativeSeparators(folder + u'/') : QString();
    prompts.msgBox(QStringLiteral("ファイル： ") + shown + name + QStringLiteral("  が見つかりません 実行せずに先に進みます"));
    writeTextLines(handOverFilePath(), {QStringLiteral("(nofileerr)"), QStringLiteral("M99")});
}
