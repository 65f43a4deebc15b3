#include "filescreen/simple_edit_text.h"

#include <gtest/gtest.h>

namespace {

TEST(SimpleEditTextTest, OneTrailingBlankGoesAndEachLineEndsWithCrLf)
{
    const QStringList lines = {QStringLiteral("G0X0 "), QStringLiteral("G1  "), QStringLiteral("(メモ)　"),
                               QString(), QStringLiteral(" ")};
    EXPECT_EQ(simpleEditText(lines), QStringLiteral("G0X0\r\nG1 \r\n(メモ)　\r\n\r\n\r\n"));
}

// A whole file ends with an empty line: one more line end unless its lines end with
// an empty one already, as a file that an editor saved does.
TEST(SimpleEditTextTest, AWholeFileEndsWithOneEmptyLine)
{
    const struct {
        QStringList lines;
        QString text;
    } cases[] = {
        {{}, QStringLiteral("\r\n")},
        {{QStringLiteral("M30")}, QStringLiteral("M30\r\n\r\n")},
        {{QStringLiteral("M30"), QString()}, QStringLiteral("M30\r\n\r\n")},
        {{QStringLiteral("M30"), QStringLiteral(" ")}, QStringLiteral("M30\r\n\r\n")},
        {{QStringLiteral("M30"), QString(), QString()}, QStringLiteral("M30\r\n\r\n\r\n")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wholeFileText(c.lines), c.text) << c.lines.join(u'|').toStdString();
}

TEST(HitLinesTest, TheStartAndEndLinesOfAHitText)
{
    const HitLines lines = hitLines(QStringLiteral("O1234 : G71U2.   12-   20(    9 )"));
    EXPECT_EQ(lines.first, 12);
    EXPECT_EQ(lines.last, 20);
}

// A file of 150,000 lines whose blocks open at lines 1, 100,002 and 120,000: the hit
// texts show the last five digits of the line numbers.
TEST(HitLinesTest, BlocksBeyondLine99999AreFoundByTheirOLine)
{
    QStringList file(150000, QStringLiteral("G1X1."));
    file[0] = QStringLiteral("O1");
    file[100001] = QStringLiteral("O2(A)");
    file[119999] = QStringLiteral("O3");
    struct Case {
        const char *hitText;
        int first;
        int last;
    } const cases[] = {
        {"O1 : G1X1.::    1-    1(    1 )", 1, 1},
        {"O2(A) : G1X1.::    2-19998(19997 )", 100002, 119998},
        {"O3 : G1X1.::20000-50000(30001 )", 120000, 150000},
        {"O9 : G1X1.::    2-    5(    4 )", 2, 5},
    };
    for (const Case &c : cases) {
        const HitLines lines = hitLines(QString::fromUtf8(c.hitText), file);
        EXPECT_EQ(lines.first, c.first) << c.hitText;
        EXPECT_EQ(lines.last, c.last) << c.hitText;
    }
}

}
