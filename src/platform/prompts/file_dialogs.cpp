#include "file_dialogs.h"
#include "platform/files/program_folder.h"
#include "platform/files/held_folder.h"
#include "platform/files/native_path.h"
#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <filesystem>

QList<FileFilter> filtersFromText(const QString &text)
{
    QStringList parts = text.split(u'|');
    // The "|" that ends the last pattern leaves an empty part, which is no label.
    if (text.endsWith(u'|'))
        parts.removeLast();
    QList<FileFilter> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append({parts[i], parts[i + 1]});
    return filters;
}

QString dialogStartFolder(const QString &wanted)
{
    if (QDir::isAbsolutePath(wanted) && QFileInfo(HeldFolder(wanted).path()).isDir())
        return wanted;
    return programFolder();
}

namespace {

// Whether the path is a chain of links that leads round in a loop: it names no
// file, and none can be made there.
bool leadsRound(const QString &path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(nativePath(path), error);
    return !std::filesystem::exists(status) && error.value() == ELOOP;
}

// The lines of the file at `path` past the first `limit`; 0 when it cannot be read.
qsizetype linesPast(const QString &path, int limit)
{
    try {
        return std::max<qsizetype>(0, qsizetype(lineViews(readText(path)).size()) - limit);
    } catch (const RunError &) {
        return 0;
    }
}

}

std::optional<SaveQuestion> saveQuestion(const FileDialogRequest &request, const QString &chosen)
{
    const QFileInfo file(chosen);
    const QString name = file.fileName();
    if (leadsRound(chosen))
        return std::nullopt;
    if (!file.exists()) {
        if (!request.confirmCreate)
            return std::nullopt;
        return SaveQuestion{QStringLiteral("%1 は存在しません。\n作成しますか?").arg(name), msg::YesNo | msg::Question};
    }
    if (!request.confirmOverwrite)
        return std::nullopt;
    const int replacing = msg::YesNo | msg::Exclamation | msg::DefaultButton2;
    if (request.readFile && changedSince(*request.readFile, chosen))
        return SaveQuestion{QStringLiteral("%1 は読み込んだ後に変更されています 置き換えますか?").arg(name), replacing};
    if (request.readFile && request.lineLimit > 0 && namesStampedFile(*request.readFile, chosen))
        if (const qsizetype lost = linesPast(chosen, request.lineLimit); lost > 0)
            return SaveQuestion{QStringLiteral("%1 は前半の %2 行だけを読み込んでいます\n"
                                               "置き換えると、読み込んでいない %3 行が失われます\n置き換えますか?")
                                    .arg(name)
                                    .arg(request.lineLimit)
                                    .arg(lost),
                                replacing};
    return SaveQuestion{QStringLiteral("%1 は既に存在します。\n置き換えますか?").arg(name), replacing};
}
