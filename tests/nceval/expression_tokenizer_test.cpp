/*
 * Checks how an expression text is cut into the slots of a TokenList, and which texts are refused.
 * tokenizeExpression fills the list from slot 1 and returns nothing on success, or a stop that
 * carries the message for the user. A text that needs more slots than the list has raises a
 * run-time error instead of returning a stop. The later tests work at that limit and then check
 * that clear() makes a list usable again, even after such an error.
 */
#include "evaluator_fixture.h"
#include "nceval/expression_tokenizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TokenCase {
    const char16_t *expr;
    std::vector<const char16_t *> tokens; // slots 1 to tokcount
};

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// An operator is stored together with the number or function after it, but stands alone before a
// bracket: "2*[3+4]" gives "2", "*", "[", "3", "+4", "]". MOD, AND, OR and XOR take a slot of
// their own. A bracket or function at the start gets a "+", so "SIN[30]" begins with "+SIN". A
// sign right after "[" or MOD leaves an empty slot before the signed number, as in "7MOD-3".
TEST(ExpressionTokenizer, FillsTheSlotsFromOne)
{
    const TokenCase cases[] = {
        {u"2+3", {u"2", u"+3"}},
        {u"-2+3", {u"-2", u"+3"}},
        {u"2*3/4", {u"2", u"*3", u"/4"}},
        {u"SIN[30]", {u"+SIN", u"[", u"30", u"]"}},
        {u"2*SIN[30]", {u"2", u"*SIN", u"[", u"30", u"]"}},
        {u"-SIN[30]", {u"-SIN", u"[", u"30", u"]"}},
        {u"2/COS[60]", {u"2", u"/COS", u"[", u"60", u"]"}},
        {u"2*[3+4]", {u"2", u"*", u"[", u"3", u"+4", u"]"}},
        {u"-[2]", {u"-", u"[", u"2", u"]"}},
        {u"[1]+2", {u"+", u"[", u"1", u"]", u"+2"}},
        {u"[-2]", {u"+", u"[", u"", u"-2", u"]"}},
        {u"7MOD3", {u"7", u"MOD", u"3"}},
        {u"7MOD-3", {u"7", u"MOD", u"", u"-3"}},
        {u"7 MOD [3]", {u"7", u"MOD", u"", u"[", u"3", u"]"}},
        {u"5OR3", {u"5", u"OR", u"3"}},
        {u"5XOR3", {u"5", u"XOR", u"3"}},
        {u"ATAN[1,2]", {u"+ATAN", u"[", u"12", u"]"}},
        {u"ASIN[1]", {u"+ASIN", u"[", u"1", u"]"}},
        {u"SQR[4]", {u"+SQR", u"[", u"4", u"]"}},
        {u"2*SQR[4]", {u"2", u"*SQRT", u"[", u"4", u"]"}},
        {u"-SQR[4]", {u"-SQRT", u"[", u"4", u"]"}},
        {u"SQRT[4]", {u"+SQRT", u"[", u"4", u"]"}},
        {u"-ROUND[2]", {u"-ROUND", u"[", u"2", u"]"}},
        {u"2* SIN[30]", {u"2", u"+SIN", u"[", u"30", u"]"}},
        {u"2SIN[30]", {u"+SIN", u"[", u"30", u"]"}},
        {u"[1]FUP[2]", {u"+", u"[", u"1", u"+FUP", u"[", u"2", u"]"}},
        {u"*2", {u"", u"*2"}},
        {u"MOD3", {u"", u"MOD", u"3"}},
        {u"*2+3", {u"+", u"*23"}},
        {u"1.2.3", {u"1.2.3"}},
        {u"[.5]", {u"+", u"[", u".5", u"]"}},
        {u"1 2", {u"12"}},
        {u"12.5 0.25]3", {u"12.50.25", u"]", u"3"}},
        {u"[2]3.5*4", {u"+", u"[", u"2", u"]", u"3.5", u"*4"}},
        {u"1,2", {u"12"}},
        {u"2+", {u"2", u"+"}},
        {u"2]3", {u"2", u"]", u"3"}},
        {u"", {u""}},
        {u" , ,", {u""}},
    };
    for (const TokenCase &c : cases) {
        TokenList tok;
        // The returned value is set when the text was refused, so false means that the list is
        // filled.
        ASSERT_FALSE(tokenizeExpression(text(c.expr), tok)) << text(c.expr).toStdString();
        // This has to stop the test on a mismatch, because the loop below uses tokcount to index
        // the expected tokens and would run past their end.
        ASSERT_EQ(tok.tokcount, int(c.tokens.size())) << text(c.expr).toStdString();
        EXPECT_TRUE(tok[0].isEmpty());
        for (int slot = 1; slot <= tok.tokcount; ++slot)
            EXPECT_EQ(tok[slot], text(c.tokens[std::size_t(slot - 1)])) << text(c.expr).toStdString() << " slot " << slot;
    }
}

struct RefusalCase {
    const char16_t *expr;
    const char16_t *message;
};

// Blanks do not separate two operators or two points, so "2+ -3" and "1. .2" are refused like
// "2+-3" and "1..2". A second point after a digit passes, as "1.2.3" shows in the table above. An
// unknown character is named between carriage returns after the expression; for "SQ[4]" that is
// the S, where the name begins. Function names must be in capitals, and a tab is not taken as a
// blank.
TEST(ExpressionTokenizer, RefusesOperatorAfterOperatorSecondPointAndUnknownCharacters)
{
    const RefusalCase cases[] = {
        {u"1*-2", u"文法エラーです1*-2"},
        {u"2--3", u"文法エラーです2--3"},
        {u"+-1", u"文法エラーです+-1"},
        {u"2+ -3", u"文法エラーです2+ -3"},
        {u"2*/3", u"文法エラーです2*/3"},
        {u"1..2", u"文法エラーです1..2"},
        {u"..5", u"文法エラーです..5"},
        {u"[2.5..]", u"文法エラーです[2.5..]"},
        {u"1. .2", u"文法エラーです1. .2"},
        {u"#1", u"#1判別不能文字があります   \r#\r"},
        {u"X", u"X判別不能文字があります   \rX\r"},
        {u"sin[30]", u"sin[30]判別不能文字があります   \rs\r"},
        {u"(1)", u"(1)判別不能文字があります   \r(\r"},
        {u"SINX", u"SINX判別不能文字があります   \rX\r"},
        {u"1=1", u"1=1判別不能文字があります   \r=\r"},
        {u"１", u"１判別不能文字があります   \r１\r"},
        {u"1\t2", u"1\t2判別不能文字があります   \r\t\r"},
        {u"SQ[4]", u"SQ[4]判別不能文字があります   \rS\r"},
    };
    for (const RefusalCase &c : cases) {
        TokenList tok;
        const auto stop = tokenizeExpression(text(c.expr), tok);
        ASSERT_TRUE(stop) << text(c.expr).toStdString();
        EXPECT_EQ(stop->message, text(c.message));
        // A refused text has no result, and the square root state is reported as 0, so the message
        // is what tells the caller.
        EXPECT_TRUE(stop->result.isEmpty());
        EXPECT_EQ(stop->sqrerr, 0);
    }
}

// Slot 100 is the last one; the text that needs slot 101 raises subscript out of range
// as soon as that slot is written.
TEST(ExpressionTokenizer, HoldsAHundredSlots)
{
    // The leading "1" and 99 times "+1" take one slot apiece, which makes exactly 100.
    const QString hundred = QStringLiteral("1") + QStringLiteral("+1").repeated(99);
    TokenList tok;
    ASSERT_FALSE(tokenizeExpression(hundred, tok));
    EXPECT_EQ(tok.tokcount, 100);
    EXPECT_EQ(tok[100], QStringLiteral("+1"));

    TokenList more;
    EXPECT_EQ(runErrorOf([&] { tokenizeExpression(hundred + QStringLiteral("+1"), more); }),
              RunError::SubscriptOutOfRange);
    // A closing bracket needs a slot of its own, so it goes over the limit just as another number
    // does.
    TokenList closing;
    EXPECT_EQ(runErrorOf([&] { tokenizeExpression(hundred + QStringLiteral("]"), closing); }),
              RunError::SubscriptOutOfRange);
}

// A "[" written into slot 100 moves the position to 101 without touching it; the next
// character that reads the slot raises the error, and without one the count is 101.
TEST(ExpressionTokenizer, BracketInTheLastSlotLeavesTheCountAtOneHundredAndOne)
{
    // These 99 tokens leave slot 100 as the place for the bracket.
    const QString ninetyNine = QStringLiteral("1") + QStringLiteral("+1").repeated(98);
    TokenList tok;
    ASSERT_FALSE(tokenizeExpression(ninetyNine + QStringLiteral("["), tok));
    EXPECT_EQ(tok[100], QStringLiteral("["));
    // The count is now one past the last slot, so a loop up to tokcount, like the one in the first
    // test, would raise the error here.
    EXPECT_EQ(tok.tokcount, 101);

    TokenList digit;
    EXPECT_EQ(runErrorOf([&] { tokenizeExpression(ninetyNine + QStringLiteral("[2"), digit); }),
              RunError::SubscriptOutOfRange);
}

// One list serves one evaluation after another: emptied, it holds nothing of the
// last one, also after an evaluation stopped half way at the last slot.
TEST(ExpressionTokenizer, AnEmptiedListIsAsANewOne)
{
    TokenList tok;
    ASSERT_FALSE(tokenizeExpression(QStringLiteral("1") + QStringLiteral("+1").repeated(99), tok));
    tok.clear();
    // An emptied list counts 1, not 0, because filling starts in slot 1; the empty text gives the
    // same count.
    EXPECT_EQ(tok.tokcount, 1);
    ASSERT_FALSE(tokenizeExpression(QStringLiteral("2*3"), tok));
    EXPECT_EQ(tok.tokcount, 2);
    // The scan covers the whole list, since a "+1" left over from the hundred tokens would sit far
    // beyond tokcount.
    for (int slot = 0; slot < TokenList::slotCount; ++slot)
        EXPECT_EQ(tok[slot], slot == 1 ? QStringLiteral("2") : slot == 2 ? QStringLiteral("*3") : QString()) << slot;

    // The error leaves the list filled up to slot 100, so clear() has to work without a finished
    // evaluation before it.
    EXPECT_EQ(runErrorOf([&] { tokenizeExpression(QStringLiteral("1") + QStringLiteral("+1").repeated(100), tok); }),
              RunError::SubscriptOutOfRange);
    tok.clear();
    ASSERT_FALSE(tokenizeExpression(QStringLiteral("7"), tok));
    EXPECT_EQ(tok.tokcount, 1);
    // isNull is stricter than the comparison above, where QString() also equals an empty text that
    // is not null.
    for (int slot = 2; slot < TokenList::slotCount; ++slot)
        EXPECT_TRUE(tok[slot].isNull()) << slot;
}

}
