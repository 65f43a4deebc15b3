#include "top_level_passes.h"

#include "runtime/number_text.h"
#include "runtime/whole_number.h"
#include "slot_arithmetic.h"

namespace {

// At the top level the operator is applied when the slot after it holds a number;
// whatever stands before it is its left operand.
void integerOperatorPass(TokenList &tok, QStringView name)
{
    for (int i = 2; i <= tok.tokcount; ++i) {
        if (tok[i - 1] != name || !IsNumeric(tok[i]))
            continue;
        tok[i - 2] = applyIntegerOperator(name, tok[i - 2], tok[i]);
        tok[i - 1].clear();
        tok[i].clear();
    }
}

// A lone "*" takes the next slot as its factor (a lone "/" does not, so it divides by 0).
void multiplicationAndDivisionPass(TokenList &tok)
{
    for (int i = 1; i <= tok.tokcount; ++i) {
        if (tok[i] == u"*") {
            tok[i] += tok[i + 1];
            tok[i + 1].clear();
        }
        if (beginsWithMulDiv(tok[i]))
            foldIntoOperand(tok, i);
    }
}

double sumPass(TokenList &tok)
{
    double sum = 0;
    for (int i = 1; i <= tok.tokcount; ++i) {
        if (isSummand(tok[i]))
            sum = checkedFinite(sum + Val(tok[i]));
    }
    return sum;
}

}

double topLevelSum(TokenList &tok)
{
    for (const char16_t *name : integerOperators)
        integerOperatorPass(tok, name);
    multiplicationAndDivisionPass(tok);
    return sumPass(tok);
}

// The tokenizer leaves such a text in slot 1 alone, its characters in order without
// the blanks and commas, and the passes only add that slot, a summand, to 0. Val
// passes over blanks by itself; only commas are taken out for it.
std::optional<double> plainNumberSum(const QString &expr)
{
    bool digits = false;
    bool commas = false;
    QChar last;
    for (const QChar c : expr) {
        if (c == u' ' || c == u',') {
            commas = commas || c == u',';
            continue;
        }
        if (c == u'+' || c == u'-') {
            if (!last.isNull())
                return std::nullopt;
        } else if (c == u'.' || (c >= u'0' && c <= u'9')) {
            if (c == u'.' && last == u'.')
                return std::nullopt;
            digits = true;
        } else {
            return std::nullopt;
        }
        last = c;
    }
    if (!digits)
        return std::nullopt;
    return checkedFinite(0.0 + Val(commas ? QString(expr).remove(u',') : expr));
}
