#include "result_rounding.h"

#include "runtime/number_text.h"
#include "runtime/whole_number.h"

#include <cmath>

RoundedResult roundedResult(double value)
{
    const double units = wholePartOfStr(checkedFinite(value * 100000.0));
    const QString text = hundredThousandthsText(units);
    // Below the limit the text holds every digit of the quotient, which it reads back as.
    return {text, std::fabs(units) < wholeDigitsLimit ? units / 100000.0 : Val(text)};
}

QString roundDownToFiveDecimals(double value)
{
    return roundedResult(value).text;
}
