#include "serial/iso_send.h"

#include <gtest/gtest.h>

namespace {

TEST(IsoSendTest, EveryByteCarriesEvenParity)
{
    EXPECT_EQ(iso::block(QStringLiteral("%O1X 0GM")), QByteArray("\xa5\xcf\xb1\xd8\xa0\x30\x47\x4d\x0a"));
    for (char16_t code = 0; code < 128; ++code) {
        const unsigned byte = static_cast<unsigned char>(iso::evenParity(code));
        EXPECT_EQ(byte & 0x7F, code);
        EXPECT_EQ(__builtin_popcount(byte) % 2, 0);
    }
}

TEST(IsoSendTest, AtMostThreeTrailingEmptyLinesAreDropped)
{
    EXPECT_EQ(iso::lastLineKept({"O1", "", "", "", ""}), 1);
    EXPECT_EQ(iso::lastLineKept({"O1", "", ""}), 0);
    EXPECT_EQ(iso::lastLineKept({"", ""}), -1);
}

}
