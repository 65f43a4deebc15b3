#include "drawing_engine.h"

#include "run_failures.h"

Entry DrawingEngine::quitQuestion()
{
    RunLocals &r = *run_;
    r.myans = double(st_.host.prompts().msgBox(QStringLiteral("描画モードを終了しますか"), msg::YesNo));
    if (r.myans == double(msg::Yes))
        return Entry::Exit;
    if (r.steplimit == 99999) {
        // The user stopped inside a roughing cycle and wants to go on: the drawing
        // starts again from its first block.
        r.steplimit = 0;
        r.movecnt = 0;
        return Entry::ByLevel;
    }
    return Entry::BlockTail;
}

Entry DrawingEngine::exitRun()
{
    if (st_.profile == Profile::Main)
        resumeNext([&] { st_.programName = run_->line(0); });
    leaveWindow();
    return Entry::Left;
}

// The window gets its controls and its keyboard back and shows its button face; a
// region zoom left unfinished is forgotten, so that the next run does not wait for
// corners.
void DrawingEngine::leaveWindow()
{
    st_.host.showControls();
    st_.host.focusEditView();
    st_.host.canvas().box(0, 0, st_.host.windowWidth(), st_.host.windowHeight(), colours::buttonFace);
    st_.bflg = 0;
}

// The window is being closed: the main editor's run clears it and leaves the controls
// to the closing window; the simple editor's run returns at once. Either gives the
// keyboard back to the text, for when the window is shown again.
Entry DrawingEngine::abortExit()
{
    if (st_.profile == Profile::Main)
        st_.host.canvas().box(0, 0, st_.host.windowWidth(), st_.host.windowHeight(), colours::buttonFace);
    st_.host.focusEditView();
    st_.bflg = 0;
    return Entry::Left;
}
