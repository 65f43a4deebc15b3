/*
 * Takes the stamp of a file and compares it with the disk later. Both go through outwardStamp,
 * which follows the links first and reads the rest from the resolved path, so that all its values
 * belong to one place. The digest is added apart because it reads the whole file; a file that
 * cannot be read still gets a stamp, with an empty digest.
 */
#include "file_stamp.h"

#include "file_names.h"
#include "native_path.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// The file that `path` names, through every link on the way; nothing when it names none.
std::optional<std::filesystem::path> placeOf(const QString &path)
{
    std::error_code error;
    std::filesystem::path file = std::filesystem::canonical(nativePath(path), error);
    if (error)
        return std::nullopt;
    return file;
}

// The digest of the file's bytes; empty when they cannot be read.
QByteArray digestOf(const std::filesystem::path &file)
{
    QFile opened;
    if (openForReading(opened, pathText(file)) != Opening::Opened)
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The error check keeps a digest of partly read bytes from passing for that of the file.
    return hash.addData(&opened) && opened.error() == QFileDevice::NoError ? hash.result() : QByteArray();
}

// The stamp of the file without the digest of its bytes.
std::optional<FileStamp> outwardStamp(const QString &path)
{
    const auto file = placeOf(path);
    if (!file)
        return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*file, error))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    if (error)
        return std::nullopt;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(*file, error);
    if (error)
        return std::nullopt;
    const auto identity = fileIdentity(pathText(*file));
    if (!identity)
        return std::nullopt;
    return FileStamp{*file, *identity, size, modified, QByteArray()};
}

}

std::optional<FileStamp> fileStamp(const QString &path)
{
    std::optional<FileStamp> stamp = outwardStamp(path);
    if (stamp)
        stamp->digest = digestOf(stamp->file);
    return stamp;
}

bool namesStampedFile(const FileStamp &stamp, const QString &path)
{
    // A path that resolves to nothing gives nullopt, which equals no stamped path, so the answer
    // is false.
    return placeOf(path) == stamp.file;
}

bool changedSince(const FileStamp &stamp, const QString &path)
{
    const auto now = outwardStamp(path);
    if (!now || now->file != stamp.file)
        return false;
    if (now->identity != stamp.identity || now->size != stamp.size || now->modified != stamp.modified)
        return true;
    const QByteArray digest = digestOf(stamp.file);
    // An empty digest on either side means that the bytes are unknown, which does not count as a
    // change.
    return !digest.isEmpty() && !stamp.digest.isEmpty() && digest != stamp.digest;
}
