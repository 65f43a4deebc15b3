/*
 * Checks a value that is empty, a number or a text: first how two of them compare, then how each
 * converts to a number or a text. The cases build their values directly and share no state.
 */
#include "backplot/number_or_text.h"
#include "qstring_printer.h"

#include "runtime/run_error.h"

#include <gtest/gtest.h>

namespace {

struct CompareCase {
    NumberOrText a;
    NumberOrText b;
    int order; // -1 a < b, 0 equal, 1 a > b
};

TEST(NumberOrText, ComparesAsTheRunsValuesDo)
{
    const QString empty;
    // A text ranks above a number without being parsed, so "5" is greater than 5. Equality does
    // not carry over: Empty equals both 0 and the empty text, yet that text is greater than 3000.
    const CompareCase cases[] = {
        {NumberOrText(), NumberOrText(), 0},
        {NumberOrText(), NumberOrText(0), 0},         // Empty counts as 0 with a number
        {NumberOrText(), NumberOrText(1), -1},
        {NumberOrText(), NumberOrText(empty), 0},     // and as the empty text with a text
        {NumberOrText(), NumberOrText(QStringLiteral("a")), -1},
        {NumberOrText(empty), NumberOrText(3000), 1}, // a text is never equal to a number
        {NumberOrText(QStringLiteral("5")), NumberOrText(5), 1},
        {NumberOrText(2), NumberOrText(99999999), -1},
        {NumberOrText(-1), NumberOrText(-1), 0},
        {NumberOrText(QStringLiteral("B")), NumberOrText(QStringLiteral("a")), -1}, // binary order
        {NumberOrText(QStringLiteral("end")), NumberOrText(QStringLiteral("end")), 0},
    };
    for (const CompareCase &c : cases) {
        // Each operator is checked against the one expected order, so exactly one of the three may
        // hold for a pair; equality is also tried with the sides swapped.
        EXPECT_EQ(c.a == c.b, c.order == 0) << c.a.text().toStdString() << " " << c.b.text().toStdString();
        EXPECT_EQ(c.a < c.b, c.order < 0) << c.a.text().toStdString() << " " << c.b.text().toStdString();
        EXPECT_EQ(c.a > c.b, c.order > 0) << c.a.text().toStdString() << " " << c.b.text().toStdString();
        EXPECT_EQ(c.b == c.a, c.order == 0);
    }
}

TEST(NumberOrText, ConvertsToANumberOrAText)
{
    // Empty converts to 0, but an empty text throws, as does one with trailing letters. Blanks
    // around a number are accepted.
    EXPECT_EQ(NumberOrText().number(), 0);
    EXPECT_EQ(NumberOrText(QStringLiteral(" 12.5 ")).number(), 12.5);
    EXPECT_THROW(NumberOrText(QStringLiteral("12a")).number(), RunError);
    EXPECT_THROW(NumberOrText(QString()).number(), RunError);
    EXPECT_EQ(NumberOrText().text(), QString());
    // Unlike a position text, this form keeps the zero before the point and has no leading blank.
    EXPECT_EQ(NumberOrText(0.06).text(), QStringLiteral("0.06"));
    EXPECT_EQ(NumberOrText(-0.5).text(), QStringLiteral("-0.5"));
    EXPECT_EQ(NumberOrText(3000).text(), QStringLiteral("3000"));
    EXPECT_EQ(NumberOrText(QStringLiteral(" x")).text(), QStringLiteral(" x"));
    EXPECT_TRUE(NumberOrText().isEmpty());
    EXPECT_TRUE(NumberOrText(1).isNumber());
    EXPECT_TRUE(NumberOrText(QString()).isText());
}

}
