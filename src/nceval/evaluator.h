#pragma once

#include "engine_state.h"
#include "runtime/variant.h"

#include <QString>

// The macro-expression evaluator of one editor window: it turns a bracket
// expression such as "2*[3+4]", "-SIN[30]" or "7MOD3" into value text, rounded
// down to five decimals (" 14", "-.5", " 1"). It knows no variables; its callers
// have replaced them by their values. Malformed text is answered with a message
// box and the result Empty; a square root of a negative number gives "err" and its
// code in `sqrerr` in the main editor, Empty in the simple editor. Arithmetic faults
// (division by zero, overflow, more than 100 tokens) raise a RunError in the caller.
class Evaluator {
public:
    explicit Evaluator(EngineState &state) : st_(state) {}

    Variant mykeisan(const QString &expr);

private:
    EngineState &st_;
};
