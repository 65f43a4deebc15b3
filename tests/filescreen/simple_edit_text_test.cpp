#include "filescreen/simple_edit_text.h"

#include <gtest/gtest.h>

namespace {

TEST(SimpleEditTextTest, OneTrailingBlankGoesAndEachLineEndsWithCrLf)
{
    const QStringList lines = {QStringLiteral("G0X0 "), QStringLiteral("G1  "), QStringLiteral("(メモ)　"),
                               QString(), QStringLiteral(" ")};
    EXPECT_EQ(simpleEditText(lines), QStringLiteral("G0X0\r\nG1 \r\n(メモ)　\r\n\r\n\r\n"));
}

TEST(HitLinesTest, TheStartAndEndLinesOfAHitText)
{
    const HitLines lines = hitLines(QStringLiteral("O1234 : G71U2.   12-   20(    9 )"));
    EXPECT_EQ(lines.first, 12);
    EXPECT_EQ(lines.last, 20);
}

}
