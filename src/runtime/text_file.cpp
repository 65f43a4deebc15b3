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

// The table behind "windows-31j" exchanges three control characters: it reads the
// byte 0x1A as U+001C, 0x1C as U+007F and 0x7F as U+001A, and writes them back the
// same way. None of the three is ever part of a double-byte character, so every one
// of them can be exchanged before decoding and after encoding.
QByteArray exchanged(QByteArray bytes, const char (&from)[3], const char (&to)[3])
{
    for (char &b : bytes)
        for (int i = 0; i < 3; ++i)
            if (b == from[i]) {
                b = to[i];
                break;
            }
    return bytes;
}

bool holdsExchangedBytes(const QByteArray &bytes)
{
    return bytes.contains('\x1a') || bytes.contains('\x1c') || bytes.contains('\x7f');
}

}

QString decodeCp932(const QByteArray &bytes)
{
    QStringDecoder decoder(codePage);
    if (!holdsExchangedBytes(bytes))
        return decoder.decode(bytes);
    return decoder.decode(exchanged(bytes, {'\x1a', '\x1c', '\x7f'}, {'\x7f', '\x1a', '\x1c'}));
}

QByteArray encodeCp932(const QString &text)
{
    QStringEncoder encoder(codePage);
    const QByteArray bytes = encoder.encode(text);
    if (!holdsExchangedBytes(bytes))
        return bytes;
    return exchanged(bytes, {'\x7f', '\x1a', '\x1c'}, {'\x1a', '\x1c', '\x7f'});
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
