#pragma once

#include <QString>

#include <optional>

// Deleting into the trash folder and renaming, which never replace an entry. Each
// returns nothing when done, or the message that tells the user why not; the file
// then stays where it was.

// The trash folder: "work-ncfile" in the folder that stands for drive c:; empty
// when there is no drive.
QString trashFolder();

// Whether a file of exactly this name is there to delete or rename: a file that
// is no folder, not hidden and no device (read-only counts).
bool plainFile(const QString &path);

// Moves the file into the trash folder, made when missing, as "$$", the number
// text (" 0", " 1", ...), "$$" and its name: the first number that no entry of the
// trash folder has, the next one when another entry takes it meanwhile. A trash
// folder made in a drive folder that every account may write gets mode 1777, so
// that every account can use it and none can remove another's files; a refusal
// names the trash folder.
std::optional<QString> moveToTrash(const QString &path, const QString &trash);

// The answer of the rename box as a file name: each \ / : * ? < > | and " becomes
// a blank.
QString cleanedName(const QString &answer);

// Renames `name` in `folder` (ending with "/") to `newName`, already cleaned. A
// name of blanks only, or one beginning with "." (".", "..", a hidden name that no
// listing would show), is refused.
std::optional<QString> renameInFolder(const QString &folder, const QString &name, const QString &newName);
