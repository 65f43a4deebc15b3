#include "drawing_engine.h"

// The place of the G70, G71 and G72 cycle blocks, which the screening sends here.
Flow DrawingEngine::cycleBlocks()
{
    return Flow::next();
}

// The place of the G70 return check: every block that reaches the common end of its
// processing passes it.
Flow DrawingEngine::g70ReturnCheck()
{
    return Flow::next();
}
