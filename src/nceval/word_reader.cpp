#include "word_reader.h"

#include "case_blind_search.h"
#include "engine_host.h"
#include "runtime/number_text.h"
#include "runtime/whole_number.h"
#include "variable_store.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

struct FunctionName {
    QStringView written;
    QStringView copied;
};

// The function names a value may hold, tried in this order; "SQR" is passed on
// under its long name.
constexpr std::array<FunctionName, 16> functionNames{{
    {u"SIN", u"SIN"},   {u"COS", u"COS"},   {u"TAN", u"TAN"},   {u"ASIN", u"ASIN"},
    {u"ACOS", u"ACOS"}, {u"ATAN", u"ATAN"}, {u"SQRT", u"SQRT"}, {u"SQR", u"SQRT"},
    {u"MOD", u"MOD"},   {u"FUP", u"FUP"},   {u"ABS", u"ABS"},   {u"FIX", u"FIX"},
    {u"ROUND", u"ROUND"}, {u"AND", u"AND"}, {u"OR", u"OR"},     {u"XOR", u"XOR"},
}};

// The letters A to Z that begin a function name, one bit each.
constexpr std::uint32_t functionInitials = [] {
    std::uint32_t bits = 0;
    for (const FunctionName &f : functionNames)
        bits |= 1u << (f.written.front().unicode() - u'A');
    return bits;
}();

bool beginsFunctionName(QChar c)
{
    return c >= u'A' && c <= u'Z' && (functionInitials >> (c.unicode() - u'A') & 1u) != 0;
}

// The addresses whose negative values the vertical-lathe check looks at, and the
// axis letters that end such a value.
constexpr std::array<QStringView, 7> checkedAddresses{u"X", u"Z", u"W", u"U", u"C", u"R", u"G"};
constexpr QStringView axisLetters = u"ZXWUCR";

// The character at a position counted from 1; nothing outside the text.
QChar charAt(const QString &text, int pos)
{
    return pos >= 1 && pos <= text.size() ? text[pos - 1] : QChar();
}

// The first position at or after `from` (counted from 1) where `what` stands; 0 when
// there is none.
int instr(int from, const QString &text, QStringView what, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    const qsizetype start = std::max(from, 1) - 1;
    return int(cs == Qt::CaseInsensitive ? indexOfCaseBlind(text, what, start) : text.indexOf(what, start)) + 1;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A digit or operator character, copied into the value as it stands.
bool isValueCharacter(QChar c)
{
    return isDigit(c) || c == u'+' || c == u'-' || c == u'.' || c == u'*' || c == u'/';
}

// Appends the function name that begins at `i`, leaving `i` on its last character.
bool takeFunctionName(const QString &text, int &i, QString &out)
{
    const QChar first = charAt(text, i);
    if (!beginsFunctionName(first))
        return false;
    for (const FunctionName &f : functionNames) {
        if (f.written.front() == first && QStringView(text).mid(i - 1, f.written.size()) == f.written) {
            out += f.copied;
            i += int(f.written.size()) - 1;
            return true;
        }
    }
    return false;
}

// The digits right after the "#" at `i`, to the end of the text; `i` moves to the
// last of them.
QString variableDigits(const QString &text, int &i)
{
    const int first = i + 1;
    while (isDigit(charAt(text, i + 1)))
        ++i;
    return text.mid(first - 1, i - first + 1);
}

}

WordReader::WordReader(EngineState &state, VariableStore &store) : st_(state), store_(store) {}

QString WordReader::mynum(const QString &mystr, const QString &mycode, std::int16_t nestlv)
{
    if (!mystr.contains(mycode))
        return {};
    const int address = addressPosition(mystr, mycode);
    if (address == 0)
        return {};
    const int s = address + int(mycode.size());
    if (lacksMacroBrackets(mystr, mycode, s))
        st_.host.prompts().msgBox(mystr + QStringLiteral("式にマクロ[]がありません 文法エラーです "));
    return myatai(mystr, s, int(mystr.size()), nestlv);
}

// Where the address stands outside parenthesised comments, in either case; 0 when
// it stands only inside them.
int WordReader::addressPosition(const QString &mystr, const QString &mycode) const
{
    int p = 1;
    while (instr(p, mystr, u"(") > 0) {
        const int address = instr(p, mystr, mycode, Qt::CaseInsensitive);
        if (address == 0)
            break;
        const int open = instr(p, mystr, u"(");
        const int close = instr(p, mystr, u")");
        if (close == 0)
            return address < open ? address : 0;
        if (open >= address && close >= address)
            break;
        p = close + 1;
        if (p >= mystr.size())
            return 0;
    }
    return instr(p, mystr, mycode, Qt::CaseInsensitive);
}

// On the vertical lathe a negative value written with a second minus sign before the
// next axis letter ("X-10.-5.") is a macro expression that lost its brackets.
bool WordReader::lacksMacroBrackets(const QString &mystr, const QString &mycode, int s) const
{
    if (st_.lathemode != u"t" || std::ranges::find(checkedAddresses, mycode) == checkedAddresses.end())
        return false;
    const int secondMinus = instr(s + 1, mystr, u"-");
    if (secondMinus == 0)
        return false;
    const int firstMinus = instr(s, mystr, u"-");
    if (QString(charAt(mystr, firstMinus - 1)) != mycode || charAt(mystr, s) == u'[')
        return false;
    int end = s;
    while (end <= mystr.size() && !axisLetters.contains(charAt(mystr, end)))
        ++end;
    return secondMinus < end;
}

QString WordReader::myatai(const QString &mystr, int iiis, int iiie, std::int16_t nestlv)
{
    // Nothing beyond the end of the block belongs to a value.
    const int last = std::min(iiie, int(mystr.size()));
    QString out;
    int comments = 0;
    for (int i = iiis; i <= last; ++i) {
        const QChar c = charAt(mystr, i);
        if (c == u')') {
            --comments;
        } else if (c == u'(') {
            ++comments;
        } else if (comments != 0 || c == u' ') {
            continue;
        } else if (isValueCharacter(c)) {
            const int first = i;
            while (i < last && isValueCharacter(charAt(mystr, i + 1)))
                ++i;
            out += QStringView(mystr).mid(first - 1, i - first + 1);
        } else if (takeFunctionName(mystr, i, out)) {
            continue;
        } else if (c == u'[') {
            if (!readGroup(mystr, i, last, nestlv, out))
                return QStringLiteral("err");
        } else if (c == u'#') {
            const QString digits = variableDigits(mystr, i);
            // "#1=" is the left-hand side of the next assignment, not part of a value.
            if (!digits.isEmpty() && charAt(mystr, i + 1) == u'=')
                return {};
            out += variableValue(digits, nestlv);
        } else {
            break;
        }
    }
    return out;
}

// Copies a square-bracket group for the evaluator, with its variables and letter
// variables replaced by their values; false when the group is never closed.
bool WordReader::readGroup(const QString &mystr, int &i, int last, std::int16_t nestlv, QString &out)
{
    out += u'[';
    int depth = 1;
    for (;;) {
        ++i;
        if (i > last) {
            QString text = mystr + QStringLiteral("[]の数が合いません終了します");
            if (st_.profile == Profile::Main)
                text += QStringLiteral("\r\n") + mystr;
            st_.host.prompts().msgBox(text);
            return false;
        }
        const QChar c = charAt(mystr, i);
        if (takeFunctionName(mystr, i, out) || c == u' ')
            continue;
        if (c == u'#') {
            out += variableValue(variableDigits(mystr, i), nestlv);
        } else if (c >= u'A' && c <= u'Z') {
            out += fetch(std::int16_t(c.unicode() - u'A' + 1), nestlv);
        } else {
            out += c;
            if (c == u'[')
                ++depth;
            else if (c == u']' && --depth == 0)
                return true;
        }
    }
}

// A "#n" reference is read twice: the first read lets the store report an undefined
// variable (and claim a common row), the second gives the text that is used.
QString WordReader::variableValue(const QString &digits, std::int16_t nestlv)
{
    const std::int16_t number = toInteger(Val(digits));
    fetch(number, nestlv);
    return fetch(number, nestlv);
}

QString WordReader::fetch(std::int16_t number, std::int16_t nestlv)
{
    return store_.myhnum(number, QString(), nestlv);
}
