#pragma once

#include "keyword_lines.h"
#include "keywords.h"

#include <QStringList>
#include <QStringView>

#include <vector>

// The hits of one program block: which of its lines held each keyword.
class BlockHits {
public:
    explicit BlockHits(const Keywords &keywords);

    // Forgets every hit, as a new block opens.
    void clear();
    // Notes the keywords that line `index` of the file holds.
    void match(int index, KeywordLines &held);
    // The hit texts of the alternatives that the block matches, in their order,
    // from the file's lines. An empty part of an alternative with "&" is met by
    // every block and shows no line.
    QStringList hitTexts(const std::vector<QStringView> &lines) const;

private:
    const Keywords &keywords_;
    // Per alternative: without "&" every line that held its keyword; with "&" for
    // each part the last line that held it, −1 while none has.
    std::vector<std::vector<int>> lines_;
};
