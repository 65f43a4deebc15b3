#pragma once

#include "file_row.h"

#include <QString>
#include <QStringList>

#include <vector>

// The search inside the listed files. A file is read as program blocks: a block
// opens at a line that starts with an upper-case "O" and holds the lines up to the
// next such line or the file's last line; lines before the first block belong to
// none. A block gives one hit row for each alternative of the keywords that it
// matches: without "&" when some line holds the keyword (the hit text is every
// such line, joined without a separator), with "&" when each part is on some line
// of the block (the hit text is the last line of each part, joined by ";", a line
// already shown left out). Empty lines and lines of a single blank are counted but
// never matched.

// The most hit rows a search gives; one more ends it without rows.
constexpr int maxHitRows = 2500;

// What a search leaves: the result rows, each with its file's name, size and date
// and its hit row; or no rows and the message that tells why (a refused keyword
// text, too many rows, nothing found). The files that could not be read are passed
// over and named, once each, in `unreadable`.
struct TextSearchResult {
    std::vector<FileRow> rows;
    QString message;
    QStringList unreadable;
};

// Searches the files of the rows in `folder` (ending with "/") for the keyword text,
// one trailing "," left out. Rows of folders, "." and ".." are passed over, and so
// is a row of the same file as the row before it, whose blocks were searched then.
TextSearchResult searchInFiles(const QString &folder, const std::vector<FileRow> &rows, const QString &keywordText);

// A block's hit row: its "O" line, " : ", the hit text, "::", then its first line,
// "-", its last line, "(", its number of lines and " )", each number right-aligned
// in five places (only the last five digits of a larger one). Lines count from 1.
QString hitRow(const QString &progline, const QString &hitText, int blockstart, int blockend);
