/*
 * Fills one request for the save dialog and reduces its outcome to a usable path or nothing.
 */
#include "save_dialog.h"
#include "program_buffer.h"

std::optional<QString> chooseSavePath(FileDialogs &dialogs, const QString &folder, const QString &name,
                                      const QList<FileFilter> &filters, const std::optional<FileStamp> &readFile,
                                      NewFile newFile)
{
    FileDialogRequest request;
    request.title = QStringLiteral("パス取得");
    request.initDir = folder;
    request.fileName = name;
    request.filters = filters;
    request.confirmOverwrite = true;
    request.confirmCreate = newFile == NewFile::Ask;
    request.readFile = readFile;
    request.lineLimit = ProgramBuffer::maxLinesRead;
    const auto path = dialogs.save(request);
    // A cancelled dialog and an empty path become the same result, so callers need only one test
    // and never write to an empty path.
    if (!path || path->isEmpty())
        return std::nullopt;
    return path;
}
