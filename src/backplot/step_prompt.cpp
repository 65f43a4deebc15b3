#include "drawing_engine.h"

#include "prompt_answers.h"

#include "runtime/whole_number.h"

#include <QStringList>

// The step test and the step prompt: the last of the end-of-block
// checks. While fewer blocks are counted than the step limit, the run goes on;
// otherwise it stops and asks what to do next.

namespace {

const double continuous = 99999999;

// The one-letter pans of the step prompt, in twips.
const double stepPan = 500;

}

Flow DrawingEngine::stepTest()
{
    RunLocals &r = *run_;
    if (r.movecnt < r.steplimit)
        return Flow::next();
    r.steplimit = 0;
    eraseHelpBand();
    const QStringList lines = {
        QStringLiteral("Cｸﾘｱｰ  D下げる U上げる R右\u3000L左"),
        QStringLiteral("Pﾌﾟﾛｸﾞﾗﾑ表示 B拡大 S縮小"),
        QStringLiteral("I位置&倍率初期化 A連続描画 "),
        QStringLiteral(" s1低速  s2中速  s3高速  k最高速"),
        QStringLiteral(" Q終了"),
        QStringLiteral("続ける場合はEnterキーを押してください"),
        QStringLiteral("拡大範囲指定再描画はvを入力してください"),
    };
    const QString answer = st_.host.prompts().inputBox(lines.join(u'\n'), QString(), QStringLiteral("y"),
                                                       ScreenPos{toLong(r.promptx), toLong(r.prompty)});
    r.myans = answer;
    return stepPromptAnswer(answer);
}

// The answers in the order of the table; an answer whose condition does not hold, or
// that matches nothing (the default "y" among them), lets the run go on by one block
// after the status lines.
Flow DrawingEngine::stepPromptAnswer(const QString &answer)
{
    if (const std::optional<Flow> flow = stepPromptCommand(answer))
        return *flow;
    if (const std::optional<Flow> flow = stepPromptNumber(answer))
        return *flow;
    return statusThenTail();
}

std::optional<Flow> DrawingEngine::stepPromptCommand(const QString &answer)
{
    if (const std::optional<Flow> flow = stepPromptView(answer))
        return flow;
    return stepPromptSetting(answer);
}

// The answers that change the view and draw again: region, lathe type, clear, pans,
// default view and the zoom steps.
std::optional<Flow> DrawingEngine::stepPromptView(const QString &answer)
{
    RunLocals &r = *run_;
    const Flow restart = Flow::reenter(Entry::ByLevel);
    if (answerIs(answer, {"v", "V"})) {
        r.runto = QString();
        r.movecnt = 0;
        askForRegion();
        return Flow::reenter(Entry::ZoomWait);
    }
    if (answerIs(answer, {"t", "T"}) && r.orient == 1)
        return otherLatheType(-1);
    if (answerIs(answer, {"m", "M"}) && r.orient == -1)
        return otherLatheType(1);
    if (answerIs(answer, {"c", "C"})) {
        clearWindow();
        return Flow::blockTail();
    }
    // The main editor's run keeps its step limit inside a called program after "u".
    if (const std::optional<Flow> flow = panAnswer(answer, stepPan, st_.profile == Profile::Main))
        return flow;
    if (answerIs(answer, {"i", "I"})) {
        clearWindow();
        statics_.flgview = 0;
        catchUp();
        return restart;
    }
    if (answerIs(answer, {"s", "S"}) && canZoomOut()) {
        clearWindow();
        zoomStep(-10);
        catchUp();
        return restart;
    }
    if (answerIs(answer, {"b", "B"})) {
        zoomStep(10);
        clearWindow();
        catchUp();
        return restart;
    }
    return std::nullopt;
}

// The answers that change how the run goes on: the program panel, the speeds, quit,
// fastest drawing, on to the end and the optional block skip.
std::optional<Flow> DrawingEngine::stepPromptSetting(const QString &answer)
{
    RunLocals &r = *run_;
    RunStatics &s = statics_;
    const bool main = st_.profile == Profile::Main;
    if (answerIs(answer, {"p", "P", " "})) {
        // The panel's rows appear from the next block on.
        if (s.flgprog != 0)
            hidePanel();
        else
            s.flgprog = 1;
        return statusThenTail();
    }
    const struct {
        const char *lower;
        const char *upper;
        std::int16_t speed;
    } speeds[] = {{"s1", "S1", 150}, {"s2", "S2", 50}, {"s3", "S3", 0}};
    for (const auto &speed : speeds) {
        if (answerIs(answer, {speed.lower, speed.upper})) {
            s.curspeed = speed.speed;
            st_.mybspeed = speed.speed;
            s.flgfast = 0;
            return statusThenTail();
        }
    }
    if (answerIs(answer, {"q", "Q", ""}))
        return Flow::quitQuestion();
    if (answerIs(answer, {"k", "K"})) {
        // Fastest drawing without stops. The main editor's keystroke comes back as
        // "U" at the first block and redraws once more without moving the view.
        clearWindow();
        if (main) {
            st_.host.sendKeys(QStringLiteral("{u}"));
            r.skipup = 1;
        }
        r.steplimit = continuous;
        s.flgfast = 1;
        return Flow::reenter(Entry::ByLevel);
    }
    if (answerIs(answer, {"a", "A"})) {
        // On to the last line without step stops; in the main editor from the first
        // block again, once the keystroke has come back as "U".
        if (main) {
            st_.host.sendKeys(QStringLiteral("{up}"));
            r.skipup = 1;
        }
        r.runto = double(r.lastline);
        return Flow::blockTail();
    }
    if (answerIs(answer, {"/"})) {
        s.flgskip = s.flgskip == 0 ? 1.0 : 0.0;
        return statusThenTail();
    }
    return std::nullopt;
}

// A letter followed by a number: the magnification, or a pan by that many twips.
std::optional<Flow> DrawingEngine::stepPromptNumber(const QString &answer)
{
    const Flow restart = Flow::reenter(Entry::ByLevel);
    // A magnification of 0 or below would leave no scale to draw with: such an
    // answer matches nothing.
    if (const std::optional<double> n = letterAndNumber(answer, 'b'); n && *n > 0) {
        clearWindow();
        magnify(*n, false);
        clearWindow();
        catchUp();
        return restart;
    }
    const struct {
        char letter;
        double h;
        double v;
    } moves[] = {{'d', 0, 1}, {'u', 0, -1}, {'r', 1, 0}, {'l', -1, 0}};
    for (const auto &move : moves) {
        if (const std::optional<double> n = letterAndNumber(answer, move.letter)) {
            clearWindow();
            moveView(move.h * *n, move.v * *n);
            catchUp();
            return restart;
        }
    }
    return std::nullopt;
}

Flow DrawingEngine::statusThenTail()
{
    statusLines();
    return Flow::blockTail();
}
