#include "cycle_fixture.h"

namespace {

const QString noDepth = QStringLiteral("切り込み量が指定されていませ 描画できませ");

struct FirstBlockCase {
    const char *block;
    const char *cutdepth;
    const char *retract;
    bool missingDepth;
};

// The first block keeps its words as written; only a depth that reads as a
// negative number turns positive.
const FirstBlockCase firstBlocks[] = {
    {"G71U2.R.5", "2.", ".5", false},
    {"G71U-2.R-.5", " 2", "-.5", false},
    {"G71 U[0-2] R1", "[0-2]", "1", false},
    {"G72W3.R1.", "3.", "1.", false},
    {"G71R.5", "", ".5", true},
    {"G72U2.R.5", "", ".5", true},
};

TEST(CycleFirstBlock, KeepsDepthOfCutAndRetractAndDrawsNothing)
{
    for (const FirstBlockCase &c : firstBlocks) {
        SCOPED_TRACE(c.block);
        CycleFixture f;
        const QStringList program{QStringLiteral("O0001"), QString::fromUtf8(c.block), QStringLiteral("M30")};
        f.handOver(program, 1);
        EXPECT_EQ(f.cycle.kept.cutdepth, QString::fromUtf8(c.cutdepth));
        EXPECT_EQ(f.cycle.kept.retract, QString::fromUtf8(c.retract));
        EXPECT_EQ(f.cycle.kept.retractz, QString::fromUtf8(c.retract));
        EXPECT_EQ(f.curline, 1);
        EXPECT_TRUE(f.host.recording().ops().empty());
        EXPECT_FALSE(f.handOverFileExists());
        const QStringList expected = c.missingDepth ? QStringList{QString::fromUtf8(c.block) + noDepth} : QStringList{};
        EXPECT_EQ(f.messages(), expected);
    }
}

// A P anywhere in the block, a comment included, makes it a second block: with no
// profile after it, nothing is drawn and nothing is kept.
TEST(CycleFirstBlock, APInACommentMakesASecondBlock)
{
    for (const char *block : {"G71U2.R.5(PASS)", "G71U2.R.5(pass)"}) {
        CycleFixture f;
        f.handOver({QStringLiteral("O0001"), QString::fromUtf8(block)}, 1);
        EXPECT_TRUE(f.cycle.kept.cutdepth.isEmpty()) << block;
        EXPECT_TRUE(f.host.recording().ops().empty()) << block;
    }
}

// The run keeps up to 3001 lines, and the cycle sees every one of them.
TEST(CycleFirstBlock, ABlockBeyondLine1000IsSeen)
{
    CycleFixture f;
    QStringList program(2000, QStringLiteral("G4X1."));
    program.append(QStringLiteral("G71U3.R1."));
    f.handOver(program, 2000);
    EXPECT_EQ(f.cycle.kept.cutdepth, QStringLiteral("3."));
}

// Without the hand-over file the cycle finds no block and does nothing.
TEST(CycleFirstBlock, AMissingHandOverFileDoesNothing)
{
    CycleFixture f;
    double line = 0;
    f.cycle.mycycle(line, f.curh, f.curv, f.orgh, f.orgv, f.myscale, f.drawcolor, f.steplimit, f.movecnt, f.curspeed,
                    f.compoff, f.mynest, f.orient);
    EXPECT_EQ(line, 0);
    EXPECT_TRUE(f.cycle.kept.retract.isEmpty());
    EXPECT_TRUE(f.messages().isEmpty());
}

}
