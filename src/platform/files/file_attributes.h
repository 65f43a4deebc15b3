#pragma once

#include <QString>

#include <optional>

// The original platform's file attributes, summed: 1 read-only, 2 hidden, 4 system,
// 16 folder, 0 for a plain file.
namespace FileAttribute {
constexpr int Normal = 0;
constexpr int ReadOnly = 1;
constexpr int Hidden = 2;
constexpr int System = 4;
constexpr int Folder = 16;
constexpr int Archive = 32;
}

// The attributes of the file or folder at path, or nothing when the path names
// nothing that can be examined (missing, a dangling link, an empty path).
// - A link counts as what it points to; a dangling one as missing.
// - Read-only: the owner write bit is clear, whoever runs the program (root too).
// - Hidden: the path's last name starts with "." ("." and ".." themselves are
//   folders only). On Windows, the file's hidden attribute.
// - System: anything that is neither a regular file nor a folder (a device, a
//   FIFO, a socket), so that callers that open only files of attributes 0 or 32
//   never open one. Archive is never set.
std::optional<int> fileAttributes(const QString &path);

// Whether the path names a folder (".", ".." and a link to a folder included).
bool namesFolder(const QString &path);

// Whether a file of these attributes is opened for editing: a plain file, or a path
// that names nothing (its reading then says so).
bool opensForEditing(std::optional<int> attributes);

// Whether these attributes belong to a file (or device) that is chosen for editing
// but not opened: read-only, hidden or not a regular file. Folders are not files.
bool refusedForEditing(std::optional<int> attributes);

// What the user is told when such a file is chosen.
QString refusedForEditingMessage(const QString &path);
