#include "bracket_functions.h"

#include "evaluator_messages.h"
#include "runtime/number_text.h"
#include "runtime/whole_number.h"

#include <cmath>
#include <variant>

namespace {

// The evaluator's π: the drawings of the shop's programs were always computed with it.
constexpr double pi = 3.141592;

struct FunctionName {
    const char16_t *name;
    int compared; // characters of the slot compared, from its second on
    BracketFunction function;
};

const FunctionName functionNames[] = {
    {u"SIN", 3, BracketFunction::Sin},   {u"COS", 3, BracketFunction::Cos},   {u"TAN", 3, BracketFunction::Tan},
    {u"ASIN", 4, BracketFunction::Asin}, {u"ACOS", 4, BracketFunction::Acos}, {u"ATAN", 4, BracketFunction::Atan},
    {u"SQRT", 4, BracketFunction::Sqrt}, {u"SQR", 4, BracketFunction::Sqr},   {u"FUP", 3, BracketFunction::Fup},
    {u"ABS", 3, BracketFunction::Abs},   {u"FIX", 3, BracketFunction::Fix},   {u"ROUND", 5, BracketFunction::Round},
};

double radians(double degrees)
{
    return degrees / 180 * pi;
}

double degrees(double radians)
{
    return radians / pi * 180;
}

// Away from zero for a fraction, unchanged for a whole number.
double fup(double x)
{
    if (x == Fix(x))
        return x;
    return x < 0 ? Fix(x - 1) : Fix(x) + 1;
}

// The result r, or the square-root failure that stops the evaluation.
std::variant<double, SquareRootFailure> compute(BracketFunction function, double x)
{
    switch (function) {
    case BracketFunction::Sin: return std::sin(radians(x));
    case BracketFunction::Cos: return std::cos(radians(x));
    case BracketFunction::Tan: return std::tan(radians(x));
    case BracketFunction::Asin:
        if (x * x > 1)
            return SquareRootFailure::Asin;
        return degrees(std::atan(divide(x, squareRoot(1 - x * x))));
    case BracketFunction::Acos:
        if (x * x > 1)
            return SquareRootFailure::Acos;
        return degrees(std::atan(divide(squareRoot(1 - x * x), x)));
    case BracketFunction::Atan: return degrees(std::atan(x));
    case BracketFunction::Sqrt:
        if (x < 0)
            return SquareRootFailure::Sqrt;
        return squareRoot(x);
    case BracketFunction::Sqr:
        if (x < 0)
            return SquareRootFailure::Sqr;
        return squareRoot(x);
    case BracketFunction::Fup: return fup(x);
    case BracketFunction::Abs: return std::fabs(x);
    case BracketFunction::Fix: return Fix(x);
    case BracketFunction::Round: break;
    }
    return Fix(x + 0.5); // ROUND truncates toward zero after adding one half, for negative values too
}

bool isAngleFunction(BracketFunction function)
{
    return function <= BracketFunction::Atan;
}

// Whether the result counts as negative for the write-back: the angle functions look
// at the result, FUP and FIX at the bracket value, ROUND at the value plus one half.
bool negativeForm(BracketFunction function, double x, double r)
{
    switch (function) {
    case BracketFunction::Fup:
    case BracketFunction::Fix: return x < 0;
    case BracketFunction::Round: return x + 0.5 < 0;
    case BracketFunction::Sqrt:
    case BracketFunction::Sqr:
    case BracketFunction::Abs: return false;
    default: return r < 0;
    }
}

// The prefix slot's new text for operator character c; every form reads back with
// its sign: after "+" as r, after "-" as -r, after "*" or "/" (past that character) as r.
QString writeBack(BracketFunction function, QChar c, double x, double r)
{
    if (!negativeForm(function, x, r) || c == u'*' || c == u'/')
        return c + Str(r);
    if (c == u'-')
        return isAngleFunction(function) ? u'+' + Str(-r) : Str(-r);
    return Str(r);
}

}

std::optional<BracketFunction> recogniseFunction(const QString &prefixSlot)
{
    for (const FunctionName &f : functionNames) {
        if (prefixSlot.mid(1, f.compared) == QStringView(f.name))
            return f.function;
    }
    return std::nullopt;
}

std::optional<EvaluationStop> applyFunction(BracketFunction function, QString &prefixSlot, double x, Profile profile,
                                            const QString &expr)
{
    const auto result = compute(function, x);
    if (const auto *failure = std::get_if<SquareRootFailure>(&result)) {
        const QString message = squareRootMessage(profile, expr, *failure);
        if (profile == Profile::Memo)
            return EvaluationStop{message};
        return EvaluationStop{message, Variant(QStringLiteral("err")), std::int16_t(*failure)};
    }
    const double r = checkedFinite(std::get<double>(result));
    prefixSlot = writeBack(function, prefixSlot.at(0), x, r);
    return std::nullopt;
}
