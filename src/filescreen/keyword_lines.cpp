#include "keyword_lines.h"

#include "runtime/line_cursor.h"

#include <algorithm>

namespace {

// Where a short part (a word of a block, a number) can be found quickly: at each
// place of its first character that is no digit, sign, point or blank, those
// characters being on every line of a program.
qsizetype rareOffset(QStringView part)
{
    const QStringView common = u"0123456789+-. ";
    for (qsizetype k = 0; k < part.size(); ++k)
        if (!common.contains(part[k]))
            return k;
    return 0;
}

// Finds a part by looking for its rare character and comparing the rest around it.
class Finder {
public:
    explicit Finder(QStringView part) : part_(part), offset_(rareOffset(part)) {}

    qsizetype indexIn(QStringView text, qsizetype from) const
    {
        const QChar rare = part_[offset_];
        const qsizetype last = text.size() - part_.size();
        for (qsizetype at = text.indexOf(rare, from + offset_); at >= 0 && at - offset_ <= last;
             at = text.indexOf(rare, at + 1))
            if (text.mid(at - offset_, part_.size()) == part_)
                return at - offset_;
        return -1;
    }

private:
    QStringView part_;
    qsizetype offset_;
};

}

KeywordLines::KeywordLines(const Keywords &keywords, QStringView folded) : folded_(folded)
{
    for (const QStringList &alternative : keywords.kwtab) {
        std::vector<Part> found;
        for (const QString &part : alternative) {
            found.push_back(find(part));
            everyLine_ = everyLine_ || found.back().everyLine;
            anyLines_.insert(anyLines_.end(), found.back().lines.begin(), found.back().lines.end());
        }
        parts_.push_back(std::move(found));
    }
    std::sort(anyLines_.begin(), anyLines_.end());
    anyLines_.erase(std::unique(anyLines_.begin(), anyLines_.end()), anyLines_.end());
    if (everyLine_)
        lineCount_ = LineCursor(folded_).lineCount();
}

KeywordLines::Part KeywordLines::find(const QString &part) const
{
    Part found;
    if (part.isEmpty()) {
        found.everyLine = true;
        return found;
    }
    LineCursor lines(folded_);
    const Finder finder(part);
    for (qsizetype at = finder.indexIn(folded_, 0); at >= 0;) {
        const TextLine line = lines.lineAt(at);
        const bool withinLine = at >= line.start && at + part.size() <= line.end;
        if (withinLine)
            found.lines.push_back(line.index);
        at = finder.indexIn(folded_, withinLine ? line.end : at + 1);
    }
    return found;
}

bool KeywordLines::holds(std::size_t a, qsizetype m, int index)
{
    Part &part = parts_[a][m];
    if (part.everyLine)
        return true;
    while (part.next < part.lines.size() && part.lines[part.next] < index)
        ++part.next;
    return part.next < part.lines.size() && part.lines[part.next] == index;
}

int KeywordLines::nextLine(int index) const
{
    if (everyLine_)
        return index + 1 < lineCount_ ? index + 1 : -1;
    const auto next = std::upper_bound(anyLines_.begin(), anyLines_.end(), index);
    return next == anyLines_.end() ? -1 : *next;
}
