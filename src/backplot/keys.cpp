#include "drawing_engine.h"

// The run-time key commands. The window's key handler only fills the
// mailbox `keycmd`; the run polls it here once per block, after the yield and the
// abort test, before the macro-call tests. At most one command acts per block.

namespace {

const double continuous = 99999999;

}

Flow DrawingEngine::keyPoll()
{
    if (st_.profile == Profile::Memo)
        fakeKeys();
    const QString &key = st_.keycmd;
    if (key.isEmpty())
        return Flow::next();
    // A corner rounding or chamfer waits for this block's move: the key acts one
    // block later, after the corner has been drawn.
    if (run_->rpend.flag == 1 || run_->cpend.flag == 1)
        return Flow::next();
    if (key == QLatin1String("v"))
        return regionZoomKey();
    if (key == QLatin1String("i"))
        return resetViewKey();
    if (key == QLatin1String("P"))
        return panelKey();
    if (key == QLatin1String("S"))
        return zoomOutKey();
    if (key == QLatin1String("B"))
        return zoomInKey();
    if (key == QLatin1String("D"))
        return moveDownOrUpKey(true);
    if (key == QLatin1String("U"))
        return moveDownOrUpKey(false);
    if (key == QLatin1String("R"))
        return moveSidewaysKey(500);
    if (key == QLatin1String("L"))
        return moveSidewaysKey(-500);
    // "esc" waits for the end of the block, "Q" for a roughing cycle; a key code
    // stays until the next key replaces it.
    return Flow::next();
}

// The simple editor sends itself no keystroke at the start of a run: its first two
// polls find "D" and then "U", two redraws that leave the view where it was.
void DrawingEngine::fakeKeys()
{
    RunLocals &r = *run_;
    if (r.fakekey == 2) {
        st_.keycmd = QStringLiteral("U");
        r.fakekey = 0;
    }
    if (r.fakekey == 1) {
        st_.keycmd = QStringLiteral("D");
        r.fakekey = 2;
    }
}

Flow DrawingEngine::regionZoomKey()
{
    eraseHelpBand();
    st_.keycmd.clear();
    askForRegion();
    keepLatheType();
    return Flow::reenter(Entry::ZoomWait);
}

Flow DrawingEngine::resetViewKey()
{
    clearWindow();
    statics_.flgview = 0;
    catchUp();
    st_.keycmd.clear();
    return Flow::reenter(Entry::ByLevel);
}

// The panel's rows appear from this block on: the poll comes before the block's
// panel line. The drawing is not restarted.
Flow DrawingEngine::panelKey()
{
    st_.keycmd.clear();
    if (statics_.flgprog == 1)
        hidePanel();
    else
        statics_.flgprog = 1;
    statusLines();
    return Flow::next();
}

// At the smallest scale the key is taken without any effect.
Flow DrawingEngine::zoomOutKey()
{
    st_.keycmd.clear();
    if (!canZoomOut())
        return Flow::next();
    clearWindow();
    zoomStep(-10);
    catchUp();
    return Flow::reenter(Entry::ByLevel);
}

// Inside a called program the main editor's run keeps its step limit: the full
// restart draws the main program again from its start.
Flow DrawingEngine::zoomInKey()
{
    st_.keycmd.clear();
    zoomStep(10);
    clearWindow();
    if (st_.profile == Profile::Memo || !inCalledProgram())
        catchUp();
    return Flow::reenter(Entry::ByLevel);
}

// Down moves the drawing 500 twips down the window, Up 500 up. The Up keystroke that
// the run sent itself (`skipup`) only redraws.
Flow DrawingEngine::moveDownOrUpKey(bool down)
{
    RunLocals &r = *run_;
    st_.keycmd.clear();
    clearWindow();
    if (down)
        moveView(0, 500);
    else if (r.skipup == 1)
        r.skipup = 0;
    else
        moveView(0, -500);
    if (r.steplimit != continuous && (st_.profile == Profile::Memo || !inCalledProgram()))
        catchUp();
    return Flow::reenter(Entry::ByLevel);
}

Flow DrawingEngine::moveSidewaysKey(double dh)
{
    st_.keycmd.clear();
    clearWindow();
    moveView(dh, 0);
    catchUp();
    return Flow::reenter(Entry::ByLevel);
}
