/*
 * Turns native file names into text and back, and opens files by such text. Off Windows, a name
 * that is not valid UTF-8 keeps each byte from 0x80 up as one UTF-16 unit, which `nativeFileName`
 * turns back into that byte before either open function calls the system. `readableFileName` gives
 * up this round trip for legible text, so its result is for showing, not opening.
 */
#include "file_names.h"
#include "text_file.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Byte 0x83, for example, is held as U+DC83.
constexpr char16_t standInBase = 0xDC00;

bool isByteStandIn(QChar c) { return c.unicode() >= standInBase + 0x80 && c.unicode() <= standInBase + 0xFF; }

bool validUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works lazily: only the conversion to QString runs it and sets the error state
    // read below. Being stateless, it also counts a sequence cut off at the end as an error.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

}

QString fileNameText(QByteArrayView native)
{
#ifdef Q_OS_WIN
    return QString::fromUtf8(native);
#else
    if (validUtf8(native))
        return QFile::decodeName(native.toByteArray());
    QString text;
    text.reserve(native.size());
    for (const char b : native)
        text.append(QChar(uchar(b) < 0x80 ? char16_t(uchar(b)) : char16_t(standInBase + uchar(b))));
    return text;
#endif
}

QByteArray nativeFileName(QStringView path)
{
    if (!holdsNameBytes(path))
        return QFile::encodeName(path.toString());
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isByteStandIn(path[i]))
            continue;
        bytes += path.sliced(start, i - start).toUtf8();
        bytes += char(path[i].unicode() - standInBase);
        start = i + 1;
    }
    return bytes + path.sliced(start).toUtf8();
}

bool holdsNameBytes(QStringView path)
{
    return std::any_of(path.begin(), path.end(), isByteStandIn);
}

QString readableFileName(const QString &path)
{
    if (!holdsNameBytes(path))
        return path;
    // Decoded part by part, so that directories with valid names keep their text.
    QStringList parts = path.split(u'/');
    for (QString &part : parts)
        if (holdsNameBytes(part))
            part = decodeCp932(nativeFileName(part));
    return parts.join(u'/');
}

// The file is opened before its kind is looked at, without waiting for a writer
// (a FIFO), so that nothing can be put in its place between the two.
Opening openForReading(QFile &file, const QString &path)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.isFile())
        return info.exists() ? Opening::NotAFile : Opening::Missing;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? Opening::Opened : Opening::Missing;
#else
    errno = 0;
    const int fd = ::open(nativeFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENXIO ? Opening::NotAFile : Opening::Missing;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Opening::NotAFile;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success `file` owns the descriptor and closes it; on every failing path it must be closed
    // here.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return Opening::Opened;
    ::close(fd);
    return Opening::Missing;
#endif
}

bool openForWriting(QFile &file, const QString &path)
{
#ifdef Q_OS_WIN
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
#else
    errno = 0;
    // An existing file is emptied by this call already, before anything is written.
    const int fd = ::open(nativeFileName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    if (file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
#endif
}
