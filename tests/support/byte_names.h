#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <algorithm>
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

// The bytes of the file; "(missing)" when it cannot be read.
inline QByteArray readByteNamed(const QString &folder, const QByteArray &name)
{
    const int fd = ::open(bytePath(folder, name).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "(missing)";
    QByteArray bytes;
    char block[4096];
    for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;)
        bytes.append(block, n);
    ::close(fd);
    return bytes;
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
