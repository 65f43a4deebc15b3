#include "nceval/bracket_reduction.h"
#include "nceval/expression_tokenizer.h"
#include "nceval/top_level_passes.h"
#include "runtime/number_text.h"
#include "runtime/run_error.h"

#include <QString>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <variant>

namespace {

// What the full way gives for a text: its sum, the run error it raises, or nothing
// when it ends with a message.
using Outcome = std::variant<std::monostate, std::uint64_t, RunError::Number>;

Outcome fullWay(const QString &expr)
{
    TokenList tok;
    if (tokenizeExpression(expr, tok) || reduceBrackets(expr, tok, Profile::Main))
        return std::monostate{};
    try {
        return std::bit_cast<std::uint64_t>(topLevelSum(tok));
    } catch (const RunError &e) {
        return e.number();
    }
}

// What the short way gives, or nullopt when it leaves the text to the full way.
std::optional<Outcome> shortWay(const QString &expr)
{
    try {
        const std::optional<double> sum = plainNumberSum(expr);
        if (!sum)
            return std::nullopt;
        return Outcome(std::bit_cast<std::uint64_t>(*sum));
    } catch (const RunError &e) {
        return Outcome(e.number());
    }
}

TEST(PlainNumberSum, TakesOnlyTextsOfOneNumber)
{
    const struct {
        const char16_t *expr;
        std::optional<double> sum;
    } cases[] = {
        {u" 6", 6},          {u"-.5", -.5},      {u" 12.345", 12.345}, {u"+ 1 2,3", 123},  {u".", 0},
        {u"1.2.3", 1.2},     {u"", std::nullopt}, {u" -", std::nullopt}, {u"1..2", std::nullopt},
        {u"5. .5", std::nullopt}, {u"--5", std::nullopt}, {u"5-", std::nullopt}, {u"2*3", std::nullopt},
        {u"[5]", std::nullopt}, {u"1E5", std::nullopt}, {u"SIN30", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plainNumberSum(QString::fromUtf16(c.expr)), c.sum) << QString::fromUtf16(c.expr).toStdString();
}

// Generated texts of number characters among signs, blanks, commas, operators and
// brackets, and the value texts of numbers: every text the short way takes gives
// the very sum (or run error) of the full way.
TEST(PlainNumberSum, AgreesWithTheFullWayOnEveryTextItTakes)
{
    const std::u16string pool = u"0123456789..  ,+-0123456789*/[]EM";
    std::mt19937 random(33);
    int taken = 0;
    for (int n = 0; n < 200000; ++n) {
        QString expr;
        if (n % 4 == 0) {
            const double value = std::ldexp(double(random()) - double(random()), int(random() % 80) - 40);
            expr = Str(value);
        } else {
            const int size = int(random() % 12);
            for (int i = 0; i < size; ++i)
                expr += QChar(pool[random() % (n % 4 == 1 ? 14 : pool.size())]);
        }
        const std::optional<Outcome> fast = shortWay(expr);
        if (!fast)
            continue;
        ++taken;
        ASSERT_EQ(*fast, fullWay(expr)) << expr.toStdString();
    }
    EXPECT_GT(taken, 60000);
}

// Digits beyond the range of a double overflow on both ways alike.
TEST(PlainNumberSum, RaisesTheOverflowOfTheFullWay)
{
    const QString huge = QString(400, u'9');
    ASSERT_TRUE(std::holds_alternative<RunError::Number>(fullWay(huge)));
    EXPECT_EQ(shortWay(huge), fullWay(huge));
}

}
