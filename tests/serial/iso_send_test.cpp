/*
 * Checks how program lines are made ready for sending in ISO code: the parity bit of each byte,
 * the trimming of empty lines at the end, and the refusal of text that the code cannot carry. The
 * refusal cases pass the result of lastLineKept on to planSend, as the index of the last line to
 * send.
 */
#include "serial/iso_send.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

TEST(IsoSendTest, EveryByteCarriesEvenParity)
{
    // The eighth bit is set only where the count of ones is odd: O is 4F with five ones and
    // becomes CF, while 0 is 30 with two and stays. The block ends in a line feed.
    EXPECT_EQ(iso::block(QStringLiteral("%O1X 0GM")), QByteArray("\xa5\xcf\xb1\xd8\xa0\x30\x47\x4d\x0a"));
    for (char16_t code = 0; code < 128; ++code) {
        const unsigned byte = static_cast<unsigned char>(iso::evenParity(code));
        EXPECT_EQ(byte & 0x7F, code);
        EXPECT_EQ(__builtin_popcount(byte) % 2, 0);
    }
}

TEST(IsoSendTest, AtMostThreeTrailingEmptyLinesAreDropped)
{
    // Indexes count from zero: of four empty lines three go, so the empty line at index 1 stays. A
    // result of -1 means that no line is left.
    EXPECT_EQ(iso::lastLineKept({"O1", "", "", "", ""}), 1);
    EXPECT_EQ(iso::lastLineKept({"O1", "", ""}), 0);
    EXPECT_EQ(iso::lastLineKept({"", ""}), -1);
}

struct UncarriedCase {
    const char *name;
    QStringList lines;
    QString message;
};

class UncarriedTest : public testing::TestWithParam<UncarriedCase> {};

// A character that ISO code cannot carry is named with its line and column, and
// nothing is sent.
TEST_P(UncarriedTest, TheRefusalNamesTheLineTheColumnAndTheCharacter)
{
    const QStringList &lines = GetParam().lines;
    const std::variant<iso::SendPlan, QString> plan =
        iso::planSend(lines, iso::lastLineKept(lines), DataKind{u'O', QStringLiteral(" 1-Oプログラム")});
    ASSERT_TRUE(std::holds_alternative<QString>(plan));
    EXPECT_EQ(std::get<QString>(plan), GetParam().message + QStringLiteral("\r\n送信を終了します"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UncarriedTest,
    testing::Values(UncarriedCase{"KanjiInAComment", {"O1(加工)", "G1", "M30"},
                                  QStringLiteral("行 1の 4文字目の「加」は送信できません")},
                    UncarriedCase{"FirstOfSeveral", {"O1", "G1X1.(ｱ)あ", "M30"},
                                  QStringLiteral("行 2の 7文字目の「ｱ」は送信できません")},
                    UncarriedCase{"FirstColumnOfTheLastLine", {"%", "O1", "G1", "全角M30"},
                                  QStringLiteral("行 4の 1文字目の「全」は送信できません")}),
    [](const testing::TestParamInfo<UncarriedCase> &info) { return std::string(info.param.name); });

}
