#pragma once

#include <QString>
#include <QStringList>

// The text that 簡易編集 puts into the simple editor.

// The lines, each without one trailing blank and followed by CR LF.
QString simpleEditText(const QStringList &lines);

// The lines of a found block: the last 19 characters of a hit text end with the
// block's start line, "-", its end line, "(", its line count and " )", each number
// right-aligned in five places. Lines count from 1.
struct HitLines {
    int first = 0;
    int last = 0;
};
HitLines hitLines(const QString &hitText);
