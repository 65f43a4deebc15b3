/*
 * Draws small programs through a headless host and checks the course of a run: set-up, block loop,
 * prompts, errors and several ways out. `run.draw` returns the drawing operations as lines of
 * text, while the engine keeps the list of blocks it took up and the state left behind. Hooks are
 * set before `draw`: `atBlock` reads or changes the run's locals at a block, and `steer` acts at a
 * stage, where it can redirect the flow or throw. Block lists start with a repeated 0, twice in
 * the main editor and three times in the simple one.
 */
#include "run_fixture.h"
#include "run_texts.h"

#include "nceval/run_ended.h"
#include "platform/canvas/colour.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Decimal form of 0xC00000, the background colour of the run, since the trace writes colours in
// decimal. A box in this colour therefore erases what stood there.
const QString darkBlue = QStringLiteral("12582912");
const QString buttonFace = QString::number(colours::buttonFace);

// Keeps the order of the remaining lines, so the result can still be compared as a sequence. It
// takes out operations a test doesn't compare, such as the many lines of the grid.
QStringList without(const QStringList &trace, const QString &prefix)
{
    QStringList kept;
    for (const QString &line : trace)
        if (!line.startsWith(prefix))
            kept.append(line);
    return kept;
}

TEST(DrawingRun, DrawsTheFrameOfASmallProgramAndLeavesAtTheEndPrompt)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    const QStringList trace = run.draw(program({QStringLiteral("O1234"), QStringLiteral("G0 X10"), QStringLiteral("M30")}));

    // The window cleared, the status lines, the grid (its red origin circle), per block
    // the help line, its move and the position readout, the wait for a key, the end
    // prompt. "N" takes up the last block once more; the run's own "U" draws again
    // from the first block, and the run leaves after it with the button face of the
    // editor.
    const QString help = QStringLiteral("print 150 10670 \"%1\"").arg(texts::helpLine);
    // The x readout shows the vertical position and z the horizontal one. Before any move they are
    // the start point of lathe type "m", 500 and 300; `G0 X10` changes only x, so z stays 300 to
    // the end.
    const auto block = [&](const QString &x, const QString &z, const QString &text) {
        return QStringList{QStringLiteral("pset 150 10670 0"), help,
                           QStringLiteral("box 2360 800 13360 1000 ") + darkBlue,
                           QStringLiteral("pset 2360 800 16777215"), QStringLiteral("print 2360 800 \"x %1 \"").arg(x),
                           QStringLiteral("pset 3560 800 16777215"), QStringLiteral("print 3560 800 \"  z %1 \"").arg(z),
                           QStringLiteral("pset 5260 800 16777215"), QStringLiteral("print 5260 800 \"%1\"").arg(text),
                           QStringLiteral("pset 100 2400 16777215")};
    };
    const QStringList expectedStart = {
        QStringLiteral("box 0 0 15360 11520 ") + darkBlue,
        QStringLiteral("box 2360 100 12360 800 ") + darkBlue,
        QStringLiteral("pset 2360 100 255"),
        QStringLiteral("print 2360 100 \"%1%2\"").arg(texts::horizontalSkipOn, texts::fastest),
        QStringLiteral("pset 2360 400 255"),
        QStringLiteral("print 2360 400 \"O1234 倍率0.06%1\"").arg(texts::panelHidden),
    };
    EXPECT_EQ(trace.mid(0, expectedStart.size()), expectedStart);
    EXPECT_TRUE(trace.contains(QStringLiteral("circle 7680 5216 100 255")));
    // The wait for a key comes after the last block: the help band is cleared, the text printed,
    // and its own box erased again once the key has come. Only then does the end prompt follow,
    // where `untilEndPrompt` cuts the trace.
    const QStringList expectedEndOfText =
        block(QStringLiteral(" 500"), QStringLiteral(" 300"), QStringLiteral("O1234"))
        + block(QStringLiteral(" 10"), QStringLiteral(" 300"), QStringLiteral("G0 X10"))
        + block(QStringLiteral(" 10"), QStringLiteral(" 300"), QStringLiteral("M30"))
        + QStringList{QStringLiteral("box 50 10620 13950 11220 ") + darkBlue, QStringLiteral("pset 2360 1100 16777215"),
                      QStringLiteral("print 2360 1100 \"%1\"").arg(texts::pressAnyKey),
                      QStringLiteral("box 2360 1100 5360 1400 ") + darkBlue};
    // Grid and moves both appear as "line " entries, so they are taken out before the tail is
    // compared; only the tail is checked, which leaves the grid's other marks open.
    const QStringList frame = without(untilEndPrompt(trace), QStringLiteral("line "));
    EXPECT_EQ(frame.mid(frame.size() - expectedEndOfText.size()), expectedEndOfText);
    // Here the move is not filtered out, so it has to be put between the help line and the
    // readout. Its length is zero because the block starts and ends at the start point. Seen from
    // the origin circle at 7680 5216, Z300 lies 2700 to the right (9 per unit) and X500 lies 2250
    // up (4.5 per unit), which gives 10380 2966.
    QStringList leaving = block(QStringLiteral(" 500"), QStringLiteral(" 300"), QStringLiteral("O1234"));
    leaving.insert(2, QStringLiteral("line 10380 2966 10380 2966 255")); // "O1234" moves to where it stands
    leaving.append(QStringLiteral("box 0 0 15360 11520 ") + buttonFace);
    EXPECT_EQ(trace.mid(trace.size() - leaving.size()), leaving);
    EXPECT_EQ(trace.filter(texts::endPrompt).size(), 1);
    // The status lines are printed at the set-up, after the Up arrow and after the closing "U",
    // hence three times.
    EXPECT_EQ(trace.filter(QStringLiteral("print 2360 400")).size(), 3);

    // The second 0 comes from the Up arrow of the set-up, the second 2 from "N", and the last 0
    // from "U".
    EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0, 1, 2, 2, 0}));
    EXPECT_EQ(run.engine.state().programName, QStringLiteral("O1234"));
    EXPECT_TRUE(run.host.controlsShown());
    EXPECT_EQ(run.host.focus(), HeadlessHost::Focus::EditView);
    EXPECT_EQ(run.host.sentKeys(), (QStringList{QStringLiteral("{up}"), QStringLiteral("{U}")}));
    EXPECT_TRUE(run.host.messages().isEmpty());
    EXPECT_EQ(run.engine.state().mybflg, QStringLiteral("end"));
    EXPECT_EQ(run.engine.run(), nullptr);
    EXPECT_FALSE(QFile::exists(run.handOverFile()));
}

TEST(DrawingRun, HidesTheControlsAndGivesTheWindowTheKeyboard)
{
    HeadlessRun run;
    // The controls are shown first, so that hiding them has to be the work of the run.
    run.host.showControls();
    bool hiddenWhileDrawing = true;
    run.atBlock(0, [&](RunLocals &) { hiddenWhileDrawing = !run.host.controlsShown(); });
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("G0 X2")}));
    EXPECT_TRUE(hiddenWhileDrawing);
}

// In both editors the window has the keyboard from the first block of a run on,
// so that no key of the run reaches a hidden text box.
TEST(DrawingRun, TheWindowHasTheKeyboardAtEveryBlock)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        HeadlessRun run(profile);
        run.host.focusEditView();
        // A hook from `atBlock` acts once: three hooks give three entries, although the first
        // block is taken up two or three times.
        QList<HeadlessHost::Focus> seen;
        for (int line = 0; line < 3; ++line)
            run.atBlock(line, [&](RunLocals &) { seen.append(run.host.focus()); });
        run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("G0 X2")}));
        EXPECT_EQ(seen, QList<HeadlessHost::Focus>(3, HeadlessHost::Focus::Window)) << int(profile);
    }
}

TEST(DrawingRun, SetsUpTheRunValues)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    RunLocals seen;
    int skipup = 0;
    QString key;
    // Two hooks are needed because the first visit to block 0 still has the Up arrow pending. The
    // other values are read at block 1, after the redraw has cleared `skipup`.
    run.atBlock(0, [&](RunLocals &r) {
        skipup = r.skipup;
        key = run.engine.state().keycmd;
    });
    run.atBlock(1, [&](RunLocals &r) { seen = r; });
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("G0 X2")}));
    // The Up arrow sent at the set-up comes back at the first yield, with `skipup` set.
    EXPECT_EQ(skipup, 1);
    EXPECT_EQ(key, QStringLiteral("U"));
    EXPECT_EQ(seen.orient, 1);
    EXPECT_EQ(seen.lastline, 2);
    // Running on to the end means `runto` holds the number of the last line and `steplimit` is
    // very large. A stop replaces them with a text and 0, as the stop marker test shows.
    EXPECT_EQ(seen.runto, NumberOrText(2));
    EXPECT_EQ(seen.steplimit, 99999999);
    EXPECT_EQ(seen.movecnt, 1); // block 0 counted, block 1 not yet
    EXPECT_EQ(seen.bgcolor, 0xC00000u);
    EXPECT_EQ(seen.textcolor, 0xFFFFFFu);
    // The prompt position follows from the window size of 15360 by 11520: 5683.2 across and 8520
    // down.
    EXPECT_DOUBLE_EQ(seen.promptx, 15360 * 1.85 / 5);
    EXPECT_EQ(seen.prompty, 11520 - 3000);
    EXPECT_EQ(seen.skipup, 0); // the "U" has redrawn without moving the view
    EXPECT_EQ(seen.dispcnt, 1);
    EXPECT_EQ(seen.startline, 0);
    const RunStatics &s = run.engine.statics();
    EXPECT_EQ(s.flgskip, NumberOrText(1));
    EXPECT_EQ(s.flgprog, NumberOrText(0));
    // The type is checked apart from the value, since a `NumberOrText` can hold either.
    EXPECT_TRUE(s.flgprog.isNumber());
    EXPECT_EQ(s.flgfast, NumberOrText(1));
    EXPECT_EQ(s.mynest, 0);
}

// The start point is kept as texts, just as the run's locals hold positions: `h` for the
// horizontal and `v` for the vertical axis.
struct StartPointCase {
    const char *lathe;
    int orient;
    const char *h;
    const char *v;
};

// The program is a lone "O1" that moves nothing, so the previous and the new position must both
// still be the start point, and `orient` differs in sign between the two types.
TEST(DrawingRun, StartsEveryPassAtTheStartPointOfTheLatheType)
{
    const StartPointCase cases[] = {{"m", 1, "300", "500"}, {"t", -1, "800", "800"}};
    for (const StartPointCase &c : cases) {
        HeadlessRun run(Profile::Main, QString::fromLatin1(c.lathe));
        RunLocals seen;
        run.atBlock(0, [&](RunLocals &r) { seen = r; });
        run.draw(QStringLiteral("O1"));
        EXPECT_EQ(seen.orient, c.orient) << c.lathe;
        EXPECT_EQ(seen.prevh, QString::fromLatin1(c.h)) << c.lathe;
        EXPECT_EQ(seen.newh, QString::fromLatin1(c.h)) << c.lathe;
        EXPECT_EQ(seen.prevv, QString::fromLatin1(c.v)) << c.lathe;
        EXPECT_EQ(seen.newv, QString::fromLatin1(c.v)) << c.lathe;
    }
}

// `lastline` is the zero-based index of the last line drawn, so 3000 lines give 2999.
struct LinesCase {
    int lines;
    bool message;
    int lastline;
};

TEST(DrawingRun, DrawsAtMost3001LinesAndSaysSoBeyond3000)
{
    // The message and the cut don't start at the same length. With 3001 lines the message already
    // appears, yet index 3000 is still drawn and nothing is lost; with 5000 lines drawing stops at
    // index 3000.
    const LinesCase cases[] = {{3000, false, 2999}, {3001, true, 3000}, {5000, true, 3000}};
    for (const LinesCase &c : cases) {
        HeadlessRun run;
        QStringList lines;
        for (int i = 0; i < c.lines; ++i)
            lines.append(QStringLiteral("N%1").arg(i));
        int lastline = -1;
        run.atBlock(0, [&](RunLocals &r) { lastline = r.lastline; });
        run.draw(program(lines));
        EXPECT_EQ(run.host.messages().contains(texts::tooLong), c.message) << c.lines;
        EXPECT_EQ(lastline, c.lastline) << c.lines;
        const std::vector<int> blocks = run.engine.blocksBeforeEnd();
        // Indexes 0 to `lastline` make `lastline` + 1 blocks, and the repeated first block adds
        // one: 3001 lines give 3002 entries.
        EXPECT_EQ(blocks.size(), std::size_t(c.lastline + 2)) << c.lines; // the first block twice
        EXPECT_EQ(blocks.back(), c.lastline) << c.lines;
    }
}

TEST(DrawingRun, ReadsTheTextAsTheHandOverFileCarriesIt)
{
    struct Case {
        QString text;
        QStringList blocks;
    };
    // A carriage return ends a block, and a line feed right after it is dropped. A line feed alone
    // ends nothing and stays inside its block, as in "G0 X1\nZ2". A line end at the very end
    // leaves an empty last block, and an empty text still counts as one empty block. Half-width
    // kana and kanji must come back unchanged.
    const Case cases[] = {
        {QString(), {QString()}},
        {QStringLiteral("O1\r\n"), {QStringLiteral("O1"), QString()}},
        {QStringLiteral("O1\rG0 X1\nZ2\r\nM30"), {QStringLiteral("O1"), QStringLiteral("G0 X1\nZ2"), QStringLiteral("M30")}},
        {QStringLiteral("O1 (ﾀｰﾆﾝｸﾞ 外径)"), {QStringLiteral("O1 (ﾀｰﾆﾝｸﾞ 外径)")}},
    };
    for (const Case &c : cases) {
        HeadlessRun run;
        QStringList blocks;
        for (int i = 0; i < c.blocks.size(); ++i)
            run.atBlock(i, [&](RunLocals &r) { blocks.append(r.line(r.curline)); });
        run.draw(c.text);
        EXPECT_EQ(blocks, c.blocks) << c.text.toStdString();
        EXPECT_EQ(run.engine.blocksBeforeEnd().size(), std::size_t(c.blocks.size() + 1)); // the first block twice
    }
}

TEST(DrawingRun, ATextThatCannotBeHandedOverShowsTheControlsAgainWithAMessage)
{
    HeadlessRun run;
    // The home folder is pointed at a directory that was never created, so the hand-over file
    // cannot be written there.
    qputenv("VEXONC_HOME", QDir(run.folder.path()).filePath(QStringLiteral("missing")).toLocal8Bit());
    // Set beforehand to show that the failed start also ends a region pick.
    run.engine.state().bflg = 1;
    const QStringList trace = run.draw(QStringLiteral("O1"));
    ASSERT_EQ(run.host.messages().size(), 1);
    EXPECT_TRUE(run.host.messages().constFirst().startsWith(QStringLiteral("描画するプログラムを受け渡せません")));
    EXPECT_TRUE(run.host.controlsShown());
    EXPECT_EQ(run.host.focus(), HeadlessHost::Focus::EditView);
    EXPECT_EQ(run.engine.state().bflg, 0);
    // No yield means that no block was begun; the only drawing left is the window cleared to the
    // button face.
    EXPECT_EQ(run.host.yields(), 0);
    EXPECT_EQ(without(trace, QStringLiteral("msgbox")), QStringList{QStringLiteral("box 0 0 15360 11520 ") + buttonFace});
}

// The end of the text keeps the block loop from passing its last block; a block that
// leaves the end of the text behind (as a jump can) reaches the end of the loop.
TEST(DrawingRun, TheQuitQuestionAnsweredNoIsAskedAgainAtTheEnd)
{
    HeadlessRun run;
    // Without this the end of the text would hold the run at block 1, and the quit question at the
    // end of the loop would not be reached.
    run.engine.passOverEndOfText(1);
    run.host.scripted().answerMsg(msg::No);
    run.host.scripted().answerMsg(msg::No);
    const QStringList trace = run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1")}));
    // Two answers are scripted but three questions come: each No asks again at once, and the third
    // question, which has no scripted answer, ends the run. No block is drawn between them, so the
    // block list stays at 0, 0, 1.
    EXPECT_EQ(run.host.messages(), QStringList(3, texts::quitQuestion));
    EXPECT_EQ(trace.mid(trace.size() - 4, 3), QStringList(3, QStringLiteral("msgbox \"%1\"").arg(texts::quitQuestion)));
    EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0, 1}));
}

// A stop inside a roughing cycle asks the quit question with the step limit 99999.
TEST(DrawingRun, TheQuitQuestionAnsweredNoAfterAStopInACycleDrawsAgainFromTheStart)
{
    HeadlessRun run;
    // Acts only on the first visit to block 1; the second pass goes through the same stage
    // untouched and reaches block 2. The step limit of 99999 makes the difference from the test
    // before, where No merely repeats the question.
    run.engine.steer(Stage::StopKey, 1, [](RunLocals &r) {
        r.steplimit = 99999;
        return Flow::quitQuestion();
    });
    run.host.scripted().answerMsg(msg::No);
    const QStringList trace =
        untilEndPrompt(run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("G0 X2")})));
    // The new pass starts with a single 0, because the Up arrow belongs to the set-up and is not
    // sent again.
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 0, 1, 2}));
    // The view restart prints the status lines again; the text is not read again.
    EXPECT_EQ(trace.filter(QStringLiteral("print 2360 400")).size(), 3);
    EXPECT_EQ(run.host.sentKeys().constFirst(), QStringLiteral("{up}"));
    EXPECT_EQ(run.host.sentKeys().count(QStringLiteral("{up}")), 1);
    EXPECT_EQ(run.host.messages(), QStringList{texts::quitQuestion});
    // Still running on to the end: no step prompt on the way.
    EXPECT_TRUE(trace.filter(texts::stepPrompt).isEmpty());
}

TEST(DrawingRun, ALeaveRequestEndsTheRunWithoutTheQuitQuestion)
{
    HeadlessRun run;
    // The value a run also leaves behind after its end prompt. Ending on it gives the controls
    // back and asks nothing.
    run.engine.state().mybflg = QStringLiteral("end");
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1")}));
    EXPECT_TRUE(run.host.messages().isEmpty());
    EXPECT_TRUE(run.host.controlsShown());
}

TEST(DrawingRun, ReportsASquareRootFailureWithItsLineAndLeaves)
{
    HeadlessRun run;
    run.draw(program({QStringLiteral("O1"), QStringLiteral("#1=SQRT[-4]"), QStringLiteral("G0 X1")}));
    // The variable list shows the stored value, and its evaluation fails.
    EXPECT_EQ(run.host.messages(), (QStringList{QStringLiteral("SQRT[-4]SQRTの中身が負です 計算不能です"),
                                                QStringLiteral("エラー行 1行目:   #1=SQRT[-4]")}));
    EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(run.host.controlsShown());
}

TEST(DrawingRun, ClearsTheSquareRootFailureOfTheRunBefore)
{
    HeadlessRun run;
    // A value left over from an earlier run. If it lasted into this one, the run could report an
    // error line that this program doesn't have.
    run.engine.state().sqrerr = 1;
    const QStringList trace = run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1")}));
    EXPECT_TRUE(run.host.messages().isEmpty());
    EXPECT_EQ(trace.filter(texts::endPrompt).size(), 1); // drawn to its end
}

TEST(DrawingRun, ClosingTheMainEditorEndsTheRunAtTheNextBlock)
{
    HeadlessRun run;
    // The window closes while block 1 is being worked on, so block 1 is still in the list and
    // block 2 is not.
    run.atBlock(1, [&](RunLocals &) { run.host.closeWindow(); });
    const QStringList trace = run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("G0 X2")}));
    EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(trace.constLast(), QStringLiteral("box 0 0 15360 11520 ") + buttonFace);
    EXPECT_TRUE(run.host.messages().isEmpty());
    EXPECT_FALSE(run.host.controlsShown()); // the closing window shows them
    // The name is not stored on this way out, although the program begins with "O1". The exit
    // taken after `RunEnded` does store it.
    EXPECT_EQ(run.engine.state().programName, QString());
    EXPECT_EQ(run.host.focus(), HeadlessHost::Focus::EditView);
}

TEST(DrawingRun, HidingTheSimpleEditorEndsItsRunAtTheNextBlock)
{
    HeadlessRun run(Profile::Memo);
    run.atBlock(1, [&](RunLocals &) { run.host.closeWindow(); });
    const QStringList trace = run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("G0 X2")}));
    // Same stop as in the main editor, after one more visit to the first block. What differs is
    // the end: the drawing stays, without a final box in the button face.
    EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_TRUE(run.host.messages().isEmpty());
    EXPECT_FALSE(trace.constLast().endsWith(buttonFace)); // it returns without clearing
    EXPECT_EQ(run.host.focus(), HeadlessHost::Focus::EditView);
}

TEST(DrawingRun, TheSimpleEditorsRunSendsNoKeysHidesNothingAndKeepsItsLeaveRequestToItself)
{
    HeadlessRun run(Profile::Memo, QStringLiteral("m"));
    // Both this request and the `sqrerr` set inside the hook would matter in the main editor. Here
    // the first is forgotten at the start and the second is not reported, although it is set
    // during the run.
    run.engine.state().mybflg = QStringLiteral("end");
    run.engine.state().sqrerr = 0;
    run.host.showControls();
    bool hiddenWhileDrawing = false;
    run.atBlock(0, [&](RunLocals &) {
        hiddenWhileDrawing = !run.host.controlsShown();
        run.engine.state().sqrerr = 3;
    });
    const QStringList trace = run.draw(program({QStringLiteral("O9"), QStringLiteral("G0 X1")}));
    EXPECT_FALSE(hiddenWhileDrawing);
    EXPECT_TRUE(run.host.sentKeys().isEmpty());
    // No error-line report, and the leave request of an earlier run is forgotten: the
    // run is drawn to the end of its text.
    EXPECT_TRUE(run.host.messages().isEmpty());
    EXPECT_EQ(trace.filter(texts::endPrompt).size(), 1);
    // The simple editor leaves the shared program name alone, even though the program has the
    // number O9.
    EXPECT_EQ(run.engine.state().programName, QString());
    EXPECT_TRUE(trace.contains(QStringLiteral("print 150 10870 \"%1\"").arg(texts::helpLine)));
    EXPECT_EQ(run.host.focus(), HeadlessHost::Focus::EditView);
}

TEST(DrawingRun, ATimedOutRunHasItsWindowClosedAndEnds)
{
    HeadlessRun run;
    run.host.setYieldBudget(10);
    // Sends block 1 back into the loop on every visit, so the run can't reach its end by itself.
    // Only the budget of ten yields stops it, by closing the window, and so the yield count is
    // exactly 10.
    run.engine.steer(Stage::EndOfText, 1, [](RunLocals &) { return Flow::reenter(Entry::Loop); }, 0);
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1")}));
    EXPECT_TRUE(run.host.closedByBudget());
    EXPECT_EQ(run.host.yields(), 10);
    EXPECT_EQ(run.engine.state().qflg, 9999);
    EXPECT_TRUE(run.host.messages().isEmpty());
}

TEST(DrawingRun, RunningOutOfMacroVariablesEndsTheRunThroughItsExit)
{
    HeadlessRun run;
    // The hook throws `RunEnded` itself, so no variables need to be used up. The exception ends
    // the whole run but still passes through the normal exit: the controls return and the program
    // name is stored.
    run.engine.steer(Stage::Assignments, 1, [](RunLocals &) -> Flow { throw RunEnded(); });
    run.draw(program({QStringLiteral("O1"), QStringLiteral("#100=1"), QStringLiteral("G0 X1")}));
    EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(run.host.messages().isEmpty());
    EXPECT_TRUE(run.host.controlsShown());
    EXPECT_EQ(run.engine.state().programName, QStringLiteral("O1"));
}

TEST(DrawingRun, AFailureInsideAStepAbandonsOnlyThatStep)
{
    HeadlessRun run;
    // Unlike `RunEnded`, a `RunError` is caught around the single step. The program itself divides
    // nothing; the error comes from the hook alone, in the key poll of block 1.
    run.engine.steer(Stage::KeyPoll, 1, [](RunLocals &) -> Flow { throw RunError(RunError::DivisionByZero); });
    double counted = 0;
    run.atBlock(2, [&](RunLocals &r) { counted = r.movecnt; });
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("G0 X2")}));
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2}));
    EXPECT_EQ(counted, 2); // block 1 went on past the failing step to its counter
}

TEST(DrawingRun, AStopMarkerSkipsTheBlockAndEndsContinuousDrawing)
{
    HeadlessRun run;
    RunLocals seen;
    int yields = 0;
    // The hook runs after the yield of its own block, so the count includes block 2: two yields
    // for block 0, none for the marker and one for block 2.
    run.atBlock(2, [&](RunLocals &r) {
        seen = r;
        yields = run.host.yields();
    });
    const QStringList trace =
        untilEndPrompt(run.draw(program({QStringLiteral("O1"), QStringLiteral("(STOP)"), QStringLiteral("G0 X1")})));
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2}));
    EXPECT_EQ(yields, 3); // the marker block does not yield
    EXPECT_EQ(seen.steplimit, 0);
    EXPECT_TRUE(seen.runto.isText());
    EXPECT_EQ(seen.movecnt, 1); // the marker is not counted
    // The step prompt comes right after the marker; from the block after it on, the
    // help band is erased instead of printed.
    const qsizetype prompt = indexStartingWith(trace, texts::stepPrompt);
    ASSERT_GE(prompt, 0);
    // Three help lines fit the blocks 0, 0 and 1: the marker block still prints its help before
    // the run changes to single steps.
    EXPECT_EQ(trace.mid(0, prompt).filter(QStringLiteral("print 150 10670")).size(), 3);
    EXPECT_TRUE(trace.mid(prompt).filter(QStringLiteral("print 150 10670")).isEmpty());
    EXPECT_TRUE(trace.mid(prompt).contains(QStringLiteral("box 50 10620 13950 11420 ") + darkBlue));
}

TEST(DrawingRun, ErasesTheHelpBandWhenTheRunIsNotContinuous)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        HeadlessRun run(profile);
        // Leaves the same values as a stop marker, a step limit of 0 and a text in `runto`. The
        // help line of block 1 has been printed by then, so the change shows first at block 2.
        run.atBlock(1, [](RunLocals &r) {
            r.steplimit = 0;
            r.runto = QString();
        });
        const QStringList trace =
            untilEndPrompt(run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("G0 X2")})));
        // The band starts 200 higher in the simple editor, while the lower edge is the same in
        // both.
        const QString band = profile == Profile::Main ? QStringLiteral("box 50 10620 13950 11420 ")
                                                      : QStringLiteral("box 50 10420 13950 11420 ");
        // Printed for the first block (twice or three times) and block 1, erased for block 2.
        const qsizetype erased = trace.indexOf(band + darkBlue);
        ASSERT_GE(erased, 0);
        // In the main editor two prints for the first block and one for block 1 make 3; the simple
        // editor takes up the first block once more, which makes 4.
        EXPECT_EQ(trace.filter(texts::helpLine).size(), profile == Profile::Main ? 3 : 4);
        EXPECT_TRUE(trace.mid(erased).filter(texts::helpLine).isEmpty());
    }
}

}
