#pragma once

#include <QStringList>

#include <vector>

// The lines of the read view's copy, rebuilt from the read view's lines: the
// separator lines that the read view put between programs (`placedSeparators`
// tells which lines those are, one flag per line; a file line that reads like a
// separator stays) are dropped with the blank lines (empty or a single blank)
// before them and at the end. A run of b kept blank lines comes out as a blank
// added to the line before it (unless that line ends with a blank already), b - 1
// lines holding a single blank and one empty line. The copy starts with the first
// kept line, so that a copy of a copy is the same file.
QStringList readViewCopyLines(const QStringList &lines, const std::vector<bool> &placedSeparators);
