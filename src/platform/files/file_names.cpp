#include "file_names.h"
#include "text_file.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
// The text of one name: its UTF-8, a leading byte-order mark kept as a character
// (Qt's own decoding drops it, and with it the name), when that text gives back
// the same bytes; otherwise each of its bytes from 0x80 up as its stand-in.
QString nameText(const QByteArray &name)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(name);
    if (!decoder.hasError() && nativeFileName(text) == name)
        return text;
    QString bytes;
    bytes.reserve(name.size());
    for (const char b : name)
        bytes.append(QChar(uchar(b) < 0x80 ? char16_t(uchar(b)) : char16_t(standInBase + uchar(b))));
    return bytes;
}
#endif

}

// Each part of a path on its own, so that a name kept as bytes leaves the UTF-8
// folders around it readable.
QString fileNameText(QByteArrayView native)
{
#ifdef Q_OS_WIN
    return QString::fromUtf8(native);
#else
    QStringList parts;
    for (const QByteArray &part : native.toByteArray().split('/'))
        parts.append(nameText(part));
    return parts.join(u'/');
#endif
}

QByteArray nativeFileName(QStringView path)
{
    if (!holdsNameBytes(path))
        return QFile::encodeName(path.toString());
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isStandInAt(path, i))
            continue;
        bytes += path.sliced(start, i - start).toUtf8();
        bytes += char(path[i].unicode() - standInBase);
        start = i + 1;
    }
    return bytes + path.sliced(start).toUtf8();
}

bool holdsNameBytes(QStringView path)
{
    for (qsizetype i = 0; i < path.size(); ++i)
        if (isStandInAt(path, i))
            return true;
    return false;
}

QString readableFileName(const QString &path)
{
    if (!holdsNameBytes(path))
        return path;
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
    const int fd = ::open(nativeFileName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    if (file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
#endif
}

bool openForUpdating(QFile &file, const QString &path)
{
#ifdef Q_OS_WIN
    file.setFileName(path);
    return QFileInfo(path).isFile() &&
           file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered);
#else
    errno = 0;
    const int fd = ::open(nativeFileName(path).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
#endif
}
