#pragma once

#include "file_dialogs.h"

#include <QString>

// The filters that the program's open and save dialogs offer for a machine's
// program files: the machine's extension first, then all files, "*.NC" and "*.txt".
QList<FileFilter> programFilters(const QString &extension);
