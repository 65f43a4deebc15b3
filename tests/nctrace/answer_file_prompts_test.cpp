/*
 * Feeds message and input boxes from a list of lines, one line for each box that offers a choice,
 * and checks what they answer once the lines have run out. Order matters, as each answer uses up
 * the next line.
 */
#include "answer_file_prompts.h"

#include <gtest/gtest.h>

namespace {

TEST(AnswerFilePrompts, AnswersTheBoxesInOrderFromTheLines)
{
    AnswerFilePrompts prompts({QStringLiteral("no"), QStringLiteral("b0.5"), QStringLiteral("Y"), QString(),
                               QStringLiteral("maybe"), QStringLiteral("Cancel")});
    EXPECT_EQ(prompts.msgBox(QStringLiteral("描画モードを終了しますか"), msg::YesNo, {}), msg::No);
    EXPECT_EQ(prompts.msgBox(QStringLiteral("描画に戻ります "), msg::OkOnly, {}), msg::Ok); // takes no line
    EXPECT_EQ(prompts.inputBox(QStringLiteral("step"), {}, QStringLiteral("y"), std::nullopt), QStringLiteral("b0.5"));
    EXPECT_EQ(prompts.msgBox(QStringLiteral("?"), msg::YesNo, {}), msg::Yes);
    // The empty line is an answer of its own and does not bring up the default Y.
    EXPECT_EQ(prompts.inputBox(QStringLiteral("end"), {}, QStringLiteral("Y"), std::nullopt), QString());
    // The line "maybe" names no button, so the box's default counts, here the second button, No.
    EXPECT_EQ(prompts.msgBox(QStringLiteral("?"), msg::YesNo | msg::DefaultButton2, {}), msg::No);
    EXPECT_EQ(prompts.msgBox(QStringLiteral("?"), msg::OkCancel, {}), msg::Cancel);
}

TEST(AnswerFilePrompts, WhenTheLinesRunOutDrawsOnLeavesAndSaysYes)
{
    AnswerFilePrompts prompts({});
    // Without lines the first two boxes do not return the defaults offered to them, while the
    // third does.
    EXPECT_EQ(prompts.inputBox(QStringLiteral("step"), {}, QStringLiteral("y"), std::nullopt), QStringLiteral("a"));
    EXPECT_EQ(prompts.inputBox(QStringLiteral("end"), {}, QStringLiteral("Y"), std::nullopt), QStringLiteral("N"));
    EXPECT_EQ(prompts.inputBox(QStringLiteral("other"), {}, QStringLiteral("t"), std::nullopt), QStringLiteral("t"));
    EXPECT_EQ(prompts.msgBox(QStringLiteral("描画モードを終了しますか"), msg::YesNo, {}), msg::Yes);
}

}
