#include "drawing_engine.h"

#include "prompt_answers.h"

#include "runtime/whole_number.h"

#include <QStringList>

// The end prompt at the end of the main program's text: draw again with
// the other lathe type, the default view, the view moved, zoomed or magnified, a
// picked region, step by step; or leave.

namespace {

// The pans of the end prompt are larger than those of the keys and the step prompt.
const double endPromptPan = 2000;

}

// Asks how to go on; nothing when the answer matched no command, and the wait for a
// key comes again.
std::optional<Flow> DrawingEngine::endPrompt()
{
    RunLocals &r = *run_;
    const QStringList lines = {
        QStringLiteral("描画完了 描画を続けますか Y or N"),
        r.line(0),
        QString(),
        QString(),
        QStringLiteral("拡大範囲指定再描画はvを入力してください"),
        QString(),
        QStringLiteral("位置&倍率初期化する時はI 移動下D 上U 右R 左L"),
    };
    const QString answer = st_.host.prompts().inputBox(lines.join(u'\n'), QString(), QStringLiteral("Y"),
                                                       ScreenPos{toLong(r.promptx), toLong(r.prompty)});
    r.myans = answer;
    if (st_.profile == Profile::Main) {
        // Sent for every answer, before it is acted on: after a redraw it comes back
        // as "U" at the first block and redraws once more without moving the view;
        // after an answer that matches nothing it ends the wait for a key at once.
        st_.host.sendKeys(QStringLiteral("{U}"));
        r.skipup = 1;
    }
    return endPromptAnswer(answer);
}

std::optional<Flow> DrawingEngine::endPromptAnswer(const QString &answer)
{
    RunLocals &r = *run_;
    if (answerIs(answer, {"N", "n", "Q", "q", ""})) {
        // The leave check of the next pass through the loop ends the run.
        r.runto = QString();
        r.movecnt = 0;
        st_.mybflg = QStringLiteral("end");
        return Flow::blockTail();
    }
    if (answerIs(answer, {"V", "v"})) {
        askForRegion();
        keepLatheType();
        return Flow::reenter(Entry::ZoomWait);
    }
    if (answerIs(answer, {"Y", "y"})) {
        // Step by step from the first block, at the speed chosen last.
        clearWindow();
        r.runto = QString();
        r.steplimit = 0;
        if (st_.mybspeed != 0)
            statics_.curspeed = st_.mybspeed;
        statics_.flgfast = 0;
        return Flow::reenter(Entry::Status);
    }
    return endPromptView(answer);
}

// The answers that draw again with another view: the other lathe type, the default
// view, a pan, a zoom step or a magnification.
std::optional<Flow> DrawingEngine::endPromptView(const QString &answer)
{
    const Flow restart = Flow::reenter(Entry::ByLevel);
    if (answerIs(answer, {"T", "t"}) && run_->orient == 1)
        return otherLatheType(-1);
    if (answerIs(answer, {"M", "m"}) && run_->orient == -1)
        return otherLatheType(1);
    if (answerIs(answer, {"I", "i"})) {
        clearWindow();
        statics_.flgview = 0;
        catchUp();
        return restart;
    }
    if (const std::optional<Flow> flow = panAnswer(answer, endPromptPan, false))
        return flow;
    if (answerIs(answer, {"S", "s"}) && canZoomOut()) {
        clearWindow();
        zoomStep(-10);
        catchUp();
        return restart;
    }
    if (answerIs(answer, {"B", "b"})) {
        clearWindow();
        zoomStep(10);
        catchUp();
        return restart;
    }
    // A magnification of 0 or below would leave no scale to draw with: such an
    // answer matches nothing.
    if (const std::optional<double> n = letterAndNumber(answer, 'b'); n && *n > 0) {
        clearWindow();
        magnify(*n, true);
        catchUp();
        return restart;
    }
    return std::nullopt;
}
