#pragma once

#include <QString>
#include <QStringList>

// The text that 簡易編集 puts into the simple editor.

// The lines, each without one trailing blank and followed by CR LF.
QString simpleEditText(const QStringList &lines);

// The text of a whole file: its lines as simpleEditText gives them, then one more
// CR LF unless they end with two line ends already (an empty last line), so that
// the text ends with an empty line and a file that an editor saved comes back as
// the same text.
QString wholeFileText(const QStringList &lines);

// The lines of a found block: the last 19 characters of a hit text end with the
// block's start line, "-", its end line, "(", its line count and " )", each number
// right-aligned in five places. Lines count from 1.
struct HitLines {
    int first = 0;
    int last = 0;
};
HitLines hitLines(const QString &hitText);

// The lines of the found block in the file's lines. A line number above 99,999 keeps
// only its last five digits in the hit text, so the block starts at the first line
// with those last digits that is the hit text's O line; the end follows at the
// block's length. Without such a line the hit text's numbers stand as they are.
HitLines hitLines(const QString &hitText, const QStringList &lines);
