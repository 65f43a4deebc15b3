#pragma once

#include "engine_state.h"
#include "runtime/kept_results.h"
#include "runtime/variant.h"
#include "token_list.h"

#include <QString>

// The macro-expression evaluator of one editor window: it turns a bracket
// expression such as "2*[3+4]", "-SIN[30]" or "7MOD3" into value text, rounded
// down to five decimals (" 14", "-.5", " 1"). It knows no variables; its callers
// have replaced them by their values. Malformed text is answered with a message
// box and the result Empty; a square root of a negative number gives "err" and its
// code in `sqrerr` in the main editor, Empty in the simple editor. Arithmetic faults
// (division by zero, overflow, more than 100 tokens) raise a RunError in the caller.
// A result depends on the text alone, so the results of texts that evaluate without
// a message are kept and handed out again, with their number; a text that fails
// fails again each time.
class Evaluator {
public:
    explicit Evaluator(EngineState &state) : st_(state) {}

    Variant mykeisan(const QString &expr);
    // The result, its number, and whether the evaluation ended with a message.
    struct Evaluated {
        Variant result;
        double number;
        bool failed;
    };
    Evaluated evaluate(const QString &expr);
    // The result read as a number (Val): 0 for Empty and "err".
    double number(const QString &expr);

private:
    struct Kept {
        Variant result;
        double number;
    };

    const Kept *kept(const QString &expr);

    EngineState &st_;
    KeptResults<Kept> kept_{4096};
    // The working slots, emptied at the start of each evaluation.
    TokenList tokens_;
    Variant failed_;
};
