#pragma once

#include "runtime/resume_next.h"
#include "runtime/run_error.h"

// Once a drawing run has cleared its window, a run-time failure never stops it: the
// failing operation is abandoned and the run goes on with the one after it
// (`resumeNext`, one statement at a time).

// Tests one condition; a run-time failure while it is tested counts as the
// condition holding, so that what it guards is carried out.
template <typename Condition>
bool conditionHolds(Condition condition)
{
    try {
        return condition();
    } catch (const RunError &) {
        return true;
    }
}
