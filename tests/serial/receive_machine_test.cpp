/*
 * Runs byte streams through a ReceiveMachine and compares what it stores for the file, what it
 * shows on the monitor and which program name it finds. Reception stands in for the caller: it
 * feeds each read, collects the file bytes and carries on after a stop until the read is used up
 * or the end mark comes. The machine and its monitor live as long as the Reception, so a stream
 * may be cut into reads at any byte. The table covers single streams; the tests after it cover
 * stops, a restart and the monitor's limit.
 */
#include "serial/receive_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One stream arriving in reads: the file bytes, the monitor and Text2 that follow.
struct StreamCase {
    const char *name;
    std::vector<QByteArray> reads;
    QByteArray file;
    QString monitor;
    QString text2;
};

// Runs every read to its end, past the boxes of a DC3; stops at the end mark.
struct Reception {
    MonitorText monitor;
    // The machine is built from the monitor, so the monitor has to be declared before it.
    ReceiveMachine machine{monitor};
    QByteArray file;
    std::vector<ReceiveMachine::Stop> stops;

    void read(const QByteArray &bytes)
    {
        // The position is kept across stops, so that after a DC3 the next feed() goes on within
        // the same read.
        qsizetype pos = 0;
        for (;;) {
            const ReceiveMachine::Stop stop = machine.feed(bytes, pos);
            // The bytes are taken before the stop is looked at; otherwise those stored ahead of an
            // end mark would be missing when read() returns.
            file += machine.takeFileBytes();
            if (stop == ReceiveMachine::Stop::Done)
                return;
            stops.push_back(stop);
            if (stop == ReceiveMachine::Stop::EndMark)
                return;
        }
    }
};

// The example transmission with 7 data bits (plain ASCII).
const QByteArray example = "%\nO1234\nG00X0\nM30\n%";
// Each % and each line feed is stored as CR LF: the opening "%\n" gives two pairs, and so does the
// closing "\n%".
const QByteArray exampleFile = "\r\n\r\nO1234\r\nG00X0\r\nM30\r\n\r\n";
// A line feed shows as ":A" and a new line, while % shows as itself and a new line.
const QString exampleMonitor = QStringLiteral("%\n:A\nO1234:A\nG00X0:A\nM30:A\n%\n");

// The same bytes with even parity in bit 7.
QByteArray withParity(const QByteArray &plain)
{
    QByteArray bytes;
    // The parity bit makes the number of set bits even: % (0x25) has three and becomes 0xA5, a
    // line feed (0x0A) has two and stays.
    for (char c : plain)
        bytes += char(__builtin_popcount(unsigned(c) & 0x7F) % 2 ? (c | 0x80) : c);
    return bytes;
}

class ReceiveStreamTest : public testing::TestWithParam<StreamCase> {};

TEST_P(ReceiveStreamTest, StoresShowsAndNamesTheProgram)
{
    Reception run;
    for (const QByteArray &read : GetParam().reads)
        run.read(read);
    EXPECT_EQ(run.file, GetParam().file);
    EXPECT_EQ(run.monitor.text(), GetParam().monitor);
    EXPECT_EQ(run.machine.Text2(), GetParam().text2);
}

// CR with its parity bit is 0x8D. Followed by a line feed it shows as " EB" and the two are stored
// as one line end; before another byte it shows as ":D" and is not stored. The stream with a NUL
// gives its length, 12, because the literal would otherwise end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ReceiveStreamTest,
    testing::Values(
        StreamCase{"ExampleInPlainAscii", {example}, exampleFile, exampleMonitor, "O1234"},
        StreamCase{"ExampleWithParityBits", {withParity(example)}, exampleFile, exampleMonitor, "O1234"},
        StreamCase{"ExampleOneByteAtATime",
                   [] {
                       std::vector<QByteArray> reads;
                       for (char c : withParity(example))
                           reads.push_back(QByteArray(1, c));
                       return reads;
                   }(),
                   exampleFile, exampleMonitor, "O1234"},
        StreamCase{"EndOfBlockPairIsOneLineEnd", {"%\nO1\x8d\nG1\x8d\n%"}, "\r\n\r\nO1\r\nG1\r\n\r\n",
                   "%\n:A\nO1 EB\nG1 EB\n%\n", "O1"},
        StreamCase{"EndOfBlockPairSplitAcrossReads", {"%\nO1\x8d", "\nG1\x8d", "\n%"}, "\r\n\r\nO1\r\nG1\r\n\r\n",
                   "%\n:A\nO1 EB\nG1 EB\n%\n", "O1"},
        StreamCase{"ParityCrBeforeOtherByteIsACr", {"%\nO1\x8dX\n%"}, "\r\n\r\nO1X\r\n\r\n", "%\n:A\nO1:DX:A\n%\n",
                   "O1X"},
        StreamCase{"TabCrAndNulAreShownNotStored", {QByteArray("%\nG0\tX1\r\n\0Y%", 12)}, "\r\n\r\nG0X1\r\nY\r\n",
                   "%\n:A\nG0:9X1:D:A\n:0Y%\n", ""},
        StreamCase{"ColonAtALineStartIsAProgramNumber", {"%\n:1234\nG0:1\n%"}, "\r\n\r\nO1234\r\nG0:1\r\n\r\n",
                   "%\n:A\nO1234:A\nG0:1:A\n%\n", "O1234"},
        StreamCase{"OInsideALineStartsNothing", {"%\nO1\nG0O2\n%"}, "\r\n\r\nO1\r\nG0O2\r\n\r\n",
                   "%\n:A\nO1:A\nG0O2:A\n%\n", "O1"},
        StreamCase{"BytesBeforeTheStartMarkAreStored", {"\n\n%\nO1\n%"}, "\r\n\r\n\r\n\r\nO1\r\n\r\n",
                   ":A\n:A\n%\n:A\nO1:A\n%\n", "O1"},
        StreamCase{"BytesAfterTheEndMarkAreLeft", {"%\nO1\n%\nO2\n"}, "\r\n\r\nO1\r\n\r\n", "%\n:A\nO1:A\n%\n",
                   "O1"},
        StreamCase{"DeleteAndFileSeparatorArePlainBytes", {"%\nA\x7f\x1c\x1a\n%"}, "\r\n\r\nA\x7f\x1c\x1a\r\n\r\n",
                   "%\n:A\nA\x7f\x1c\x1a:A\n%\n", ""}),
    [](const testing::TestParamInfo<StreamCase> &info) { return std::string(info.param.name); });

TEST(ReceiveMachineTest, Dc3StopsForItsBoxAndIsStoredAfterIt)
{
    Reception run;
    // The literal is split after \x93, since the hex escape would otherwise take the B as a
    // further digit.
    run.read("%\nA\x93" "B\n%");
    EXPECT_EQ(run.stops, (std::vector{ReceiveMachine::Stop::RoadStop, ReceiveMachine::Stop::EndMark}));
    EXPECT_EQ(run.file, QByteArray("\r\n\r\nA\x13" "B\r\n\r\n"));
}

TEST(ReceiveMachineTest, EveryReceiveWaitsForItsOwnStartMark)
{
    Reception run;
    // This read has no closing %, so the single stop expected below comes from the second read.
    run.read("%\nO1\n");
    run.machine.start();
    run.read("%\nO2\n%");
    EXPECT_EQ(run.stops, std::vector{ReceiveMachine::Stop::EndMark});
}

// The monitor starts again at its top before every character while the count of
// line ends stays at a multiple of 60: after the 60th only the last one shows.
TEST(ReceiveMachineTest, MonitorStartsAgainAfterSixtyLineEnds)
{
    Reception run;
    // The leading line feeds stop one short of the limit; the one after AB is the 60th.
    run.read(QByteArray(59, '\n') + "AB\nCD");
    EXPECT_EQ(run.monitor.text(), QStringLiteral("D"));
    // The restart concerns the monitor alone: the file keeps all 60 line ends and the letters
    // around the last.
    EXPECT_EQ(run.file, QByteArray("\r\n").repeated(59) + "AB\r\nCD");
}

}
