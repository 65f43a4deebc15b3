#pragma once

#include <QString>

#include <optional>

// The file a receive writes when the user chose `path`: the file a symbolic link
// names, so that the backup and its put-back act on that file and the link stays a
// link; the path itself otherwise (a dangling link too: the write creates its file).
QString receivedFile(const QString &path);

// Whether the file has other names (hard links): the receive would write through
// all of them, while a put-back by renaming would give the old content back to this
// name alone.
bool hasOtherNames(const QString &path);

// Whether the path's file name is the backup's, in any case: a volume that ignores
// case takes "BAK$$$.$$$" for the backup itself.
bool isBackupName(const QString &path);

// The copy of the file that a receive replaces, "bak$$$.$$$" beside the file, made
// whole before the file is emptied. A cancel or a failed write puts it back by
// renaming, which needs no room on a full disk. A receive cut off before its end
// keeps it under a name of its own, which the backup of a later receive never takes.
class ReceiveBackup {
public:
    // Copies the file the chosen path names (receivedFile); the reason (the
    // system's, in the user's words) when it cannot.
    std::optional<QString> make(const QString &chosen);
    bool made() const { return !backup_.isEmpty(); }
    const QString &path() const { return backup_; }
    // Renames the backup over the file; false when it cannot.
    bool putBack();
    // Renames the backup to the first free name "bak1$$$" + the file's name,
    // "bak2$$$" + ..., beside it; the path that holds the old content then (the
    // backup's own when even that rename fails).
    QString keep();
    void forget();

private:
    QString file_;
    QString backup_;
};
