#include "block_order.h"
#include "run_texts.h"

#include <gtest/gtest.h>

namespace {

const QString noTarget = QStringLiteral("文法エラー GOTOの飛び先がありません");
const QString noTargetEnds = QStringLiteral("文法エラー GOTOの飛び先がありません 描画を終了します");

TEST(Jumps, TakeUpTheLineThatBeginsWithTheSequenceNumberNext)
{
    const BlockOrderCase cases[] = {
        // IF GOTO jumps forward while the condition holds, and not when it fails.
        {{"O1", "#1=1", "IF [#1 EQ 1] GOTO 10", "G0 X1", "N10 G0 X2", "M30"}, {0, 0, 1, 2, 4, 5}, {}},
        {{"O1", "#1=2", "IF [#1 EQ 1] GOTO 10", "G0 X1", "N10 G0 X2", "M30"}, {0, 0, 1, 2, 3, 4, 5}, {}},
        {{"O1", "#1=1", "if [#1 eq 1] goto 10", "G0 X1", "N10 G0 X2", "M30"}, {0, 0, 1, 2, 4, 5}, {}},
        // Backward: a counted loop.
        {{"O1", "#1=0", "N5 #1=#1+1", "IF [#1 LT 3] GOTO 5", "M30"}, {0, 0, 1, 2, 3, 2, 3, 2, 3, 4}, {}},
        // The first line at or after the jumping block, else the first from the top.
        {{"O1", "N10 G0 X1", "GOTO 10", "N10 G0 X2", "M30"}, {0, 0, 1, 2, 3, 4}, {}},
        {{"O1", "#1=0", "N10 #1=#1+1", "IF [#1 GE 2] GOTO 99", "GOTO 10", "N99 M30"},
         {0, 0, 1, 2, 3, 4, 2, 3, 5}, {}},
        // THEN GOTO is a conditional jump; THEN with an assignment is none.
        {{"O1", "#1=1", "IF [#1 EQ 1] THEN GOTO 10", "G0 X1", "N10 M30"}, {0, 0, 1, 2, 4}, {}},
        {{"O1", "#1=0", "IF [#1 EQ 1] THEN GOTO 10", "G0 X1", "N10 M30"}, {0, 0, 1, 2, 3, 4}, {}},
        // A side the evaluator rejects makes the jump.
        {{"O1", "#1=0", "IF [#1 EQ 1*-2] GOTO 10", "G0 X1", "N10 M30"}, {0, 0, 1, 2, 4}, {}},
        // An indirect side reads the variable its index names, without an undefined message.
        {{"O1", "#1=7", "IF [#[#1] EQ 0] GOTO 10", "G0 X1", "N10 M30"}, {0, 0, 1, 2, 4}, {}},
        {{"O1", "#1=-20", "GOTO #1", "G0 X1", "N20 M30"}, {0, 0, 1, 2, 4}, {}},
        // The target is sought before the condition is looked at.
        {{"O1", "IF [1 EQ 2] GOTO 99", "M30"}, {0, 0, 1}, QStringLiteral("IF [1 EQ 2] GOTO 99") + noTargetEnds},
        {{"O1", "GOTO 99", "M30"}, {0, 0, 1}, QStringLiteral("GOTO 99") + noTarget},
        {{"O1", "#1=1", "IF [#1 EQ 1] THEN GOTO 99", "M30"}, {0, 0, 1, 2}, QStringLiteral("IF [#1 EQ 1] THEN GOTO 99") + noTarget},
        {{"O1", "IF [#1 NE 0] GOTO 10 (LEFT)", "N10 M30"}, {0, 0, 1}, QStringLiteral("文法エラー GOTOがありません")},
        {{"O1", "IF [#1 GE 2]", "M30"}, {0, 0, 1}, QStringLiteral("文法エラー GOTOがありません")},
        {{"O1", "G0 X10 (A) (SHIFT)", "M30"}, {0, 0, 1}, QStringLiteral("文法エラー 判定文字EQ,GT,LT,GE,LEがありません")},
        {{"O1", "G0 X10 (SHIFT)", "M30"}, {0, 0, 1, 2}, {}},
    };
    for (const BlockOrderCase &c : cases) {
        SCOPED_TRACE(c.lines.join(QStringLiteral(" / ")).toStdString());
        HeadlessRun run;
        expectBlockOrder(run, c);
        EXPECT_EQ(run.engine.state().flgif, 0);
        EXPECT_TRUE(run.host.messages().filter(QStringLiteral("は未定義です")).isEmpty());
    }
}

TEST(Jumps, AnIfWithoutBracketIsToldAndReadFromTheStart)
{
    HeadlessRun run;
    run.draw(program({QStringLiteral("O1"), QStringLiteral("IF 1 EQ 1 GOTO 10"), QStringLiteral("N10 M30")}));
    EXPECT_EQ(run.host.messages().constFirst(), QStringLiteral("文法エラー [がありません"));
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 0, 1, 2}));
}

TEST(Jumps, AThenConsequenceIsCarriedOutOnlyWhenTheConditionHolds)
{
    for (const auto &[value, held] : {std::pair{"1", "#2=5"}, std::pair{"0", ""}}) {
        HeadlessRun run;
        run.draw(program({QStringLiteral("O1"), QStringLiteral("#1=") + QString::fromLatin1(value),
                          QStringLiteral("IF [#1 EQ 1] THEN #2=5")}));
        const QStringList variables = run.variables();
        EXPECT_EQ(variables.size() > 1 ? variables[1] : QString(), QString::fromLatin1(held)) << value;
    }
}

TEST(Jumps, AnIndirectSideTellsOfAnUndefinedVariableOnlyInTheSimpleEditor)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        HeadlessRun run(profile);
        run.draw(program({"O1", "#1=7", "IF [#[#1] EQ 0] GOTO 10", "N10 M30"}));
        const QStringList told = run.host.messages().filter(QStringLiteral("は未定義です"));
        EXPECT_EQ(told, profile == Profile::Main ? QStringList() : QStringList{QStringLiteral("変数# 7は未定義です")});
        EXPECT_EQ(run.engine.state().flgif, 0);
    }
}

// A program that jumps for ever still answers the user: each block yields to the
// window, and closing the window ends the run.
TEST(Jumps, AnEndlessJumpEndsWhenTheWindowIsClosed)
{
    HeadlessRun run;
    run.host.setYieldBudget(500);
    run.draw(program({QStringLiteral("O1"), QStringLiteral("N5 IF [#1 LT 3] GOTO 5")}));
    EXPECT_TRUE(run.host.closedByBudget());
    EXPECT_EQ(run.engine.run(), nullptr);
}

}
