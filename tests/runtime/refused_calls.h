#pragma once

#include <QString>

#include <sys/types.h>

// A disk that refuses one call for one file, while the object lives: the system's
// own call goes on for every other file. The test process defines these calls
// itself, in front of the C library's, so that the code under test meets the
// refusal as it would meet a failing disk.

// fsync() of the file (any of its names, any handle) fails with EIO.
class RefusedSync {
public:
    explicit RefusedSync(const QString &file);
    ~RefusedSync();
    RefusedSync(const RefusedSync &) = delete;
    RefusedSync &operator=(const RefusedSync &) = delete;
};

// rename() onto the path (as the system names it, by its canonical folder) fails
// with EIO, leaving both entries as they were.
class RefusedRename {
public:
    explicit RefusedRename(const QString &target);
    ~RefusedRename();
    RefusedRename(const RefusedRename &) = delete;
    RefusedRename &operator=(const RefusedRename &) = delete;
};
