#pragma once

#include "evaluation_stop.h"
#include "profile.h"
#include "token_list.h"

#include <QString>

#include <optional>

// Takes the brackets out of the token list one at a time, innermost and leftmost
// first: reduces the inside to one value, applies to it what stands just before the
// "[" (a function, an operator or nothing), writes the outcome there and moves the
// later slots down over the bracket. Returns the stop with its message for a "]"
// without "[", a lone "/" before a bracket worth 0, or a square-root failure.
// Run-time errors (division by zero, overflow) pass to the caller.
std::optional<EvaluationStop> reduceBrackets(const QString &expr, TokenList &tok, Profile profile);
