#include "drawing_engine.h"

// The place of the IF statements: after the assignments.
Flow DrawingEngine::ifStatements()
{
    return Flow::next();
}

// The place of the GOTO statements: after the IF statements.
Flow DrawingEngine::gotoStatements()
{
    return Flow::next();
}
