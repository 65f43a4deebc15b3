/*
 * Feeds scripted device reads through LineFaultMarks and compares the joined results with the data
 * they stand for. Byte 0xFF opens a mark: doubled it is one real 0xFF, before 0x00 and a byte it
 * is a faulty byte, and before two zeros it is a break.
 */
#include "platform/serial/line_fault_marks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

#ifndef Q_OS_WIN

// The reads as the device gives them, and the data they stand for.
struct MarksCase {
    const char *name;
    std::vector<QByteArray> reads;
    QByteArray data;
};

class LineFaultMarksTest : public testing::TestWithParam<MarksCase> {};

TEST_P(LineFaultMarksTest, FaultyBytesBecomeTheReplacementAndGoodBytesStay)
{
    // One object takes every read of a case, since a mark begun in one read is finished by a later
    // one.
    LineFaultMarks marks;
    QByteArray data;
    for (const QByteArray &read : GetParam().reads)
        data += marks.take(read);
    EXPECT_EQ(data, GetParam().data);
}

// Lengths are given because a QByteArray built from a bare literal ends at its first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Reads, LineFaultMarksTest,
    testing::Values(MarksCase{"PlainBytes", {"O1\n"}, "O1\n"},
                    MarksCase{"DoubledMarkIsOneByte", {QByteArray("A\xff\xff" "B", 4)}, QByteArray("A\xff" "B", 3)},
                    MarksCase{"FaultyByteIsReplaced", {QByteArray("A\xff\x00\xb1" "B", 5)}, "A?B"},
                    MarksCase{"BreakLeavesNothing", {QByteArray("G\xff\x00\x00" "1", 5)}, "G1"},
                    MarksCase{"BreakCutByTheReads", {QByteArray("G\xff\x00", 3), QByteArray("\x00" "1", 2)}, "G1"},
                    MarksCase{"MarkCutByTheReads",
                              {QByteArray("A\xff", 2), QByteArray("\x00", 1), QByteArray("\xb1" "B", 2)},
                              "A?B"},
                    MarksCase{"DoubledMarkCutByTheReads", {QByteArray("A\xff", 2), QByteArray("\xff", 1)},
                              QByteArray("A\xff", 2)}),
    [](const testing::TestParamInfo<MarksCase> &info) { return std::string(info.param.name); });

#endif

}
