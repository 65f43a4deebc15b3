/*
 * Checks how motion words become position texts and drawn lines. The MotionWords tests run whole
 * programs on a headless host: hooks registered before the draw read the position texts or colour
 * when a later block is reached, and the returned trace shows what was drawn. The MotionText tests
 * call the underlying text functions directly. Position texts are unevaluated expressions such as
 * "100.+5.", so these tests compare spelling as well as value.
 */
#include "run_fixture.h"

#include "backplot/motion_text.h"
#include "platform/canvas/colour.h"
#include "platform/canvas/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One program and the two position texts it must leave. On lathe "m", h comes from Z and v from X;
// on "t", h is X halved and v is Z doubled.
struct PositionCase {
    const char *lathe;
    QStringList blocks; // after "O1"; the last one is the block under test
    const char *h;      // the position texts after it
    const char *v;
};

// The position texts after the last block, as the next block finds them.
std::pair<QString, QString> positionAfter(const PositionCase &c)
{
    HeadlessRun run(Profile::Main, QString::fromLatin1(c.lathe));
    // O1 is block 0, so the listed blocks start at 1 and the M30 after them is at size + 1. With
    // two blocks that is 3.
    const int next = int(c.blocks.size()) + 1;
    std::pair<QString, QString> seen;
    // The hook must be registered before the draw; prevh and prevv then hold what the block under
    // test left behind.
    run.atBlock(next, [&](RunLocals &r) { seen = {r.prevh, r.prevv}; });
    run.draw(program(QStringList{QStringLiteral("O1")} + c.blocks + QStringList{QStringLiteral("M30")}));
    return seen;
}

TEST(MotionWords, BuildThePositionTextsOfTheLatheType)
{
    // An axis the program never moves keeps its starting text: 300 and 500 on "m", 800 and 800 on
    // "t". On "t" each increment is halved or doubled on its own, so X100. then U10. gives
    // "[100.]/2+[10.]/2", which is 55.
    const PositionCase cases[] = {
        {"m", {"G1 X100. Z-20."}, "-20.", "100."},
        {"t", {"G1 X100. Z-20."}, "[100.]/2", "[-20.]*2"},
        {"m", {"G1 X100.", "U-5."}, "300", "100.-5."},
        {"m", {"G1 X100.", "U5."}, "300", "100.+5."},
        {"m", {"G1 X100.", "U+5."}, "300", "100.+5."},
        {"m", {"G1 Z-20.", "W-3."}, "-20.-3.", "500"},
        {"t", {"G1 X100.", "U10."}, "[100.]/2+[10.]/2", "800"},
        {"t", {"G1 Z-20.", "W-3."}, "800", "[-20.]*2+[-3.]*2"},
        {"m", {"G1 X100. Z-20.", "U1.", "U1.", "U1."}, "-20.", "100.+1.+1.+1."},
        {"m", {"G1 X100. U5."}, "300", "500+5."},
        {"t", {"G28 U0."}, "1000", "800"},
        {"m", {"G28 U0 W0"}, "1000", "2000"},
        {"t", {"G28 U0 W0"}, "1000", "1000"},
        {"m", {"G1 (X100.) Z5."}, "5.", "500"},
        {"m", {"(AX) X10."}, "300", "500"},
        {"m", {")( X10."}, "300", "500"}, // balanced, but after the open "(" the word is comment
        {"m", {"M08"}, "300", "500"},
        {"m", {"G1 X10. (ABC"}, "300", "500"},
    };
    for (const PositionCase &c : cases) {
        SCOPED_TRACE(std::string(c.lathe) + " " + c.blocks.join(u' ').toStdString());
        const auto [h, v] = positionAfter(c);
        EXPECT_EQ(h, QString::fromLatin1(c.h));
        EXPECT_EQ(v, QString::fromLatin1(c.v));
    }
}

TEST(MotionWords, AnIncrementFromAVariableKeepsItsBrackets)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    // The variable is filled in when the U#1 block is reached, in time for that block to use it. A
    // literal U-5. would join as "100.-5."; a value from a variable stays in brackets.
    run.atBlock(2, [&](RunLocals &) { run.engine.state().localvar[1][0] = QStringLiteral("-5"); });
    QString v;
    run.atBlock(3, [&](RunLocals &r) { v = r.prevv; });
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G1 X100."), QStringLiteral("U#1"), QStringLiteral("M30")}));
    EXPECT_EQ(v, QStringLiteral("100.+[-5]"));
}

// The message counts lines from 1, so block 3 is reported as 4. The expected line follows from the
// origin 7680, 5216: Z-5. gives 7680 - 45 = 7635, X100. gives 5216 - 450 = 4766 and X80. gives
// 5216 - 360 = 4856.
TEST(MotionWords, ABlockWithUnpairedParenthesesIsLeftOutWithAMessage)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    const QStringList trace = run.draw(program(
        {QStringLiteral("O1"), QStringLiteral("G0 X100. Z0."), QStringLiteral("G1 Z-5."), QStringLiteral("G1 X10. (ABC"),
         QStringLiteral("G1 X80.")}));
    EXPECT_EQ(run.host.messages().first(),
              QStringLiteral("カッコの数が合いません この行は無視します\r\n 4行目\r\n G1 X10. (ABC"));
    // Nothing drawn for it: the next move starts at Z-5. X100.
    EXPECT_TRUE(trace.contains(QStringLiteral("line 7635 4766 7635 4856 65535")));
}

TEST(MotionWords, TheReferenceReturnWrittenAsOneWordHasItsOwnColour)
{
    struct Case {
        const char *block;
        double colour;
    };
    // A blank between G28 and the axis word changes the colour to red; lower case makes no
    // difference.
    const Case cases[] = {{"G28U0", colours::referenceReturn}, {"G28 U0.", colours::red}, {"g28w0", colours::referenceReturn}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.block);
        HeadlessRun run(Profile::Main, QStringLiteral("t"));
        double colour = -1;
        run.atBlock(2, [&](RunLocals &r) { colour = r.drawcolor; });
        run.draw(program({QStringLiteral("O1"), QString::fromLatin1(c.block), QStringLiteral("M30")}));
        EXPECT_EQ(colour, c.colour);
    }
}

// A yellow move between two points of the drawing, on the view whose origin is at
// (orgh, orgv) with 9 twips per unit.
QString expectedMove(double orgh, double orgv, double h1, double v1, double h2, double v2)
{
    // The vertical factor is half the horizontal one: it halves the X diameter on "m" and cancels
    // the doubling of Z on "t".
    return QStringLiteral("line %1 %2 %3 %4 65535")
        .arg(traceNumber(orgh + 9 * h1), traceNumber(orgv - 4.5 * v1), traceNumber(orgh + 9 * h2),
             traceNumber(orgv - 4.5 * v2));
}

struct ChainCase {
    const char *lathe;
    double orgh; // the default view of the 15360 x 11520 window
    double orgv;
    // The drawing axes after n moves of the chain.
    double (*h)(int n);
    double (*v)(int n);
};

// Two hundred incremental moves, every second one on both axes: each is drawn from
// where the one before ended, and the position texts never grow past their limit.
TEST(MotionWords, TwoHundredIncrementalMovesDrawRightAndKeepTheTextsShort)
{
    // The integer division n / 2 counts the moves that also carry a W word: after 3 moves on "m"
    // there has been one, so h is -.25 and v is 3.
    const ChainCase cases[] = {
        // Z goes -.25 every second move, X +1. every move.
        {"m", 7680, 5216, [](int n) { return -0.25 * (n / 2); }, [](int n) { return double(n); }},
        // h = X / 2 goes -.5 every move, v = Z * 2 goes +.5 every second move.
        {"t", 15360.0 / 7 * 2.5, 11520.0 / 7 * 1.8, [](int n) { return -0.5 * n; },
         [](int n) { return 0.5 * (n / 2); }},
    };
    for (const ChainCase &c : cases) {
        SCOPED_TRACE(c.lathe);
        const bool vertical = c.lathe[0] == 't';
        const QString along = vertical ? QStringLiteral("U-1.") : QStringLiteral("U1.");
        QStringList lines = {QStringLiteral("O1"), QStringLiteral("G0 X0 Z0"), QStringLiteral("G1")};
        // Odd values of i get the W word, which is what n / 2 in the case table relies on.
        for (int i = 0; i < 200; ++i)
            lines.append(i % 2 == 0 ? along : along + (vertical ? QStringLiteral(" W.25") : QStringLiteral(" W-.25")));
        HeadlessRun run(Profile::Main, QString::fromLatin1(c.lathe));
        qsizetype longest = 0;
        // Blocks 0 to 2 are the setup, so 3 to 202 are the 200 moves. Joined without shortening,
        // "+1." alone would bring the text to about 600 characters.
        for (int line = 3; line <= 202; ++line)
            run.atBlock(line, [&](RunLocals &r) { longest = std::max({longest, r.prevh.size(), r.prevv.size()}); });
        const QStringList moves = untilEndPrompt(run.draw(program(lines))).filter(QStringLiteral(" 65535"));
        EXPECT_LE(longest, positionTextLimit);
        // One yellow line comes before the chain, hence 201 lines and the index i + 1 below. The
        // assertion stops the test before a short list could be indexed past its end.
        ASSERT_EQ(moves.size(), 201);
        for (int i = 0; i < 200; ++i)
            EXPECT_EQ(moves[i + 1], expectedMove(c.orgh, c.orgv, c.h(i), c.v(i), c.h(i + 1), c.v(i + 1))) << i;
    }
}

TEST(MotionText, TheWordTestSkipsTheFirstComment)
{
    struct Case {
        const char *block;
        const char *word;
        bool present;
    };
    // The first occurrence of the word decides: in "(AX) X10." it lies in the comment, so the
    // later X10. is not found. A second comment or an unclosed parenthesis hides nothing.
    const Case cases[] = {
        {"G1 X10.", "X", true},     {"g1 x10.", "X", true},   {"G1 (X10.) Z5.", "X", false},
        {"(AX) X10.", "X", false},  {"X5. (X10.)", "X", true}, {"G1 Z5. (A) (X1)", "X", true},
        {")( X10.", "X", true},     {"G1 X10. (NOTE", "X", true}, {"G1 (NOTE X10.", "X", true},
        {"G1 X10. ,R2.", ",R", true}, {"G1 X10. (,R2.)", ",R", false}, {"G1 X10.", "Z", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wordPresent(QString::fromLatin1(c.block), QString::fromLatin1(c.word)), c.present) << c.block;
}

TEST(MotionText, ParenthesesAreCountedOverTheWholeBlock)
{
    EXPECT_TRUE(parenthesesBalanced(QStringLiteral("G1 X10.")));
    EXPECT_TRUE(parenthesesBalanced(QStringLiteral("G1 (A) X10. (B)")));
    // Only the totals are compared, not the order, so a closing parenthesis may come first.
    EXPECT_TRUE(parenthesesBalanced(QStringLiteral(")(")));
    EXPECT_FALSE(parenthesesBalanced(QStringLiteral("G1 X10. (ABC")));
    EXPECT_FALSE(parenthesesBalanced(QStringLiteral("G1 X10.)")));
}

TEST(MotionText, PositionTextsOfNumbers)
{
    // Exactly zero is bracketed, while 4e-7, cut down to zero, is not. Positive numbers keep a
    // blank for the sign, and fractions drop the zero before the point.
    EXPECT_EQ(positionText(0), QStringLiteral("[ 0]"));
    EXPECT_EQ(positionText(52), QStringLiteral(" 52"));
    EXPECT_EQ(positionText(-2.5), QStringLiteral("-2.5"));
    EXPECT_EQ(positionText(0.25), QStringLiteral(" .25"));
    EXPECT_EQ(positionText(0.0001234567), QStringLiteral(" .0001234567"));
    // Values that read in exponent form are cut down to whole millionths first.
    EXPECT_EQ(positionText(4e-7), QStringLiteral(" 0"));
    EXPECT_EQ(positionText(1234567890123456.7), QStringLiteral(" 1.23456789012346E+15"));
}

TEST(MotionText, IncrementsJoinTheirPosition)
{
    // A plus sign is added unless the increment begins with its own sign; a bracket does not count
    // as one.
    EXPECT_EQ(movedPosition(QStringLiteral("100."), QStringLiteral("-5.")), QStringLiteral("100.-5."));
    EXPECT_EQ(movedPosition(QStringLiteral("100."), QStringLiteral("+5.")), QStringLiteral("100.+5."));
    EXPECT_EQ(movedPosition(QStringLiteral("100."), QStringLiteral("5.")), QStringLiteral("100.+5."));
    EXPECT_EQ(movedPosition(QStringLiteral("[100.]/2"), QStringLiteral("[-5.]/2")), QStringLiteral("[100.]/2+[-5.]/2"));
}

}
