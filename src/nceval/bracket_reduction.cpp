#include "bracket_reduction.h"

#include "bracket_functions.h"
#include "evaluator_messages.h"
#include "runtime/number_text.h"
#include "runtime/whole_number.h"
#include "slot_arithmetic.h"

#include <cmath>

namespace {

// The first "]" in slots 1 to tokcount, or 0 when none is left.
int firstClosingSlot(TokenList &tok)
{
    for (int slot = 1; slot <= tok.tokcount; ++slot) {
        if (tok[slot] == u"]")
            return slot;
    }
    return 0;
}

// The nearest "[" before the closing slot, or -1 when there is none.
int openingSlotBefore(TokenList &tok, int close)
{
    for (int slot = close - 1; slot >= 0; --slot) {
        if (tok[slot] == u"[")
            return slot;
    }
    return -1;
}

// One left-to-right pass over the inside: an integer operator with a number before it,
// each factor or divisor into its operand, and a lone "-" joined to the next slot.
void reduceInside(TokenList &tok, int open, int close)
{
    for (int k = open + 1; k < close; ++k) {
        if (isIntegerOperator(tok[k]) && IsNumeric(tok[k - 1])) {
            tok[k - 1] = applyIntegerOperator(tok[k], tok[k - 1], tok[k + 1]);
            tok[k].clear();
            tok[k + 1].clear();
        } else if (beginsWithMulDiv(tok[k])) {
            foldIntoOperand(tok, k);
        } else if (tok[k] == u"-") {
            int next = k + 1;
            while (tok[next].isEmpty())
                ++next;
            tok[k] = u'-' + tok[next];
            tok[next].clear();
        }
    }
}

double bracketValue(TokenList &tok, int open, int close)
{
    double value = 0;
    for (int k = open + 1; k < close; ++k) {
        if (isSummand(tok[k]))
            value = checkedFinite(value + Val(tok[k]));
    }
    return value;
}

// A negative bracket after a lone "*" or "/" keeps its magnitude there; the sign
// goes to the operand before the chain instead.
void negateOperandBefore(TokenList &tok, int prefix)
{
    int operand = prefix - 1;
    while (beginsWithMulDiv(tok[operand]) || tok[operand].startsWith(u'['))
        --operand;
    tok[operand] = Str(-Val(tok[operand]));
}

enum class PrefixOutcome { Applied, Dropped, ZeroDivisor };

// Applies an operator token or an empty slot before the bracket to its value; any
// other text there (a number as in "2[3]") drops the bracket and its value.
PrefixOutcome applyOperatorPrefix(TokenList &tok, int prefix, double value)
{
    QString &slot = tok[prefix];
    if (slot.isEmpty() || slot == u"+") {
        slot = Str(value);
    } else if (slot == u"-") {
        slot = Str(-value);
    } else if (slot == u"*" || slot == u"/") {
        if (slot == u"/" && value == 0)
            return PrefixOutcome::ZeroDivisor;
        slot += Str(std::fabs(value));
        if (value < 0)
            negateOperandBefore(tok, prefix);
    } else {
        return PrefixOutcome::Dropped;
    }
    return PrefixOutcome::Applied;
}

// Takes the slots from "[" to "]" out by moving the later slots down over them.
void removeBracket(TokenList &tok, int open, int close)
{
    const int width = close - open + 1;
    for (int slot = close + 1; slot <= tok.tokcount; ++slot)
        tok[slot - width] = tok[slot];
    for (int slot = tok.tokcount - width + 1; slot <= tok.tokcount; ++slot)
        tok[slot].clear();
}

std::optional<EvaluationStop> reduceBracket(const QString &expr, TokenList &tok, int close, Profile profile)
{
    const int open = openingSlotBefore(tok, close);
    if (open < 0)
        return EvaluationStop{bracketCountMessage(profile, expr)};
    reduceInside(tok, open, close);
    const double value = bracketValue(tok, open, close);
    const int prefix = open - 1;
    bool dropped = false;
    if (const auto function = recogniseFunction(tok[prefix])) {
        if (auto stop = applyFunction(*function, tok[prefix], value, profile, expr))
            return stop;
    } else {
        const PrefixOutcome outcome = applyOperatorPrefix(tok, prefix, value);
        if (outcome == PrefixOutcome::ZeroDivisor)
            return EvaluationStop{zeroDivisorMessage()};
        dropped = outcome == PrefixOutcome::Dropped;
    }
    removeBracket(tok, open, close);
    if (dropped)
        tok.tokcount -= close - open + 1;
    return std::nullopt;
}

}

std::optional<EvaluationStop> reduceBrackets(const QString &expr, TokenList &tok, Profile profile)
{
    for (int close = firstClosingSlot(tok); close != 0; close = firstClosingSlot(tok)) {
        if (auto stop = reduceBracket(expr, tok, close, profile))
            return stop;
    }
    return std::nullopt;
}
