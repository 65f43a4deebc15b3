/*
 * Computes on operands held as text, so each operation parses its inputs and returns or stores
 * text that a later step can parse again.
 */
#include "slot_arithmetic.h"

#include "runtime/number_text.h"
#include "runtime/whole_number.h"

const char16_t *const integerOperators[4] = {u"MOD", u"AND", u"OR", u"XOR"};

bool isIntegerOperator(const QString &slot)
{
    for (const char16_t *name : integerOperators) {
        if (slot == QStringView(name))
            return true;
    }
    return false;
}

QString applyIntegerOperator(QStringView name, const QString &left, const QString &right)
{
    if (name == u"MOD")
        return Str(Mod(Val(left), Val(right)));
    const std::int32_t a = toLong(Val(left));
    const std::int32_t b = toLong(Val(right));
    if (name == u"AND")
        return Str(a & b);
    if (name == u"OR")
        return Str(a | b);
    return Str(a ^ b);
}

void foldIntoOperand(TokenList &tok, int slot)
{
    int operand = slot - 1;
    // Folded slots are not emptied here, so they must be skipped: with "2", "*3", "*4" the first
    // fold makes slot 1 " 6", and the second passes over "*3" to make it " 24".
    while (tok[operand].isEmpty() || beginsWithMulDiv(tok[operand]))
        --operand;
    const double a = Val(tok[operand]);
    const double b = Val(tok[slot].mid(1));
    tok[operand] = Str(tok[slot].startsWith(u'*') ? checkedFinite(a * b) : divide(a, b));
}
