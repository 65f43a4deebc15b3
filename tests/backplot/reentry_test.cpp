/*
 * Steers a block of a short program to a re-entry point and checks from which step the run goes
 * on. `steer` takes over a stage and returns the Flow to follow, `atBlock` reads the run's values
 * at the head of a later block, and both must be set up before `draw`, which carries out the whole
 * run. The main editor's run takes up block 0 twice at its start. The first pass leaves before the
 * StopKey stage, so steering there for block 0 acts on the second pass, and the third time block 0
 * comes is the one after the restart.
 */
#include "run_fixture.h"
#include "run_texts.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A block sends the run to a re-entry point; the run goes on from there. The last
// block's end of the text is passed over, so that the run ends at the end of its loop
// with the quit question. Every reading of the text sends the Up arrow, which comes
// back at the next first block and draws again once (erasing the window).
struct ReentryCase {
    const char *name;
    Stage stage;
    int line;
    // Runs in place of `stage` the first time it comes for block `line`. It sets the values the
    // re-entry point reads and returns the way out.
    std::function<Flow(RunLocals &, RunStatics &)> decide;
    // The blocks expected, with both passes over block 0 at the start: a view restart adds one
    // more 0, a full restart adds two.
    std::vector<int> blocks;
    int readings;      // times the text was handed over
    int erasures;      // times the window was erased in the background colour
    int statusLines;   // times the status lines were printed
    int quitQuestions; // the first is answered No
    bool controlsShown;
};

TEST(Reentry, EveryReentryPointGoesOnFromItsOwnStep)
{
    // Block 0 twice, block 1 where the steering acts, then blocks 0 to 2. The steering is used up
    // by then, so block 1 passes normally the second time.
    const std::vector<int> again = {0, 0, 1, 0, 1, 2};
    // Where the blocks are the same, the counts tell the restarts apart. A start gives 1 reading,
    // 2 erasures and 2 prints of the status lines. A full restart doubles them to 2, 4 and 4, a
    // view or status restart adds one print, and a loop restart adds nothing.
    const ReentryCase cases[] = {
        {"restart by level inside a called program: full restart", Stage::StopKey, 1,
         [](RunLocals &, RunStatics &s) {
             // ByLevel chooses by this level: 2 gives the full restart, while the next row leaves
             // it at 0 and gets the view restart.
             s.mynest = 2;
             return Flow::reenter(Entry::ByLevel);
         },
         {0, 0, 1, 0, 0, 1, 2}, 2, 4, 4, 2, true},
        {"restart by level in the main program: view restart", Stage::StopKey, 1,
         [](RunLocals &, RunStatics &) { return Flow::reenter(Entry::ByLevel); }, again, 1, 2, 3, 2, true},
        {"view restart", Stage::StopKey, 1, [](RunLocals &, RunStatics &) { return Flow::reenter(Entry::View); },
         again, 1, 2, 3, 2, true},
        {"status restart", Stage::StopKey, 1,
         [](RunLocals &, RunStatics &) { return Flow::reenter(Entry::Status); }, again, 1, 2, 3, 2, true},
        {"loop restart", Stage::StopKey, 1, [](RunLocals &, RunStatics &) { return Flow::reenter(Entry::Loop); },
         again, 1, 2, 2, 2, true},
        {"return restart", Stage::StopKey, 1,
         [](RunLocals &r, RunStatics &) {
             // The run goes on at the block named here, so block 2 follows block 1 with no new
             // pass over block 0.
             r.startline = 2;
             return Flow::reenter(Entry::Return);
         },
         {0, 0, 1, 2}, 1, 2, 2, 2, true},
        {"block tail", Stage::KeyPoll, 1, [](RunLocals &, RunStatics &) { return Flow::blockTail(); }, {0, 0, 1, 2},
         1, 2, 2, 2, true},
        {"quit question answered No", Stage::KeyPoll, 1,
         [](RunLocals &, RunStatics &) { return Flow::quitQuestion(); }, {0, 0, 1, 2}, 1, 2, 2, 2, true},
        {"exit", Stage::KeyPoll, 1, [](RunLocals &, RunStatics &) { return Flow::exit(); }, {0, 0, 1}, 1, 2, 2, 0,
         true},
        {"abort exit", Stage::KeyPoll, 1, [](RunLocals &, RunStatics &) { return Flow::abortExit(); }, {0, 0, 1}, 1,
         2, 2, 0, false},
    };
    for (const ReentryCase &c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run(Profile::Main, QStringLiteral("m"));
        // A single No is scripted. The row that asks at block 1 uses it there and goes on to block
        // 2. Rows that reach the end of the loop use it there and are asked again with no block
        // between, so both kinds count 2.
        run.host.scripted().answerMsg(msg::No);
        run.engine.steer(c.stage, c.line, [&](RunLocals &r) { return c.decide(r, run.engine.statics()); });
        run.engine.passOverEndOfText(2);
        const QStringList trace = run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("G0 X2")}));
        EXPECT_EQ(run.engine.blocks(), c.blocks);
        EXPECT_EQ(trace.filter(QStringLiteral("box 0 0 15360 11520 12582912")).size(), c.erasures);
        // The list is built as `readings` copies of the key, so a key of another kind fails the
        // check as well as a wrong number.
        EXPECT_EQ(run.host.sentKeys(), QStringList(c.readings, QStringLiteral("{up}")));
        EXPECT_EQ(trace.filter(QStringLiteral("print 2360 400")).size(), c.statusLines);
        EXPECT_EQ(run.host.messages().count(texts::quitQuestion), c.quitQuestions);
        EXPECT_EQ(run.host.controlsShown(), c.controlsShown);
        // The first row raised the level to 2, and its full restart has to bring it back to 0.
        EXPECT_EQ(run.engine.statics().mynest, 0);
        EXPECT_FALSE(QFile::exists(run.handOverFile()));
    }
}

// With `flgview` at 0 a default view is due. The view restart computes it and puts the origin at
// 7680, half of the window's 15360 twips; the status restart leaves the 123 set here.
TEST(Reentry, TheViewRestartComputesADueDefaultViewAndTheStatusRestartKeepsTheView)
{
    for (const Entry entry : {Entry::View, Entry::Status}) {
        HeadlessRun run(Profile::Main, QStringLiteral("m"));
        run.engine.steer(Stage::StopKey, 0, [&](RunLocals &) {
            RunStatics &s = run.engine.statics();
            s.flgview = 0;
            s.orgh = 123;
            return Flow::reenter(entry);
        });
        double orgh = 0;
        // Third time at block 0: the start, the run's own "U", then the restart under test.
        run.atBlock(0, [&](RunLocals &) { orgh = run.engine.statics().orgh; }, 3);
        run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1")}));
        EXPECT_EQ(orgh, entry == Entry::View ? 7680 : 123);
    }
}

// Values that differ from the expected ones are planted just before the restart, so that a counter
// or text it forgot to reset would show.
TEST(Reentry, TheStatusRestartResetsTheCountersThePositionAndTheKeyMailbox)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    run.engine.steer(Stage::StopKey, 1, [&](RunLocals &r) {
        r.prevh = QStringLiteral("12");
        r.compoff = 30;
        r.dispcnt = 9;
        run.engine.state().keycmd = QStringLiteral("113");
        return Flow::reenter(Entry::Status);
    });
    RunLocals seen;
    // A text that is not empty, so that a look that did not run cannot pass for an emptied
    // mailbox.
    QString key = QStringLiteral("?");
    run.atBlock(0, [&](RunLocals &r) {
        seen = r;
        key = run.engine.state().keycmd;
    }, 3); // after the start, its own "U" and the status restart
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("G0 X2")}));
    EXPECT_EQ(seen.prevh, QStringLiteral("300"));
    EXPECT_EQ(seen.compoff, 0);
    EXPECT_EQ(seen.dispcnt, 1);
    EXPECT_EQ(seen.movecnt, 0);
    EXPECT_EQ(key, QString());
}

// Blocks 0 and 1 were counted before the restart, so `movecnt` is still 2 at the head of block 0,
// where a status restart would show 0. The step limit of 0 would stop the run; with `flgfast` on
// it is raised to 99999999 again.
TEST(Reentry, TheLoopRestartKeepsTheCountAndPutsBackFastestDrawing)
{
    HeadlessRun run;
    run.engine.steer(Stage::StopKey, 1, [](RunLocals &r) {
        r.steplimit = 0;
        return Flow::reenter(Entry::Loop);
    });
    RunLocals seen;
    run.atBlock(0, [&](RunLocals &r) { seen = r; }, 3);
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("G0 X2")}));
    EXPECT_EQ(seen.steplimit, 99999999);
    EXPECT_EQ(seen.movecnt, 2);
    EXPECT_EQ(seen.startline, 0);
}

TEST(Reentry, WithoutFastestDrawingTheLoopRestartKeepsTheStepLimit)
{
    HeadlessRun run;
    run.engine.steer(Stage::StopKey, 1, [&](RunLocals &r) {
        run.engine.statics().flgfast = 0;
        r.steplimit = 7;
        return Flow::reenter(Entry::Loop);
    });
    double steplimit = 0;
    run.atBlock(0, [&](RunLocals &r) { steplimit = r.steplimit; }, 3);
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1")}));
    EXPECT_EQ(steplimit, 7);
}

TEST(Reentry, AReturnRestartPastTheLastBlockEndsTheLoopAtOnce)
{
    HeadlessRun run;
    run.engine.steer(Stage::StopKey, 0, [](RunLocals &r) {
        r.startline = 5;
        return Flow::reenter(Entry::Return);
    });
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1")}));
    EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0}));
    EXPECT_EQ(run.host.messages(), QStringList{texts::quitQuestion});
}

// Level 0 turns ByLevel into a view restart, which keeps the 0 in `flgskip`; level 1 turns it into
// a full restart, which sets it to 1 again.
TEST(Reentry, OptionalBlockSkipSwitchedOffLastsUntilTheNextFullRestart)
{
    for (const std::int16_t level : {0, 1}) {
        HeadlessRun run;
        run.engine.steer(Stage::StopKey, 0, [&](RunLocals &) {
            run.engine.statics().flgskip = 0;
            run.engine.statics().mynest = level;
            return Flow::reenter(Entry::ByLevel);
        });
        NumberOrText skip;
        run.atBlock(0, [&](RunLocals &) { skip = run.engine.statics().flgskip; }, 3);
        run.draw(QStringLiteral("O1"));
        EXPECT_EQ(skip, NumberOrText(level == 0 ? 0 : 1)) << level;

        // A new drawing reads the text anew and switches the skip on. The steering was used up by
        // the first one and does not interfere.
        run.draw(QStringLiteral("O1"));
        EXPECT_EQ(run.engine.statics().flgskip, NumberOrText(1));
    }
}

}
