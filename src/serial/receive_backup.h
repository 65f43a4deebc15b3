#pragma once

#include "platform/files/file_identity.h"
#include "platform/files/time_pair.h"

#include <QString>

#include <functional>
#include <optional>
#include <system_error>

// How a put-back renames the backup over the file: renameReplacing in the
// program; tests put a volume that drops the time across a rename in its place.
using BackupRename = std::function<std::error_code(const QString &from, const QString &to)>;
std::error_code renameReplacing(const QString &from, const QString &to);

// The file a receive writes when the user chose `path`: the file a symbolic link
// names, so that the backup and its put-back act on that file and the link stays a
// link; the path itself otherwise (a dangling link too: the write creates its file).
QString receivedFile(const QString &path);

// Writes the bytes whole to the new file `to` (named by bytes too), which is
// replaced only once every byte is written; the reason (the system's, in the
// user's words) when it cannot.
std::optional<QString> writeNewFile(const QString &to, const QByteArray &bytes);

// Moves the file `copy` to the first free name "bak1$$$" + the name of `file`,
// "bak2$$$" + ..., beside `file`, never replacing anything; the path that holds
// the copy then (its own when that name is too long or the move fails).
QString keepBeside(const QString &copy, const QString &file);

// Whether the path's file name is the backup's, in any case: a volume that ignores
// case takes "BAK$$$.$$$" for the backup itself.
bool isBackupName(const QString &path);

// The copy of the file that a receive replaces, made whole before the file is
// emptied under a name of its own beside it that no other file has and that always
// fits: "bak1$$$.$$$", "bak2$$$.$$$", ... It takes the file's permissions, times
// and, where the system allows, owner, so that the file put back is the file it
// was; the file put back is given its times again, which some volumes change
// across a rename. Times are set through `setTimes`, so that a volume that drops
// a change of one time alone can be tried. A cancel or a failed write puts it back by renaming, which
// needs no room on a full disk, but only while it is still the file this receive
// made; a file with other names (hard links), which the receive writes through all
// of them, takes the backup's bytes into itself instead, so that every name has
// them again. A receive that comes to its end mark leaves it as "bak$$$.$$$", replacing
// an older backup of that name; a receive cut off before its end keeps it under a
// name of its own. So the only backup a receive ever replaces is one that a receive
// ended by its end mark left.
class ReceiveBackup {
public:
    // Copies the file the chosen path names (receivedFile); the reason (the
    // system's, in the user's words) when it cannot.
    std::optional<QString> make(const QString &chosen, const TimeSetting &setTimes = setTimesOfFile);
    bool made() const { return !backup_.isEmpty(); }
    const QString &path() const { return backup_; }
    // Whether the backup is still the file this receive made: nothing has been
    // put in its place since.
    bool isOwn() const;
    enum class PutBack { Done, Undated, Replaced, Failed };
    // Renames the backup over the file (writes its bytes into a file of other
    // names), which then bears the times it had before the receive, also on a
    // volume that drops them across the rename; Undated when the file is back but
    // its times did not take; Replaced, and nothing changed, when it is no longer
    // the file this receive made.
    PutBack putBack(const BackupRename &rename = renameReplacing, const TimeSetting &setTimes = setTimesOfFile);
    // The receive came to its end mark: the backup becomes "bak$$$.$$$", replacing
    // an older one; false when it is no longer this receive's or cannot be renamed.
    bool settle();
    // Renames the backup to the first free name "bak1$$$" + the file's name,
    // "bak2$$$" + ..., beside it; the path that holds the old content then (the
    // backup's own when that name is too long or the rename fails).
    QString keep();
    void forget();

private:
    bool writeBackInPlace() const;

    QString file_;
    QString backup_;
    std::optional<FileIdentity> identity_;
    std::optional<FileTimes> times_;
};
