#pragma once

#include "evaluation_stop.h"
#include "profile.h"

#include <QString>

#include <optional>

// The twelve functions of the expression language, written as a name and a bracket:
// SIN, COS, TAN, ASIN, ACOS, ATAN (angles in degrees, listed first), SQRT, SQR, FUP,
// ABS, FIX, ROUND.
enum class BracketFunction { Sin, Cos, Tan, Asin, Acos, Atan, Sqrt, Sqr, Fup, Abs, Fix, Round };

// The function a function token names ("+SIN", "*SQRT", "+SQR"), judged from its
// second character on; nothing for any other slot text.
std::optional<BracketFunction> recogniseFunction(const QString &prefixSlot);

// Computes the function of the bracket value x and rewrites the prefix slot with the
// result, keeping the token's operator character so that the result is added,
// subtracted, multiplied or divided where the function stands ("+ .5", "-2", "*-.5").
// A square root of a negative number leaves the slot and returns the stop: "err" and
// the failure code in the main editor, Empty in the simple editor. ASIN of 1 or -1
// and ACOS of 0 raise division by zero.
std::optional<EvaluationStop> applyFunction(BracketFunction function, QString &prefixSlot, double x, Profile profile,
                                            const QString &expr);
