#include "drawing_engine.h"

// The place of the G67, G65 and G66 tests: right after the key poll, before the
// screening of the block.
Flow DrawingEngine::macroCallTests()
{
    return Flow::next();
}

// The place of the modal re-call check with the position hand-over: after the move
// rows of the panel, before the position readout.
Flow DrawingEngine::recallCheck()
{
    handOverPosition();
    return Flow::next();
}

// The place of the return from a called program, which the end of the text reaches
// while `mynest` is above 0.
Flow DrawingEngine::macroReturn()
{
    return Flow::next();
}
