/*
 * Feeds CP932 bytes piece by piece to one Cp932Stream and compares the joined results with the
 * text expected of the whole.
 */
#include "qstring_printer.h"

#include "platform/serial/cp932_stream.h"

#include <gtest/gtest.h>

namespace {

struct StreamCase {
    const char *name;
    std::vector<QByteArray> pieces;
    QString text;
};

class Cp932StreamTest : public testing::TestWithParam<StreamCase> {};

TEST_P(Cp932StreamTest, DecodesThePiecesAsOneText)
{
    Cp932Stream stream;
    QString text;
    // The same stream takes all the pieces, since it has to hold a lead byte over: 0x82 ends one
    // piece and 0xa0 opens the next, and together they give あ.
    for (const QByteArray &piece : GetParam().pieces)
        text += stream.decode(piece);
    EXPECT_EQ(text, GetParam().text);
}

// 0x8d takes the line feed after it into a single ・, while 0xff costs one ・ of its own and leaves
// 0xb1 to read as ｱ.
INSTANTIATE_TEST_SUITE_P(
    Pieces, Cp932StreamTest,
    testing::Values(
        StreamCase{"ControlBytesKeepTheirCodes", {QByteArray("\x1a\x1c\x7f\r\n\t%", 7)}, QStringLiteral("\x1a\x1c\x7f\r\n\t%")},
        StreamCase{"DoubleByteSplitBetweenPieces", {"O1\x82", "\xa0"}, QStringLiteral("O1あ")},
        StreamCase{"LeadByteBeforeLineFeedIsTheReplacement", {"\x8d\n", "A"}, QStringLiteral("・A")},
        StreamCase{"HalfWidthKatakana", {"\xa5\xb1"}, QStringLiteral("･ｱ")},
        StreamCase{"UnassignedPairIsTheReplacement", {"\x85\x40"}, QStringLiteral("・")},
        StreamCase{"CharactersAfterAReplacementReadAsThemselves", {"\x85\x40\x82\xa0\xff\xb1"},
                   QStringLiteral("・あ・ｱ")}),
    [](const testing::TestParamInfo<StreamCase> &info) { return std::string(info.param.name); });

}
