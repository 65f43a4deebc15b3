#pragma once

#include <QStringView>

// A line of a text found by a LineCursor: its number from 0, where it starts and
// where its content ends (its line end left out).
struct TextLine {
    int index = -1;
    qsizetype start = 0;
    qsizetype end = 0;
};

// The lines of a decoded text, by the rule of lineViews, found only where they are
// asked for: line ends are counted sixteen characters at a time up to the place
// asked, so that a search visits the lines around its hits and no others. Places
// and line numbers must be asked in increasing order from where moveTo last set
// the cursor, at a line numbered from one found otherwise.
class LineCursor {
public:
    explicit LineCursor(QStringView text);

    // The line that holds `place`. A place on a line end belongs to the line it
    // ends (it lies at or after that line's end); the LF taken with a CR lies
    // before the next line's start.
    TextLine lineAt(qsizetype place);
    // Line `index`, which must exist.
    TextLine line(int index);
    // How many lines the text has; the cursor is at the text's end afterwards.
    int lineCount();
    // Whether a line starts at `place`.
    bool startsLine(qsizetype place) const;
    // Goes on from the line that starts at `start`, numbered back from line `later`,
    // which starts at or after it; returns that line.
    TextLine moveTo(qsizetype start, const TextLine &later);

private:
    TextLine current() const;

    QStringView text_;
    bool lfEndsLines_;
    char16_t end_;
    // The line ends before `scanned_`: how many, and where the last one is.
    qsizetype scanned_ = 0;
    int ends_ = 0;
    qsizetype lastEnd_ = -1;
};
