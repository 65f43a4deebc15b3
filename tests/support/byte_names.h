#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Files whose names are bytes that are not UTF-8 (code page 932 names copied from
// a Windows machine), made and read through the system's calls with the bytes,
// since Qt cannot name them.

inline QByteArray bytePath(const QString &folder, const QByteArray &name)
{
    return folder.toUtf8() + '/' + name;
}

// Writes the file `name` in `folder`, last modified at `when`.
inline bool writeByteNamed(const QString &folder, const QByteArray &name, const QByteArray &bytes,
                           const QDateTime &when)
{
    const QByteArray path = bytePath(folder, name);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    const timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    return written && ::utimensat(AT_FDCWD, path.constData(), times, 0) == 0;
}

// The bytes of the file at `path`; "(missing)" when it cannot be read.
inline QByteArray readBytesAt(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "(missing)";
    QByteArray bytes;
    char block[4096];
    for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;)
        bytes.append(block, n);
    ::close(fd);
    return bytes;
}

// The bytes of the file `name` in `folder`; "(missing)" when it cannot be read.
inline QByteArray readByteNamed(const QString &folder, const QByteArray &name)
{
    return readBytesAt(bytePath(folder, name));
}

inline bool byteNamedExists(const QString &folder, const QByteArray &name)
{
    struct stat status;
    return ::lstat(bytePath(folder, name).constData(), &status) == 0;
}

// Makes the folder `name` in `folder`.
inline bool makeByteFolder(const QString &folder, const QByteArray &name)
{
    return ::mkdir(bytePath(folder, name).constData(), 0755) == 0;
}

// The names in a folder as the system keeps them, in byte order, "." and ".." left out.
inline std::vector<QByteArray> entryNames(const QByteArray &folder)
{
    std::vector<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

inline std::vector<QByteArray> entryNames(const QString &folder) { return entryNames(folder.toUtf8()); }

// Every entry below a folder, by its path from there as the system keeps it: a file
// as its bytes, a link as "-> " and the bytes of its target (never followed), a
// folder as "/" (what it holds stands under its own paths).
inline std::map<std::string, std::string> treeBytes(const QByteArray &folder, const QByteArray &prefix = {})
{
    std::map<std::string, std::string> entries;
    for (const QByteArray &name : entryNames(folder)) {
        const QByteArray path = folder + '/' + name;
        const std::string key = (prefix + name).toStdString();
        struct stat status;
        if (::lstat(path.constData(), &status) != 0) {
            entries[key] = "(gone)";
        } else if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t n = ::readlink(path.constData(), target, sizeof target);
            entries[key] = "-> " + std::string(target, size_t(std::max<ssize_t>(n, 0)));
        } else if (S_ISDIR(status.st_mode)) {
            entries[key] = "/";
            entries.merge(treeBytes(path, prefix + name + '/'));
        } else {
            entries[key] = readBytesAt(path).toStdString();
        }
    }
    return entries;
}

inline std::map<std::string, std::string> treeBytes(const QString &folder) { return treeBytes(folder.toUtf8()); }

// Removes the entries of a folder whose names hold a byte from 0x80 up (a folder
// with the files in it) by their bytes: QTemporaryDir names entries through Qt,
// which cannot spell every such name. Links go as links; plain names stay for it.
inline void removeByteNamedEntries(const QByteArray &folder)
{
    for (const QByteArray &name : entryNames(folder)) {
        if (std::all_of(name.begin(), name.end(), [](char b) { return uchar(b) < 0x80; }))
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat status;
        if (::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode)) {
            for (const QByteArray &inside : entryNames(path))
                ::unlink((path + '/' + inside).constData());
            ::rmdir(path.constData());
        } else {
            ::unlink(path.constData());
        }
    }
}
