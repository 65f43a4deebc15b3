#pragma once

#include <QString>
#include <QStringList>

// The place folders of the file screen: in each drive root in turn, every entry
// whose name holds "ncfile" (in any case) gives a place, the folder itself when it
// is a plain folder, else the drive root; at most five places, in the order found.
// A root that cannot be read gives none.
QStringList placeFolders(const QStringList &driveRoots);
