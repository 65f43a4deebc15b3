/*
 * Draws short programs on a headless run and checks what their assignments leave behind. Each case
 * gets a fresh `HeadlessRun`, so no variable carries over, and is judged by the variables held,
 * the drawing trace or the messages shown.
 */
#include "run_fixture.h"
#include "run_texts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct AssignmentCase {
    QStringList blocks;  // after "O1", in this order
    QStringList held;    // the variables of level 0 after the run
};

TEST(Assignments, StoreTheValueTextsOfTheirTargets)
{
    // Values are held as text with variables replaced but sums not worked out: after #1=2, "#1+5"
    // is held as " 2+5". A letter stands for its place in the alphabet, so X=5 and I=6 fill #24
    // and #9, listed by number.
    const AssignmentCase cases[] = {
        {{"#1=10"}, {"#1=10"}},
        {{"#1=2", "#100=#1+5"}, {"#1=2", "#100= 2+5"}},
        {{"#1=2", "#1=[#1+1]"}, {"#1=[ 2+1]"}},
        {{"A=1B=2C=3"}, {"#1=1", "#2=2", "#3=3"}},
        {{"X=5", "I=6"}, {"#9=6", "#24=5"}},
        {{"A=1 N=2"}, {"#1=1", "#14=2"}},
        {{"A=1 N5=2"}, {"#1=1"}},
        {{"#1=5 (X=1)"}, {"#1=5"}},
        {{"(X=1) G0 X10"}, {}},
        {{"#1=5 (then)"}, {}},
        {{"IF [#1 GT 1] #2=1"}, {"#1=1"}},
        {{"G00 #1=5 X10"}, {"#1=5"}},
        {{"G01 X10 #1=5"}, {}},
        {{"a=5", "A =6"}, {"#0=6"}},
        {{"#1=5", "#5=7", "#2=#[#1]"}, {"#1=5", "#2= 7", "#5=7"}},
        {{"#1=5", "#5=7", "#6=8", "#2=3+#[#1]", "#3=#[#1]+1"}, {"#1=5", "#2= 7", "#3= 8", "#5=7", "#6=8"}},
        {{"#1=5", "#5=7", "IF [#1 EQ 5] THEN #2=#[#1]"}, {"#1=5", "#2= 7", "#5=7"}},
        {{"#-1=5", "#40000=1", "=5"}, {}},
    };
    for (const AssignmentCase &c : cases) {
        SCOPED_TRACE(c.blocks.join(QStringLiteral(" / ")).toStdString());
        HeadlessRun run;
        run.draw(program(QStringList{QStringLiteral("O1")} + c.blocks));
        EXPECT_EQ(run.variables(), c.held);
        // Lines that store nothing, such as "=5", must not stop the run either.
        EXPECT_TRUE(run.engine.reachedEnd());
    }
}

TEST(Assignments, AValueThatRunsIntoTheNextAssignmentStoresNothing)
{
    // Both assignments of a block are lost, not just the first.
    for (const char *block : {"#1=5#2=6", "A=5#2=6", "A=1 #5=2"}) {
        HeadlessRun run;
        run.draw(program({QStringLiteral("O1"), QString::fromLatin1(block)}));
        EXPECT_EQ(run.variables(), QStringList()) << block;
    }
}

TEST(Assignments, AnAssignmentDrawsNoMove)
{
    // On the horizontal lathe the first move starts from Z300 X500, at (10380, 2966),
    // in the red of G0.
    const QRegularExpression rapid(QStringLiteral("^line 10380 2966 \\d+ \\d+ 255$"));
    // The plain G00 block proves that the pattern matches a real move, so its absence for the
    // other block means something.
    for (const auto &[block, moves] : {std::pair{"G00 #1=5 X10", false}, std::pair{"G00 X10", true}}) {
        HeadlessRun run(Profile::Main, QStringLiteral("m"));
        const QStringList trace = run.draw(program({QStringLiteral("O1"), QString::fromLatin1(block)}));
        EXPECT_EQ(!trace.filter(rapid).isEmpty(), moves) << block;
    }
}

TEST(Assignments, AnOpenBracketEndsTheDrawing)
{
    HeadlessRun run;
    run.draw(program({QStringLiteral("O1"), QStringLiteral("#1=[1+2"), QStringLiteral("G0 X1")}));
    EXPECT_EQ(run.host.messages(), QStringList{QStringLiteral("#1=[1+2[]の数が合いません終了します\r\n#1=[1+2")});
    // Blocks count from 0 at "O1", so the run stopped on the open bracket and never took up "G0
    // X1".
    EXPECT_EQ(run.engine.blocks().back(), 1);
    EXPECT_TRUE(run.host.controlsShown());
}

}
