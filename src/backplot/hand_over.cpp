/*
 * Passes text through one file on disk, so that it comes back split into lines as the file reader
 * splits them.
 */
#include "hand_over.h"

#include "platform/files/program_folder.h"
#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include <QFile>

void writeHandOver(const QString &text)
{
    writeTextLines(handOverFilePath(), {text});
}

QStringList takeHandOver()
{
    const QString path = handOverFilePath();
    const QStringList lines = readTextLines(path);
    if (!QFile::remove(path))
        throw RunError(RunError::PermissionDenied, path);
    return lines;
}

QStringList handOverText(const QString &text)
{
    writeHandOver(text);
    return takeHandOver();
}

void discardHandOver()
{
    // The result is not looked at: a missing file is no error here.
    QFile::remove(handOverFilePath());
}
