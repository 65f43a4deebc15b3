/*
 * Fixes the rules for reading and writing numbers by tables of small cases. Val reads as much as
 * makes a number at the start of the text and gives 0 when nothing does, Str writes the shortest
 * form of at most 15 digits, and IsNumeric asks whether the whole text is one number.
 */
#include "runtime/number_text.h"
#include "runtime/run_error.h"

#include <gtest/gtest.h>

namespace {

struct ValCase {
    const char16_t *text;
    double value;
};

TEST(Val, ReadsTheNumberAtTheStart)
{
    // Blanks, tabs and line ends are skipped even between digits, so "1 2" is 12. An exponent
    // without digits is left out: "1E+" is 1.
    const ValCase cases[] = {
        {u"+3", 3},      {u".5", 0.5},      {u"1.2.3", 1.2},  {u"*4", 0},      {u"-", 0},
        {u"MOD", 0},     {u"+SIN", 0},      {u"", 0},         {u" 10", 10},    {u"-5.", -5},
        {u"1 2", 12},    {u"- 3", -3},      {u"\t1\n2", 12},  {u"1E3", 1000},  {u"2.5e-1", 0.25},
        {u"1E", 1},      {u"1E+", 1},       {u"+-3", 0},      {u"12abc", 12},  {u"[ 10+2.]", 0},
        {u" .49999", 0.49999}, {u"-.33334", -0.33334}, {u"10.5.", 10.5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(Val, RaisesOverflowBeyondTheDoubleRange)
{
    try {
        Val(QStringLiteral("1E400"));
        FAIL();
    } catch (const RunError &e) {
        EXPECT_EQ(e.number(), RunError::Overflow);
    }
}

struct StrCase {
    double value;
    const char *text;
};

TEST(Str, WritesBlankOrMinusAndNoSpareZeros)
{
    // Rounding to 15 digits turns 0.1 + 0.2 into .3. The exponent form begins below .0001 and at
    // 1E+15.
    const StrCase cases[] = {
        {6, " 6"},
        {1.5, " 1.5"},
        {0.49999, " .49999"},
        {-0.33334, "-.33334"},
        {0, " 0"},
        {-0.0, " 0"},
        {-1, "-1"},
        {12, " 12"},
        {2.0 / 3.0, " .666666666666667"},
        {100000, " 100000"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-0.00001, "-1E-05"},
        {1.5e-7, " 1.5E-07"},
        {123456789012345, " 123456789012345"},
        {1e15, " 1E+15"},
        {123456789012345678.0, " 1.23456789012346E+17"},
        {0.1 + 0.2, " .3"},
        {-90.00002, "-90.00002"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Str(c.value).toStdString(), c.text) << c.value;
}

TEST(IsNumeric, AcceptsExactlyOneNumber)
{
    // Stricter than Val: blanks may stand around the number but not inside it, so "1 2" is
    // refused, and "1E" is too.
    const struct {
        const char *text;
        bool numeric;
    } cases[] = {
        {"1", true},       {" 1.5 ", true}, {"-3", true},  {"+.5", true},  {"5.", true},
        {"1E5", true},     {"1e-5", true},  {"", false},   {"+", false},   {"-", false},
        {".", false},      {"1.2.3", false}, {"*3", false}, {"/4", false},  {"MOD", false},
        {"1E", false},     {"12a", false},  {"1 2", false}, {"+SIN", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsNumeric(QString::fromLatin1(c.text)), c.numeric) << c.text;
}

}
