#pragma once

#include "evaluation_stop.h"
#include "token_list.h"

#include <QString>

#include <optional>

// Reads the expression text once, from its first character to its last, into the
// token list: numbers with the operator character written just before them ("2",
// "+3", "*4"), lone operators, function tokens ("+SIN", "*SQRT"), brackets and the
// integer operators MOD, AND, OR, XOR. Blanks and commas vanish. Sets `tokcount`.
// Returns the stop with its message when the text has an operator after an operator,
// a second point, or a character the language does not know.
std::optional<EvaluationStop> tokenizeExpression(const QString &expr, TokenList &tok);
