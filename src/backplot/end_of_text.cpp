#include "drawing_engine.h"

// The place of the stop key: the first of the end-of-block checks.
Flow DrawingEngine::stopKey()
{
    return Flow::next();
}

// The place of the run to the end without step stops.
Flow DrawingEngine::runToEnd()
{
    return Flow::next();
}

// The place of the leave request of the end prompt; a "(STOP)" block comes here at once.
Flow DrawingEngine::leaveCheck()
{
    return Flow::next();
}

// The place of the end of the text: the return from a called program, or the wait
// and the end prompt of the main program.
Flow DrawingEngine::endOfText()
{
    return Flow::next();
}
