/*
 * Position texts are only scanned and joined here, never evaluated, so an axis stays a sum such as
 * "[ 0]+5-2" until a number is needed.
 */
#include "motion_text.h"

#include "nceval/case_blind_search.h"
#include "runtime/number_text.h"
#include "runtime/whole_number.h"

bool wordPresent(const QString &block, const QString &word)
{
    const qsizetype at = indexOfCaseBlind(block, word);
    if (at < 0)
        return false;
    const qsizetype open = block.indexOf(u'(');
    const qsizetype close = block.indexOf(u')');
    // Without a ")" `close` is -1 and no position lies before it, so a word after an unclosed "("
    // still counts as present.
    return !(open >= 0 && at > open && at < close);
}

bool parenthesesBalanced(const QString &block)
{
    int depth = 0;
    for (const QChar c : block) {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
    }
    return depth == 0;
}

QString positionText(double n)
{
    if (n == 0)
        return QStringLiteral("[ 0]");
    QString text = Str(n);
    if (text.contains(u'E', Qt::CaseInsensitive))
        text = Str(Int(checkedFinite(n * 1000000)) / 1000000);
    return text;
}

QString movedPosition(const QString &position, const QString &increment)
{
    // From "[ 0]", the increment "-2" gives "[ 0]-2" and "[4]/2" gives "[ 0]+[4]/2".
    if (increment.startsWith(u'-') || increment.startsWith(u'+'))
        return position + increment;
    return position + u'+' + increment;
}
