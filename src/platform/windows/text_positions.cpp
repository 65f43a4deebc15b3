#include "text_positions.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace textpos {

namespace {

// The last Qt position: the end of the last block, before the document's final
// separator.
int lastQt(const QTextDocument &doc)
{
    return doc.characterCount() - 1;
}

// Where block `number` starts in units.
int blockStart(const QTextDocument &doc, int number)
{
    return doc.findBlockByNumber(number).position() + number;
}

}

int length(const QTextDocument &doc)
{
    return lastQt(doc) + doc.blockCount() - 1;
}

int toUnits(const QTextDocument &doc, int qtPos)
{
    const int q = std::clamp(qtPos, 0, lastQt(doc));
    return q + doc.findBlock(q).blockNumber();
}

int toQt(const QTextDocument &doc, int units, InBreak inBreak)
{
    const int u = std::clamp(units, 0, length(doc));
    // The line that holds u is the last block whose start in units is at most u.
    // Block starts in units grow with the block number (each by at least 2), so the
    // block that holds Qt position u is at or after it, and the block that holds Qt
    // position u - hi is at or before it: a binary search between the two.
    int hi = doc.findBlock(std::min(u, lastQt(doc))).blockNumber();
    int lo = doc.findBlock(std::max(0, u - hi)).blockNumber();
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (blockStart(doc, mid) <= u)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc.findBlockByNumber(lo);
    const int offset = u - (block.position() + lo);
    const int lineLength = block.length() - 1;
    if (offset <= lineLength)
        return block.position() + offset;
    // Between the CR and the LF of the break that ends this line.
    return block.position() + lineLength + (inBreak == InBreak::end ? 1 : 0);
}

QString text(const QTextDocument &doc)
{
    // The document's characters with a paragraph separator between lines, each
    // separator then widened to CR LF in one pass: a third of the time of joining
    // the lines one by one.
    QString out = doc.toRawText();
    out.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    out.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return out;
}

QString withLfBreaks(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out += QLatin1Char('\n');
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QChar::LineSeparator;
        } else {
            out += c;
        }
    }
    return out;
}

}
