#include "keyword_lines.h"

#include "platform/files/line_cursor.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// Eight characters that the compiler compares in one vector operation, and the
// same as two 64-bit words.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using WordLanes = std::uint64_t __attribute__((vector_size(16)));
constexpr int lanes = sizeof(Lanes) / sizeof(char16_t);

// The first place of `c` in the text from `from` on, or -1: two vectors a step are
// compared, and the step that holds it is looked through.
qsizetype indexOfChar(QStringView text, char16_t c, qsizetype from)
{
    const char16_t *in = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = from;
    for (; i + 2 * lanes <= n; i += 2 * lanes) {
        Lanes first;
        Lanes second;
        std::memcpy(&first, in + i, sizeof first);
        std::memcpy(&second, in + i + lanes, sizeof second);
        const WordLanes found = WordLanes((first == c) | (second == c));
        if (found[0] | found[1])
            break;
    }
    for (; i < n; ++i)
        if (in[i] == c)
            return i;
    return -1;
}

// Finds a part by looking for its rare character and comparing the rest around it.
class Finder {
public:
    explicit Finder(QStringView part) : part_(part), offset_(rareOffset(part)) {}

    qsizetype indexIn(QStringView text, qsizetype from) const
    {
        const char16_t rare = part_[offset_].unicode();
        const qsizetype last = text.size() - part_.size();
        for (qsizetype at = indexOfChar(text, rare, from + offset_); at >= 0 && at - offset_ <= last;
             at = indexOfChar(text, rare, at + 1))
            if (text.mid(at - offset_, part_.size()) == part_)
                return at - offset_;
        return -1;
    }

private:
    QStringView part_;
    qsizetype offset_;
};

}

KeywordLines::KeywordLines(const Keywords &keywords, QStringView folded) : folded_(folded), everyLines_(folded)
{
    for (const QStringList &alternative : keywords.kwtab) {
        std::vector<Part> found;
        for (const QString &part : alternative) {
            found.push_back(find(part));
            everyLine_ = everyLine_ || found.back().everyLine;
        }
        parts_.push_back(std::move(found));
    }
    const auto byIndex = [](const TextLine &a, const TextLine &b) { return a.index < b.index; };
    const auto sameIndex = [](const TextLine &a, const TextLine &b) { return a.index == b.index; };
    std::sort(anyLines_.begin(), anyLines_.end(), byIndex);
    anyLines_.erase(std::unique(anyLines_.begin(), anyLines_.end(), sameIndex), anyLines_.end());
    if (everyLine_)
        lineCount_ = LineCursor(folded_).lineCount();
}

KeywordLines::Part KeywordLines::find(const QString &part)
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
        if (withinLine) {
            found.lines.push_back(line.index);
            anyLines_.push_back(line);
        }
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

TextLine KeywordLines::nextLine(int index)
{
    if (everyLine_)
        return index + 1 < lineCount_ ? everyLines_.line(index + 1) : TextLine();
    const auto next = std::upper_bound(anyLines_.begin(), anyLines_.end(), index,
                                       [](int i, const TextLine &line) { return i < line.index; });
    return next == anyLines_.end() ? TextLine() : *next;
}
