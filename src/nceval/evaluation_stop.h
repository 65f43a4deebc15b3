#pragma once

#include "runtime/variant.h"

#include <QString>

#include <cstdint>

// How a malformed expression ends its evaluation: the message box the user is shown,
// the result handed back afterwards and, for a square root of a negative number in
// the main editor, the failure code for `sqrerr`.
struct EvaluationStop {
    QString message;
    Variant result = Variant::empty();
    std::int16_t sqrerr = 0;
};
