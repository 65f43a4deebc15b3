/*
 * Tests a bounded store of results by key: what it hands back, and which entries survive when a
 * new key arrives at a full store.
 */
#include "runtime/kept_results.h"

#include <gtest/gtest.h>

namespace {

QString key(int n)
{
    return QString::number(n);
}

TEST(KeptResults, HandsOutWhatWasKeptAndNothingElse)
{
    KeptResults<int> kept(8);
    kept.keep(key(1), 10);
    kept.keep(key(2), 20);
    ASSERT_NE(kept.find(key(1)), nullptr);
    EXPECT_EQ(*kept.find(key(1)), 10);
    EXPECT_EQ(*kept.find(key(2)), 20);
    EXPECT_EQ(kept.find(key(3)), nullptr);
    // Keeping a key again replaces its value.
    kept.keep(key(1), 11);
    EXPECT_EQ(*kept.find(key(1)), 11);
}

// When full, the results asked for again stay and the others make room; a store
// where everything recurs starts afresh rather than grow.
TEST(KeptResults, KeepsWhatRecursWhenFull)
{
    struct Case {
        int recurring;
        int total;
        qsizetype sizeAfter;
        bool firstStays;
    };
    // With room for 8, the ninth key forces the choice: 3 keys asked for again plus the new one
    // leave 4, while 8 such keys are all dropped and the new one stands alone, size 1.
    const Case cases[] = {{1, 9, 2, true}, {3, 9, 4, true}, {8, 9, 1, false}};
    for (const Case &c : cases) {
        KeptResults<int> kept(8);
        for (int n = 0; n < c.total - 1; ++n)
            kept.keep(key(n), n);
        for (int n = 0; n < c.recurring; ++n)
            kept.find(key(n));
        kept.keep(key(c.total - 1), c.total - 1);
        EXPECT_EQ(kept.size(), c.sizeAfter) << c.recurring;
        EXPECT_EQ(kept.find(key(0)) != nullptr, c.firstStays) << c.recurring;
        EXPECT_EQ(kept.find(key(c.total - 2)), nullptr) << c.recurring;
        ASSERT_NE(kept.find(key(c.total - 1)), nullptr) << c.recurring;
    }
}

}
