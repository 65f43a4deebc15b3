#include "reading_fixture.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(result.messages, (QStringList{bufferText::tooManyLines, bufferText::noProgramLine}));
    EXPECT_EQ(result.readView.count(QStringLiteral("\r\n")), 25999);
    EXPECT_TRUE(result.readView.endsWith(QStringLiteral("% header line 25998\r\n")));
    EXPECT_EQ(result.pend, 1);
    EXPECT_EQ(result.p, 1);
}

TEST(ReadingLimits, AHeaderOfExactlyTheLimitGivesOnlyTheNoProgramMessage)
{
    Reader r;
    const BufferReading result = r.readAfterEmptying(headerLines(25999));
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
