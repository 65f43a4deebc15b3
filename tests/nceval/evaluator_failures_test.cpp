/*
 * Pins how the evaluator ends on expressions it cannot compute, in both editor profiles. There are
 * two ways out: a message to the host followed by a normal return, or a run error raised in the
 * caller with no message at all. A helper for each way runs every case on a fresh fixture, because
 * messages and the square-root code outlast a single evaluation. Separate tests cover that lasting
 * code and the size limit of the token list.
 */
#include "evaluator_fixture.h"

#include <gtest/gtest.h>

namespace {

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

struct MessageCase {
    const char16_t *expr;
    const char16_t *message;
    std::optional<const char16_t *> result; // nothing: Empty
    std::int16_t sqrerr;
};

// Evaluates each text twice, through number() and then mykeisan(), and compares the messages, the
// result and the square-root code left in the state.
void expectMessages(Profile profile, std::initializer_list<MessageCase> cases)
{
    for (const MessageCase &c : cases) {
        EvaluatorFixture f(profile);
        const QString expr = text(c.expr);
        // A failed text is evaluated anew each time: its message comes again.
        EXPECT_EQ(f.evaluator.number(expr), 0) << profileName(profile) << " " << expr.toStdString();
        const Variant result = f.mykeisan(expr);
        // Two copies are expected, one from each call; a single one would mean that the failed
        // text had been remembered.
        EXPECT_EQ(f.messages(), QStringList(2, text(c.message))) << profileName(profile) << " " << expr.toStdString();
        if (c.result)
            EXPECT_EQ(result, Variant(text(*c.result))) << profileName(profile) << " " << expr.toStdString();
        else
            EXPECT_TRUE(result.isEmpty()) << profileName(profile) << " " << expr.toStdString();
        EXPECT_EQ(f.state.sqrerr, c.sqrerr) << profileName(profile) << " " << expr.toStdString();
    }
}

TEST(Mykeisan, MainEditorAnswersMalformedTextWithAMessage)
{
    // A zero divisor that comes from a plain bracket, as in 6/[2-2] or the empty 6/[], is answered
    // with a message here, while 8/0 and 6/SIN[0] raise a run error. The square-root code also
    // depends on position: SQR[-4] alone leaves 4, but 2*SQR[-4] leaves 3.
    expectMessages(Profile::Main, {
        {u"1*-2", u"文法エラーです1*-2", std::nullopt, 0},
        {u"1..2", u"文法エラーです1..2", std::nullopt, 0},
        {u"#1", u"#1判別不能文字があります   \r#\r", std::nullopt, 0},
        {u"sin[30]", u"sin[30]判別不能文字があります   \rs\r", std::nullopt, 0},
        {u"2]", u"[の数が合いません\r\n2]", std::nullopt, 0},
        {u"]", u"[の数が合いません\r\n]", std::nullopt, 0},
        {u"[1]]", u"[の数が合いません\r\n[1]]", std::nullopt, 0},
        {u"6/[2-2]", u"0で割り算です 終了します", std::nullopt, 0},
        {u"6/[]", u"0で割り算です 終了します", std::nullopt, 0},
        {u"ASIN[2]", u"ASIN[2]ASINでSQRTの中身が負です 計算不能です", u"err", 1},
        {u"ACOS[2]", u"ACOS[2]ACOSでSQRTの中身が負です 計算不能です", u"err", 2},
        {u"1+SQRT[-4]", u"1+SQRT[-4]SQRTの中身が負です 計算不能です", u"err", 3},
        {u"SQR[-4]", u"SQR[-4]SQRTの中身が負です 計算不能です", u"err", 4},
        {u"2*SQR[-4]", u"2*SQR[-4]SQRTの中身が負です 計算不能です", u"err", 3},
    });
}

TEST(Mykeisan, SimpleEditorWordsTheBracketAndSquareRootMessagesItsOwnWay)
{
    // In this profile the bracket message omits the expression, and a failed square root yields
    // Empty with code 0 instead of "err" with a code.
    expectMessages(Profile::Memo, {
        {u"1*-2", u"文法エラーです1*-2", std::nullopt, 0},
        {u"#1", u"#1判別不能文字があります   \r#\r", std::nullopt, 0},
        {u"2]", u"[の数が合いません", std::nullopt, 0},
        {u"6/[2-2]", u"0で割り算です 終了します", std::nullopt, 0},
        {u"ASIN[2]", u"ASIN[2]ASINでSQRTの中身が負です 終了します", std::nullopt, 0},
        {u"ACOS[-2]", u"ACOS[-2]ACOSでSQRTの中身が負です 終了します", std::nullopt, 0},
        {u"SQRT[-4]", u"SQRT[-4]SQRTの中身が負です 終了します", std::nullopt, 0},
        {u"SQR[-4]", u"SQR[-4]SQRTの中身が負です 終了します", std::nullopt, 0},
    });
}

// The interpreter clears the square-root code; the evaluator only ever sets it.
TEST(Mykeisan, KeepsTheSquareRootCodeUntilTheInterpreterClearsIt)
{
    EvaluatorFixture f(Profile::Main);
    f.mykeisan(QStringLiteral("SQRT[-4]"));
    // A successful evaluation in between returns its value, with a blank in the sign place, and
    // leaves the 3 standing; the next failure then overwrites it with 1.
    EXPECT_EQ(f.mykeisan(QStringLiteral("2+3")), Variant(QStringLiteral(" 5")));
    EXPECT_EQ(f.state.sqrerr, 3);
    f.mykeisan(QStringLiteral("ASIN[2]"));
    EXPECT_EQ(f.state.sqrerr, 1);
}

// Expects the given run error from every expression in both profiles, with neither a message nor a
// square-root code left behind.
void expectRunErrors(const QString &label, std::initializer_list<std::pair<QString, RunError::Number>> cases)
{
    for (Profile profile : bothProfiles) {
        for (const auto &[expr, number] : cases) {
            EvaluatorFixture f(profile);
            EXPECT_EQ(runErrorOf([&, expr = expr] { f.mykeisan(expr); }), number)
                << label.toStdString() << " " << profileName(profile) << " " << expr.left(40).toStdString();
            EXPECT_TRUE(f.messages().isEmpty());
            EXPECT_EQ(f.state.sqrerr, 0);
        }
    }
}

TEST(Mykeisan, RaisesArithmeticFaultsInTheCaller)
{
    // A one with 200 zeros, 1E200, still fits a double, but its square, 1E400, does not. Dividing
    // it by 1E-201 gives 1E401 and overflows too.
    const QString huge = QStringLiteral("1") + QString(200, u'0');
    // A missing right operand counts as zero, so 8/ fails like 8/0. The operands of AND and MOD
    // must fit a signed 32-bit integer, and 2147483648 is one too many. An operator with nothing
    // before it is a subscript error.
    expectRunErrors(QStringLiteral("arithmetic"), {
        {QStringLiteral("8/"), RunError::DivisionByZero},
        {QStringLiteral("8/0"), RunError::DivisionByZero},
        {QStringLiteral("7MOD0"), RunError::DivisionByZero},
        {QStringLiteral("[6/0]"), RunError::DivisionByZero},
        {QStringLiteral("[2/]"), RunError::DivisionByZero},
        {QStringLiteral("[7MOD-3]"), RunError::DivisionByZero},
        {QStringLiteral("[7MOD0]"), RunError::DivisionByZero},
        {QStringLiteral("ASIN[1]"), RunError::DivisionByZero},
        {QStringLiteral("ASIN[-1]"), RunError::DivisionByZero},
        {QStringLiteral("ACOS[0]"), RunError::DivisionByZero},
        {QStringLiteral("6/SIN[0]"), RunError::DivisionByZero},
        {QStringLiteral("2147483648AND1"), RunError::Overflow},
        {QStringLiteral("[2147483648MOD2]"), RunError::Overflow},
        {QStringLiteral("7MOD2147483648"), RunError::Overflow},
        {huge + u'*' + huge, RunError::Overflow},
        {u'[' + huge + u'*' + huge + u']', RunError::Overflow},
        {huge + u'/' + QStringLiteral(".") + QString(200, u'0') + u'1', RunError::Overflow},
        {QStringLiteral("*2"), RunError::SubscriptOutOfRange},
        {QStringLiteral("/2"), RunError::SubscriptOutOfRange},
    });
}

// The token list holds slots 1 to 100: an expression that needs slot 101 raises
// subscript out of range wherever that slot is first read or written.
TEST(Mykeisan, HoldsAtMostAHundredTokens)
{
    // Each signed number takes one slot, so the leading 1 and 98 times +1 fill 99 slots.
    const QString ninetyNine = QStringLiteral("1") + QStringLiteral("+1").repeated(98);
    for (Profile profile : bothProfiles) {
        EvaluatorFixture f(profile);
        EXPECT_EQ(f.mykeisan(ninetyNine + QStringLiteral("+1")), Variant(QStringLiteral(" 100")));
        // [1] takes four slots, because a plus is put in front of a bracket that has no prefix.
        // With 96 more numbers the list is exactly full, and the sum is 1 + 96 = 97.
        EXPECT_EQ(f.mykeisan(QStringLiteral("[1]") + QStringLiteral("+1").repeated(96)), Variant(QStringLiteral(" 97")));
    }
    // The first row holds 101 numbers, one more than the list takes.
    expectRunErrors(QStringLiteral("limit"), {
        {ninetyNine + QStringLiteral("+1+1"), RunError::SubscriptOutOfRange},
        {ninetyNine + QStringLiteral("["), RunError::SubscriptOutOfRange},
        {ninetyNine + QStringLiteral("*"), RunError::SubscriptOutOfRange},
        {ninetyNine + QStringLiteral("MOD2"), RunError::SubscriptOutOfRange},
    });
}

}
