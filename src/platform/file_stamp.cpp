/*
 * Records a regular file's resolved place, identity, size and modification time, and later
 * compares a path with that record. Links are resolved before places are compared, so a link and
 * its target count as one place.
 */
#include "file_stamp.h"

#include "runtime/native_path.h"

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

}

std::optional<FileStamp> fileStamp(const QString &path)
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
    return FileStamp{*file, *identity, size, modified};
}

bool namesStampedFile(const FileStamp &stamp, const QString &path)
{
    // Compares places only, whatever has become of the contents; a path that cannot be resolved is
    // unequal to any place.
    return placeOf(path) == stamp.file;
}

// False also when the path now names no regular file or leads to another place, so false does not
// prove that the file is still there.
bool changedSince(const FileStamp &stamp, const QString &path)
{
    const auto now = fileStamp(path);
    return now && now->file == stamp.file && *now != stamp;
}
