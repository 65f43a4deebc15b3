#pragma once

#include "platform/prompts/file_dialogs.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The name a save proposes: the first line of the text, at most 150 characters
// (the whole text when its first 150 characters hold no line end). Nothing when the
// text begins with a line end: it has no name to give.
std::optional<QString> firstLineName(const QString &text);

// The name the simple editor proposes: the characters of its text up to the first
// line end, from at most its first 200 characters. When that line is empty or one
// character long, the next line follows it directly, again up to the 200th
// character of the text. May be empty.
QString leadingName(const QString &text);

// The name with each character that a file name cannot hold (\ / : * ? " < > |)
// replaced by a blank.
QString fileNameOf(const QString &name);

// The name proposed for a text that begins with a line end: the two-digit year,
// month, day and the two characters at 17 and 18 of the time written
// "yyyy/MM/dd H:mm:ss".
QString dateName(const QDateTime &now);

// A path split at its last "/" or "\" before its final character: the folder
// before it and the name after it. A path without one is all folder, no name.
struct PathParts {
    QString folder;
    QString name;
};
PathParts splitPath(const QString &path);

// The name proposed for a copy of the read view's file "A.B.ext": "A-copy.B.ext",
// with "B.ext" as the extension of its filter. A name without a full stop is
// proposed unchanged, with no extension.
struct CopyName {
    QString name;
    QString extension;
};
CopyName readViewCopyName(const QString &fileName);

// The filters of the copy's save dialog: the program filters, the extension's own
// pair left out when there is no extension.
QList<FileFilter> copyFilters(const QString &extension);
