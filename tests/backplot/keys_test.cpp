#include "run_fixture.h"
#include "run_texts.h"
#include "view_run.h"

#include "platform/prompts/key_codes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Yield = HeadlessHost::Yield;

const QString darkBlue = QStringLiteral("12582912");
const QString eraseWindow = QStringLiteral("box 0 0 15360 11520 ") + darkBlue;

// What the run holds at the head of the first block after a key.
struct AfterKey {
    RunStatics view;
    double steplimit = -1;
    QString keycmd;
};

struct KeyCase {
    const char *name;
    int keyCode;
    double orgh, orgv, myscale;
    bool restarts;
    double steplimit; // fastest drawing was switched off before the key
    std::function<void(const AfterKey &, const QStringList &trace)> more;
};

// A key pressed at the head of block 2 (after the first block was drawn twice, as
// every main editor's run does: blocks 0 and 1 counted, `movecnt` 2).
TEST(Keys, EachViewKeyChangesTheViewAndRedrawsFromTheFirstBlock)
{
    const double w2 = 7680, h2 = 5760;
    const std::vector<int> redrawn = {0, 0, 1, 2, 0, 1, 2, 3, 4, 5};
    const KeyCase cases[] = {
        {"I: the default view", 'I', 7680, 5216, 9, true, 2,
         [](const AfterKey &after, const QStringList &) { EXPECT_EQ(after.view.flgview, NumberOrText(1)); }},
        {"S: one step out", 'S', std::floor(w2 + (7000 - w2) / 29 * 19), std::floor(h2 + (5216 - h2) / 29 * 19), 19, true,
         2, nullptr},
        {"B: one step in", 'B', std::floor(w2 + (7000 - w2) / 29 * 39), std::floor(h2 + (5216 - h2) / 29 * 39), 39, true,
         2, nullptr},
        // Down and Up keep the limit of continuous drawing.
        {"Down arrow", keys::down, 7000, 5716, 29, true, 99999999, nullptr},
        {"D", 'D', 7000, 5716, 29, true, 99999999, nullptr},
        {"Up arrow", keys::up, 7000, 4716, 29, true, 99999999, nullptr},
        {"U", 'U', 7000, 4716, 29, true, 99999999, nullptr},
        {"Right arrow", keys::right, 7500, 5216, 29, true, 2, nullptr},
        {"R", 'R', 7500, 5216, 29, true, 2, nullptr},
        {"Left arrow", keys::left, 6500, 5216, 29, true, 2, nullptr},
        {"L", 'L', 6500, 5216, 29, true, 2, nullptr},
        // The program panel is switched on for this very block; nothing is redrawn.
        {"P", 'P', 7000, 5216, 29, false, 99999999,
         [](const AfterKey &after, const QStringList &trace) {
             EXPECT_EQ(after.view.flgprog, NumberOrText(1));
             EXPECT_EQ(after.keycmd, QString());
             EXPECT_EQ(trace.filter(texts::panelShown).size(), 1);
         }},
        {"Space", keys::space, 7000, 5216, 29, false, 99999999,
         [](const AfterKey &after, const QStringList &) { EXPECT_EQ(after.view.flgprog, NumberOrText(1)); }},
        // No commands: they stay in the mailbox and the block goes on.
        {"Q", 'Q', 7000, 5216, 29, false, 99999999,
         [](const AfterKey &after, const QStringList &) { EXPECT_EQ(after.keycmd, QStringLiteral("Q")); }},
        {"F2", keys::f1 + 1, 7000, 5216, 29, false, 99999999,
         [](const AfterKey &after, const QStringList &) { EXPECT_EQ(after.keycmd, QStringLiteral("113")); }},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        ViewRun run;
        run.atBlock(2, [&](RunLocals &) { run.engine.statics().flgfast = 0; });
        run.host.pressKey(Yield::block(2), c.keyCode);
        AfterKey after;
        // The first block of the redraw (block 0 for the third time), or block 3.
        run.atBlock(c.restarts ? 0 : 3, [&](RunLocals &r) {
            after = {run.engine.statics(), r.steplimit, run.engine.state().keycmd};
        }, c.restarts ? 3 : 1);
        const QStringList trace = untilEndPrompt(run.draw());
        EXPECT_EQ(after.view.orgh, c.orgh);
        EXPECT_EQ(after.view.orgv, c.orgv);
        EXPECT_EQ(after.view.myscale, c.myscale);
        EXPECT_EQ(run.engine.blocksBeforeEnd(), c.restarts ? redrawn : std::vector<int>({0, 0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(after.steplimit, c.steplimit);
        // The window erased for the redraw: at the start, for the run's own "U", and here.
        EXPECT_EQ(trace.filter(eraseWindow).size(), c.restarts ? 3 : 2);
        if (c.more)
            c.more(after, trace);
    }
}

TEST(Keys, ZoomingOutStopsAboveScale0AndInAndOutComesBackToTheTwip)
{
    ViewRun run;
    run.engine.statics().myscale = 9;
    run.engine.statics().orgh = 7680;
    run.host.pressKey(Yield::block(2), 'S');
    std::vector<double> scales;
    run.engine.observe(Stage::KeyPoll, 2, [&](RunLocals &, const Flow &) { scales.push_back(run.engine.statics().myscale); });
    QString key = QStringLiteral("?");
    run.atBlock(3, [&](RunLocals &) { key = run.engine.state().keycmd; });
    run.draw();
    // At scale 9 "S" is taken without any effect.
    EXPECT_EQ(scales, std::vector<double>{9});
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(key, QString());

    ViewRun again;
    RunStatics &s = again.engine.statics();
    s.myscale = 9;
    s.orgh = 7680;
    again.host.pressKey(Yield::block(2), 'B');
    again.host.pressKey(Yield::block(3), 'S');
    again.draw();
    EXPECT_EQ(s.myscale, 9);
    EXPECT_EQ(s.orgh, 7680);
    EXPECT_EQ(s.orgv, 5215); // 5216 -> 4611 -> 5215, each step rounded down
}

TEST(Keys, TheRunsOwnUpArrowRedrawsWithoutMovingAndTheNextUMoves)
{
    ViewRun run;
    run.host.pressKey(Yield::block(0), 'U'); // the user's U meets the run's own
    run.host.pressKey(Yield::block(3), 'U');
    std::vector<double> orgv;
    run.engine.observe(Stage::KeyPoll, -1, [&](RunLocals &, const Flow &flow) {
        if (flow.kind == Flow::Leave)
            orgv.push_back(run.engine.statics().orgv);
    });
    run.draw();
    // The third redraw is the end prompt's own "U", after "N".
    EXPECT_EQ(orgv, (std::vector<double>{5216, 4716, 4716}));
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5}));
}

TEST(Keys, OnlyTheLastOfTwoKeysBetweenTwoPollsActs)
{
    ViewRun run;
    run.host.pressKey(Yield::block(2), 'R');
    run.host.pressKey(Yield::block(2), 'L');
    run.draw();
    EXPECT_EQ(run.engine.statics().orgh, 6500);
}

TEST(Keys, AKeyWaitsForAPendingCornerToBeDrawn)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    run.host.pressKey(Yield::block(3), 'R');
    QString waiting;
    run.atBlock(4, [&](RunLocals &) { waiting = run.engine.state().keycmd; });
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X0 Z0"), QStringLiteral("G1 X10. ,R1."),
                      QStringLiteral("Z-10."), QStringLiteral("X20."), QStringLiteral("M30")}));
    // Block 3 completes the rounding of block 2; the key acts at block 4.
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(waiting, QStringLiteral("R"));
}

TEST(Keys, AClickDuringContinuousDrawingStopsItLikeEnter)
{
    for (const bool click : {true, false}) {
        ViewRun run;
        if (click)
            run.host.click(Yield::block(3), 100, 100, 2);
        else
            run.host.pressKey(Yield::block(3), keys::escape);
        run.host.scripted().answerInput(QStringLiteral("q"));
        RunLocals stopped;
        run.engine.observe(Stage::StopKey, 3, [&](RunLocals &r, const Flow &) { stopped = r; });
        const QStringList trace = run.draw();
        EXPECT_EQ(stopped.steplimit, 0);
        EXPECT_TRUE(stopped.runto.isText());
        EXPECT_EQ(run.engine.state().keycmd, QString());
        // The help band erased, then the step prompt after this block; "q" asks to quit.
        const qsizetype prompt = indexStartingWith(trace, texts::stepPrompt);
        ASSERT_GE(prompt, 1);
        EXPECT_EQ(trace[prompt - 1], QStringLiteral("box 50 10620 13950 11220 ") + darkBlue);
        EXPECT_EQ(run.host.messages(), QStringList{texts::quitQuestion});
        EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0, 1, 2, 3}));
    }
}

TEST(Keys, EnterAtTheLastBlockGoesToTheEndOfTheText)
{
    ViewRun run;
    run.host.pressKey(Yield::block(5), keys::enter);
    const QStringList trace = run.draw();
    EXPECT_TRUE(indexStartingWith(trace, texts::stepPrompt) < 0);
    EXPECT_EQ(trace.filter(texts::endPrompt).size(), 1);
}

// V at block 2 asks for the corners; two clicks pick them and the view is scaled to
// the region and drawn again from the first block.
TEST(Keys, VPicksARegionWithTwoClicksAndScalesTheViewToIt)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        ViewRun run(profile);
        // V writes the lathe type of the orientation in force.
        run.atBlock(2, [&](RunLocals &) { run.engine.state().lathemode = QStringLiteral("?"); });
        run.host.pressKey(Yield::block(2), 'V');
        run.host.pressKey(Yield::wait(1), 'B'); // ignored while the corners are awaited
        run.host.click(Yield::wait(2), 2000, 1000);
        run.host.click(Yield::wait(3), 6000, 4000);
        const QStringList trace = untilEndPrompt(run.draw());
        const RunStatics &s = run.engine.statics();
        // 4000 x 3000 twips: as wide as the window's shape, so by the width, 29 x 3.84
        // cut to 111; the region's centre (4000, 2500) comes to the window's centre.
        EXPECT_EQ(s.myscale, 111);
        EXPECT_EQ(s.orgh, std::floor(7680 + (7000 - 4000) / 29.0 * 111));
        EXPECT_EQ(s.orgv, std::floor(5760 + (5216 - 2500) / 29.0 * 111));
        EXPECT_EQ(run.engine.state().bflg, 0);
        EXPECT_EQ(run.engine.state().lathemode, QStringLiteral("m"));
        const qsizetype ask = trace.indexOf(QStringLiteral("msgbox \"%1\"").arg(texts::upperLeft));
        ASSERT_GE(ask, 1);
        EXPECT_EQ(trace[ask - 1], QStringLiteral("box 50 %1 13950 11220 %2").arg(profile == Profile::Main ? 10620 : 10820).arg(darkBlue));
        EXPECT_TRUE(trace.contains(QStringLiteral("print 2360 400 \"O1 倍率0.79%1\"").arg(texts::panelHidden)));
        const std::vector<int> blocks = run.engine.blocksBeforeEnd();
        const std::vector<int> after(blocks.end() - 6, blocks.end());
        EXPECT_EQ(after, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
}

// The simple editor's first two polls find "D" and "U": two redraws that leave the
// view where it was; its U always moves.
TEST(Keys, TheSimpleEditorsRunFakesDownAndUpAndItsUAlwaysMoves)
{
    ViewRun run(Profile::Memo);
    std::vector<double> orgv;
    run.engine.observe(Stage::KeyPoll, 0, [&](RunLocals &, const Flow &) { orgv.push_back(run.engine.statics().orgv); });
    run.host.pressKey(Yield::block(2), 'U');
    run.draw();
    EXPECT_EQ((std::vector<double>(orgv.begin(), orgv.begin() + 3)), (std::vector<double>{5716, 5216, 5216}));
    EXPECT_EQ(run.engine.statics().orgv, 4716);
    EXPECT_TRUE(run.host.sentKeys().isEmpty());
}

struct LevelCase {
    const char *name;
    Profile profile;
    int keyCode;
    double steplimit;
};

// Inside a called program the view keys draw the main program again from its start;
// the main editor's B, D and U keep the step limit then.
TEST(Keys, InsideACalledProgramTheMainEditorsBDAndUKeepTheStepLimit)
{
    const LevelCase cases[] = {
        {"main B", Profile::Main, 'B', 7}, {"main D", Profile::Main, 'D', 7}, {"main U", Profile::Main, 'U', 7},
        {"main R", Profile::Main, 'R', 2}, {"main S", Profile::Main, 'S', 2}, {"main I", Profile::Main, 'I', 2},
        {"memo B", Profile::Memo, 'B', 2}, {"memo D", Profile::Memo, 'D', 2}, {"memo U", Profile::Memo, 'U', 2},
    };
    for (const LevelCase &c : cases) {
        SCOPED_TRACE(c.name);
        ViewRun run(c.profile);
        run.atBlock(2, [&](RunLocals &r) {
            run.engine.statics().mynest = 1;
            run.engine.statics().flgfast = 0;
            r.steplimit = 7;
        });
        run.host.pressKey(Yield::block(2), c.keyCode);
        double steplimit = -1;
        // The first block after the full restart, before its own key poll.
        run.atBlock(0, [&](RunLocals &r) { steplimit = r.steplimit; }, c.profile == Profile::Main ? 3 : 4);
        run.draw();
        EXPECT_EQ(steplimit, c.steplimit);
        EXPECT_EQ(run.engine.statics().mynest, 0);
        // The text was handed over again: the main editor's run sent its Up arrow again.
        EXPECT_EQ(run.host.sentKeys().count(QStringLiteral("{up}")), c.profile == Profile::Main ? 2 : 0);
    }
}

// With an animated speed chosen, a view key redraws without stopping up to the block
// where the run stood, and stops there again for the step prompt.
TEST(Keys, InStepModeAViewKeyRedrawsAndStopsWhereTheRunStood)
{
    ViewRun run;
    run.host.pressKey(Yield::block(2), keys::enter);
    run.host.scripted().answerInput(QStringLiteral("s3")); // after block 2: stepping on, fastest drawing off
    run.host.scripted().answerInput(QStringLiteral("y"));  // after block 3
    run.host.pressKey(Yield::block(4), 'R');
    run.host.scripted().answerInput(QStringLiteral("q")); // after block 3 of the redraw
    std::vector<int> prompts;
    run.engine.observe(Stage::StepTest, -1, [&](RunLocals &r, const Flow &flow) {
        if (flow.kind != Flow::NextStage)
            prompts.push_back(r.curline);
    });
    run.draw();
    // R at the head of block 4 copies the count of blocks 0 to 3: the redraw stops
    // after block 3, at the step prompt where the run stood.
    EXPECT_EQ(prompts, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0, 1, 2, 3, 4, 0, 1, 2, 3}));
    EXPECT_EQ(run.engine.statics().orgh, 7500);
}

}
