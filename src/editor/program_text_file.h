#pragma once

#include <QString>
#include <QStringList>

class Prompts;

// Writes program text, each line in code page 932 followed by CR LF, in place of
// the file at `path`: the old file is replaced only once the whole text is written.
// When a line holds a character that code page 932 cannot hold, or the file cannot
// be written, nothing changes on disk, the user is told why with the path, and the
// result is false.
bool saveProgramText(Prompts &prompts, const QString &path, const QStringList &lines);

// The lines in which an editor writes its text: the text's lines, then one empty
// line, so that the file ends with two line ends.
QStringList savedTextLines(const QString &text);

// The message of a failed save: "ファイルを保存できませんでした", the path and the
// reason, each on a line of its own.
QString saveFailure(const QString &path, const QString &reason);
