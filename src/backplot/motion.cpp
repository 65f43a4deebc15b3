#include "drawing_engine.h"

// The place of the motion words: the parenthesis check, X, Z, U, W and the reference
// return.
Flow DrawingEngine::motionWords()
{
    return Flow::next();
}

// The place of the end of motion processing, where an axis without a word keeps its
// value; blocks passed over without motion come here too.
Flow DrawingEngine::endOfMotion()
{
    return Flow::next();
}
