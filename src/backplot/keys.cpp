#include "drawing_engine.h"

// The place of the run-time key commands in a block: after the yield and the abort
// test, before the macro-call tests.
Flow DrawingEngine::keyPoll()
{
    return Flow::next();
}
