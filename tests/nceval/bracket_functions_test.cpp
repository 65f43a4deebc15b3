/*
 * Checks the two steps that work out a function in front of a bracket: recogniseFunction reads the
 * name from the slot, then applyFunction computes the value for x and rewrites that same slot.
 * Recognition skips the operator in the slot's first character, and the write-back combines it
 * with the sign of the result. A negative square root comes back as a failure whose content
 * depends on the profile, while a division by zero is raised as a run error.
 */
#include "evaluator_fixture.h"
#include "nceval/bracket_functions.h"

#include <gtest/gtest.h>

namespace {

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

struct RecognitionCase {
    const char16_t *slot;
    std::optional<BracketFunction> function;
};

TEST(BracketFunctions, RecognisesTheNameFromTheSecondCharacter)
{
    // Case matters and a cut-off name is no match, so +sin and +ROUN give nothing. Trailing
    // characters do not spoil +SINX, but +SQRX is not taken for SQR. MOD fails because its first
    // letter is skipped as if it were the operator.
    const RecognitionCase cases[] = {
        {u"+SIN", BracketFunction::Sin},     {u"-COS", BracketFunction::Cos},    {u"*TAN", BracketFunction::Tan},
        {u"/ASIN", BracketFunction::Asin},   {u"+ACOS", BracketFunction::Acos},  {u"-ATAN", BracketFunction::Atan},
        {u"*SQRT", BracketFunction::Sqrt},   {u"+SQR", BracketFunction::Sqr},    {u"+FUP", BracketFunction::Fup},
        {u"-ABS", BracketFunction::Abs},     {u"/FIX", BracketFunction::Fix},    {u"+ROUND", BracketFunction::Round},
        {u"+SINX", BracketFunction::Sin},    {u"+SQRX", std::nullopt},           {u"+", std::nullopt},
        {u"", std::nullopt},                 {u"MOD", std::nullopt},             {u"* 7", std::nullopt},
        {u"+sin", std::nullopt},             {u"+ROUN", std::nullopt},
    };
    for (const RecognitionCase &c : cases)
        EXPECT_EQ(recogniseFunction(text(c.slot)), c.function) << text(c.slot).toStdString();
}

struct WriteBackCase {
    const char16_t *slot;
    // Degrees for SIN, COS and TAN. The expected digits fit a pi of 3.141592, which is why COS of
    // 90 leaves 3.26794896538138E-07 instead of 0.
    double x;
    const char16_t *written;
};

// The prefix slot keeps the token's operator character and reads back with its sign.
TEST(BracketFunctions, WritesTheResultBackWithTheOperatorCharacter)
{
    // A plus or minus is folded with the sign of the result: -SIN of -30 subtracts a negative and
    // turns into plus, whereas * and / stay in front of the signed number. FUP goes away from zero
    // and FIX towards it. The ROUND rows fit adding 0.5 and cutting the fraction: -2.4 becomes
    // -1.9, then -1.
    const WriteBackCase cases[] = {
        {u"+SIN", 30, u"+ .499999905662436"},   {u"-SIN", 30, u"- .499999905662436"},
        {u"*SIN", 30, u"* .499999905662436"},   {u"/SIN", 30, u"/ .499999905662436"},
        {u"+SIN", -30, u"-.499999905662436"},   {u"-SIN", -30, u"+ .499999905662436"},
        {u"*SIN", -30, u"*-.499999905662436"},  {u"/SIN", -30, u"/-.499999905662436"},
        {u"+COS", 90, u"+ 3.26794896538138E-07"}, {u"+TAN", 0, u"+ 0"},
        {u"+ATAN", 1, u"+ 45.0000093619861"},   {u"-ATAN", -1, u"+ 45.0000093619861"},
        {u"+SQRT", 16, u"+ 4"},                 {u"-SQRT", 4, u"- 2"},
        {u"*SQRT", 9, u"* 3"},                  {u"+SQR", 16, u"+ 4"},
        {u"+ABS", -3, u"+ 3"},                  {u"-ABS", -3, u"- 3"},
        {u"+FUP", 2.3, u"+ 3"},                 {u"+FUP", -2.3, u"-3"},
        {u"-FUP", -2.3, u" 3"},                 {u"+FUP", 2, u"+ 2"},
        {u"+FIX", -2, u"-2"},                   {u"-FIX", -2, u" 2"},
        {u"*FIX", -2, u"*-2"},                  {u"/FIX", -2, u"/-2"},
        {u"-FIX", 2.7, u"- 2"},                 {u"+FIX", -0.5, u" 0"},
        {u"+ROUND", -0.4, u"+ 0"},              {u"+ROUND", -2.4, u"-1"},
        {u"-ROUND", -2.6, u" 2"},               {u"*ROUND", 2.5, u"* 3"},
    };
    for (const WriteBackCase &c : cases) {
        QString slot = text(c.slot);
        // A result that tests false means success; the value itself arrives through the slot,
        // which is changed in place.
        EXPECT_FALSE(applyFunction(*recogniseFunction(slot), slot, c.x, Profile::Main, QString()));
        EXPECT_EQ(slot, text(c.written)) << text(c.slot).toStdString() << "[" << c.x << "]";
    }
}

struct FailureCase {
    const char16_t *slot;
    double x;
    std::int16_t code;
    const char16_t *mainMessage;
    const char16_t *memoMessage;
};

TEST(BracketFunctions, TurnsAwaySquareRootsOfNegativeNumbers)
{
    const FailureCase cases[] = {
        {u"+ASIN", 2, 1, u"EASINでSQRTの中身が負です 計算不能です", u"EASINでSQRTの中身が負です 終了します"},
        {u"-ASIN", -1.5, 1, u"EASINでSQRTの中身が負です 計算不能です", u"EASINでSQRTの中身が負です 終了します"},
        {u"+ACOS", -2, 2, u"EACOSでSQRTの中身が負です 計算不能です", u"EACOSでSQRTの中身が負です 終了します"},
        {u"*SQRT", -4, 3, u"ESQRTの中身が負です 計算不能です", u"ESQRTの中身が負です 終了します"},
        {u"+SQR", -0.5, 4, u"ESQRTの中身が負です 計算不能です", u"ESQRTの中身が負です 終了します"},
    };
    // The expression text leads the message, so E in front of ASIN gives the EASIN seen in the
    // table.
    const QString expr = QStringLiteral("E");
    for (const FailureCase &c : cases) {
        QString slot = text(c.slot);
        const auto main = applyFunction(*recogniseFunction(slot), slot, c.x, Profile::Main, expr);
        ASSERT_TRUE(main) << text(c.slot).toStdString();
        EXPECT_EQ(main->message, text(c.mainMessage));
        EXPECT_EQ(main->result, Variant(QStringLiteral("err")));
        EXPECT_EQ(main->sqrerr, c.code);
        // A failure leaves the slot as it was, which also lets the memo call below start from the
        // same text.
        EXPECT_EQ(slot, text(c.slot));

        const auto memo = applyFunction(*recogniseFunction(slot), slot, c.x, Profile::Memo, expr);
        ASSERT_TRUE(memo);
        EXPECT_EQ(memo->message, text(c.memoMessage));
        // The memo profile returns Empty and code 0 where the main one returns "err" and a code
        // from 1 to 4.
        EXPECT_TRUE(memo->result.isEmpty());
        EXPECT_EQ(memo->sqrerr, 0);
    }
}

TEST(BracketFunctions, ArcSineOfOneAndArcCosineOfZeroDivideByZero)
{
    // These values fit the arctangent forms: x over the root of 1 - x*x has a zero divisor at 1
    // and -1, and the inverse quotient for the arc cosine has one at 0.
    const std::pair<const char16_t *, double> cases[] = {{u"+ASIN", 1}, {u"+ASIN", -1}, {u"+ACOS", 0}};
    for (const auto &[name, x] : cases) {
        QString slot = text(name);
        // The init-capture is needed because C++17 does not let a lambda capture a structured
        // binding directly.
        EXPECT_EQ(runErrorOf([&, x = x] { applyFunction(*recogniseFunction(slot), slot, x, Profile::Main, QString()); }),
                  RunError::DivisionByZero)
            << text(name).toStdString() << "[" << x << "]";
    }
}

}
