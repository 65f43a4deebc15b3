#include "drawing_engine.h"

// The place of the arcs, the pending corner roundings and chamfers, and the straight
// move: after the motion words.
Flow DrawingEngine::arcsAndMove()
{
    return Flow::next();
}
