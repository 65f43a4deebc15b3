#pragma once

#include <cstdint>

// Whole-number rules of the engine's arithmetic. A number becomes a whole number
// by rounding to the nearest one, a half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4); a result outside the target range raises overflow.

std::int32_t toLong(double value);    // 32-bit
std::int16_t toInteger(double value); // 16-bit

// Whole-number division "\": both operands converted first, quotient truncated toward zero.
std::int32_t intDivide(double a, double b);
// Remainder "Mod": both operands converted first; the sign is the dividend's.
std::int32_t Mod(double a, double b);

double Int(double value); // the next whole number at or below
double Fix(double value); // truncated toward zero

// Double arithmetic that raises instead of producing infinity or NaN.
double checkedFinite(double value);             // overflow when not finite
double divide(double dividend, double divisor); // division by zero when divisor is 0
double squareRoot(double value);                // invalid call when negative
