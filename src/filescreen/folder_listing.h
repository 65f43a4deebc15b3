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
// and the folder's own date (none in a root); any other folder carries "<Dir>",
// a file its length. A link that names nothing has blanks for its size and the
// link's own date; an entry that cannot be examined at all, blanks and no date.
FolderListing listFolder(const QString &folder, const QStringList &machineCodes);

// Rows cut at the row limit: those shown and those left out.
struct CutRows {
    std::vector<FileRow> shown;
    std::vector<FileRow> leftOut;
};

// Rows that fit into `count` are all shown as they stand. Of more, the newest
// `count` by their date texts are shown, newest first, "." and ".." always among
// them (the way up stays however many newer files there are); the rest, newest
// first, are left out.
CutRows newestRows(std::vector<FileRow> rows, int count);

// What the user is told of a cut: how many entries there are and how many of them
// are shown ("." and ".." not counted), and that the searches look at them all.
QString cutMessage(const CutRows &rows);
