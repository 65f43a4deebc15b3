#pragma once

#include <QString>

#include <functional>

// Runs `make`, which may add entries to `folder`, and then gives the folder back
// the access and modification times it had before, so that files the program keeps
// for itself do not date the folder (the file screen lists a folder's "." row by
// that date). The two times are set as a pair and read back; false when the folder
// does not have them afterwards.
bool keepFolderTimes(const QString &folder, const std::function<void()> &make);
