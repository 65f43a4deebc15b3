/*
 * Finds the line at a text position or with a zero-based index, scanning forward from where the
 * last request stopped. The count of line ends passed so far serves as the line's index, and
 * current() turns this state into a line's bounds. Nothing moves the scan back, so requests on one
 * cursor have to come in ascending order.
 */
#include "line_cursor.h"

#include "text_file.h"

#include <algorithm>

namespace {

constexpr int block = 16;

// How many times `c` occurs in a block, which the compiler compares many
// characters at a time.
int countInBlock(const char16_t *in, char16_t c)
{
    int found = 0;
    for (int k = 0; k < block; ++k)
        found += in[k] == c;
    return found;
}

}

LineCursor::LineCursor(QStringView text)
    : text_(text), lfEndsLines_(!text.contains(u'\r')), end_(lfEndsLines_ ? u'\n' : u'\r')
{
}

TextLine LineCursor::lineAt(qsizetype place)
{
    const char16_t *in = text_.utf16();
    int found = 0;
    qsizetype i = scanned_;
    for (; i + block <= place; i += block)
        found += countInBlock(in + i, end_);
    for (; i < place; ++i)
        found += in[i] == end_;
    if (found > 0) {
        ends_ += found;
        // One search backwards finds the last end, since the block counts do not tell where it
        // stood.
        lastEnd_ = text_.first(place).lastIndexOf(end_);
    }
    scanned_ = std::max(scanned_, place);
    return current();
}

TextLine LineCursor::line(int index)
{
    const char16_t *in = text_.utf16();
    const qsizetype n = text_.size();
    while (ends_ < index && scanned_ + block <= n) {
        const int count = countInBlock(in + scanned_, end_);
        // The block holding the wanted end is left to the loop below, which records its position.
        if (ends_ + count >= index)
            break;
        ends_ += count;
        scanned_ += block;
    }
    for (; ends_ < index && scanned_ < n; ++scanned_)
        if (in[scanned_] == end_) {
            ++ends_;
            lastEnd_ = scanned_;
        }
    return current();
}

// Moves the cursor to the end of the text, so later requests on it describe the last line.
int LineCursor::lineCount()
{
    const TextLine last = lineAt(text_.size());
    return last.start < text_.size() ? last.index + 1 : last.index;
}

TextLine LineCursor::current() const
{
    const qsizetype start = lastEnd_ < 0 ? 0 : lineStartAfter(text_, lastEnd_, lfEndsLines_);
    const qsizetype next = text_.indexOf(end_, std::max(scanned_, start));
    const qsizetype end = next < 0 ? text_.size() : lineContentEnd(text_, start, next, lfEndsLines_);
    return {ends_, start, end};
}
