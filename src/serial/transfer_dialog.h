#pragma once

#include "data_kind.h"

#include "platform/prompts/file_dialogs.h"

// The open dialog of a send and the save dialog of a receive: titled after the
// kind, listing first the files of the kind with the extension given.
FileDialogRequest transferDialog(const DataKind &kind, const QString &titleTail, const QString &folder,
                                 const QString &extension, const QString &fileName);
