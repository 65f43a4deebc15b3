#include "drawing_engine.h"

// The place of the step test and the step prompt: the last of the end-of-block checks.
Flow DrawingEngine::stepTest()
{
    return Flow::next();
}
