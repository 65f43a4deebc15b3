#include "line_cursor.h"

#include "text_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Whole blocks are counted on the way to a line by its number, a chunk at a time.
constexpr int chunk = 256;

// Eight characters that the compiler compares in one vector operation.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
constexpr int lanes = sizeof(Lanes) / sizeof(char16_t);
// Two of them make a block.
constexpr int block = 2 * lanes;

// How many times `c` occurs in in[from, to): each block is compared in two steps
// and counted per lane, the lanes added up after at most 32,767 blocks.
qsizetype countOf(const char16_t *in, qsizetype from, qsizetype to, char16_t c)
{
    qsizetype found = 0;
    while (to - from >= block) {
        Lanes counts{};
        const qsizetype blocks = std::min<qsizetype>((to - from) / block, 0x7FFF);
        for (qsizetype k = 0; k < blocks; ++k, from += block) {
            Lanes first;
            Lanes second;
            std::memcpy(&first, in + from, sizeof first);
            std::memcpy(&second, in + from + lanes, sizeof second);
            counts -= Lanes(first == c);
            counts -= Lanes(second == c);
        }
        for (int lane = 0; lane < lanes; ++lane)
            found += counts[lane];
    }
    for (; from < to; ++from)
        found += in[from] == c;
    return found;
}

}

LineCursor::LineCursor(QStringView text)
    : text_(text), lfEndsLines_(!text.contains(u'\r')), end_(lfEndsLines_ ? u'\n' : u'\r')
{
}

TextLine LineCursor::lineAt(qsizetype place)
{
    const qsizetype found = place > scanned_ ? countOf(text_.utf16(), scanned_, place, end_) : 0;
    if (found > 0) {
        ends_ += int(found);
        lastEnd_ = text_.first(place).lastIndexOf(end_);
    }
    scanned_ = std::max(scanned_, place);
    return current();
}

TextLine LineCursor::line(int index)
{
    const char16_t *in = text_.utf16();
    const qsizetype n = text_.size();
    while (ends_ < index && scanned_ + chunk <= n) {
        const qsizetype count = countOf(in, scanned_, scanned_ + chunk, end_);
        if (ends_ + count >= index)
            break;
        ends_ += int(count);
        scanned_ += chunk;
    }
    for (; ends_ < index && scanned_ < n; ++scanned_)
        if (in[scanned_] == end_) {
            ++ends_;
            lastEnd_ = scanned_;
        }
    return current();
}

int LineCursor::lineCount()
{
    const TextLine last = lineAt(text_.size());
    return last.start < text_.size() ? last.index + 1 : last.index;
}

bool LineCursor::startsLine(qsizetype place) const
{
    const qsizetype end = place > 0 ? text_.first(place).lastIndexOf(end_) : -1;
    return end < 0 ? place == 0 : lineStartAfter(text_, end, lfEndsLines_) == place;
}

TextLine LineCursor::moveTo(qsizetype start, const TextLine &later)
{
    ends_ = later.index - int(countOf(text_.utf16(), start, later.start, end_));
    scanned_ = start;
    lastEnd_ = start > 0 ? text_.first(start).lastIndexOf(end_) : -1;
    return current();
}

TextLine LineCursor::current() const
{
    const qsizetype start = lastEnd_ < 0 ? 0 : lineStartAfter(text_, lastEnd_, lfEndsLines_);
    const qsizetype next = text_.indexOf(end_, std::max(scanned_, start));
    const qsizetype end = next < 0 ? text_.size() : lineContentEnd(text_, start, next, lfEndsLines_);
    return {ends_, start, end};
}
