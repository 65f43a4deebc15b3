/*
 * Recognises a prompt answer by its exact text or as a letter with a number; one that does not fit
 * gives false or no value.
 */
#include "prompt_answers.h"

#include "runtime/number_text.h"
#include "runtime/run_error.h"

#include <cctype>
#include <cmath>

bool answerIs(const QString &answer, std::initializer_list<const char *> texts)
{
    for (const char *text : texts)
        if (answer == QLatin1String(text))
            return true;
    return false;
}

std::optional<double> letterAndNumber(const QString &answer, char letter)
{
    // The size test also keeps at(0) within the text when the answer is empty.
    if (answer.size() < 2)
        return std::nullopt;
    const QChar first = answer.at(0);
    if (first != QLatin1Char(char(std::tolower(letter))) && first != QLatin1Char(char(std::toupper(letter))))
        return std::nullopt;
    const QString rest = answer.mid(1);
    if (!IsNumeric(rest))
        return std::nullopt;
    try {
        const double n = Val(rest);
        // A number out of range ends as no value, whether it shows as an infinity or as a
        // RunError.
        if (!std::isfinite(n))
            return std::nullopt;
        return n;
    } catch (const RunError &) {
        return std::nullopt;
    }
}
