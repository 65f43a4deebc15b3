#include "block_order.h"
#include "run_texts.h"

#include "nceval/evaluator.h"

#include <gtest/gtest.h>

namespace {

const QString noWord = QStringLiteral("文法エラー 判定文字EQ,GT,LT,GE,LEがありません");
const QString noNumber = QStringLiteral("ENDに番号付加されていません 文法エラー");

TEST(Loops, RepeatTheBodyWhileTheConditionHolds)
{
    const BlockOrderCase cases[] = {
        // Counting to 3: each END goes back to the WHILE block within its own pass.
        {{"O1", "#1=0", "WHILE [#1 LT 3] DO1", "#1=#1+1", "END1", "M30"}, {0, 0, 1, 2, 3, 4, 3, 4, 3, 4, 5}, {}},
        {{"O1", "#1=0", "WHILE [#1 lt 3] do1", "#1=#1+1", "END1", "M30"}, {0, 0, 1, 2, 3, 4, 3, 4, 3, 4, 5}, {}},
        // A false condition goes on after the END block.
        {{"O1", "#1=5", "WHILE [#1 LT 3] DO1", "#1=#1+1", "END1", "M30"}, {0, 0, 1, 2, 5}, {}},
        // Two loops in a row with the same number each find their own END.
        {{"O1", "#1=0", "WHILE [#1 LT 2] DO1", "#1=#1+1", "END1", "WHILE [#1 LT 3] DO1", "#1=#1+1", "END1", "M30"},
         {0, 0, 1, 2, 3, 4, 3, 4, 5, 6, 7, 8}, {}},
        // Number 7 has no table entry: the body once, its END passed over.
        {{"O1", "#1=0", "WHILE [#1 LT 3] DO7", "#1=#1+1", "END7", "M30"}, {0, 0, 1, 2, 3, 4, 5}, {}},
        // The END block is sought once the WHILE block is reached.
        {{"O1", "WHILE [#1 LT 3] DO1", "M30"}, {0, 0, 1}, QStringLiteral("エラーです END1文がありません")},
        {{"O1", "WHILE [#1 LT 3] DO01", "END1"}, {0, 0, 1}, QStringLiteral("エラーです END01文がありません")},
        {{"O1", "WHILE [#1 LT 3] DO1", "N5 END1", "END 1"}, {0, 0, 1}, QStringLiteral("エラーです END1文がありません")},
        {{"O1", "WHILE [#1 NE 3] DO1", "END1"}, {0, 0, 1}, noWord},
        {{"O1", "#1=0", "WHILE [#1 LT 3]", "END"}, {0, 0, 1, 2, 3}, noNumber},
        {{"O1", "END X", "M30"}, {0, 0, 1}, noNumber},
        // A block that only begins in lower case is no WHILE block.
        {{"O1", "while [#1 LT 3] DO1", "M30"}, {0, 0, 1, 2}, {}},
    };
    for (const BlockOrderCase &c : cases) {
        SCOPED_TRACE(c.lines.join(QStringLiteral(" / ")).toStdString());
        HeadlessRun run;
        expectBlockOrder(run, c);
    }
}

TEST(Loops, NestedLoopsRunTheirBodiesTheRightNumberOfTimes)
{
    HeadlessRun run;
    run.draw(program({"O1", "#1=0", "#3=0", "WHILE [#1 LT 2] DO1", "#2=0", "WHILE [#2 LT 3] DO2", "#2=#2+1",
                      "#3=#3+1", "END2", "#1=#1+1", "END1", "M30"}));
    Evaluator evaluator(run.engine.state());
    EXPECT_EQ(evaluator.mykeisan(run.engine.state().localvar[3][0]), Variant(u" 6"));
    EXPECT_EQ(run.engine.blocksBeforeEnd().back(), 11);
}

// An END block met before its WHILE block sends the drawing back to the first line,
// again and again; the user's close still ends it.
TEST(Loops, AnEndWithoutItsWhileRepeatsUntilTheWindowIsClosed)
{
    HeadlessRun run;
    run.host.setYieldBudget(300);
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1"), QStringLiteral("END1")}));
    EXPECT_TRUE(run.host.closedByBudget());
    EXPECT_EQ(std::vector<int>(run.engine.blocks().begin(), run.engine.blocks().begin() + 7),
              (std::vector<int>{0, 0, 1, 2, 1, 2, 1}));
}

TEST(Loops, ARestartKeepsTheEndBlockFoundBefore)
{
    HeadlessRun run;
    // After the first pass through the loop the END block is removed from the text:
    // the WHILE block, taken up again from a restart, still knows where it was.
    run.engine.steer(Stage::StepTest, 3, [](RunLocals &r) {
        r.line(3) = QStringLiteral("M30");
        return Flow::reenter(Entry::View);
    });
    run.draw(program({"O1", "#1=5", "WHILE [#1 LT 3] DO1", "END1", "M30"}));
    EXPECT_TRUE(run.engine.reachedEnd());
}

}
