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
const QString buttonFace = QStringLiteral("box 0 0 15360 11520 2147483663");
const QString pressAnyKey = QStringLiteral("print 2360 1100 \"%1\"").arg(texts::pressAnyKey);

// What the end of the text left behind: where it sent the block, the run's values,
// the end prompts shown and what was drawn after the last of them.
struct AfterEnd {
    Flow flow;
    RunLocals r;
    RunStatics s;
    QString lathemode;
    QString mybflg;
    std::int16_t bflg = 0;
    QStringList sentKeys;
    int prompts = 0;
    QStringList afterPrompt;
};

// The six blocks drawn to their end, where Enter ends the wait and the end prompt
// takes `answer`; an answer that matches nothing brings the prompt back, which then
// gets "N". Clicks at the second and third waits pick a region when one is asked for.
// The speed chosen last in this window is 150.
AfterEnd answerAtTheEnd(const QString &answer)
{
    ViewRun run;
    run.engine.state().mybspeed = 150;
    run.host.scripted().answerInput(answer);
    run.host.click(Yield::wait(2), 2000, 1000);
    run.host.click(Yield::wait(3), 6000, 4000);
    AfterEnd after;
    bool seen = false;
    run.engine.observe(Stage::EndOfText, 5, [&](RunLocals &r, const Flow &flow) {
        if (seen)
            return;
        seen = true;
        const QStringList trace = run.host.trace();
        qsizetype last = -1;
        int prompts = 0;
        for (qsizetype i = 0; (i = indexStartingWith(trace, texts::endPrompt, i)) >= 0; ++i, ++prompts)
            last = i;
        const EngineState &st = run.engine.state();
        after = {flow, r, run.engine.statics(), st.lathemode, st.mybflg, st.bflg, run.host.sentKeys(), prompts,
                 last < 0 ? QStringList() : trace.mid(last + 1)};
    });
    run.draw();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(run.host.closedByBudget());
    return after;
}

using Check = std::function<void(const AfterEnd &)>;

struct EndCase {
    const char *answer;
    Flow::Kind kind;
    Entry entry;
    double orgh, orgv, myscale;
    double steplimit;
    Check more;
};

void PrintTo(const EndCase &c, std::ostream *os)
{
    *os << '"' << c.answer << '"';
}

const Check cleared = [](const AfterEnd &a) {
    EXPECT_EQ(a.afterPrompt, QStringList{eraseWindow});
    EXPECT_EQ(a.prompts, 1);
};

std::vector<EndCase> endCases()
{
    const double w2 = 7680, h2 = 5760;
    const Check vertical = both<AfterEnd>(cleared, [](const AfterEnd &a) {
        EXPECT_EQ(a.r.orient, -1);
        EXPECT_EQ(a.s.flgview, NumberOrText(0));
        EXPECT_EQ(a.lathemode, QStringLiteral("t"));
    });
    const Check reset = both<AfterEnd>(cleared, [](const AfterEnd &a) { EXPECT_EQ(a.s.flgview, NumberOrText(0)); });
    const Check leave = [](const AfterEnd &a) {
        EXPECT_TRUE(a.r.runto.isText());
        EXPECT_EQ(a.r.movecnt, 0);
        EXPECT_EQ(a.mybflg, QStringLiteral("end"));
        EXPECT_EQ(a.prompts, 1);
        EXPECT_TRUE(a.afterPrompt.isEmpty());
    };
    const Check region = [](const AfterEnd &a) {
        EXPECT_EQ(a.bflg, 1);
        EXPECT_EQ(a.afterPrompt, QStringList{QStringLiteral("msgbox \"%1\"").arg(texts::upperLeft)});
        EXPECT_EQ(a.lathemode, QStringLiteral("m"));
    };
    const Check stepping = both<AfterEnd>(cleared, [](const AfterEnd &a) {
        EXPECT_TRUE(a.r.runto.isText());
        EXPECT_EQ(a.s.curspeed, 150);
        EXPECT_EQ(a.s.flgfast, NumberOrText(0));
    });
    // The prompt came again after the wait, and its "N" leaves.
    const Check again = [](const AfterEnd &a) {
        EXPECT_EQ(a.prompts, 2);
        EXPECT_EQ(a.mybflg, QStringLiteral("end"));
    };
    const double outH = std::floor(w2 + (7000 - w2) / 29 * 19), outV = std::floor(h2 + (5216 - h2) / 29 * 19);
    const double inH = std::floor(w2 + (7000 - w2) / 29 * 39), inV = std::floor(h2 + (5216 - h2) / 29 * 39);
    // The magnification multiplies before it divides by the old scale.
    const auto magH = [&](double n) { return 7000 + (7000 - w2) * (n * 140 - 29) / 29; };
    const auto magV = [&](double n) { return 5216 + (5216 - h2) * (n * 140 - 29) / 29 / 2; };
    const Flow::Kind tail = Flow::Tail, out = Flow::Leave;
    const Entry none = Entry::Left, level = Entry::ByLevel;
    const double fast = 99999999;
    return {
        {"T", out, level, 7000, 5216, 29, 6, vertical},
        {"t", out, level, 7000, 5216, 29, 6, vertical},
        {"M", tail, none, 7000, 5216, 29, fast, again}, // already the horizontal lathe
        {"m", tail, none, 7000, 5216, 29, fast, again},
        {"I", out, level, 7000, 5216, 29, 6, reset},
        {"i", out, level, 7000, 5216, 29, 6, reset},
        {"D", out, level, 7000, 7216, 29, 6, cleared},
        {"d", out, level, 7000, 7216, 29, 6, cleared},
        {"U", out, level, 7000, 3216, 29, 6, cleared},
        {"u", out, level, 7000, 3216, 29, 6, cleared},
        {"R", out, level, 9000, 5216, 29, 6, cleared},
        {"r", out, level, 9000, 5216, 29, 6, cleared},
        {"L", out, level, 5000, 5216, 29, 6, cleared},
        {"l", out, level, 5000, 5216, 29, 6, cleared},
        {"N", tail, none, 7000, 5216, 29, fast, leave},
        {"n", tail, none, 7000, 5216, 29, fast, leave},
        {"Q", tail, none, 7000, 5216, 29, fast, leave},
        {"q", tail, none, 7000, 5216, 29, fast, leave},
        {"", tail, none, 7000, 5216, 29, fast, leave},
        {"V", out, Entry::ZoomWait, 7000, 5216, 29, fast, region},
        {"v", out, Entry::ZoomWait, 7000, 5216, 29, fast, region},
        {"Y", out, Entry::Status, 7000, 5216, 29, 0, stepping},
        {"y", out, Entry::Status, 7000, 5216, 29, 0, stepping},
        {"S", out, level, outH, outV, 19, 6, cleared},
        {"s", out, level, outH, outV, 19, 6, cleared},
        {"B", out, level, inH, inV, 39, 6, cleared},
        {"b", out, level, inH, inV, 39, 6, cleared},
        {"b0.5", out, level, magH(0.5), magV(0.5), 70, 6, cleared},
        {"B2", out, level, magH(2), magV(2), 280, 6, cleared},
        {"B 3", out, level, magH(3), magV(3), 420, 6, cleared},
        // Nothing to do: the wait and the prompt again.
        {"n ", tail, none, 7000, 5216, 29, fast, again},
        {"yes", tail, none, 7000, 5216, 29, fast, again},
        {"Bx", tail, none, 7000, 5216, 29, fast, again},
        {"c", tail, none, 7000, 5216, 29, fast, again},
        {"a", tail, none, 7000, 5216, 29, fast, again},
        {"/", tail, none, 7000, 5216, 29, fast, again},
        // A magnification of 0 or below would leave no scale: no command (mended).
        {"b0", tail, none, 7000, 5216, 29, fast, again},
        {"B-1", tail, none, 7000, 5216, 29, fast, again},
    };
}

class EndPromptAnswer : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndPromptAnswer, DoesWhatItsRowSays)
{
    const EndCase &c = GetParam();
    const AfterEnd a = answerAtTheEnd(QString::fromUtf8(c.answer));
    expectFlowAndView(c, a);
    // The last block comes back through the loop's advance.
    EXPECT_EQ(a.r.curline, 4);
    // The main editor's "U" keystroke, sent for every answer before it is acted on.
    EXPECT_EQ(a.sentKeys.constLast(), QStringLiteral("{U}"));
    EXPECT_EQ(a.sentKeys.count(QStringLiteral("{U}")), a.prompts);
    EXPECT_EQ(a.r.skipup, 1);
    if (c.more)
        c.more(a);
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, EndPromptAnswer, ::testing::ValuesIn(endCases()),
                         [](const ::testing::TestParamInfo<EndCase> &info) {
                             return answerTestName(info.index, info.param.answer);
                         });

TEST(EndPrompt, WaitsForAKeyAndAsksWithItsSevenLinesTheDefaultYAtThePromptPosition)
{
    ViewRun run;
    run.host.setKeyAtEndOfText(0);
    run.host.pressKey(Yield::wait(3), 'A'); // any key
    QString waiting;
    run.host.act(Yield::wait(1), [&] { waiting = run.engine.state().keycmd; });
    const QStringList trace = untilEndPrompt(run.draw());
    EXPECT_EQ(waiting, QStringLiteral("zzz"));
    // The help band erased, the message printed at every pass of the wait, then the
    // message's area erased.
    const QStringList pass = {QStringLiteral("pset 2360 1100 16777215"), pressAnyKey};
    const QStringList expected = QStringList{QStringLiteral("box 50 10620 13950 11220 ") + darkBlue} + pass + pass + pass
                                 + QStringList{QStringLiteral("box 2360 1100 5360 1400 ") + darkBlue};
    EXPECT_EQ(trace.mid(trace.size() - expected.size()), expected);
    const QString prompt = QStringLiteral("描画完了 描画を続けますか Y or N\nO1\n\n\n拡大範囲指定再描画はvを入力してください\n\n"
                                          "位置&倍率初期化する時はI 移動下D 上U 右R 左L");
    EXPECT_EQ(run.host.scripted().log().constFirst(), inputBoxTraceLine(prompt, QStringLiteral("Y"), QStringLiteral("N")));
    const std::optional<ScreenPos> at = run.host.scripted().inputPositions().front();
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->x, 5683);
    EXPECT_EQ(at->y, 8520);
}

TEST(EndPrompt, AProgramIsDrawnPastM30ToItsLastLine)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("M30"), QStringLiteral("G0 X2")}));
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2, 3}));
}

TEST(EndPrompt, TheOtherLatheTypeOnlyAndZoomingOutOnlyAboveScale10)
{
    struct Case {
        const char *lathe;
        double myscale;
        const char *answer;
    };
    for (const Case c : {Case{"t", 29, "t"}, Case{"m", 29, "m"}, Case{"m", 10, "S"}, Case{"m", 9, "s"}}) {
        ViewRun run;
        run.engine.state().lathemode = QString::fromLatin1(c.lathe);
        run.engine.statics().myscale = c.myscale;
        run.host.scripted().answerInput(QString::fromLatin1(c.answer));
        const QStringList trace = run.draw();
        EXPECT_EQ(trace.filter(texts::endPrompt).size(), 2) << c.answer; // matched nothing
        EXPECT_EQ(run.engine.statics().myscale, c.myscale);
        EXPECT_EQ(run.engine.state().lathemode, QString::fromLatin1(c.lathe));
    }
}

TEST(EndPrompt, MSwitchesToTheHorizontalLatheInItsDefaultViewForLaterRuns)
{
    ViewRun run;
    run.engine.state().lathemode = QStringLiteral("t");
    run.host.scripted().answerInput(QStringLiteral("m"));
    run.draw();
    EXPECT_EQ(run.engine.state().lathemode, QStringLiteral("m"));
    EXPECT_EQ(run.engine.statics().orgh, 7680);
    EXPECT_EQ(run.engine.statics().orgv, 5216);
    EXPECT_EQ(run.engine.statics().myscale, 9);
}

// "Y" (Enter on the default): the window cleared, drawn again from the first block at
// the speed chosen last, not the fastest, and the step prompt after the first block.
TEST(EndPrompt, YDrawsAgainStepByStepAtTheRememberedSpeed)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        ViewRun run(profile);
        run.engine.state().mybspeed = 150;
        run.host.scripted().answerInput(QStringLiteral("Y"));
        run.host.scripted().answerInput(QStringLiteral("q")); // the step prompt
        std::vector<int> stops;
        run.engine.observe(Stage::StepTest, -1, [&](RunLocals &r, const Flow &flow) {
            if (flow.kind != Flow::NextStage)
                stops.push_back(r.curline);
        });
        const QStringList trace = run.draw();
        EXPECT_EQ(stops, std::vector<int>{0});
        const std::vector<int> before = run.engine.blocksBeforeEnd();
        const std::vector<int> after(run.engine.blocks().begin() + std::ptrdiff_t(before.size()), run.engine.blocks().end());
        // The main editor's "U" draws once more without moving the view.
        EXPECT_EQ(after, profile == Profile::Main ? (std::vector<int>{0, 0}) : (std::vector<int>{0}));
        EXPECT_EQ(run.engine.statics().curspeed, 150);
        EXPECT_TRUE(trace.contains(QStringLiteral("print 2360 100 \"%1描画速度:低速\"").arg(texts::horizontalSkipOn)));
        EXPECT_EQ(run.host.sentKeys().contains(QStringLiteral("{U}")), profile == Profile::Main);
    }
}

// "N": the last block once more, and the run leaves without the quit question (the
// main editor's "U" draws again from the first block first).
TEST(EndPrompt, NLeavesWithoutTheQuitQuestion)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        ViewRun run(profile);
        run.host.scripted().answerInput(QStringLiteral("N"));
        const QStringList trace = run.draw();
        const std::vector<int> before = run.engine.blocksBeforeEnd();
        const std::vector<int> after(run.engine.blocks().begin() + std::ptrdiff_t(before.size()), run.engine.blocks().end());
        EXPECT_EQ(after, profile == Profile::Main ? (std::vector<int>{5, 0}) : (std::vector<int>{5}));
        EXPECT_TRUE(run.host.messages().isEmpty());
        EXPECT_TRUE(run.host.controlsShown());
        EXPECT_EQ(trace.constLast(), buttonFace);
    }
}

TEST(EndPrompt, AMagnificationDrawsAgainToTheEndAndShowsIt)
{
    ViewRun run;
    run.host.scripted().answerInput(QStringLiteral("b0.5"));
    const QStringList trace = run.draw();
    EXPECT_EQ(trace.filter(texts::endPrompt).size(), 2);
    EXPECT_TRUE(trace.contains(QStringLiteral("print 2360 400 \"O1 倍率0.5%1\"").arg(texts::panelHidden)));
    EXPECT_EQ(run.engine.statics().myscale, 70);
}

// "V": the corners picked with two clicks, the view scaled to them; the "U" keystroke
// is taken by the message box that asks for the first corner.
TEST(EndPrompt, VPicksARegionAndDrawsAgain)
{
    ViewRun run;
    run.host.scripted().answerInput(QStringLiteral("v"));
    run.host.click(Yield::wait(2), 2000, 1000);
    run.host.click(Yield::wait(3), 6000, 4000);
    const QStringList trace = run.draw();
    EXPECT_EQ(run.engine.statics().myscale, 111);
    EXPECT_EQ(run.engine.statics().orgh, std::floor(7680 + (7000 - 4000) / 29.0 * 111));
    EXPECT_EQ(run.engine.statics().orgv, std::floor(5760 + (5216 - 2500) / 29.0 * 111));
    EXPECT_EQ(run.host.messages(), (QStringList{texts::upperLeft, texts::lowerRight, texts::backToDrawing}));
    EXPECT_EQ(trace.filter(texts::endPrompt).size(), 2);
    EXPECT_EQ(run.engine.state().bflg, 0);
}

// After an answer that matches nothing the main editor's own "U" ends the wait at
// once; the simple editor waits for a key again.
TEST(EndPrompt, AnAnswerThatMatchesNothingWaitsAgainUntilAKey)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        ViewRun run(profile);
        run.host.setKeyAtEndOfText(0);
        run.host.pressKey(Yield::wait(1), keys::enter);
        run.host.pressKey(Yield::wait(4), 'X');
        run.host.scripted().answerInput(QStringLiteral("x"));
        const QStringList trace = run.draw();
        EXPECT_EQ(trace.filter(texts::endPrompt).size(), 2);
        // Main: one pass of the first wait and one of the second; memo: one and three.
        EXPECT_EQ(trace.count(pressAnyKey), profile == Profile::Main ? 2 : 4);
        EXPECT_FALSE(run.host.closedByBudget());
    }
}

// Closing the window while the run waits for a key ends the run: the main editor's
// run by its abort exit, the simple editor's when its window is hidden (mended).
TEST(EndPrompt, ClosingTheWindowDuringTheWaitEndsTheRun)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        ViewRun run(profile);
        run.host.setKeyAtEndOfText(0);
        run.host.act(Yield::wait(3), [&] { run.host.closeWindow(); });
        const QStringList trace = run.draw();
        EXPECT_EQ(trace.count(pressAnyKey), 3);
        EXPECT_TRUE(trace.filter(texts::endPrompt).isEmpty());
        EXPECT_FALSE(run.host.closedByBudget());
        EXPECT_EQ(trace.constLast() == buttonFace, profile == Profile::Main);
        EXPECT_FALSE(run.host.controlsShown());
        EXPECT_EQ(run.engine.run(), nullptr);
    }
}

// At the end of a called program's text there is no wait and no prompt: the return to
// the calling program follows.
TEST(EndPrompt, TheEndOfACalledProgramReturnsWithoutWaiting)
{
    ViewRun run;
    run.atBlock(5, [&](RunLocals &) { run.engine.statics().mynest = 1; });
    RunLocals seen;
    QString key;
    run.engine.observe(Stage::EndOfText, 5, [&](RunLocals &r, const Flow &) {
        seen = r;
        key = run.engine.state().keycmd;
        run.host.closeWindow(); // what follows the return is not this test's
    });
    const QStringList trace = run.draw();
    EXPECT_EQ(seen.curline, 4);
    EXPECT_NE(key, QStringLiteral("zzz"));
    EXPECT_TRUE(trace.filter(texts::endPrompt).isEmpty());
    EXPECT_TRUE(trace.filter(pressAnyKey).isEmpty());
}

}
