#pragma once

#include "token_list.h"

#include <QString>

#include <optional>

// Reduces what the bracket reduction has left, in six full passes over slots 1 to
// tokcount: MOD, AND, OR, XOR, then products and quotients folded from the left into
// their first operand, then the sum of every slot that is not a factor, a divisor or a
// lone "+". Returns the sum. Run-time errors (division by zero, overflow, a "*" or "/"
// with no operand before it: subscript out of range) pass to the caller.
double topLevelSum(TokenList &tok);

// The sum that the tokenizer, the bracket reduction and `topLevelSum` give for a text
// that is one number with at most one sign before it, blanks and commas aside
// ("-.5", " 12.345", the value texts of the variables), found without filling any
// slot; nothing for every other text, which takes the full way.
std::optional<double> plainNumberSum(const QString &expr);
