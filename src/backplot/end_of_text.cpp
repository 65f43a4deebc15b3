#include "drawing_engine.h"

// The end-of-block checks, in their order: the stop key, the run to the
// end, the leave request, the end of the text, then the step test (step_prompt.cpp).

// Enter or Esc (or a click) during continuous drawing: the step prompt comes after
// this block, unless it is the last one.
Flow DrawingEngine::stopKey()
{
    RunLocals &r = *run_;
    if (st_.keycmd == QLatin1String("esc")) {
        st_.keycmd.clear();
        r.runto = QString();
        r.steplimit = 0;
        eraseHelpBand();
    }
    return Flow::next();
}

// While the run goes on to its end, no block but the last reaches the later checks.
Flow DrawingEngine::runToEnd()
{
    RunLocals &r = *run_;
    if (r.runto == double(r.lastline) && r.curline < r.lastline)
        return Flow::blockTail();
    return Flow::next();
}

// The user chose to leave at the end prompt; a "(STOP)" block comes here at once.
Flow DrawingEngine::leaveCheck()
{
    return st_.mybflg == QLatin1String("end") ? Flow::exit() : Flow::next();
}

// The last line of the text: back to the calling program inside a called one;
// in the main program the wait for a key and the end prompt, again and again
// until an answer matches. The block tail's advance brings `curline` back to the
// last block.
Flow DrawingEngine::endOfText()
{
    RunLocals &r = *run_;
    if (r.curline != r.lastline)
        return Flow::next();
    r.curline -= 1;
    if (statics_.mynest > 0)
        return macroReturn();
    for (;;) {
        eraseHelpBand();
        st_.keycmd = QStringLiteral("zzz");
        if (!waitForKey())
            return Flow::abortExit();
        const double w = st_.host.windowWidth();
        st_.host.canvas().box(w - 13000, 1100, w - 10000, 1400, r.bgcolor);
        if (const std::optional<Flow> flow = endPrompt())
            return *flow;
    }
}

// Any key pressed in the window, or a click outside a region pick, ends the wait;
// the command it left in the mailbox stays there. The window's closing ends it too.
bool DrawingEngine::waitForKey()
{
    while (st_.keycmd == QLatin1String("zzz")) {
        printAt(st_.host.windowWidth() - 13000, 1100, QStringLiteral("描画完了何かキーを押してください"));
        waitYield();
        if (windowClosed())
            return false;
    }
    return true;
}
