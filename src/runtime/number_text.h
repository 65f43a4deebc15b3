#pragma once

#include <QString>

// Numbers travel between the engine's procedures as decimal text. These are the
// two conversions every procedure uses, and the test for a text that is one number.

// The value of the number at the start of the text: blanks, tabs and line feeds are
// skipped wherever they stand; then an optional sign, digits with at most one decimal
// point and an optional exponent. Reading stops at the first character that does not
// fit; no digit at all reads as 0. A value beyond the double range raises overflow.
double Val(const QString &text);

// The decimal text of a number with at most 15 significant digits: a leading blank
// for zero and positive values, no trailing zeros, no "0" before the point below 1
// (" 6", " 1.5", " .49999", "-.33334"). Magnitudes outside 1E-5..1E15 use exponent form.
QString Str(double value);

// Whole numbers of a magnitude below this have at most 15 digits: Str writes them all.
inline constexpr double wholeDigitsLimit = 1e15;

// Int(Val(Str(value))), the whole number at or below the value the text of `value`
// reads back as, worked out from the digits without the texts.
double wholePartOfStr(double value);

// Str(units / 100000) for a whole number of units, written from the digits of units.
QString hundredThousandthsText(double units);

// True when the text, apart from blanks at either end, is exactly one number.
bool IsNumeric(const QString &text);
