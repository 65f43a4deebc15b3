#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What tells one file from another for as long as both exist: the device and the
// inode (on Windows the volume and the file index). A file renamed keeps it; a new
// file put in its place under the same name has another.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity &) const = default;
};

// The identity of the entry the path names (a link itself, not followed); nothing
// when there is none.
std::optional<FileIdentity> fileIdentity(const QString &path);
