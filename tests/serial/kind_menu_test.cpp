/*
 * Feeds scripted answers to kindmenu() and checks which data kind comes back, under which name,
 * and after how many input boxes. Each row queues its answers in a ScriptedPrompts, whose log then
 * gives the number of boxes and the text of the first one.
 */
#include "scripted_prompts.h"

#include "serial/data_kind.h"

#include <gtest/gtest.h>

namespace {

const QString menu = QStringLiteral(" 1-Oプログラム\r\n 2-P工具テーブル\r\n 3-D工具径補正\r\n 4-H工具調補正\r\n"
                                    " 5-Fﾌｨｸﾁｬｰｵﾌｾｯﾄ\r\n 6-M計測補正値\r\n 7-Q計測値\r\n E-中止して戻る");

struct KindCase {
    const char *name;
    QStringList answers;
    QString kindch; // empty: the command ends
    QString kindname;
    int asked;
};

class KindMenuTest : public testing::TestWithParam<KindCase> {};

TEST_P(KindMenuTest, AnswersGiveTheKindAskAgainOrEnd)
{
    ScriptedPrompts prompts;
    for (const QString &answer : GetParam().answers)
        prompts.answerInput(answer);
    const std::optional<DataKind> kind = kindmenu(prompts, QStringLiteral("出力データ種類選択"));
    // An ended command gives no kind and is compared as an empty string, which is what its row
    // holds.
    EXPECT_EQ(kind ? QString(kind->kindch) : QString(), GetParam().kindch);
    EXPECT_EQ(kind ? kind->kindname : QString(), GetParam().kindname);
    ASSERT_EQ(prompts.log().size(), GetParam().asked);
    // front() needs a logged box, so the count above is an ASSERT and stops the test on a wrong
    // number first.
    EXPECT_EQ(prompts.log().front(), inputBoxTraceLine(menu, "1", GetParam().answers.front()));
}

// The name for O keeps the blank before its digit, the other names start at the digit. In the last
// row "8" and "0" each bring the box back, so "4" answers the third one.
INSTANTIATE_TEST_SUITE_P(
    Answers, KindMenuTest,
    testing::Values(KindCase{"OneIsAProgramWithItsBlank", {"1"}, "O", " 1-Oプログラム", 1},
                    KindCase{"LetterO", {"O"}, "O", " 1-Oプログラム", 1},
                    KindCase{"ToolTable", {"2"}, "P", "2-P工具テーブル", 1},
                    KindCase{"FixtureOffsets", {"F"}, "F", "5-Fﾌｨｸﾁｬｰｵﾌｾｯﾄ", 1},
                    KindCase{"MeasuredValues", {"7"}, "Q", "7-Q計測値", 1},
                    KindCase{"LowerCaseEnds", {"o"}, "", "", 1},
                    KindCase{"EEnds", {"E"}, "", "", 1},
                    KindCase{"CancelEnds", {""}, "", "", 1},
                    KindCase{"OtherNumbersAskAgain", {"8", "0", "4"}, "H", "4-H工具調補正", 3}),
    [](const testing::TestParamInfo<KindCase> &info) { return std::string(info.param.name); });

}
