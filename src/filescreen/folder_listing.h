#pragma once

#include "file_row.h"

#include <QString>
#include <QStringList>

#include <vector>

struct FolderListing {
    // False when the folder exists but could not be read.
    bool readable = true;
    // The listed entries in name order; the hit texts empty.
    std::vector<FileRow> rows;
};

// One pass over a folder (its path ending with "/"): the entries that the listing
// rules show, each with its size text and date text. "." and ".." carry "<Dir>"
// and the folder's own date (none in a root); a file of length 0 without a "." in
// its name counts as a folder. An entry whose attributes, length or date cannot be
// read gets eight ideographic spaces as its size text and an empty date.
FolderListing listFolder(const QString &folder, const QStringList &machineCodes);

// The rows newest first by their date texts, at most `count` of them; "." and ".."
// are always among them (the way up stays however many newer files there are).
std::vector<FileRow> newestRows(std::vector<FileRow> rows, int count);
