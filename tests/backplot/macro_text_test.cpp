/*
 * Checks the text helpers for macro blocks by calling them directly on short strings, with no run,
 * host or engine. Each table pairs a block with the result expected from sequence number matching,
 * loop number reading, comparison search, comparison or comment detection. The cases share no
 * state, so their order is free.
 */
#include "backplot/macro_text.h"

#include <array>

#include <gtest/gtest.h>

namespace {

TEST(SequenceNumber, MatchesTheLinesThatBeginWithTheNumber)
{
    // One blank after N is accepted, two are not. The number must match as written and end there:
    // 10 finds neither N100 nor N010, though N10.5 still counts.
    const std::pair<const char *, bool> lines[] = {
        {"N10", true},      {"N10G0X5", true}, {"N10 G0 X5", true}, {"N10(MARK)", true}, {"N10.5", true},
        {"N 10", true},     {"N100", false},   {"N010", false},     {"N10:", false},     {"N  10", false},
        {"n10", false},     {" N10", false},   {"G0 N10", false},
    };
    for (const auto &[line, matches] : lines)
        EXPECT_EQ(startsWithSequence(QString::fromLatin1(line), QStringLiteral("10")), matches) << line;
    EXPECT_FALSE(startsWithSequence(QStringLiteral("N"), QString()));
}

TEST(DoNumber, TakesTheDigitsAndPassesOverBlanks)
{
    const std::pair<const char *, const char *> cases[] = {
        {"END1", "1"}, {"END 1 2", "12"}, {"END01", "01"}, {"END", ""}, {"END X1", ""}, {"END1 (LOOP)", "1"},
    };
    // The start position counts from 1, so 4 is the character after END. Reading stops at the
    // first character that is neither digit nor blank: "END X1" gives nothing.
    for (const auto &[block, digits] : cases)
        EXPECT_EQ(doNumber(QString::fromLatin1(block), 4), QString::fromLatin1(digits)) << block;
}

TEST(Comparison, TakesTheFirstWordOfTheOrderThatOccursAtAll)
{
    // The order of this list decides, not the place in the block. LE precedes NE, so the LE inside
    // "(LEFT)" wins and leftEnd is 22, the characters before it.
    constexpr std::array<QStringView, 6> words{u"EQ", u"GT", u"LT", u"GE", u"LE", u"NE"};
    const struct {
        const char *block;
        const char *cmpop;
        int leftEnd;
    } cases[] = {
        {"IF [#1 ge #2] GOTO 5", "GE", 7},
        {"IF [#1 NE 0] GOTO 10 (LEFT)", "LE", 22},
        {"IF [#1 LT 3 OR #2 EQ 0] GOTO 5", "EQ", 18},
    };
    for (const auto &c : cases) {
        const std::optional<Comparison> found = findComparison(QString::fromLatin1(c.block), 5, words);
        ASSERT_TRUE(found) << c.block;
        EXPECT_EQ(found->cmpop, QString::fromLatin1(c.cmpop)) << c.block;
        EXPECT_EQ(found->leftEnd, c.leftEnd) << c.block;
        EXPECT_EQ(found->rightStart, c.leftEnd + 3) << c.block;
    }
    EXPECT_FALSE(findComparison(QStringLiteral("IF [#1] GOTO 5"), 5, words));
}

TEST(Comparison, ComparesTheNumbersAtTheStartOfTheValues)
{
    // A value with no number at its start counts as 0, so "err" equals " 0".
    const struct {
        const char *cmpop;
        const char *left;
        const char *right;
        bool holds;
    } cases[] = {
        {"EQ", " 1", " 1.", true}, {"EQ", " 1", " 1.00001", false}, {"NE", " 1", " 2", true},
        {"GT", " 2", " 1", true},  {"LT", "-2", " 1", true},        {"GE", " 1", " 1", true},
        {"LE", " 2", " 1", false}, {"EQ", "err", " 0", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(comparisonHolds(QString::fromLatin1(c.cmpop), QString::fromLatin1(c.left), QString::fromLatin1(c.right)),
                  c.holds)
            << c.cmpop << c.left << c.right;
}

TEST(FirstComment, HidesAKeywordOnlyInsideTheFirstComment)
{
    EXPECT_TRUE(insideFirstComment(QStringLiteral("(SHIFT) G0"), 4));
    EXPECT_FALSE(insideFirstComment(QStringLiteral("G0 X10 (A) (SHIFT)"), 15));
    // An unclosed parenthesis hides nothing.
    EXPECT_FALSE(insideFirstComment(QStringLiteral("(IF [#1 EQ 1] GOTO 5"), 2));
}

}
