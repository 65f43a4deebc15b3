#include "drawing_engine.h"

// The place of the character checks of a block: before its row on the program panel.
Flow DrawingEngine::characterChecks()
{
    return Flow::next();
}

// The place of the optional block skip, the nose-radius offset codes and the motion
// colour, which route the block to the macro statements, the motion words or the
// cycle blocks.
Flow DrawingEngine::screening()
{
    return Flow::next();
}
