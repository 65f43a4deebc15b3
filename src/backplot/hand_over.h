#pragma once

#include <QString>
#include <QStringList>

// The hand-over file "tenmp.$$$" in the program folder, as the drawing run uses it.
// Both raise a RunError when the file cannot be written, read or deleted.

// Writes the text as one piece followed by a line end, replacing the file.
void writeHandOver(const QString &text);

// Reads the file line by line (readTextLines: a line ends at CR or CR LF, and at
// a lone LF only in a file without CR) and deletes it.
QStringList takeHandOver();

// Writes the text and reads it back as the run reads it.
QStringList handOverText(const QString &text);

// Removes a hand-over file left from before, so that only what is written next is read.
void discardHandOver();
