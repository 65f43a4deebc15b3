#include "counting_cursor.h"

#include <algorithm>
#include <limits>

// A loop with a negative step is the mirror image of one with a positive step, since
// an addition rounds alike on both sides of zero: the skip works on the values times
// `sense`, which makes the step positive.
void CountingCursor::skipTo(double target)
{
    const double sense = step_ > 0 ? 1 : -1;
    const double end = std::nextafter(sense * last_, std::numeric_limits<double>::infinity());
    const double goal = std::min(sense * target, end);
    while (!done() && sense * value_ < goal)
        if (!leap(sense, goal))
            next();
}

// While every sum stays within the binade of the value, each addition rounds to the
// same grid and, from the second one on, adds the same amount: so many steps are one
// multiplication, exact on that grid. Near the edge of the binade, at zero, and
// until the amount settles, the caller takes single steps instead (false).
bool CountingCursor::leap(double sense, double goal)
{
    const double v = sense * value_;
    const double s = sense * step_;
    if (v == 0)
        return false;
    // The smallest binades share one grid, across zero too.
    constexpr int lowest = std::numeric_limits<double>::min_exponent;
    int exponent = 0;
    std::frexp(v, &exponent);
    exponent = std::max(exponent, lowest);
    const double unit = std::ldexp(1.0, exponent - std::numeric_limits<double>::digits);
    const double top = std::ldexp(1.0, exponent);
    // The largest sum, rounded, that surely rounds to the grid of this binade.
    const double limit = v > 0 || exponent == lowest ? top - 2 * unit : -top / 2 - unit;
    const double first = v + s;
    const double second = first + s;
    if (second > limit)
        return false;
    const double amount = first - v;
    if (amount <= 0 || second - first != amount)
        return false;
    const auto sumFits = [&](double steps) { return v + steps * amount + s <= limit; };
    double room = std::floor((limit - s - v) / amount) + 1;
    while (room > 0 && !sumFits(room - 1))
        --room;
    double steps = std::min(room, std::ceil((goal - v) / amount));
    while (steps > 0 && v + (steps - 1) * amount >= goal)
        --steps;
    if (!(steps > 0))
        return false;
    value_ = sense * (v + steps * amount);
    index_ += std::int64_t(steps);
    return true;
}
