#include "drawing_engine.h"

#include "run_failures.h"

// The block loop: `curline` runs from `startline` to the last block, both taken when
// the loop is entered; the steps of a block may move `curline` (jumps) and the
// advance at the block tail goes on from wherever it stands.
Entry DrawingEngine::blockLoop(bool atTail)
{
    RunLocals &r = *run_;
    if (!atTail) {
        r.curline = r.startline;
        r.loopEnd = r.lastline;
        if (r.curline > r.loopEnd)
            return endOfLoop();
    }
    for (;;) {
        if (!atTail) {
            const Flow flow = block();
            if (flow.kind == Flow::Leave)
                return flow.entry;
        }
        atTail = false;
        if (const std::optional<Entry> left = blockTail())
            return *left;
    }
}

// Takes the current block through its steps. A failure that a step does not handle
// itself abandons the rest of that step; the block goes on with the next one.
Flow DrawingEngine::block()
{
    std::size_t i = 0;
    while (i < stageCount) {
        Flow flow = Flow::next();
        resumeNext([&] { flow = runStage(Stage(i)); });
        switch (flow.kind) {
        case Flow::NextStage: ++i; break;
        case Flow::ToStage: i = std::size_t(flow.stage); break;
        case Flow::Tail:
        case Flow::Leave: return flow;
        }
    }
    return Flow::blockTail();
}

std::optional<Entry> DrawingEngine::blockTail()
{
    RunLocals &r = *run_;
    if (st_.profile == Profile::Memo && !st_.host.windowVisible())
        return Entry::AbortExit;
    if (r.curline == r.lastline - 1) {
        r.dispcnt = 1;
        st_.host.focusWindow();
    }
    if (st_.profile == Profile::Main && st_.sqrerr > 0) {
        resumeNext([&] {
            st_.host.prompts().msgBox(QStringLiteral("エラー行 ") + QString::number(r.curline)
                                      + QStringLiteral("行目:   ") + currentBlock());
        });
        return Entry::Exit;
    }
    ++r.curline;
    if (r.curline > r.loopEnd)
        return endOfLoop();
    return std::nullopt;
}

Entry DrawingEngine::endOfLoop() const
{
    return st_.mybflg == QLatin1String("end") ? Entry::Exit : Entry::QuitQuestion;
}

QString &DrawingEngine::currentBlock()
{
    return run_->line(run_->curline);
}

Flow DrawingEngine::helpLineStage()
{
    helpLine();
    return Flow::next();
}

// A block "(STOP)" is not drawn: the run stops for the step prompt with it current.
Flow DrawingEngine::stopMarker()
{
    if (conditionHolds([&] { return currentBlock() == QLatin1String("(STOP)"); })) {
        run_->steplimit = 0;
        run_->runto = QString();
        return Flow::leaveCheck();
    }
    return Flow::next();
}

Flow DrawingEngine::yieldStage()
{
    st_.host.doEvents();
    return Flow::next();
}

Flow DrawingEngine::abortTest()
{
    return windowClosed() ? Flow::abortExit() : Flow::next();
}

// The main editor asks a run to stop by `qflg` 9999 when it is being closed; the
// simple editor's run watches its window's visibility.
bool DrawingEngine::windowClosed() const
{
    return st_.profile == Profile::Main ? st_.qflg == 9999 : !st_.host.windowVisible();
}

void DrawingEngine::waitYield()
{
    run_->waiting = true;
    st_.host.waitForEvents();
    run_->waiting = false;
}
