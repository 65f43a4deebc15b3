/*
 * Turns doubles into whole numbers and does checked arithmetic on them, raising RunError where a
 * result has no valid value. Both integer operations convert their operands through toLong first,
 * so a divisor of 0.4 counts as zero.
 */
#include "whole_number.h"

#include "run_error.h"

#include <cmath>
#include <limits>

namespace {

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        throw RunError(RunError::Overflow);
    return std::nearbyint(value); // the default rounding mode sends halves to even
}

template <typename T>
T toWhole(double value)
{
    // Rounding precedes the range test: for 16 bits, 32767.4 gives 32767, while 32767.5 becomes
    // 32768 and raises overflow.
    const double r = roundHalfEven(value);
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        throw RunError(RunError::Overflow);
    return T(r);
}

}

std::int32_t toLong(double value)
{
    return toWhole<std::int32_t>(value);
}

std::int16_t toInteger(double value)
{
    return toWhole<std::int16_t>(value);
}

std::int32_t intDivide(double a, double b)
{
    // 64 bits are needed for -2147483648 divided by -1: the quotient 2147483648 does not fit 32
    // bits and is caught below.
    const std::int64_t x = toLong(a);
    const std::int64_t y = toLong(b);
    if (y == 0)
        throw RunError(RunError::DivisionByZero);
    const std::int64_t q = x / y;
    if (q > std::numeric_limits<std::int32_t>::max())
        throw RunError(RunError::Overflow);
    return std::int32_t(q);
}

std::int32_t Mod(double a, double b)
{
    const std::int64_t x = toLong(a);
    const std::int64_t y = toLong(b);
    if (y == 0)
        throw RunError(RunError::DivisionByZero);
    return std::int32_t(x % y);
}

double Int(double value)
{
    return std::floor(value);
}

double Fix(double value)
{
    return std::trunc(value);
}

double checkedFinite(double value)
{
    if (!std::isfinite(value))
        throw RunError(RunError::Overflow);
    return value;
}

double divide(double dividend, double divisor)
{
    // Tested first so that 0/0 raises division by zero, not the overflow its NaN would give.
    if (divisor == 0.0)
        throw RunError(RunError::DivisionByZero);
    return checkedFinite(dividend / divisor);
}

double squareRoot(double value)
{
    if (value < 0.0)
        throw RunError(RunError::InvalidCall);
    return std::sqrt(value);
}
