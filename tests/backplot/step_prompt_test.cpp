/*
 * Stops continuous drawing with Enter, answers the step prompt and checks what the answer does to
 * the view, the step limit, the flags and the blocks that follow. A table covers the single
 * answers: one run is made for a row, and its state is copied as soon as the step test has ended.
 * The later tests script several answers and compare the blocks at which the run stopped with
 * those it took up. Keys, answers, clicks and observers have to be set before `draw`, which runs
 * to the end in one call.
 */
#include "run_fixture.h"
#include "run_texts.h"
#include "view_run.h"

#include "platform/prompts/key_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Yield = HeadlessHost::Yield;

const QString darkBlue = QStringLiteral("12582912");
// The whole window filled with the background colour, which tells a full clearing from boxes that
// erase a part.
const QString eraseWindow = QStringLiteral("box 0 0 15360 11520 ") + darkBlue;
const QString statusLine1 = QStringLiteral("print 2360 100 ");

// What the step test left behind: where it sent the block, the run's values and the
// trace drawn since the prompt.
struct AfterAnswer {
    // These are copies: the run goes on after the answer and changes its values, so references
    // would show the state at its end.
    Flow flow;
    RunLocals r;
    RunStatics s;
    QString lathemode;
    std::int16_t bflg = 0;
    std::int16_t mybspeed = 0;
    QStringList sentKeys;
    QStringList afterPrompt;
};

// Enter at the head of block 2 stops continuous drawing: the step prompt comes after
// block 2 (blocks 0, 1 and 2 counted) and takes `answer`. Later prompts get "y" and
// the end prompt "N"; clicks at the first two waits pick a region when one is asked
// for (at the end of the text a click ends the wait like a key).
AfterAnswer answerAfterBlock2(const QString &answer, Profile profile = Profile::Main)
{
    ViewRun run(profile);
    // A run starts in the fastest mode without stops, so the key is needed to bring up the first
    // prompt.
    run.host.pressKey(Yield::block(2), keys::enter);
    run.host.scripted().answerInput(answer);
    run.host.click(Yield::wait(1), 2000, 1000);
    run.host.click(Yield::wait(2), 6000, 4000);
    AfterAnswer after;
    bool seen = false;
    // The observer is called after the real step test, so it sees the answer already carried out
    // and the Flow it chose.
    run.engine.observe(Stage::StepTest, 2, [&](RunLocals &r, const Flow &flow) {
        // A view answer draws again and brings block 2 back; that later pass must not overwrite
        // the first result.
        if (seen)
            return;
        seen = true;
        // The trace is taken here, inside the run. After `draw` it would also hold the redraw and
        // the end prompt.
        const QStringList trace = run.host.trace();
        const qsizetype prompt = indexStartingWith(trace, texts::stepPrompt);
        const EngineState &st = run.engine.state();
        after = {flow, r, run.engine.statics(), st.lathemode, st.bflg, st.mybspeed, run.host.sentKeys(),
                 prompt < 0 ? QStringList() : trace.mid(prompt + 1)};
    });
    run.draw();
    EXPECT_TRUE(seen);
    // A run that did not end by itself would have its window closed after the yield budget, and
    // its result would mean nothing.
    EXPECT_FALSE(run.host.closedByBudget());
    return after;
}

using Check = std::function<void(const AfterAnswer &)>;

// One answer and the state expected right after it, before the redraw it may have asked for has
// begun.
struct AnswerCase {
    const char *answer;
    Flow::Kind kind;
    Entry entry;   // where a Leave goes
    double orgh, orgv, myscale;
    // 0 is what the step test sets before it asks, 3 is the count of blocks 0 to 2 copied for a
    // redraw, and 99999999 is drawing without stops.
    double steplimit;
    Check more;
};

const Flow::Kind tail = Flow::Tail;
const Flow::Kind leave = Flow::Leave;
// Fills the `entry` column of the rows whose block goes to its tail and so leaves for no re-entry
// point.
const Entry none = Entry::Left;

// The window cleared right after the answer, and nothing printed.
const Check clears = [](const AfterAnswer &a) { EXPECT_EQ(a.afterPrompt, QStringList{eraseWindow}); };
// The status lines printed again (and nothing cleared).
const Check status = [](const AfterAnswer &a) {
    EXPECT_EQ(a.afterPrompt.filter(statusLine1).size(), 1);
    EXPECT_FALSE(a.afterPrompt.contains(eraseWindow));
};
// A restart: the window cleared, and `movecnt` copied into the step limit.
const Check cleared = [](const AfterAnswer &a) { EXPECT_EQ(a.afterPrompt.count(eraseWindow), 1); };

std::vector<AnswerCase> answerCases()
{
    // Half the window's width and height: the centre, which the scale answers take as their fixed
    // point.
    const double w2 = 7680, h2 = 5760;
    // Only the first message has been shown at this moment. The clicks are waited for after the
    // block has left for ZoomWait, so the view in the row is still the old one.
    const Check region = [](const AfterAnswer &a) {
        EXPECT_TRUE(a.r.runto.isText());
        EXPECT_EQ(a.r.movecnt, 0);
        EXPECT_EQ(a.bflg, 1);
        EXPECT_EQ(a.afterPrompt, QStringList{QStringLiteral("msgbox \"%1\"").arg(texts::upperLeft)});
        EXPECT_EQ(a.lathemode, QStringLiteral("m"));
    };
    // `flgview` at 0 asks for a default view, which is computed after the re-entry; the rows
    // therefore still expect the old origin and scale.
    const Check vertical = both<AfterAnswer>(cleared, [](const AfterAnswer &a) {
        EXPECT_EQ(a.r.orient, -1);
        EXPECT_EQ(a.s.flgview, NumberOrText(0));
        EXPECT_EQ(a.lathemode, QStringLiteral("t"));
    });
    const Check panel = both<AfterAnswer>(status, [](const AfterAnswer &a) { EXPECT_EQ(a.s.flgprog, NumberOrText(1)); });
    // The level goes into both the run's statics and the engine's state, and choosing one ends the
    // fastest mode.
    const auto speed = [](std::int16_t level) -> Check {
        return both<AfterAnswer>(status, [level](const AfterAnswer &a) {
            EXPECT_EQ(a.s.curspeed, level);
            EXPECT_EQ(a.mybspeed, level);
            EXPECT_EQ(a.s.flgfast, NumberOrText(0));
        });
    };
    const Check quit = [](const AfterAnswer &a) { EXPECT_TRUE(a.afterPrompt.isEmpty()); };
    // As with the change of lathe, the view is marked as due but not yet computed, so the origin
    // in the row stays 7000, 5216.
    const Check reset = both<AfterAnswer>(cleared, [](const AfterAnswer &a) { EXPECT_EQ(a.s.flgview, NumberOrText(0)); });
    const Check fastest = both<AfterAnswer>(cleared, [](const AfterAnswer &a) {
        EXPECT_EQ(a.s.flgfast, NumberOrText(1));
        EXPECT_EQ(a.r.skipup, 1);
        EXPECT_EQ(a.sentKeys.constLast(), QStringLiteral("{u}"));
    });
    // Nothing is drawn and the limit stays 0. `runto` names the last line, 5, and that is what
    // lets the blocks up to it pass without a prompt.
    const Check toTheEnd = [](const AfterAnswer &a) {
        EXPECT_TRUE(a.afterPrompt.isEmpty());
        EXPECT_EQ(a.r.skipup, 1);
        EXPECT_EQ(a.sentKeys.constLast(), QStringLiteral("{up}"));
        EXPECT_EQ(a.r.runto, NumberOrText(5));
    };
    const Check skipOff = both<AfterAnswer>(status, [](const AfterAnswer &a) { EXPECT_EQ(a.s.flgskip, NumberOrText(0)); });
    // The distance from the centre is scaled by new over old scale and rounded down. For 29 to 19:
    // 7680 - 680 / 29 * 19 = 7234.48, so 7234, and 5760 - 544 / 29 * 19 = 5403.59, so 5403.
    const double outH = std::floor(w2 + (7000 - w2) / 29 * 19), outV = std::floor(h2 + (5216 - h2) / 29 * 19);
    // The same towards 39, giving 6765 and 5028.
    const double inH = std::floor(w2 + (7000 - w2) / 29 * 39), inV = std::floor(h2 + (5216 - h2) / 29 * 39);
    // The magnification divides by the old scale before it multiplies.
    const auto magH = [&](double n) { return 7000 + (7000 - w2) / 29 * (n * 140 - 29); };
    // Unlike the horizontal origin, the vertical one moves by half the scaled distance, and
    // neither is rounded. For "b2" the scale is 2 * 140 = 280, and the origin becomes about
    // 1114.48 and 2861.79.
    const auto magV = [&](double n) { return 5216 + (5216 - h2) / 29 * (n * 140 - 29) / 2; };
    // Capital and small letters act alike. "s" alone makes the drawing smaller, "s1" to "s3"
    // choose a speed and "s4" matches nothing. A number after d, u, r or l replaces the step of
    // 500 and may be negative or a fraction: "d-500" gives 5216 - 500 = 4716, the same as "u". A
    // blank before the number is allowed, but "v " is not taken as "v". An empty answer quits like
    // "q".
    return {
        {"v", leave, Entry::ZoomWait, 7000, 5216, 29, 0, region},
        {"V", leave, Entry::ZoomWait, 7000, 5216, 29, 0, region},
        {"t", leave, Entry::ByLevel, 7000, 5216, 29, 3, vertical},
        {"T", leave, Entry::ByLevel, 7000, 5216, 29, 3, vertical},
        {"m", tail, none, 7000, 5216, 29, 0, status}, // already the horizontal lathe
        {"M", tail, none, 7000, 5216, 29, 0, status},
        {"c", tail, none, 7000, 5216, 29, 0, clears},
        {"C", tail, none, 7000, 5216, 29, 0, clears},
        {"d", leave, Entry::ByLevel, 7000, 5716, 29, 3, cleared},
        {"D", leave, Entry::ByLevel, 7000, 5716, 29, 3, cleared},
        {"u", leave, Entry::ByLevel, 7000, 4716, 29, 3, cleared},
        {"U", leave, Entry::ByLevel, 7000, 4716, 29, 3, cleared},
        {"r", leave, Entry::ByLevel, 7500, 5216, 29, 3, cleared},
        {"R", leave, Entry::ByLevel, 7500, 5216, 29, 3, cleared},
        {"l", leave, Entry::ByLevel, 6500, 5216, 29, 3, cleared},
        {"L", leave, Entry::ByLevel, 6500, 5216, 29, 3, cleared},
        {"p", tail, none, 7000, 5216, 29, 0, panel},
        {"P", tail, none, 7000, 5216, 29, 0, panel},
        {" ", tail, none, 7000, 5216, 29, 0, panel},
        {"s1", tail, none, 7000, 5216, 29, 0, speed(150)},
        {"S1", tail, none, 7000, 5216, 29, 0, speed(150)},
        {"s2", tail, none, 7000, 5216, 29, 0, speed(50)},
        {"S2", tail, none, 7000, 5216, 29, 0, speed(50)},
        {"s3", tail, none, 7000, 5216, 29, 0, speed(0)},
        {"S3", tail, none, 7000, 5216, 29, 0, speed(0)},
        {"q", leave, Entry::QuitQuestion, 7000, 5216, 29, 0, quit},
        {"Q", leave, Entry::QuitQuestion, 7000, 5216, 29, 0, quit},
        {"", leave, Entry::QuitQuestion, 7000, 5216, 29, 0, quit},
        {"i", leave, Entry::ByLevel, 7000, 5216, 29, 3, reset},
        {"I", leave, Entry::ByLevel, 7000, 5216, 29, 3, reset},
        {"k", leave, Entry::ByLevel, 7000, 5216, 29, 99999999, fastest},
        {"K", leave, Entry::ByLevel, 7000, 5216, 29, 99999999, fastest},
        {"a", tail, none, 7000, 5216, 29, 0, toTheEnd},
        {"A", tail, none, 7000, 5216, 29, 0, toTheEnd},
        {"s", leave, Entry::ByLevel, outH, outV, 19, 3, cleared},
        {"S", leave, Entry::ByLevel, outH, outV, 19, 3, cleared},
        {"b", leave, Entry::ByLevel, inH, inV, 39, 3, cleared},
        {"B", leave, Entry::ByLevel, inH, inV, 39, 3, cleared},
        {"/", tail, none, 7000, 5216, 29, 0, skipOff},
        {"b2", leave, Entry::ByLevel, magH(2), magV(2), 280, 3, nullptr},
        {"B 0.5", leave, Entry::ByLevel, magH(0.5), magV(0.5), 70, 3, nullptr},
        {"b1e-1", leave, Entry::ByLevel, magH(0.1), magV(0.1), 14, 3, nullptr},
        {"d-500", leave, Entry::ByLevel, 7000, 4716, 29, 3, cleared},
        {"D0", leave, Entry::ByLevel, 7000, 5216, 29, 3, cleared},
        {"u100", leave, Entry::ByLevel, 7000, 5116, 29, 3, cleared},
        {"U2.5", leave, Entry::ByLevel, 7000, 5213.5, 29, 3, cleared},
        {"r 250", leave, Entry::ByLevel, 7250, 5216, 29, 3, cleared},
        {"L1e3", leave, Entry::ByLevel, 6000, 5216, 29, 3, cleared},
        // Nothing to do: the status lines again, and the next block stops again.
        {"y", tail, none, 7000, 5216, 29, 0, status},
        {"Y", tail, none, 7000, 5216, 29, 0, status},
        {"v ", tail, none, 7000, 5216, 29, 0, status},
        {"s4", tail, none, 7000, 5216, 29, 0, status},
        {"bx", tail, none, 7000, 5216, 29, 0, status},
        {"b ", tail, none, 7000, 5216, 29, 0, status},
        // A magnification of 0 or below would leave no scale: no command (mended).
        {"b0", tail, none, 7000, 5216, 29, 0, status},
        {"B-2", tail, none, 7000, 5216, 29, 0, status},
    };
}

// GoogleTest finds this by the namespace of AnswerCase and prints the answer in its reports;
// without it, it would show the bytes of the struct.
void PrintTo(const AnswerCase &c, std::ostream *os)
{
    *os << '"' << c.answer << '"';
}

// Has no state of its own: a row makes its own run, so no row can influence another.
class StepPromptAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(StepPromptAnswer, DoesWhatItsRowSays)
{
    const AnswerCase &c = GetParam();
    const AfterAnswer a = answerAfterBlock2(QString::fromUtf8(c.answer));
    expectFlowAndView(c, a);
    // The answer is kept as typed, with its case and blanks.
    EXPECT_EQ(a.r.myans, NumberOrText(QString::fromUtf8(c.answer)));
    // The magnification rows have no further check, and calling an empty std::function would
    // throw.
    if (c.more)
        c.more(a);
}

// The name is made from the index as well as the answer, because GoogleTest accepts only unique
// names of letters, digits and underscores, and answers such as "" or "/" offer none of these.
INSTANTIATE_TEST_SUITE_P(EveryAnswer, StepPromptAnswer, ::testing::ValuesIn(answerCases()),
                         [](const ::testing::TestParamInfo<AnswerCase> &info) {
                             return answerTestName(info.index, info.param.answer);
                         });

// The full text is spelled out here, while the other tests recognise the prompt by its first line.
TEST(StepPrompt, AsksWithItsSevenLinesTheDefaultYAtThePromptPosition)
{
    ViewRun run;
    run.host.pressKey(Yield::block(2), keys::enter);
    run.host.scripted().answerInput(QStringLiteral("q"));
    const QStringList trace = run.draw();
    const QString prompt = QStringLiteral("Cｸﾘｱｰ  D下げる U上げる R右\u3000L左\nPﾌﾟﾛｸﾞﾗﾑ表示 B拡大 S縮小\nI位置&倍率初期化 A連続描画 \n"
                                          " s1低速  s2中速  s3高速  k最高速\n Q終了\n続ける場合はEnterキーを押してください\n"
                                          "拡大範囲指定再描画はvを入力してください");
    EXPECT_EQ(run.host.scripted().log().constFirst(), inputBoxTraceLine(prompt, QStringLiteral("y"), QStringLiteral("q")));
    // "q" ends the run before another input box is shown, so the single position belongs to the
    // step prompt.
    ASSERT_EQ(run.host.scripted().inputPositions().size(), 1u);
    const std::optional<ScreenPos> at = run.host.scripted().inputPositions().front();
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->x, 5683); // 15360 x 1.85 / 5
    EXPECT_EQ(at->y, 8520); // 11520 - 3000
    // The help band erased just before the prompt.
    const qsizetype asked = indexStartingWith(trace, texts::stepPrompt);
    // The next check reads the trace line before the prompt, so the prompt must be found and must
    // not be the first line.
    ASSERT_GE(asked, 1);
    EXPECT_EQ(trace[asked - 1], QStringLiteral("box 50 10620 13950 11220 ") + darkBlue);
}

// The blocks after which the run stopped for the step prompt.
std::vector<int> stops(ViewRun &run)
{
    // The engine keeps the observer after this function has returned, so the list is shared with
    // it and not left as a local variable.
    auto prompts = std::make_shared<std::vector<int>>();
    run.engine.observe(Stage::StepTest, -1, [prompts](RunLocals &r, const Flow &flow) {
        // A step test that lets the block go to the next stage did not ask; another Flow means
        // that the prompt came and was answered.
        if (flow.kind != Flow::NextStage)
            prompts->push_back(r.curline);
    });
    run.draw();
    return *prompts;
}

// The limit stays 0 after "y", so the step test asks again after the very next block: three
// answers lead from block 1 to block 4, where "q" leaves.
TEST(StepPrompt, EachAnswerThatMatchesNothingGrantsOneMoreBlock)
{
    ViewRun run;
    run.host.pressKey(Yield::block(1), keys::enter);
    for (const char *answer : {"y", "y", "y"})
        run.host.scripted().answerInput(QString::fromLatin1(answer));
    run.host.scripted().answerInput(QStringLiteral("q"));
    EXPECT_EQ(stops(run), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0, 1, 2, 3, 4}));
}

// The No to the first question takes the run to block 3, where an empty answer asks the same
// question again and the Yes ends it.
TEST(StepPrompt, QuitAnsweredNoGoesOnByOneBlockAndYesLeaves)
{
    ViewRun run;
    run.host.pressKey(Yield::block(2), keys::enter);
    run.host.scripted().answerInput(QStringLiteral("q"));
    run.host.scripted().answerMsg(msg::No);
    run.host.scripted().answerInput(QString()); // Cancel
    run.host.scripted().answerMsg(msg::Yes);
    EXPECT_EQ(stops(run), (std::vector<int>{2, 3}));
    EXPECT_EQ(run.host.messages(), QStringList(2, texts::quitQuestion));
    EXPECT_TRUE(run.host.controlsShown());
}

// No key is pressed here: the comment in block 2 alone brings up the prompt, after that block and
// not before it.
TEST(StepPrompt, AStopMarkerStopsTheRunAfterIt)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    run.host.scripted().answerInput(QStringLiteral("q"));
    std::vector<int> prompts;
    run.engine.observe(Stage::StepTest, -1, [&](RunLocals &r, const Flow &flow) {
        if (flow.kind != Flow::NextStage)
            prompts.push_back(r.curline);
    });
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("(STOP)"), QStringLiteral("G0 X2"),
                      QStringLiteral("G0 X3")}));
    EXPECT_EQ(prompts, std::vector<int>{2});
}

TEST(StepPrompt, ThePanelAndTheSkipAnswersToggle)
{
    ViewRun run;
    run.host.pressKey(Yield::block(1), keys::enter);
    // After blocks 1 to 4; block 5 is the last, and the end of the text follows it.
    for (const char *answer : {"p", "/", "P", "/"})
        run.host.scripted().answerInput(QString::fromLatin1(answer));
    // Pairs of the panel and skip flags, read after the answer has been carried out. A run starts
    // with the panel off and the skip on.
    std::vector<std::pair<NumberOrText, NumberOrText>> seen;
    run.engine.observe(Stage::StepTest, -1, [&](RunLocals &, const Flow &flow) {
        if (flow.kind != Flow::NextStage)
            seen.emplace_back(run.engine.statics().flgprog, run.engine.statics().flgskip);
    });
    const QStringList trace = run.draw();
    // "p" turns the panel on, "/" the skip off, "P" the panel off and "/" the skip on; an answer
    // leaves the other flag alone.
    const std::vector<std::pair<NumberOrText, NumberOrText>> expected = {{1.0, 1.0}, {1.0, 0.0}, {0.0, 0.0}, {0.0, 1.0}};
    EXPECT_EQ(seen, expected);
    // Hiding the panel erases its area and draws the grid again, with its origin mark.
    const qsizetype erased = trace.indexOf(QStringLiteral("box 0 2000 4340 9000 ") + darkBlue);
    ASSERT_GE(erased, 0);
    // The search starts at the erased area, because the same mark was drawn earlier too and must
    // be found after it.
    EXPECT_GT(trace.indexOf(QStringLiteral("circle 7000 5216 100 255"), erased), erased);
    EXPECT_TRUE(trace.contains(QStringLiteral("print 2360 100 \"%1%2\"").arg(texts::horizontalSkipOff, texts::fastest)));
}

// With an animated speed chosen, a view answer redraws at full speed up to the block
// where the run stood and stops there again.
TEST(StepPrompt, AfterASpeedAViewAnswerRedrawsAndStopsWhereTheRunStood)
{
    ViewRun run;
    run.host.pressKey(Yield::block(2), keys::enter);
    for (const char *answer : {"s2", "r", "y", "q"})
        run.host.scripted().answerInput(QString::fromLatin1(answer));
    // "s2" lets block 3 through. There "r" copies the count of 4, blocks 0 to 3, into the step
    // limit, so the redraw stops after block 3 again; "y" then grants block 4.
    EXPECT_EQ(stops(run), (std::vector<int>{2, 3, 3, 4}));
    EXPECT_EQ(run.engine.blocks(), (std::vector<int>{0, 0, 1, 2, 3, 0, 1, 2, 3, 4}));
    EXPECT_EQ(run.engine.statics().orgh, 7500);
    EXPECT_EQ(run.engine.statics().curspeed, 50);
}

// In the fastest mode (the start of every run) the redraw does not stop again.
TEST(StepPrompt, InTheFastestModeAViewAnswerRedrawsToTheEnd)
{
    // No speed is chosen before the "r", so `flgfast` is still on and the copied count of 3 does
    // not hold the redraw at block 2.
    ViewRun run;
    run.host.pressKey(Yield::block(2), keys::enter);
    run.host.scripted().answerInput(QStringLiteral("r"));
    EXPECT_EQ(stops(run), std::vector<int>{2});
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2, 0, 1, 2, 3, 4, 5}));
}

TEST(StepPrompt, AGoesOnToTheLastLineAfterTheMainEditorsOwnRedraw)
{
    ViewRun run;
    run.host.pressKey(Yield::block(2), keys::enter);
    // Leaves the fastest mode first. Otherwise the run would go on to the end after a redraw
    // anyway, and the effect of "a" would not show.
    run.host.scripted().answerInput(QStringLiteral("s1"));
    run.host.scripted().answerInput(QStringLiteral("a"));
    EXPECT_EQ(stops(run), (std::vector<int>{2, 3}));
    // The "{up}" comes back at block 4 and draws again from the first block.
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5}));
}

// This editor sends no "{up}", so block 4 follows block 2 and 3 with no return to the first block.
TEST(StepPrompt, TheSimpleEditorsAGoesOnWithoutARedraw)
{
    ViewRun run(Profile::Memo);
    run.host.pressKey(Yield::block(2), keys::enter);
    run.host.scripted().answerInput(QStringLiteral("a"));
    double steplimit = -1;
    run.atBlock(4, [&](RunLocals &r) { steplimit = r.steplimit; });
    EXPECT_EQ(stops(run), std::vector<int>{2});
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 0, 1, 2, 3, 4, 5}));
    // The limit is still 0 at block 4: the run passes the stops because of the line to run to, not
    // because of a raised limit.
    EXPECT_EQ(steplimit, 0);
    EXPECT_TRUE(run.host.sentKeys().isEmpty());
}

TEST(StepPrompt, KRedrawsTwiceAndThenDrawsWithoutStops)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        ViewRun run(profile);
        run.host.pressKey(Yield::block(3), keys::enter);
        // Turns `flgfast` off, so that its value of 1 at the end can only come from "k".
        run.host.scripted().answerInput(QStringLiteral("s1"));
        run.host.scripted().answerInput(QStringLiteral("k"));
        EXPECT_EQ(stops(run), (std::vector<int>{3, 4}));
        // The passes over block 0 that the editor's own start makes: two in the main editor, three
        // in the simple one.
        const std::vector<int> start = profile == Profile::Main ? std::vector<int>{0, 0} : std::vector<int>{0, 0, 0};
        std::vector<int> expected = start;
        for (const int b : {1, 2, 3, 4})
            expected.push_back(b);
        // The main editor's "{u}" comes back at the first block: one redraw more.
        for (const int b : profile == Profile::Main ? std::vector<int>{0, 0, 1, 2, 3, 4, 5} : std::vector<int>{0, 1, 2, 3, 4, 5})
            expected.push_back(b);
        EXPECT_EQ(run.engine.blocksBeforeEnd(), expected);
        EXPECT_EQ(run.engine.statics().flgfast, NumberOrText(1));
        EXPECT_EQ(run.host.sentKeys().contains(QStringLiteral("{u}")), profile == Profile::Main);
    }
}

// Inside a called program the answers draw the main program again; the main editor's
// "u" keeps the step limit then, its other view answers and every answer of the
// simple editor copy the block count.
TEST(StepPrompt, InsideACalledProgramTheMainEditorsUKeepsTheStepLimit)
{
    struct Case {
        Profile profile;
        const char *answer;
        double steplimit;
    };
    // The step test sets the limit to 0 before it asks.
    const Case cases[] = {
        {Profile::Main, "u", 0}, {Profile::Main, "d", 3},    {Profile::Main, "u500", 3},
        {Profile::Memo, "u", 3}, {Profile::Memo, "d", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        ViewRun run(c.profile);
        run.host.pressKey(Yield::block(2), keys::enter);
        run.host.scripted().answerInput(QString::fromLatin1(c.answer));
        // The first step test at block 2 is replaced: it raises the level and sends the block to
        // the same stage again. The steering is used up by then, so the real step test runs and
        // asks with level 1. Observers are not called for the replaced pass.
        run.engine.steer(Stage::StepTest, 2, [&](RunLocals &) {
            run.engine.statics().mynest = 1;
            return Flow::to(Stage::StepTest);
        });
        // Neither 0 nor 3, so a row whose answer did not leave the block fails.
        double steplimit = -1;
        run.engine.observe(Stage::StepTest, 2, [&](RunLocals &r, const Flow &flow) {
            // Block 2 comes again in the redraw; its step test does not leave there, and the value
            // noted for the answer stays.
            if (flow.kind == Flow::Leave)
                steplimit = r.steplimit;
        });
        run.draw();
        EXPECT_EQ(steplimit, c.steplimit);
        // The redraw starts from the main program, so the level raised above has to be back at 0.
        EXPECT_EQ(run.engine.statics().mynest, 0);
    }
}

}
