#include "cycle_fixture.h"

namespace {

// A cycle of the test programs and its drawing when no roughing pass can be drawn:
// the move to the shifted start, the finishing pass and the rapid return, with a
// stop point per segment all the same.
struct CycleKind {
    const char *name;
    const QStringList &program;
    QString depthWord; // the first block up to its depth value
    QStringList withoutPasses;
};

const CycleKind cycleKinds[] = {
    {"G71",
     stepShaft,
     QStringLiteral("G71U"),
     {move(100, 5, 100.5, 5.25, red), move(100.5, 5.25, 40.5, 5.25, red), move(40.5, 5.25, 40.5, -19.75, yellow),
      move(40.5, -19.75, 60.5, -29.75, yellow), move(60.5, -29.75, 60.5, -39.75, yellow),
      move(60.5, -39.75, 100, 5, red)}},
    {"G72",
     faceToShoulder,
     QStringLiteral("G72W"),
     {move(100, 5, 100.5, 5.25, red), move(100.5, 5.25, 100.5, -19.75, red),
      move(100.5, -19.75, 60.5, -19.75, yellow), move(60.5, -19.75, 40.5, -9.75, yellow),
      move(40.5, -9.75, 40.5, .25, yellow), move(40.5, .25, 100, 5, red)}},
};

QStringList withFirstBlock(const QStringList &program, const QString &firstBlock)
{
    QStringList changed = program;
    changed[1] = firstBlock;
    return changed;
}

// A depth of cut of 0, a missing one, or one whose value has the wrong sign for
// the cutting direction would never bring the levels to the profile.
TEST(CycleLimits, ADepthThatCannotReachTheProfileDrawsNoPass)
{
    for (const CycleKind &kind : cycleKinds) {
        const QString missing = kind.depthWord.left(3) + QStringLiteral("R.5");
        const struct {
            QString firstBlock;
            QStringList messages;
        } cases[] = {
            {kind.depthWord + QStringLiteral("0R.5"), {}},
            {missing, {missing + QStringLiteral("切り込み量が指定されていませ 描画できませ")}},
            {kind.depthWord + QStringLiteral("[0-2.]R.5"), {}},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.firstBlock.toStdString());
            CycleFixture f;
            f.drawCycle(withFirstBlock(kind.program, c.firstBlock), 1);
            EXPECT_EQ(f.moves(), kind.withoutPasses);
            EXPECT_EQ(f.host.yields, 4);
            EXPECT_EQ(f.messages(), c.messages);
        }
    }
}

// A depth so small that the levels would take hundreds of thousands of passes:
// the cycle stops roughing after 10,000 and finishes.
TEST(CycleLimits, PassesOfOneCycleAreCapped)
{
    for (const CycleKind &kind : cycleKinds) {
        SCOPED_TRACE(kind.name);
        CycleFixture f;
        f.drawCycle(withFirstBlock(kind.program, kind.depthWord + QStringLiteral(".0001R.5")), 1);
        const QStringList drawn = f.moves();
        EXPECT_EQ(drawn.size(), 1 + 4 * 10000 + 5);
        EXPECT_EQ(drawn.last(), kind.withoutPasses.last());
        EXPECT_EQ(f.host.yields, 4);
    }
}

// The passes that a corner radius draws itself count toward the same cap: here
// every level from the first down to the radius would be drawn by the corner.
TEST(CycleLimits, PassesDrawnAtACornerAreCapped)
{
    const QStringList program{
        QStringLiteral("G71U.0001R.5"), QStringLiteral("G71P10Q30U.5W.25"), QStringLiteral("N10G0X40."),
        QStringLiteral("G1Z-20.,R5."),  QStringLiteral("N30X80."),
    };
    CycleFixture f;
    f.drawCycle(program, 0);
    const QStringList drawn = f.moves();
    EXPECT_EQ(drawn.size(), 1 + 4 * 10000 + 4);
    EXPECT_EQ(drawn.last(), move(80.5, -19.75, 100, 5, red));
    EXPECT_EQ(f.host.yields, 3);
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
