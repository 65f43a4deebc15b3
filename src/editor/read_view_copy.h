#pragma once

#include <QStringList>

// The lines of the read view's copy, rebuilt from the read view's lines: the
// separator lines that the read view puts between programs are dropped with the
// blank lines (empty or a single blank) before them and at the end; every kept
// line is preceded by its line end, so the copy begins with an empty line, and a
// run of b kept blank lines comes out as a blank added to the line before it,
// b - 1 lines holding a single blank and one empty line.
QStringList readViewCopyLines(const QStringList &lines);
