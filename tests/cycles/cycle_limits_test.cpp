#include "cycle_fixture.h"

namespace {

// The step shaft's drawing when no roughing pass can be drawn: the move to the
// shifted start, the finishing pass and the rapid return, with a stop point per
// segment all the same.
const QStringList stepShaftWithoutPasses{
    move(100, 5, 100.5, 5.25, red),          move(100.5, 5.25, 40.5, 5.25, red),
    move(40.5, 5.25, 40.5, -19.75, yellow),  move(40.5, -19.75, 60.5, -29.75, yellow),
    move(60.5, -29.75, 60.5, -39.75, yellow), move(60.5, -39.75, 100, 5, red)};

QStringList withFirstBlock(const QString &firstBlock)
{
    QStringList program = stepShaft;
    program[1] = firstBlock;
    return program;
}

struct DepthCase {
    const char *firstBlock;
    QStringList messages;
};

// A depth of cut of 0, a missing one, or one whose value has the wrong sign for
// the cutting direction would never bring the levels to the profile.
TEST(CycleLimits, ADepthThatCannotReachTheProfileDrawsNoPass)
{
    const DepthCase cases[] = {
        {"G71U0R.5", {}},
        {"G71R.5", {QStringLiteral("G71R.5切り込み量が指定されていませ 描画できませ")}},
        {"G71U[0-2.]R.5", {}},
    };
    for (const DepthCase &c : cases) {
        SCOPED_TRACE(c.firstBlock);
        CycleFixture f;
        const QStringList program = withFirstBlock(QString::fromUtf8(c.firstBlock));
        f.drawCycle(program, 1);
        EXPECT_EQ(f.moves(), stepShaftWithoutPasses);
        EXPECT_EQ(f.host.yields, 4);
        EXPECT_EQ(f.messages(), c.messages);
    }
}

// A depth so small that the levels would take hundreds of thousands of passes:
// the cycle stops roughing after 10,000 and finishes.
TEST(CycleLimits, PassesOfOneCycleAreCapped)
{
    CycleFixture f;
    const QStringList program = withFirstBlock(QStringLiteral("G71U.0001R.5"));
    f.drawCycle(program, 1);
    const QStringList drawn = f.moves();
    EXPECT_EQ(drawn.size(), 1 + 4 * 10000 + 5);
    EXPECT_EQ(drawn.last(), stepShaftWithoutPasses.last());
    EXPECT_EQ(f.host.yields, 4);
}

// A second block reached again (a GOTO back, a restart) works on the kept values
// as the first block wrote them, not as the last cycle signed them.
TEST(CycleLimits, KeptValuesKeepTheirSignsAcrossSecondBlocks)
{
    const QStringList bore{
        QStringLiteral("G71U2.R.5"), QStringLiteral("G71P10Q40U-.5W.25"), QStringLiteral("N10G0X60."),
        QStringLiteral("G1Z-20."),   QStringLiteral("X40.Z-30."),         QStringLiteral("N40Z-40."),
    };
    CycleFixture f;
    f.drawCycle(bore, 0, QStringLiteral("20."), QStringLiteral("5."));
    const QStringList firstDrawing = f.moves();
    f.host.recording().clearOps();
    f.handOver(bore, 1);
    EXPECT_EQ(f.moves(), firstDrawing);
    EXPECT_EQ(f.cycle.kept.cutdepth, QStringLiteral("2."));
    EXPECT_EQ(f.cycle.kept.retract, QStringLiteral(".5"));
    EXPECT_EQ(f.cycle.kept.retractz, QStringLiteral(".5"));
}

}
