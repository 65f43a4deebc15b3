#include "evaluator.h"

#include "bracket_reduction.h"
#include "engine_host.h"
#include "expression_tokenizer.h"
#include "result_rounding.h"
#include "top_level_passes.h"

Variant Evaluator::mykeisan(const QString &expr)
{
    TokenList tok;
    std::optional<EvaluationStop> stop = tokenizeExpression(expr, tok);
    if (!stop)
        stop = reduceBrackets(expr, tok, st_.profile);
    if (!stop)
        return Variant(roundDownToFiveDecimals(topLevelSum(tok)));
    st_.host.prompts().msgBox(stop->message);
    if (stop->sqrerr != 0)
        st_.sqrerr = stop->sqrerr;
    return stop->result;
}
