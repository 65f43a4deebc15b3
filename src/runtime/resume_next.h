#pragma once

#include "runtime/run_error.h"

// The procedures that go on past run-time failures (the drawing run, the roughing
// cycles) run each statement through this helper: a failure abandons that one
// statement, whose target keeps its former value, and the next statement follows.
template <typename Operation>
void resumeNext(Operation operation)
{
    try {
        operation();
    } catch (const RunError &) {
    }
}
