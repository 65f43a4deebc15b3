#pragma once

#include "counting_cursor.h"

// Runs `body` on every value of the counting loop from `first` to `last` by `step`
// (see CountingCursor); `body` returns false to leave the loop early.
template <typename Body>
void countingLoop(double first, double last, double step, Body body)
{
    for (CountingCursor value(first, last, step); !value.done(); value.next())
        if (!body(value.value()))
            return;
}
