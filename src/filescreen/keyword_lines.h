#pragma once

#include "keywords.h"

#include "platform/files/line_cursor.h"

#include <QStringView>

#include <vector>

// Which lines of one file hold each part of the keywords. Each part is looked for
// once in the file's folded text, which has the file's lines (folding keeps the
// line ends); a part found across the end of a line is held by no line.
class KeywordLines {
public:
    KeywordLines(const Keywords &keywords, QStringView folded);

    // Whether line `index` holds part m of alternative a: an empty part is held by
    // every line. Lines must be asked about in increasing order.
    bool holds(std::size_t a, qsizetype m, int index);
    // The first line after line `index` that holds some part, with its place in the
    // folded text; a line of index -1 when none does.
    TextLine nextLine(int index);

private:
    struct Part {
        bool everyLine = false;
        std::vector<int> lines;
        std::size_t next = 0;
    };

    Part find(const QString &part);

    QStringView folded_;
    std::vector<std::vector<Part>> parts_;
    // The lines that hold some part, in order, unless an empty part is held by all.
    bool everyLine_ = false;
    LineCursor everyLines_;
    int lineCount_ = 0;
    std::vector<TextLine> anyLines_;
};
