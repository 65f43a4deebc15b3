// The canvas's own rounding and rectangle arithmetic stand in for the library's on
// every dot: they must give what the library gives.

#include "platform/canvas/pixel_reach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

TEST(PixelReach, RoundsToTheNearestWholeAsTheLibraryDoes)
{
    // Exact halves must round away from zero. The value just below 0.5 must give 0, though adding
    // 0.5 to it in double arithmetic gives 1. From 2^52 on, a double has no fraction left to
    // round.
    std::vector<double> values{0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
                               4503599627370495.5, -4503599627370495.5, 0x1p52, -0x1p52, 0x1p53 + 2, 1e18, -1e18};
    // The steps 0.5, 2.5, 8.5, 26.5 all stay on a half, so each neighbour pushed lies one
    // representable step to either side of a tie.
    for (double half = 0.5; half < 1e6; half = half * 3 + 1) {
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(std::nextafter(half, 1e9));
        values.push_back(-std::nextafter(half, 0.0));
        values.push_back(-std::nextafter(half, 1e9));
    }
    // A fifteenth never falls on a half; the closest fractions are 7/15 and 8/15.
    for (int twips = -40000; twips <= 40000; ++twips)
        values.push_back(twips / 15.0);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> anywhere(-1e7, 1e7);
    for (int n = 0; n < 100000; ++n)
        values.push_back(anywhere(random));
    for (double value : values)
        ASSERT_EQ(nearestWhole(value), std::lround(value)) << std::hexfloat << value;
}

// Whole rectangles and empty ones, where the arithmetic's edge cases lie.
QRect someRect(std::mt19937 &random)
{
    // The small ranges make overlapping, touching and separate pairs all common, and sizes of -1
    // and 0 give empty rectangles with a place of their own.
    std::uniform_int_distribution<int> place(-5, 20);
    std::uniform_int_distribution<int> size(-1, 12);
    return random() % 8 == 0 ? QRect() : QRect(place(random), place(random), size(random), size(random));
}

// The pixels a rectangle holds, compared pixel by pixel: an empty rectangle holds none.
bool samePixels(const QRect &a, const QRect &b)
{
    return (a.isEmpty() && b.isEmpty()) || a == b;
}

TEST(PixelReach, UnitesAndOverlapsAsQRectDoesForThePixelsHeld)
{
    std::mt19937 random(5);
    for (int n = 0; n < 20000; ++n) {
        const QRect a = someRect(random);
        const QRect b = someRect(random);
        // QRect's union skips only null rectangles, so an empty one with a place would still
        // stretch the result; it is replaced by QRect() first.
        const QRect ownUnion = (a.isEmpty() ? QRect() : a) | (b.isEmpty() ? QRect() : b);
        ASSERT_TRUE(samePixels(joined(a, b), ownUnion)) << n;
        ASSERT_TRUE(samePixels(overlap(a, b), a.isEmpty() || b.isEmpty() ? QRect() : a & b)) << n;
    }
}

TEST(PixelReach, LeavesBoxesBeyondThePaintersRangeToThePainter)
{
    EXPECT_TRUE(fillsAsRounded(QRectF(QPointF(-1e6, -3.5), QPointF(1e6, 800.25))));
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first four boxes put one edge each out of range. QRectF keeps a corner and a size, so
    // the box starting at -inf also gets NaN as its right edge.
    for (const QRectF &box : {QRectF(QPointF(-1e12, 0), QPointF(10, 10)), QRectF(QPointF(0, -1e12), QPointF(10, 10)),
                              QRectF(QPointF(0, 0), QPointF(1e12, 10)), QRectF(QPointF(0, 0), QPointF(10, 1e12)),
                              QRectF(QPointF(-inf, 0), QPointF(10, 10)), QRectF(QPointF(0, nan), QPointF(10, 10))})
        EXPECT_FALSE(fillsAsRounded(box)) << box.left() << " " << box.top() << " " << box.right() << " " << box.bottom();
}

}
