#pragma once

#include "file_system.h"

#include "time_pair.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

class QFile;
class QSaveFile;

// What became of a move or a rename, with the reason (fileErrorReason) on failure.
struct MoveOutcome {
    enum Result { Moved, TargetExists, Failed } result;
    QString reason;
};

// Whether anything has a name: entryExists in the program; tests put a volume that
// ignores case in its place.
using EntryLookup = std::function<bool(const QString &path)>;

// Moves or renames the file `from` to `to` and never replaces anything: refused
// when `to` names an entry before the move, except the file itself under a name
// that differs only in case (a case-insensitive volume), whose name then changes
// case. Such a name is the file itself when it is the same file, or when the
// folder does not list it (a volume that gives each spelling its own file
// number); the rename is then checked to leave one entry of the name. Within one
// file system a rename, across file systems moveByCopy.
MoveOutcome moveEntry(const QString &from, const QString &to, const EntryLookup &exists = entryExists);

// How the copy of a move across file systems writes one block: writeBlock in the
// program; tests put a failing device in its place.
using BlockWrite = std::function<bool(QSaveFile &copy, QByteArrayView block)>;
bool writeBlock(QSaveFile &copy, QByteArrayView block);

// How the copy of a move across file systems takes the file's owner and group
// (where the system allows), ACL and user attributes, times (both, as a pair) and
// permissions:
// copyAttributes in the program, false when the copy did not take all of them (FAT
// and exFAT keep no permissions); tests put such a file system in its place.
using AttributeCopy = std::function<bool(QFile &source, QFile &copy)>;
bool copyAttributes(QFile &source, QFile &copy);
// The same with the times set through `setTimes`.
bool copyAttributesSetting(QFile &source, QFile &copy, const TimeSetting &setTimes);

// A move across file systems: the file is copied under a free hidden name in the
// folder of `to` through a QSaveFile, whose commit reports a failed flush or close;
// the copy is checked against the file (length and bytes), renamed to `to`, then
// given its owner, group, times (read back) and permissions where the system
// allows, and only then the file is removed. On any failure the copy is removed and the file stays
// as it was; attributes that cannot be copied are no failure, the bytes are checked.
MoveOutcome moveByCopy(const QString &from, const QString &to, const BlockWrite &write = writeBlock,
                       const AttributeCopy &attributes = copyAttributes);
