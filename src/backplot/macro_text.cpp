/*
 * Takes macro statements apart for the drawing run: it finds words, comparisons, loop numbers and
 * sequence numbers in a block's text. Positions count from 1, and 0 means not found.
 */
#include "macro_text.h"

#include "nceval/case_blind_search.h"
#include "runtime/number_text.h"

#include <algorithm>

int findText(const QString &text, QStringView what, int from)
{
    return int(indexOfCaseBlind(text, what, std::max(from, 1) - 1)) + 1;
}

bool insideFirstComment(const QString &block, int at)
{
    const int open = findText(block, u"(");
    const int close = findText(block, u")");
    return open > 0 && open < at && close > at;
}

std::optional<Comparison> findComparison(const QString &block, int from, std::span<const QStringView> words)
{
    // The order of `words` decides, not their place in the block: an earlier word wins even when
    // it stands further right.
    for (const QStringView word : words) {
        // In "WHILE [#1 LT 5]" LT is at 11, so the left side ends at 10 and the right starts at
        // 13.
        const int at = findText(block, word, from);
        if (at > 0)
            return Comparison{word.toString(), at - 1, at + 2};
    }
    return std::nullopt;
}

bool comparisonHolds(const QString &cmpop, const QString &leftval, const QString &rightval)
{
    const double left = Val(leftval);
    const double right = Val(rightval);
    if (cmpop == u"EQ")
        return left == right;
    if (cmpop == u"GT")
        return left > right;
    if (cmpop == u"LT")
        return left < right;
    if (cmpop == u"GE")
        return left >= right;
    if (cmpop == u"LE")
        return left <= right;
    // Any other word compares as not equal.
    return left != right;
}

QString doNumber(const QString &block, int from)
{
    QString digits;
    for (qsizetype i = std::max(from, 1) - 1; i < block.size(); ++i) {
        const QChar c = block[i];
        // Blanks do not end the number: "1 2]" gives "12".
        if (c == u' ')
            continue;
        if (c < u'0' || c > u'9')
            break;
        digits += c;
    }
    return digits;
}

bool startsWithSequence(const QString &line, const QString &jumpnum)
{
    // An empty number would otherwise match lines that merely begin with N.
    if (jumpnum.isEmpty() || !line.startsWith(u'N'))
        return false;
    const QString rest = line.mid(1);
    // Index just past the number: for "10", "N10G0" stops at G and matches, "N100" meets a digit
    // and does not.
    qsizetype at = 0;
    if (rest.startsWith(jumpnum, Qt::CaseInsensitive))
        at = 1 + jumpnum.size();
    else if (rest.startsWith(u' ') && rest.mid(1).startsWith(jumpnum, Qt::CaseInsensitive))
        at = 2 + jumpnum.size();
    else
        return false;
    // A colon belongs to the number as a digit would.
    return at == line.size() || line[at].unicode() < u'0' || line[at].unicode() > u':';
}
