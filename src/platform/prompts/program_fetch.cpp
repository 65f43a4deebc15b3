#include "program_fetch.h"

#include "platform/files/file_system.h"
#include "platform/files/program_folder.h"

#include "platform/files/file_names.h"
#include "platform/files/native_path.h"
#include "platform/files/text_file.h"

#include <QDir>

#include <algorithm>

namespace {

bool leavesFolder(const QString &name)
{
    static const QString unsafe = QStringLiteral("/\\:*?[]");
    return name.isEmpty() || std::any_of(name.begin(), name.end(), [](QChar c) { return unsafe.contains(c); });
}

// A file of the folder, or a link to one.
bool ordinaryFile(const QString &path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(nativePath(path), error);
}

}

// The folder is listed by the bytes of its names, as the file screen lists it, so
// that a name copied from a Windows machine is found too.
QString calledProgramFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || leavesFolder(name))
        return {};
    const QDir dir(folder);
    for (const QString &file : folderEntries(folder).value_or(QStringList()))
        if (file.startsWith(name, Qt::CaseInsensitive) && ordinaryFile(dir.filePath(file)))
            return dir.filePath(file);
    return {};
}

void fetchCalledProgram(Prompts &prompts, const QString &folder, const QString &name, bool showFolder)
{
    const QString file = calledProgramFile(folder, name);
    if (!file.isEmpty()) {
        writeBytes(handOverFilePath(), readBytes(file));
        return;
    }
    const QString shown =
        showFolder && !folder.isEmpty() ? QDir::toNativeSeparators(readableFileName(folder) + u'/') : QString();
    prompts.msgBox(QStringLiteral("ファイル： ") + shown + name + QStringLiteral("  が見つかりません 実行せずに先に進みます"));
    writeTextLines(handOverFilePath(), {QStringLiteral("(nofileerr)"), QStringLiteral("M99")});
}
