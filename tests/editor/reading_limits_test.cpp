/*
 * Tests what a reading keeps when a file reaches or passes a limit, and which messages it gives.
 * The first group feeds generated lines to Reader and compares the last stored line, pend and
 * progstart on both sides of the line and program limits. The second group writes real files and
 * reads them with readProgramFile, because there the splitting into lines matters. It also asks
 * programFileRefusal about the same path, whose answer has to agree with the reading.
 */
#include "reading_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// The limits of a reading: at most 25,999 header and
// program lines together, the line message only when a line is left unread; at most
// 199 programs.

namespace {

TEST(ReadingLimits, ExactlyTheLineLimitIsReadWithoutAMessage)
{
    Reader r;
    const BufferReading result = r.readAfterEmptying(programLines(25999, 1000));
    EXPECT_EQ(result.outcome, BufferReading::Outcome::Complete);
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(result.pend, 27);
    EXPECT_EQ(r.buffer.progstart[26], 25001);
    EXPECT_EQ(r.buffer.progstart[27], 26000);
    EXPECT_EQ(r.buffer.filelines[25999], programLines(25999, 1000).constLast());
    EXPECT_TRUE(r.buffer.filelines[26000].isEmpty());
    // Program j starts just after boundary j - 1, so it is in progress at boundary j:
    // button j shows it, except button 1, since button 0 shows program 1 already.
    EXPECT_EQ(r.buttons.captions[0], QStringLiteral(" 1"));
    EXPECT_TRUE(r.buttons.captions[1].isEmpty());
    EXPECT_FALSE(r.buttons.visible[1]);
    for (int j = 2; j < PageButtonSink::count; ++j) {
        EXPECT_EQ(r.buttons.captions[j], QStringLiteral(" %1").arg(j)) << "button " << j;
        EXPECT_TRUE(r.buttons.visible[j]) << "button " << j;
    }
}

TEST(ReadingLimits, ThirtyThousandLinesKeepTheFirst25999WithTheMessageOnce)
{
    // The whole list holds 200 programs, one more than allowed, but the line limit stops the
    // reading long before the 200th start. That is why only the line message is expected.
    const QStringList lines = programLines(30000, 150);
    Reader r;
    const BufferReading result = r.readAfterEmptying(lines);
    EXPECT_EQ(result.outcome, BufferReading::Outcome::Complete);
    EXPECT_EQ(result.messages, QStringList{bufferText::tooManyLines});
    EXPECT_EQ(result.messages.constFirst(),
              QStringLiteral("26000行を超えるファイルは編集できません 前半の25999行までを読み込みます"));
    EXPECT_EQ(r.buffer.filelines[25999], lines[25998]);
    EXPECT_TRUE(r.buffer.filelines[26000].isEmpty());
    // Programs start every 150 lines: 1, 151, ..., 25951 are the 174 starts read.
    EXPECT_EQ(result.pend, 175);
    EXPECT_EQ(r.buffer.progstart[174], 25951);
    EXPECT_EQ(r.buffer.progstart[175], 26000);
    EXPECT_EQ(result.p, 0);
}

TEST(ReadingLimits, HeaderLinesCountTowardTheLineLimit)
{
    // 26,005 lines in all, six more than are read.
    QStringList lines = headerLines(10) + programLines(25995, 1000);
    Reader r;
    const BufferReading result = r.readAfterEmptying(lines);
    EXPECT_EQ(result.messages, QStringList{bufferText::tooManyLines});
    EXPECT_EQ(r.buffer.headtext.count(QStringLiteral("\r\n")), 10);
    // 10 header lines and 25,989 program lines.
    EXPECT_EQ(r.buffer.filelines[25989], lines[25998]);
    EXPECT_TRUE(r.buffer.filelines[25990].isEmpty());
    EXPECT_EQ(r.buffer.progstart[result.pend], 25990);
}

TEST(ReadingLimits, HeaderAndProgramLinesUpToTheLimitGiveNoMessage)
{
    // 10 + 25,989 is exactly 25,999, so no line is left unread.
    Reader r;
    const BufferReading result = r.readAfterEmptying(headerLines(10) + programLines(25989, 1000));
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(r.buffer.progstart[result.pend], 25990);
}

TEST(ReadingLimits, AHeaderBeyondTheLimitIsCutAndFindsNoProgram)
{
    // A log file that never ends its header, then a program line past the limit.
    QStringList lines = headerLines(26000);
    lines.append(QStringLiteral("O0001"));
    Reader r;
    const BufferReading result = r.readAfterEmptying(lines);
    EXPECT_EQ(result.outcome, BufferReading::Outcome::NoProgramLine);
    // The order matters in this comparison: the line limit is met while reading, and the lack of a
    // program is known only at the end. The O0001 in the list stands past the limit and does not
    // count.
    EXPECT_EQ(result.messages, (QStringList{bufferText::tooManyLines, bufferText::noProgramLine}));
    EXPECT_EQ(result.readView.count(QStringLiteral("\r\n")), 25999);
    // headerLines numbers from 0, so the 25,999th line carries 25998.
    EXPECT_TRUE(result.readView.endsWith(QStringLiteral("% header line 25998\r\n")));
    EXPECT_EQ(result.pend, 1);
    EXPECT_EQ(result.p, 1);
}

TEST(ReadingLimits, AHeaderOfExactlyTheLimitGivesOnlyTheNoProgramMessage)
{
    Reader r;
    const BufferReading result = r.readAfterEmptying(headerLines(25999));
    // The line message would need one more line in the file; that the limit is used up is not
    // enough.
    EXPECT_EQ(result.messages, QStringList{bufferText::noProgramLine});
}

TEST(ReadingLimits, TwoHundredProgramsKeep199WithTheMessage)
{
    const QStringList lines = programLines(2000, 10); // 200 programs of 10 lines
    Reader r;
    const BufferReading result = r.readAfterEmptying(lines);
    EXPECT_EQ(result.outcome, BufferReading::Outcome::Complete);
    EXPECT_EQ(result.messages, QStringList{bufferText::tooManyPrograms});
    EXPECT_EQ(result.messages.constFirst(),
              QStringLiteral("199を超えるプログラムは編集できません 前半の199プログラムまでを読み込みます"));
    EXPECT_EQ(result.pend, 200);
    // Program 199 starts at 198 * 10 + 1 = 1981 and ends at 1990. progstart[200] is therefore
    // 1991, the index where the unread start would have gone.
    EXPECT_EQ(r.buffer.progstart[199], 1981);
    // The reading stops before the 200th program start: that line is not stored.
    EXPECT_EQ(r.buffer.progstart[200], 1991);
    EXPECT_EQ(r.buffer.filelines[1990], lines[1989]);
    EXPECT_TRUE(r.buffer.filelines[1991].isEmpty());
    EXPECT_EQ(result.p, 0);
}

TEST(ReadingLimits, Exactly199ProgramsGiveNoMessage)
{
    Reader r;
    const BufferReading result = r.readAfterEmptying(programLines(1990, 10));
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(result.pend, 200);
    EXPECT_EQ(r.buffer.progstart[200], 1991);
}

TEST(ReadingLimits, TheProgramLimitBeforeTheLineLimitGivesOnlyItsMessage)
{
    Reader r;
    const BufferReading result = r.readAfterEmptying(programLines(30000, 100));
    EXPECT_EQ(result.messages, QStringList{bufferText::tooManyPrograms});
    EXPECT_EQ(result.pend, 200);
    EXPECT_EQ(r.buffer.progstart[200], 19901);
}

TEST(ReadingLimits, The199ProgramsOfTheLargestFile)
{
    // The benchmark's file: 25,999 lines, 199 programs.
    Reader r;
    const BufferReading result = r.readAfterEmptying(programLines(25999, 131));
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(result.pend, 200);
    EXPECT_EQ(r.buffer.progstart[199], 198 * 131 + 1);
    EXPECT_EQ(r.buffer.progstart[200], 26000);
}

} // namespace

namespace {

// Files with very long lines, as the reading rule splits them: the buffer takes a
// line of up to ProgramBuffer::maxLineLength characters whole; a longer one among
// the lines to be read refuses the file with the message, leaving the buffer as
// after reading an empty file.
struct LongLineCase {
    const char *name;
    QByteArray bytes;
    // The refused line, counted from 1, and whether the message tells about the
    // LF; 0 when the file is read or refused as a whole.
    qsizetype line;
    // Used only to build the expected text for a refused line; it is true when the line swallowed
    // LFs because the file also holds a CR.
    bool holdsLf;
    // Whether the lines to be read together refuse the file.
    bool tooLongTogether = false;
};

void PrintTo(const LongLineCase &c, std::ostream *os) { *os << c.name; }

class LongLines : public testing::TestWithParam<LongLineCase> {};

// ASCII letters take one byte each, so the byte count here is also the character count that the
// limit is about.
const QByteArray longest(ProgramBuffer::maxLineLength, 'G');

TEST_P(LongLines, AreReadWholeUpToTheLimitAndRefuseTheFileBeyondIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("long.rv4"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes);
    file.close();
    Reader r;
    // Fills the buffer first, so that the empty headtext checked after a refusal shows that the
    // old header was really cleared.
    r.read({QStringLiteral("(OLD HEADER)"), QStringLiteral("O1"), QStringLiteral("O2")});
    const BufferReading result = readProgramFile(r.buffer, r.buttons, path);
    // Every case that is read has the longest allowed line as its second, hence the size check on
    // index 2. Messages are not compared here, since some of these files have more than 25,999
    // lines.
    if (GetParam().line == 0 && !GetParam().tooLongTogether) {
        EXPECT_EQ(result.outcome, BufferReading::Outcome::Complete);
        EXPECT_EQ(r.buffer.filelines[2].size(), ProgramBuffer::maxLineLength);
        EXPECT_EQ(programFileRefusal(path), std::nullopt);
        return;
    }
    const QString message = GetParam().tooLongTogether
                                ? bufferText::textTooLong(path)
                                : bufferText::lineTooLong(path, GetParam().line, GetParam().holdsLf);
    EXPECT_EQ(result.outcome, BufferReading::Outcome::Refused);
    EXPECT_EQ(result.messages, QStringList{message});
    EXPECT_EQ(programFileRefusal(path), message);
    EXPECT_TRUE(r.buffer.headtext.isEmpty());
    EXPECT_TRUE(result.readView.isEmpty());
    EXPECT_EQ(result.pend, 1);
}

// With the limits named in the messages, 10,000 and 4,000,000, the text limit cases hold 5 + 399 *
// 10,000 + 9,995 = 4,000,000 characters, which is read, and one more, which is refused; line ends
// do not count. A single CR anywhere stops LF from ending lines: 2,000 times "G01X1.\n" after
// "O0001\r" is one line of 14,000. In the last case the long line is number 26,000, so it does not
// matter.
INSTANTIATE_TEST_SUITE_P(
    Files, LongLines,
    testing::Values(
        LongLineCase{"LineOfTheLimitIsReadWhole", "O0001\r\n" + longest + "\r\nM30\r\n", 0, false},
        LongLineCase{"OneCharacterMoreRefusesTheFile", "O0001\r\n" + longest + "G\r\nM30\r\n", 2, false},
        LongLineCase{"FileWithoutLineEnds", "O0001" + longest.repeated(3), 1, false},
        LongLineCase{"LfLogWithOneCr", "O0001\r" + QByteArray("G01X1.\n").repeated(2000), 2, true},
        LongLineCase{"LfLogWithoutCrIsRead", "O0001\n" + longest + "\n" + QByteArray("G01X1.\n").repeated(2000), 0,
                     false},
        LongLineCase{"LinesOfTheTextLimitAreRead",
                     "O0001\r\n" + (longest + "\r\n").repeated(ProgramBuffer::maxTextLength / longest.size() - 1) +
                         QByteArray(longest.size() - 5, 'G'),
                     0, false},
        LongLineCase{"LinesLongerThanTheTextLimitTogether",
                     "O0001\r\n" + (longest + "\r\n").repeated(ProgramBuffer::maxTextLength / longest.size() - 1) +
                         QByteArray(longest.size() - 4, 'G'),
                     0, false, true},
        LongLineCase{"NineMegabytesWithoutLineEnds", "O0001" + QByteArray(9000000, 'G'), 1, false},
        LongLineCase{"NineMegabytesOfShortLinesReadTheirFirstLines",
                     "O0001\r\n" + longest + "\r\n" + QByteArray("G01X1.\r\n").repeated(1100000), 0, false},
        LongLineCase{"ACrFarBehindKeepsEveryLfInTheLines",
                     "O0001\n" + longest + "\n" + QByteArray("G01X1.\n").repeated(1300000) + "\r", 1, true},
        LongLineCase{"LongLinePastTheLinesReadIsNotLookedAt",
                     "O0001\r\n" + longest + "\r\n" + QByteArray("G01X1.\r\n").repeated(25997) + longest + "G", 0,
                     false}),
    [](const testing::TestParamInfo<LongLineCase> &info) { return std::string(info.param.name); });

TEST(LongLines, TheMessagesNameTheFileAndTheLimit)
{
    // Literal texts pin the wording and the \r between the parts of a message. The LF hint is a
    // fourth part, added only when the last argument is true.
    EXPECT_EQ(bufferText::textTooLong(QStringLiteral("/p/BIG.rv4")),
              QStringLiteral("大きすぎるファイルは編集できません\r/p/BIG.rv4\r読み込む行が合わせて 4000000 文字を超えています"));
    EXPECT_EQ(bufferText::lineTooLong(QStringLiteral("/p/LOG.txt"), 2, false),
              QStringLiteral("長すぎる行があるファイルは編集できません\r/p/LOG.txt\r2 行目が 10000 文字を超えています"));
    EXPECT_EQ(bufferText::lineTooLong(QStringLiteral("/p/LOG.txt"), 2, true),
              QStringLiteral("長すぎる行があるファイルは編集できません\r/p/LOG.txt\r2 行目が 10000 文字を超えています\r"
                             "CRのあるファイルでは、LFだけでは行が終わりません"));
}

}
