#include "drawing_engine.h"

// The place of the macro assignments: the first of the macro statements.
Flow DrawingEngine::assignments()
{
    return Flow::next();
}
