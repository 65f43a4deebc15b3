#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The file system as the file screen sees it. Paths use "/"; a folder path may end
// with "/" or not.

// The names in a folder, in name order without regard to case, "." and ".." first
// (except in a root, which has neither); names starting with "." are hidden and
// left out, and so are devices, FIFOs and sockets. Nothing when the folder cannot
// be read (also when the path exists but is no folder); an empty list for a
// missing folder.
std::optional<QStringList> folderEntries(const QString &folder);

// The length in bytes of a file, 0 for a folder; nothing when it cannot be read.
std::optional<qint64> fileLength(const QString &path);

// The last-modified time in local time as "yyyy/MM/dd HH:mm:ss" (whole seconds, a
// two-digit hour, so that the texts of one day sort by time); nothing when it
// cannot be read.
std::optional<QString> fileDateText(const QString &path);

// The same for any entry of a folder: a link that names nothing (its target
// missing, or a loop) gives the time of the link itself. Nothing only when the
// entry cannot be examined at all (gone, or in a folder that may be read but not
// searched).
std::optional<QString> entryDateText(const QString &path);

// Whether the path names something (a dangling link names nothing).
bool pathExists(const QString &path);

// Whether anything at all has this name: a file, a folder, a dangling link.
bool entryExists(const QString &path);

// Makes a folder whose parent exists; the reason (fileErrorReason) when it cannot
// be made. A folder already there is fine.
std::optional<QString> makeFolder(const QString &path);

// Whether the path is the root of a file system ("/", "C:/").
bool isRoot(const QString &path);

// The folders that stand for the drives c: to z: (at most 24), each ending with
// "/": those listed in VEXONC_DRIVES (separated as PATH is), or else the home
// folder followed by the volumes mounted under /media and /mnt, as the mount table
// lists them (volumesInMountTable; on Windows, the drives from C: on).
QStringList driveRoots();
