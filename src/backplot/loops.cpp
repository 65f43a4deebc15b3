#include "drawing_engine.h"

// The place of the END and WHILE blocks: the last of the macro statements, before
// the motion words.
Flow DrawingEngine::whileDoEnd()
{
    return Flow::next();
}
