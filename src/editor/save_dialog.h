#pragma once

#include "platform/prompts/file_dialogs.h"

#include <QList>
#include <QString>

#include <optional>

// Whether a save dialog asks before a new file is made: the main editor's saves
// do, the simple editor's does not.
enum class NewFile { Ask, Take };

// The save dialog of the editor windows' saves: titled "パス取得", starting in
// `folder` with `name` proposed, always asking before an existing file is replaced,
// in other words when it is `readFile`, the file the editor read, and that file has
// changed on disk since, or has more lines than the editors read. The chosen path;
// nothing when the user cancels or leaves the name empty.
std::optional<QString> chooseSavePath(FileDialogs &dialogs, const QString &folder, const QString &name,
                                      const QList<FileFilter> &filters, const std::optional<FileStamp> &readFile,
                                      NewFile newFile = NewFile::Ask);
