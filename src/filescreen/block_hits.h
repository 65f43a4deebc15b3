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
    // Notes the keywords that line `index` of the file, `line`, holds.
    void match(int index, QStringView line, KeywordLines &held);
    // The hit texts of the alternatives that the block matches, in their order.
    // An empty part of an alternative with "&" is met by every block and shows no
    // line.
    QStringList hitTexts() const;

private:
    const Keywords &keywords_;
    // Per alternative: without "&" every line that held its keyword; with "&" for
    // each part the last line that held it, a null view while none has (a line
    // that is matched is never empty).
    std::vector<std::vector<QStringView>> lines_;
};
