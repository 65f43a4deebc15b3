#include "text_file.h"

#include "run_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>

namespace {

const char *const codePage = "windows-31j";

// The table behind "windows-31j" exchanges three control characters: it reads the
// byte 0x1A as U+001C, 0x1C as U+007F and 0x7F as U+001A, and writes them back the
// same way. None of the three is ever part of a double-byte character: decoding
// passes every ASCII byte by the table, and encoding exchanges them back after it.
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

bool leadByte(uchar b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool trailByte(uchar b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Copies the ASCII bytes from i as characters, in blocks of 16 bytes, each copied
// and tested on its own, which the compiler does many bytes at a time; returns
// where they end.
qsizetype copyAscii(const uchar *in, qsizetype i, qsizetype n, char16_t *out, qsizetype &length)
{
    constexpr int block = 16;
    for (; i + block <= n; i += block, length += block) {
        uchar bytes[block];
        std::memcpy(bytes, in + i, block);
        uchar bits = 0;
        for (uchar b : bytes)
            bits |= b;
        if (bits & 0x80)
            break;
        char16_t wide[block];
        for (int k = 0; k < block; ++k)
            wide[k] = bytes[k];
        std::memcpy(out + length, wide, sizeof wide);
    }
    for (; i < n && in[i] < 0x80; ++i)
        out[length++] = in[i];
    return i;
}

// Where the run of other bytes from i ends: before the first ASCII byte that is no
// trail byte, or before a lead byte without its trail byte.
qsizetype endOfWholeCharacters(const uchar *in, qsizetype i, qsizetype n)
{
    while (i < n && in[i] >= 0x80) {
        if (!leadByte(in[i]))
            ++i;
        else if (i + 1 < n && trailByte(in[i + 1]))
            i += 2;
        else
            break;
    }
    return i;
}

// Writes the bytes and commits them, with errno cleared before each call, so that
// a failure leaves in errno what that call set (or 0). An unfinished QSaveFile is
// thrown away, and the old file with it stays. The flush comes first and on its
// own: commit() flushes what is still buffered but does not notice when that
// fails, and would put the cut file in the old one's place.
bool written(QSaveFile &file, const QByteArray &bytes)
{
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return false;
    errno = 0;
    if (!file.flush())
        return false;
    errno = 0;
    return file.commit();
}

}

// ASCII bytes are their own characters (the three exchanged ones included), so
// only the runs of other bytes go through the table. A run never ends inside a
// character: a lead byte without its trail byte reads as U+001A, as the table reads
// it, and at the end of the bytes it is dropped.
QString decodeCp932(const QByteArray &bytes)
{
    const auto *in = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    QStringDecoder decoder(codePage);
    QString text(n, Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(text.data());
    qsizetype length = 0;
    qsizetype i = 0;
    while (i < n) {
        i = copyAscii(in, i, n, out, length);
        const qsizetype run = endOfWholeCharacters(in, i, n);
        if (run > i) {
            const QChar *end = decoder.appendToBuffer(reinterpret_cast<QChar *>(out + length), QByteArrayView(in + i, run - i));
            length = reinterpret_cast<const char16_t *>(end) - out;
            i = run;
        }
        if (i < n && in[i] >= 0x80) {
            if (i + 1 < n)
                out[length++] = u'\x1a';
            ++i;
        }
    }
    text.truncate(length);
    return text;
}

QByteArray encodeCp932(const QString &text)
{
    QStringEncoder encoder(codePage);
    const QByteArray bytes = encoder.encode(text);
    if (!holdsExchangedBytes(bytes))
        return bytes;
    return exchanged(bytes, {'\x7f', '\x1a', '\x1c'}, {'\x1a', '\x1c', '\x7f'});
}

// Lines end at each CR, with the LF after it or before it, or, in a text without
// CR, at each LF.
std::vector<QStringView> lineViews(QStringView text)
{
    const bool lfEndsLines = !text.contains(u'\r');
    const char16_t end = lfEndsLines ? u'\n' : u'\r';
    std::vector<QStringView> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = text.indexOf(end); i >= 0; i = text.indexOf(end, start)) {
        const bool lfBefore = !lfEndsLines && i > start && text[i - 1] == u'\n';
        lines.push_back(text.mid(start, i - start - (lfBefore ? 1 : 0)));
        start = i + 1;
        if (!lfEndsLines && start < n && text[start] == u'\n')
            ++start;
    }
    if (start < n)
        lines.push_back(text.mid(start));
    return lines;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    for (QStringView line : lineViews(text))
        lines.append(line.toString());
    return lines;
}

QString readText(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw RunError(info.exists() ? RunError::PathFileAccessError : RunError::FileNotFound, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RunError(RunError::FileNotFound, path);
    // Something else put in its place between the test and the opening.
    if (file.isSequential())
        throw RunError(RunError::PathFileAccessError, path);
    return decodeCp932(file.readAll());
}

QStringList readTextLines(const QString &path)
{
    return splitLines(readText(path));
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
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        if (!info.absoluteDir().exists())
            throw RunError(RunError::PathNotFound, path);
        // A folder that is there but takes no new name (as /proc) may not be written.
        if (error == ENOENT)
            throw RunError(RunError::PermissionDenied, path);
        throw RunError(RunError::PermissionDenied, path, error, file.error());
    }
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encodeCp932(line);
        bytes += "\r\n";
    }
    if (!written(file, bytes)) {
        const int error = errno;
        throw RunError(RunError::PermissionDenied, path, error, file.error());
    }
}
