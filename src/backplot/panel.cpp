#include "drawing_engine.h"

// The block counter: every block that gets this far counts once for stepping,
// whatever it holds.
Flow DrawingEngine::panelLine()
{
    run_->movecnt += 1;
    return Flow::next();
}

// The place of the move's rows on the program panel: after the G70 return check.
Flow DrawingEngine::moveRows()
{
    return Flow::next();
}

// The place of the position readout: after the modal re-call check, before the
// end-of-block checks.
Flow DrawingEngine::positionReadout()
{
    return Flow::next();
}
