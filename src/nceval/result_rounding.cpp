#include "result_rounding.h"

#include "runtime/number_text.h"
#include "runtime/whole_number.h"

QString roundDownToFiveDecimals(double value)
{
    const double scaled = checkedFinite(value * 100000.0);
    const double fifteenDigits = Val(Str(scaled));
    return Str(Int(fifteenDigits) / 100000.0);
}
