#include "block_order.h"
#include "run_texts.h"

#include "platform/canvas/colour.h"
#include "platform/prompts/key_codes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct ReplayCase {
    const char *name;
    BlockOrderCase order;
};

// Where a G70 finds its P block, where its Q block sends the run back, and where the
// search gives up: it never tries the first and the last line, nor any line twice.
TEST(CycleBlocks, TheFinishingReplayRunsFromPToQAndReturnsAfterTheG70Block)
{
    const QString notFoundP10 = QStringLiteral("シーケンス番号エラーです 見つかりません P10");
    const ReplayCase cases[] = {
        {"P after the G70 block first",
         {{"O1", "N10 X1.", "G70 P10 Q20", "N10 X2.", "N20 X3.", "M30"},
         {0, 0, 1, 2, 3, 4, 3, 4, 5},
         {}}},
        {"then from line 1",
         {{"O1", "N10 X1.", "N20 X2.", "G70 P10 Q20", "M30"},
         {0, 0, 1, 2, 3, 1, 2, 4},
         {}}},
        {"N and Q compared as texts",
         {{"O1", "N10 X1.", "N010 X2.", "N10.0 X3.", "G70 P10 Q10.0", "M30"},
         {0, 0, 1, 2, 3, 4, 1, 2, 3, 5},
         {}}},
        {"G70 on the first line",
         {{"G70 P10 Q20", "N10 X1.", "N20 X2.", "M30"},
         {0, 0, 1, 2, 1, 2, 3},
         {}}},
        {"G70 on the last line",
         {{"O1", "N10 X1.", "N20 X2.", "G70 P10 Q20"},
         {0, 0, 1, 2, 3, 1, 2},
         {}}},
        {"a Q block with a leading blank does not return",
         {{"O1", "G70 P10 Q20", "N10 X1.", " N20 X2.", "M30"},
         {0, 0, 1, 2, 3, 4},
         {}}},
        {"a skipped Q block does not return",
         {{"O1", "G70 P10 Q20", "N10 X1.", "/N20 X2.", "M30"},
         {0, 0, 1, 2, 3, 4},
         {}}},
        {"P only on the first and the last line",
         {{"N10", "G0 X1.", "G70 P10 Q20", "N10"},
         {0, 0, 1, 2},
         notFoundP10}},
        {"P only on the G70 block itself",
         {{"O1", "N10 G70 P10 Q20", "M30"},
         {0, 0, 1},
         notFoundP10}},
    };
    for (const ReplayCase &c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run(Profile::Main, QStringLiteral("m"));
        expectBlockOrder(run, c.order);
        EXPECT_TRUE(run.host.controlsShown());
    }
}

// The Q block's return leads by a red rapid from its end point back to where the
// tool stood before the G70 block, and both position texts stand there after it.
TEST(CycleBlocks, TheQBlockReturnsToThePositionBeforeTheG70Block)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    RunLocals after;
    // The Q block's end of processing, with `curline` already back on the G70 block.
    run.engine.steer(Stage::MoveRows, 4, [&](RunLocals &r) {
        after = r;
        return Flow::next();
    });
    const QStringList trace = run.draw(program({QStringLiteral("O1"), QStringLiteral("N10 G1 X40."),
                                                QStringLiteral("N20 Z-20."), QStringLiteral("G0 X100. Z5."),
                                                QStringLiteral("G70 P10 Q20"), QStringLiteral("M30")}));
    // From Z-20. X40. (7500, 5036) back to Z5. X100. (7725, 4766).
    EXPECT_TRUE(trace.contains(QStringLiteral("line 7500 5036 7725 4766 255")));
    EXPECT_EQ(after.curline, 4);
    EXPECT_EQ(after.prevh, QStringLiteral("5."));
    EXPECT_EQ(after.newh, QStringLiteral("5."));
    EXPECT_EQ(after.prevv, QStringLiteral("100."));
    EXPECT_EQ(after.newv, QStringLiteral("100."));
    EXPECT_TRUE(after.g70q.isEmpty());
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2, 3, 4, 1, 2, 5}));
}

// Codes between 69 and 80 other than G70, G71 and G72 are no cycles: nothing is
// drawn and nothing handed to the roughing cycle, which would miss a depth of cut.
TEST(CycleBlocks, OtherCycleCodesDoNothing)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X10. Z0."), QStringLiteral("G73 U5 W5 R3"),
                      QStringLiteral("G74"), QStringLiteral("G76"), QStringLiteral("G70.5"), QStringLiteral("M30")}));
    EXPECT_TRUE(run.host.messages().isEmpty());
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6}));
}

// A roughing cycle from X100. Z5. whose profile N10 to N40 rises from X40. Z-20. to
// X60. Z-30. by the block `rise`, followed by a block without a G word.
QString roughing(const QString &rise = QStringLiteral("X60. Z-30."))
{
    return program({QStringLiteral("O1"), QStringLiteral("G0 X100. Z5."), QStringLiteral("G71 U2. R.5"),
                    QStringLiteral("G71 P10 Q40 U.5 W.25"), QStringLiteral("N10 G0 X40."), QStringLiteral("G1 Z-20."),
                    rise, QStringLiteral("N40 Z-40."), QStringLiteral("X150.")});
}

// The run goes on after the profile, which it does not draw itself, in the colour
// the cycle leaves: red from the cycle code, or the colour of a profile arc.
TEST(CycleBlocks, TheRunGoesOnAfterTheProfileInTheColourTheCycleLeaves)
{
    const std::pair<QString, Colour> cases[] = {
        {QStringLiteral("X60. Z-30."), colours::red},
        {QStringLiteral("G2 X60. Z-30. R10."), colours::cyan},
    };
    for (const auto &[rise, colour] : cases) {
        SCOPED_TRACE(rise.toStdString());
        HeadlessRun run(Profile::Memo, QStringLiteral("m"));
        double after = 0;
        run.atBlock(8, [&](RunLocals &r) { after = r.drawcolor; });
        run.draw(roughing(rise));
        EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 0, 1, 2, 3, 8}));
        EXPECT_EQ(after, colour);
        EXPECT_FALSE(QFile::exists(run.handOverFile()));
    }
}

// A second cycle block whose P names no block after it draws nothing, and the run
// goes on with the block after it.
TEST(CycleBlocks, ARoughingCycleWithoutItsPBlockLetsTheRunGoOn)
{
    HeadlessRun run(Profile::Memo, QStringLiteral("m"));
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X100. Z5."), QStringLiteral("G71 U2. R.5"),
                      QStringLiteral("G71 P99 Q40 U.5 W.25"), QStringLiteral("N10 G0 X40."), QStringLiteral("M30")}));
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(run.host.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(run.handOverFile()));
}

// Q pressed during the roughing passes stops the cycle and asks whether to leave the
// drawing: Yes leaves, No draws again from the first block, on to the end.
TEST(CycleBlocks, QDuringTheRoughingPassesBringsTheQuitQuestion)
{
    for (const msg::Answer answer : {msg::Yes, msg::No}) {
        HeadlessRun run(Profile::Main, QStringLiteral("m"));
        // The cycle block's own yield, then the first one after a roughing pass.
        run.host.pressKey(HeadlessHost::Yield::block(3, 2), 'Q');
        run.host.scripted().answerMsg(answer);
        run.draw(roughing());
        EXPECT_TRUE(run.engine.state().qmode.isEmpty());
        if (answer == msg::Yes) {
            EXPECT_EQ(run.host.messages(), QStringList{texts::quitQuestion});
            EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0, 1, 2, 3}));
        } else {
            EXPECT_EQ(run.host.messages(), QStringList{texts::quitQuestion});
            EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2, 3, 0, 1, 2, 3, 8}));
        }
    }
}

}
