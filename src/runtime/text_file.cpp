#include "text_file.h"

#include "run_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList readTextLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RunError(RunError::FileNotFound, path);
    return splitLines(decodeCp932(file.readAll()));
}

void writeTextLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const bool folderExists = QFileInfo(path).absoluteDir().exists();
        throw RunError(folderExists ? RunError::PermissionDenied : RunError::PathNotFound, path);
    }
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encodeCp932(line);
        bytes += "\r\n";
    }
    if (file.write(bytes) != bytes.size())
        throw RunError(RunError::PermissionDenied, path);
}
