#pragma once

#include "token_list.h"

#include <QString>

// The operations that both the bracket reduction and the top-level passes apply to
// slots: each reads its operands from slot texts with Val and writes its result back
// with Str, so a value that passes through a slot keeps at most 15 significant digits.

// MOD, AND, OR and XOR, in the order their passes run.
extern const char16_t *const integerOperators[4];
bool isIntegerOperator(const QString &slot);

// The integer operator `name` applied to the two operand texts, each first rounded to
// a 32-bit whole number (halves to even; overflow outside the range). MOD by zero
// raises division by zero.
QString applyIntegerOperator(QStringView name, const QString &left, const QString &right);

// Multiplies or divides the nearest operand before `slot` (the nearest slot that is
// neither empty nor a factor or divisor) by the number after the first character of
// the "*" or "/" slot. A zero divisor raises division by zero, a result beyond the
// double range overflow; running past slot 0 raises subscript out of range.
void foldIntoOperand(TokenList &tok, int slot);
