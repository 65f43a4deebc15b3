#include "cycle_fixture.h"

#include "cycles/profile_table.h"

namespace {

// With a depth of cut of 0 no roughing pass is drawn: the start line, the finishing
// pass over the profile rows and the rapid return show the profile as collected.
class ProfileTableTest : public ::testing::Test {
protected:
    void draw(const QStringList &profileBlocks, const QString &secondBlock = QStringLiteral("G71P1Q9U0W0"))
    {
        program = QStringList{QStringLiteral("G71U0R.5"), secondBlock} + profileBlocks;
        f.drawCycle(program, 0);
    }

    CycleFixture f;
    QStringList program;
};

// Increments add to the row before (U a diameter, unhalved) and win over the
// absolute word of the same block; a missing word repeats the row before; a block
// that moves neither way adds no row.
TEST_F(ProfileTableTest, IncrementsAndModalWords)
{
    draw({QStringLiteral("N1 G0 X40."), QStringLiteral("G1 Z-20."), QStringLiteral("U10. W-5."),
          QStringLiteral("X70. U10."), QStringLiteral("F.2"), QStringLiteral("N9 Z-40.")});
    const QStringList expected{
        move(100, 5, 100, 5, red),          move(100, 5, 40, 5, red),        move(40, 5, 40, -20, yellow),
        move(40, -20, 50, -25, yellow),     move(50, -25, 60, -25, yellow),  move(60, -25, 60, -40, yellow),
        move(60, -40, 100, 5, red)};
    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.curline, 7);
}

struct PlungeCase {
    const char *block;
    unsigned colour;
};

// The first plunge takes the colour of the profile's first moving block: G01
// yellow, G00 or no G word red, any other first G word the run's colour.
TEST_F(ProfileTableTest, PlungeColourFromTheFirstMovingBlock)
{
    const PlungeCase cases[] = {
        {"N1 G01 X40.", yellow}, {"N1 X40.", red}, {"N1 G00 X40.", red}, {"N1 G42 G01 X40.", cyan}};
    for (const PlungeCase &c : cases) {
        SCOPED_TRACE(c.block);
        f.host.recording().clearOps();
        f.drawcolor = cyan;
        draw({QStringLiteral("G40"), QString::fromUtf8(c.block), QStringLiteral("N9 Z-20.")},
             QStringLiteral("G71P1Q9U0W0"));
        ASSERT_GE(f.moves().size(), 2);
        EXPECT_EQ(f.moves()[1], move(100, 5, 40, 5, c.colour));
    }
}

// Sequence numbers match as written: N0100 is not the block P100.
TEST_F(ProfileTableTest, SequenceNumbersCompareAsText)
{
    draw({QStringLiteral("N0100 X10."), QStringLiteral("N100 X40."), QStringLiteral("N200 Z-20.")},
         QStringLiteral("G71P100Q200U0W0"));
    EXPECT_EQ(f.moves()[1], move(100, 5, 40, 5, red));
    EXPECT_EQ(f.curline, 4);
}

// Without a block N=Q the profile runs to the end of the text, and the run goes on
// after its last line.
TEST_F(ProfileTableTest, MissingEndRunsToTheEndOfTheText)
{
    draw({QStringLiteral("N100 X40."), QStringLiteral("N200 Z-20."), QStringLiteral("X60."), QStringLiteral("M30")},
         QStringLiteral("G71P100Q0200U0W0"));
    const QStringList expected{move(100, 5, 100, 5, red),       move(100, 5, 40, 5, red),
                               move(40, 5, 40, -20, yellow),    move(40, -20, 60, -20, yellow),
                               move(60, -20, 100, 5, red)};
    EXPECT_EQ(f.moves(), expected);
    EXPECT_EQ(f.curline, 5);
}

// Without a block N=P nothing is drawn and the run goes on after the cycle block.
TEST_F(ProfileTableTest, MissingStartDrawsNothing)
{
    draw({QStringLiteral("N100 X40."), QStringLiteral("N200 Z-20.")}, QStringLiteral("G71P10Q200U0W0"));
    EXPECT_TRUE(f.host.recording().ops().empty());
    EXPECT_EQ(f.curline, 1);
    EXPECT_FALSE(f.handOverFileExists());
    EXPECT_TRUE(f.messages().isEmpty());
}

// The table holds 49 profile points; later blocks up to N=Q change nothing.
TEST_F(ProfileTableTest, AtMost49ProfilePoints)
{
    QStringList blocks;
    for (int i = 1; i <= 60; ++i)
        blocks.append((i == 1 ? QStringLiteral("N1") : i == 60 ? QStringLiteral("N9") : QString())
                      + QStringLiteral("G1X%1Z-%2").arg(i).arg(i));
    draw(blocks);
    const QStringList drawn = f.moves();
    ASSERT_EQ(drawn.size(), 1 + 1 + 48 + 1);
    EXPECT_EQ(drawn[1], move(100, 5, 1, 5, yellow));
    EXPECT_EQ(drawn[49], move(48, -48, 49, -49, yellow));
    EXPECT_EQ(drawn[50], move(49, -49, 100, 5, red));
    EXPECT_EQ(f.curline, 61);
}

// The number kept for a cell goes with its text: a cell written anew is evaluated
// anew (the start row shifted by the allowances is written after the start row was
// read), and rows outside the table keep nothing.
TEST(ProfileTableNumbers, ACellWrittenAnewForgetsTheNumberOfItsOldText)
{
    ProfileTable table;
    table.set(1, ProfileTable::X, QStringLiteral("100."));
    table.keepNumber(1, ProfileTable::X, 100);
    ASSERT_EQ(table.number(1, ProfileTable::X), 100);
    EXPECT_FALSE(table.number(1, ProfileTable::Z));
    table.set(1, ProfileTable::X, QStringLiteral("100.5"));
    EXPECT_FALSE(table.number(1, ProfileTable::X));
    table.keepNumber(ProfileTable::lastRow + 1, ProfileTable::X, 1);
    EXPECT_FALSE(table.number(ProfileTable::lastRow + 1, ProfileTable::X));
}

}
