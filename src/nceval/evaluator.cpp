/*
 * Turns expression text into a rounded result by the cheapest way that fits: a kept result, then a
 * plain number, then tokens, bracket reduction and the top-level sum. The public calls all go
 * through `kept`, whose null return sends them to `failed_` for their answer.
 */
#include "evaluator.h"

#include "bracket_reduction.h"
#include "engine_host.h"
#include "expression_tokenizer.h"
#include "result_rounding.h"
#include "top_level_passes.h"
#include "runtime/number_text.h"

Variant Evaluator::mykeisan(const QString &expr)
{
    return evaluate(expr).result;
}

Evaluator::Evaluated Evaluator::evaluate(const QString &expr)
{
    const Kept *result = kept(expr);
    return result ? Evaluated{result->result, result->number, false} : Evaluated{failed_, Val(failed_), true};
}

double Evaluator::number(const QString &expr)
{
    const Kept *result = kept(expr);
    return result ? result->number : Val(failed_);
}

// The kept result of the text, evaluated now when it is new; nothing when the
// evaluation ends with a message, its result then in `failed_`.
const Evaluator::Kept *Evaluator::kept(const QString &expr)
{
    if (const Kept *known = kept_.find(expr))
        return known;
    std::optional<double> sum = plainNumberSum(expr);
    std::optional<EvaluationStop> stop;
    if (!sum) {
        // An evaluation that stopped or threw leaves its slots filled, and the tokenizer appends
        // digits to slot texts, so the old ones must go first.
        tokens_.clear();
        stop = tokenizeExpression(expr, tokens_);
        if (!stop)
            stop = reduceBrackets(expr, tokens_, st_.profile);
        if (!stop)
            sum = topLevelSum(tokens_);
    }
    if (sum) {
        const RoundedResult result = roundedResult(*sum);
        return &kept_.keep(expr, Kept{Variant(result.text), result.number});
    }
    st_.host.prompts().msgBox(stop->message);
    // A stop without a code leaves an earlier one standing; nothing here resets it to 0.
    if (stop->sqrerr != 0)
        st_.sqrerr = stop->sqrerr;
    failed_ = stop->result;
    return nullptr;
}
