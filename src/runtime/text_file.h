#pragma once

#include <QString>
#include <QStringList>

// Program files are code page 932 text. A line ends at CR or CR LF; a lone LF stays
// inside the line. Written lines end with CR LF.

QString decodeCp932(const QByteArray &bytes);
QByteArray encodeCp932(const QString &text);

// Splits decoded text into lines by the rule above; a final line without an end
// counts, a final line end adds no empty line.
QStringList splitLines(const QString &text);

// Reads a whole file as lines; raises "file not found" when it cannot be opened.
QStringList readTextLines(const QString &path);

// Writes the lines, each followed by CR LF; raises "path not found" or
// "permission denied" when the file cannot be written.
void writeTextLines(const QString &path, const QStringList &lines);
