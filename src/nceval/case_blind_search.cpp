#include "case_blind_search.h"

#include <QChar>

#include <algorithm>

namespace {

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char32_t folded(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c + (u'a' - u'A');
    return c < 0x80 ? c : QChar::toCaseFolded(char32_t(c));
}

}

qsizetype indexOfCaseBlind(QStringView text, QStringView what, qsizetype from)
{
    if (what.isEmpty() || from < 0 || from > text.size() || !isAscii(what))
        return text.indexOf(what, from, Qt::CaseInsensitive);
    const char32_t first = folded(what[0].unicode());
    // An ASCII character folds to the first one only when it is the first one in one
    // of its two cases: most characters are passed over by two comparisons.
    const char16_t lower = char16_t(first);
    const char16_t upper = lower >= u'a' && lower <= u'z' ? char16_t(lower - (u'a' - u'A')) : lower;
    for (qsizetype at = from; at + what.size() <= text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c != lower && c != upper && (c < 0x80 || folded(c) != first))
            continue;
        qsizetype k = 1;
        while (k < what.size() && folded(text[at + k].unicode()) == folded(what[k].unicode()))
            ++k;
        if (k == what.size())
            return at;
    }
    return -1;
}

bool containsCaseBlind(QStringView text, QStringView what)
{
    return indexOfCaseBlind(text, what) >= 0;
}
