#include "backplot/readout_text.h"

#include "runtime/number_text.h"
#include "runtime/run_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A run of numbers with repeats and both zeros: each text is the one formed anew. A
// number that cannot be printed fails every time and leaves the next one right.
TEST(ReadoutText, GivesTheTextFormedAnewForEveryNumber)
{
    ReadoutText text(u"  z ");
    const double values[] = {40, 40, -5, -5, 0.0, -0.0, -0.0, 12.345, 40, 1e20, 1e20, -5};
    for (const double v : values)
        EXPECT_EQ(text.of(v), QStringLiteral("  z ") + Str(v) + QStringLiteral(" ")) << v;
    EXPECT_THROW(text.of(std::numeric_limits<double>::quiet_NaN()), RunError);
    EXPECT_THROW(text.of(std::numeric_limits<double>::quiet_NaN()), RunError);
    EXPECT_EQ(text.of(-5), QStringLiteral("  z -5 "));
    EXPECT_THROW(text.of(std::numeric_limits<double>::infinity()), RunError);
    EXPECT_EQ(text.of(7.5), QStringLiteral("  z  7.5 "));
}

}
