/*
 * Runs expression texts through the evaluators of both editor windows and compares what comes back
 * with expected texts. A table row pairs an expression with its result, written with a leading
 * blank for zero and positive numbers and a minus for negative ones. expectResults evaluates a row
 * through mykeisan and then through number, so the text and the double have to agree. The tables
 * go from plain arithmetic through integer operators and brackets to the bracket functions.
 */
#include "evaluator_fixture.h"
#include "runtime/number_text.h"

#include <gtest/gtest.h>

namespace {

struct ResultCase {
    const char16_t *expr;
    const char16_t *result;
};

// Both editor windows' evaluators give these results, without a message.
void expectResults(std::initializer_list<ResultCase> cases)
{
    for (Profile profile : bothProfiles) {
        for (const ResultCase &c : cases) {
            // A new fixture per case keeps messages and sqrerr left by one expression from
            // reaching the next.
            EvaluatorFixture f(profile);
            const QString expr = QString::fromUtf16(c.expr);
            const Variant result = f.mykeisan(expr);
            // The second evaluation on the same evaluator must not be changed by anything the
            // first one left behind.
            EXPECT_EQ(f.mykeisan(expr), result) << profileName(profile) << " again " << expr.toStdString();
            EXPECT_EQ(f.evaluator.number(expr), Val(result)) << profileName(profile) << " " << expr.toStdString();
            EXPECT_FALSE(result.isEmpty()) << profileName(profile) << " " << expr.toStdString();
            EXPECT_EQ(result.text(), QString::fromUtf16(c.result)) << profileName(profile) << " " << expr.toStdString();
            EXPECT_TRUE(f.messages().isEmpty()) << profileName(profile) << " " << expr.toStdString();
            EXPECT_EQ(f.state.sqrerr, 0);
        }
    }
}

// Blanks and commas drop out before the numbers are read, so "1,2" is 12. -1/3 is -0.33333..., and
// rounding down to five decimals gives -.33334, while 1/3 gives .33333.
TEST(Mykeisan, SumsProductsAndQuotients)
{
    expectResults({
        {u"", u" 0"},           {u" , ,", u" 0"},        {u"2+3", u" 5"},        {u"2*3", u" 6"},
        {u"2*3/4", u" 1.5"},    {u"8/2*3", u" 12"},      {u"2*3*4", u" 24"},     {u"1/3", u" .33333"},
        {u"-1/3", u"-.33334"},  {u"2/3*3", u" 2"},       {u"8*", u" 0"},         {u"2+", u" 2"},
        {u"-1", u"-1"},         {u"1 2", u" 12"},        {u"1,2", u" 12"},       {u"1.2.3", u" 1.2"},
        {u".5*4", u" 2"},       {u"10.", u" 10"},        {u"-5.", u"-5"},        {u"0.29", u" .29"},
        {u"0.3-0.1", u" .2"},   {u"-0.07", u"-.07"},     {u"2.123456", u" 2.12345"},
    });
}

// "1+5AND3*2" is 1+(5 AND 3)*2 = 1+1*2 = 3. Operands become whole numbers first, with halves going
// to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, so "3.5MOD3" is 4 MOD 3 = 1.
TEST(Mykeisan, AppliesTheIntegerOperatorsFirst)
{
    expectResults({
        {u"7MOD3", u" 1"},      {u"-7MOD3", u"-1"},      {u"2.5MOD3", u" 2"},    {u"3.5MOD3", u" 1"},
        {u"5AND3", u" 1"},      {u"5OR3", u" 7"},        {u"5XOR3", u" 6"},      {u"9MOD5MOD3", u" 4"},
        {u"3*7MOD4", u" 3"},    {u"7MOD-3", u" 4"},      {u"7MOD[3]", u" 1"},    {u"MOD3", u" 0"},
        {u"-1AND255", u" 255"}, {u"2147483647AND1", u" 1"}, {u"1+5AND3*2", u" 3"},
    });
}

// An empty bracket counts as 0 and a missing closing bracket is accepted, so "[1+2" is 3. A
// negative bracket value keeps its sign through the outer operator: "-[2*[3-4]]" becomes -[-2] =
// 2.
TEST(Mykeisan, ReducesBracketsInnermostAndLeftmostFirst)
{
    expectResults({
        {u"2*[3+4]", u" 14"},   {u"10-[2+3]", u" 5"},    {u"-[2]", u"-2"},       {u"-[-2]", u" 2"},
        {u"[]", u" 0"},         {u"-[]", u" 0"},         {u"[[1+2]*3]", u" 9"},  {u"[1]+[2]", u" 3"},
        {u"2*[3]*[4]", u" 24"}, {u"6/[0-2]", u"-3"},     {u"2*3/[0-2]", u"-3"},  {u"2*[0-3]", u"-6"},
        {u"2*[-3]", u"-6"},     {u"[2*]", u" 0"},        {u"[2*3*4/8]", u" 3"},  {u"[12/2/3]", u" 2"},
        {u"[7MOD3]", u" 1"},    {u"[-7MOD3]", u"-1"},    {u"[2.5MOD3]", u" 2"},  {u"[5AND3]", u" 1"},
        {u"[5OR3]", u" 7"},     {u"[5XOR3]", u" 6"},     {u"[2*3MOD4]", u" 10"}, {u"[2MOD3*4]", u" 8"},
        {u"[7MOD2*[0-3]]", u" 3"}, {u"2[3]", u" 2"},     {u"[1][2]", u" 1"},     {u"[2-]", u" 2"},
        {u"[1+2", u" 3"},       {u"[*3]", u" 0"},        {u"[1]FUP[2]", u" 3"},  {u"[ 10+2.]", u" 12"},
        {u"-[2*[3-4]]", u" 2"}, {u"8/[2]", u" 4"},
    });
}

// SIN[30] comes out a hair below one half, so it is cut to .49999 while its negative goes down to
// -.5. ROUND adds a half and cuts toward zero: -2.4 becomes -1.9 and then -1. FUP goes away from
// zero and FIX toward it. The comma in "ATAN[1,2]" drops out, which makes it the arc tangent of
// 12.
TEST(Mykeisan, ComputesTheBracketFunctionsInDegreesWithItsOwnPi)
{
    expectResults({
        {u"SIN[30]", u" .49999"},     {u"-SIN[30]", u"-.5"},          {u"2*SIN[30]", u" .99999"},
        {u"2-SIN[30]", u" 1.5"},      {u"2* SIN[30]", u" 2.49999"},   {u"2SIN[30]", u" .49999"},
        {u"COS[180]", u"-1"},         {u"-COS[180]", u" .99999"},     {u"TAN[45]", u" .99999"},
        {u"ATAN[1]", u" 45"},         {u"-ATAN[-1]", u" 45"},         {u"2*ATAN[-1]", u"-90.00002"},
        {u"ATAN[1,2]", u" 85.23637"}, {u"ASIN[0.5]", u" 30"},         {u"ACOS[0.5]", u" 60.00001"},
        {u"ACOS[-0.5]", u"-60.00002"}, {u"SQRT[16]", u" 4"},          {u"SQR[16]", u" 4"},
        {u"2*SQR[16]", u" 8"},        {u"-SQRT[4]", u"-2"},           {u"FUP[2.3]", u" 3"},
        {u"FUP[-2.3]", u"-3"},        {u"FUP[2]", u" 2"},             {u"-FUP[-2.3]", u" 3"},
        {u"FIX[2.7]", u" 2"},         {u"FIX[-2.7]", u"-2"},          {u"FIX[-2]", u"-2"},
        {u"1+FIX[-2]", u"-1"},        {u"1-FIX[-2]", u" 3"},          {u"2*FIX[-2]", u"-4"},
        {u"6/FIX[-2]", u"-3"},        {u"ROUND[2.4]", u" 2"},         {u"ROUND[2.5]", u" 3"},
        {u"ROUND[-0.4]", u" 0"},      {u"ROUND[-2.4]", u"-1"},        {u"ROUND[-2.5]", u"-2"},
        {u"ROUND[-2.6]", u"-2"},      {u"ABS[-3]", u" 3"},            {u"-ABS[-3]", u"-3"},
        {u"SQRT[ABS[-16]]", u" 4"},   {u"2*SQRT[[3*3]+16]", u" 10"},  {u"SIN[30]*2", u" .99999"},
    });
}

}
