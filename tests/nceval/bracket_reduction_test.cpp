#include "nceval/bracket_reduction.h"
#include "nceval/expression_tokenizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ReductionCase {
    const char16_t *expr;
    std::vector<const char16_t *> tokens; // slots 1 to tokcount after the reduction
};

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// What the top-level passes receive: the outcome of each bracket in the slot before
// its "[", the later slots moved down, and the count lowered only for a dropped bracket.
TEST(BracketReduction, LeavesTheOutcomeInThePrefixSlot)
{
    const ReductionCase cases[] = {
        {u"2*[3+4]", {u"2", u"* 7", u"", u"", u"", u""}},
        {u"6/[0-2]", {u"-6", u"/ 2", u"", u"", u"", u""}},
        {u"2*[0-3]*5", {u"-2", u"* 3", u"*5", u"", u"", u"", u""}},
        {u"[2*3*4/8]", {u" 3", u"", u"", u"", u"", u"", u""}},
        {u"-[2]+1", {u"-2", u"+1", u"", u"", u""}},
        {u"SIN[30]", {u"+ .499999905662436", u"", u"", u""}},
        {u"2[3]", {u"2"}},
        {u"[1][2]", {u" 1", u"", u"", u""}},
        {u"[2-]", {u" 2", u"", u"", u"", u""}},
        {u"[1+2", {u"+", u"[", u"1", u"+2"}},
        {u"[1]FUP[2]", {u"+", u"[", u"1", u"+ 2", u"", u"", u""}},
    };
    for (const ReductionCase &c : cases) {
        TokenList tok;
        ASSERT_FALSE(tokenizeExpression(text(c.expr), tok));
        ASSERT_FALSE(reduceBrackets(text(c.expr), tok, Profile::Main)) << text(c.expr).toStdString();
        ASSERT_EQ(tok.tokcount, int(c.tokens.size())) << text(c.expr).toStdString();
        for (int slot = 1; slot <= tok.tokcount; ++slot)
            EXPECT_EQ(tok[slot], text(c.tokens[std::size_t(slot - 1)])) << text(c.expr).toStdString() << " slot " << slot;
    }
}

}
