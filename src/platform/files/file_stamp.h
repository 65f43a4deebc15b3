#pragma once

#include "file_identity.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>

// What an editor remembers of the file it read, so that a save can tell whether
// that file has changed on disk since: where the file is (its path with every link
// on the way followed, as the system follows them when it opens the file), which
// file it is, its size, its modification time and a digest of its bytes (empty
// when they could not be read), which tells a rewrite that kept the size and put
// the old time back.
struct FileStamp {
    std::filesystem::path file;
    FileIdentity identity;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    QByteArray digest;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the regular file that `path` names now; nothing when it names none.
std::optional<FileStamp> fileStamp(const QString &path);

// Whether `path` names now the place of the stamped file, through its links.
bool namesStampedFile(const FileStamp &stamp, const QString &path);

// Whether the file at the stamped file's place, named by `path`, is not the file as
// stamped: another size or time, another file put in its place, or, where these
// agree, other bytes (their digest taken again only then). A path that names
// another place, or nothing (the file deleted since), is no change.
bool changedSince(const FileStamp &stamp, const QString &path);
