#include "text_file.h"

#include "run_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char *const codePage = "windows-31j";

}

QString decodeCp932(const QByteArray &bytes)
{
    QStringDecoder decoder(codePage);
    return decoder.decode(bytes);
}

QByteArray encodeCp932(const QString &text)
{
    QStringEncoder encoder(codePage);
    return encoder.encode(text);
}

QStringList splitLines(const QString &text)
{
    const bool lfEndsLines = !text.contains(u'\r');
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == u'\r') {
            lines.append(text.mid(start, i - start));
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        } else if (text[i] == u'\n' && lfEndsLines) {
            lines.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList readTextLines(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw RunError(RunError::FileNotFound, path);
    if (!info.isFile())
        throw RunError(RunError::PathFileAccessError, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RunError(RunError::FileNotFound, path);
    // Something else put in its place between the test and the opening.
    if (file.isSequential())
        throw RunError(RunError::PathFileAccessError, path);
    return splitLines(decodeCp932(file.readAll()));
}

void writeTextLines(const QString &path, const QStringList &lines)
{
    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isFile())
            throw RunError(RunError::PathFileAccessError, path);
        if (!(info.permissions() & QFileDevice::WriteOwner))
            throw RunError(RunError::PermissionDenied, path);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const bool folderExists = info.absoluteDir().exists();
        throw RunError(folderExists ? RunError::PermissionDenied : RunError::PathNotFound, path);
    }
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encodeCp932(line);
        bytes += "\r\n";
    }
    // An unfinished QSaveFile is thrown away, and the old file with it stays.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw RunError(RunError::PermissionDenied, path);
}
