#include "drawing_engine.h"

// Waits until the window's mouse handler has stored both corners of the region
// (`bflg` 3), then scales the view to it and draws again.
Entry DrawingEngine::zoomWait()
{
    RunLocals &r = *run_;
    while (st_.bflg != 3) {
        waitYield();
        if (windowClosed())
            return Entry::AbortExit;
    }
    st_.bflg = 0;
    rescale();
    clearWindow();
    r.runto = r.lastline;
    r.movecnt = 0;
    r.steplimit = 0;
    r.curline = 0;
    if (st_.profile == Profile::Main) {
        // The queued Enter closes the message at once.
        st_.host.sendKeys(QStringLiteral("{ENTER}"));
        clearWindow();
        st_.host.prompts().msgBox(QStringLiteral("描画に戻ります "));
    }
    return Entry::ByLevel;
}
