#include "program_text_file.h"

#include "platform/files/file_error_reason.h"
#include "platform/prompts/prompts.h"
#include "platform/files/file_names.h"
#include "platform/files/in_place_write.h"
#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Why the line, counted from 1 as `number`, would not read back as itself from
// the file: a character that code page 932 cannot hold, or an LF at its end that
// would become part of its line end (the views give no line a CR).
std::optional<QString> notReadBack(const QString &line, qsizetype number)
{
    if (decodeCp932(encodeCp932(line)) != line)
        return QStringLiteral("%1 行目にコードページ932で書けない文字があります").arg(number);
    if (splitLines(line + crlf) == QStringList{line})
        return std::nullopt;
    return QStringLiteral("%1 行目がLFで終わっているため、読み直すとそのLFが行末になります").arg(number);
}

// Why the first line that would not read back as itself would not.
std::optional<QString> unwritableLine(const QStringList &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (const auto why = notReadBack(lines[i], i + 1))
            return why;
    return std::nullopt;
}

// The file system of the folder takes no name as long as the path's last part.
bool nameTooLong(const QString &path)
{
    const QFileInfo info(path);
#ifdef Q_OS_UNIX
    const long limit = ::pathconf(nativeFileName(info.absolutePath()).constData(), _PC_NAME_MAX);
    return limit > 0 && nativeFileName(info.fileName()).size() > limit;
#else
    return info.fileName().size() > 255;
#endif
}

// The cases the save itself tells apart first; then what the system said, where it said anything.
QString reasonOf(const RunError &error, const QString &path)
{
    if (nameTooLong(path))
        return fileErrorReason(std::make_error_code(std::errc::filename_too_long));
    switch (error.number()) {
    case RunError::PathNotFound: return QStringLiteral("フォルダーが見つかりません");
    case RunError::PathFileAccessError: return QStringLiteral("ファイルではありません");
    default: break;
    }
    if (error.systemError() != 0 || error.deviceError() != 0)
        return fileErrorReason(QFileDevice::FileError(error.deviceError()), error.systemError());
    if (error.number() == RunError::PermissionDenied)
        return fileErrorReason(std::make_error_code(std::errc::permission_denied));
    return QString::fromUtf8(error.what());
}

// What a write into the file itself that failed left in the file.
QString whatIsLeft(const InPlaceWriteFailure &failure)
{
    if (failure.keptIn().isEmpty())
        return QStringLiteral("\r\nファイルは元の中身に戻してあります");
    return QStringLiteral("\r\nファイルは途中まで書き込まれています 元の中身はファイル") +
           readableFileName(failure.keptIn()) + QStringLiteral("に残っています");
}

}

QStringList savedTextLines(const QString &text)
{
    QStringList lines = text.split(crlf);
    if (text.endsWith(crlf + crlf))
        lines.removeLast();
    else
        lines.append(QString());
    return lines;
}

QString saveFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("ファイルを保存できませんでした\r\n") + readableFileName(path) + QStringLiteral("\r\n") + reason;
}

std::optional<QString> fileUnwritten(const QString &path, const QByteArray &bytes)
{
    try {
        writeBytes(path, bytes);
    } catch (const RunError &error) {
        return reasonOf(error, path);
    }
    return std::nullopt;
}

bool saveProgramText(Prompts &prompts, const QString &path, const QStringList &lines)
{
    if (const auto why = unwritableLine(lines)) {
        prompts.msgBox(saveFailure(path, *why));
        return false;
    }
    try {
        writeTextLines(path, lines);
    } catch (const InPlaceWriteFailure &failure) {
        prompts.msgBox(saveFailure(path, reasonOf(failure, path) + whatIsLeft(failure)));
        return false;
    } catch (const RunError &error) {
        prompts.msgBox(saveFailure(path, reasonOf(error, path)));
        return false;
    }
    return true;
}
