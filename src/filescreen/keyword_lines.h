#pragma once

#include "keywords.h"

#include <QStringView>

#include <memory>

#include <vector>

// Which lines of one file hold each part of the keywords. The file's text is folded
// as a whole and each part is looked for once in it; a part found across the end of
// a line is held by no line.
class KeywordLines {
public:
    // `lines` are the views of `text`'s lines.
    KeywordLines(const Keywords &keywords, QStringView text, const std::vector<QStringView> &lines);

    // Whether line `index` holds part m of alternative a: an empty part is held by
    // every line. Lines must be asked about in increasing order.
    bool holds(std::size_t a, qsizetype m, int index);
    // Whether line `index` holds some part of some alternative, asked as holds is.
    bool holdsAny(int index);

private:
    struct Part {
        bool everyLine = false;
        std::vector<int> lines;
        std::size_t next = 0;
    };

    void foldText(QStringView text, const std::vector<QStringView> &lines);
    void foldLines(const std::vector<QStringView> &lines);
    Part find(const QString &part) const;

    // The folded text and where each line starts and ends in it.
    std::unique_ptr<char16_t[]> folded_;
    qsizetype size_ = 0;
    std::vector<qsizetype> starts_;
    std::vector<qsizetype> ends_;
    std::vector<std::vector<Part>> parts_;
    // The lines that hold some part, in order, unless an empty part is held by all.
    bool everyLine_ = false;
    std::vector<int> anyLines_;
    std::size_t nextAny_ = 0;
};
