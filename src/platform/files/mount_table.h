#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The volumes mounted under /media and /mnt, found in the mount table at
// `mountTable` (the format of /proc/self/mounts and /etc/mtab: one mount a line,
// its mount point the second field, with a blank, tab, line end or backslash in it
// written as an octal escape such as \040). Only the table is read: no mounted file
// system is asked anything, so one that does not answer (a dead network share)
// holds nothing. Each mount point once, ending with "/", in name order; nothing
// when the table cannot be read.
std::optional<QStringList> volumesInMountTable(const QString &mountTable);
