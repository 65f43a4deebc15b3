#pragma once

#include <QString>

// The evaluator's result text: the value rounded down to five decimals (toward minus
// infinity, so -1/3 gives "-.33334") and written with Str. The value times 100000 is
// first taken to 15 significant digits, so that an exact decimal such as 0.29, whose
// double lies just below it, keeps its last digit (" .29", not " .28999").
QString roundDownToFiveDecimals(double value);

// The result text with the number it reads back as (Val of the text).
struct RoundedResult {
    QString text;
    double number;
};
RoundedResult roundedResult(double value);
