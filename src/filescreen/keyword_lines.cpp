#include "keyword_lines.h"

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

KeywordLines::KeywordLines(const Keywords &keywords, QStringView text, const std::vector<QStringView> &lines)
{
    foldText(text, lines);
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
}

// Folding keeps every line where it stands, unless a half-width kana took its mark:
// then the lines are folded one by one.
void KeywordLines::foldText(QStringView text, const std::vector<QStringView> &lines)
{
    // Every place is written before it is read: the folding fills the text's length
    // at most, and only what it filled counts.
    folded_.reset(new char16_t[std::size_t(text.size())]);
    size_ = foldInto(text, folded_.get());
    starts_.reserve(lines.size());
    ends_.reserve(lines.size());
    if (size_ != text.size()) {
        foldLines(lines);
        return;
    }
    for (QStringView line : lines) {
        starts_.push_back(line.data() - text.data());
        ends_.push_back(starts_.back() + line.size());
    }
}

void KeywordLines::foldLines(const std::vector<QStringView> &lines)
{
    qsizetype at = 0;
    for (QStringView line : lines) {
        starts_.push_back(at);
        at += foldInto(line, folded_.get() + at);
        ends_.push_back(at);
    }
    size_ = at;
}

KeywordLines::Part KeywordLines::find(const QString &part) const
{
    Part found;
    if (part.isEmpty()) {
        found.everyLine = true;
        return found;
    }
    const QStringView text(folded_.get(), size_);
    const Finder finder(part);
    for (qsizetype at = finder.indexIn(text, 0); at >= 0;) {
        const auto line = std::size_t(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin()) - 1;
        const bool withinLine = at + part.size() <= ends_[line];
        if (withinLine)
            found.lines.push_back(int(line));
        at = finder.indexIn(text, withinLine ? ends_[line] : at + 1);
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

bool KeywordLines::holdsAny(int index)
{
    if (everyLine_)
        return true;
    while (nextAny_ < anyLines_.size() && anyLines_[nextAny_] < index)
        ++nextAny_;
    return nextAny_ < anyLines_.size() && anyLines_[nextAny_] == index;
}
