/*
 * Tests the results of a whole reading: the program index, the captions and visibility of the page
 * buttons, the header view and the messages. Most tests pass lines straight to Reader; the last
 * ones go through readProgramFile with a temporary folder. Whether a test calls read or
 * readAfterEmptying matters, because a reading leaves some old captions and index values in place,
 * and several tests rely on just that.
 */
#include "reading_fixture.h"

#include "platform/files/text_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Reading a file: the program index, the page captions, a file
// without a program line, a file that cannot be read.

namespace {

// Program 1 on line indices first..last-1 and so on: the lines of programs that
// start at the given indices and end before `end`.
QStringList programsStartingAt(std::initializer_list<int> starts, int end)
{
    // Gives end - 1 lines. The starts must rise and begin with 1: `next` moves on only when n
    // meets it, so a start out of order would block those after it, and lines before the first
    // start would fall into the header. Motion lines carry their own index, which makes a shifted
    // line visible.
    QStringList lines;
    int program = 1;
    auto next = starts.begin();
    for (int n = 1; n < end; ++n) {
        if (next != starts.end() && *next == n) {
            lines.append(QStringLiteral("O%1").arg(program++, 4, 10, QLatin1Char('0')));
            ++next;
        } else {
            lines.append(QStringLiteral("G01X%1.").arg(n));
        }
    }
    return lines;
}

// Buttons 4 to 26, which together with the four captions spelled out in the test make 27.
const QStringList emptyCaptionsFrom4 = QStringList(23, QString());

TEST(Reading, CaptionsFollowTheProgramInProgressAtEachPageBoundary)
{
    // Program 1 on line indices 1 to 2,599, program 2 from 2,600 to 3,500.
    Reader r;
    // Boundaries fall at 1,000, 2,000 and 3,000. Program 1 is in progress at the first two, but
    // button 1 stays blank because button 0 shows program 1 already, while button 2 does show "
    // 1". At 3,000 program 2 is in progress; 4,000 is never reached.
    const BufferReading result = r.readAfterEmptying(programsStartingAt({1, 2600}, 3501));
    ASSERT_EQ(result.outcome, BufferReading::Outcome::Complete);
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(result.pend, 3);
    EXPECT_EQ(result.p, 0);
    EXPECT_EQ(r.buffer.progstart[1], 1);
    EXPECT_EQ(r.buffer.progstart[2], 2600);
    EXPECT_EQ(r.buffer.progstart[3], 3501);
    EXPECT_EQ(r.buffer.filelines[3500], QStringLiteral("G01X3500."));
    EXPECT_TRUE(r.buffer.filelines[3501].isEmpty());

    const QStringList expected = QStringList{QStringLiteral(" 1"), QString(), QStringLiteral(" 1"), QStringLiteral(" 2")}
                                 + emptyCaptionsFrom4;
    EXPECT_EQ(r.captions(), expected);
    for (int i = 0; i < PageButtonSink::count; ++i)
        EXPECT_EQ(r.buttons.visible[i], i == 0 || i == 2 || i == 3) << "button " << i;
}

TEST(Reading, ABoundaryRightAfterTheLastLineStillSetsItsCaption)
{
    // 999 lines: n becomes 1,000 after the last one, and page 1 gets the caption of
    // the program in progress, as the Part's steps 7.5 and 7.6 order it.
    Reader r;
    const BufferReading result = r.readAfterEmptying(programsStartingAt({1, 500}, 1000));
    EXPECT_EQ(result.pend, 3);
    EXPECT_EQ(r.buffer.progstart[3], 1000);
    EXPECT_EQ(r.buttons.captions[1], QStringLiteral(" 2"));
    EXPECT_TRUE(r.buttons.visible[1]);
    // The index stops at 1,000, so boundary 2,000 sets nothing and the empty caption hides the
    // button.
    EXPECT_FALSE(r.buttons.visible[2]);
}

TEST(Reading, ManyProgramsOnOnePageShowTheOneInProgressAtTheBoundary)
{
    // Programs every 100 lines: at index 1,000 program 10 is in progress.
    Reader r;
    // Program 10 covers 901 to 1,000 and program 11 starts at 1,001, so a start one line after the
    // boundary does not count for it. The same holds for program 20 at 2,000.
    const BufferReading result = r.readAfterEmptying(programLines(2500, 100));
    EXPECT_EQ(result.pend, 26);
    EXPECT_EQ(r.buttons.captions[0], QStringLiteral(" 1"));
    EXPECT_EQ(r.buttons.captions[1], QStringLiteral(" 10"));
    EXPECT_EQ(r.buttons.captions[2], QStringLiteral(" 20"));
    EXPECT_TRUE(r.buttons.captions[3].isEmpty());
    EXPECT_EQ(r.buffer.progstart[25], 2401);
    EXPECT_EQ(r.buffer.progstart[26], 2501);
}

TEST(Reading, DoesNotResetCaptionsOnlyHidesThoseWithoutANumber)
{
    Reader r;
    // These captions are set before a reading of ten lines, which reaches no boundary and so
    // writes none of them. Afterwards only the number decides: " 7" stays visible, while "x", " 0"
    // and the empty caption of button 1 lead to hidden buttons.
    r.buttons.captions[5] = QStringLiteral(" 7");
    r.buttons.captions[6] = QStringLiteral("x");
    r.buttons.captions[7] = QStringLiteral(" 0");
    const BufferReading result = r.read(programLines(10, 5));
    EXPECT_EQ(result.pend, 3);
    EXPECT_EQ(r.buttons.captions[5], QStringLiteral(" 7"));
    EXPECT_TRUE(r.buttons.visible[5]);
    EXPECT_FALSE(r.buttons.visible[6]);
    EXPECT_FALSE(r.buttons.visible[7]);
    EXPECT_FALSE(r.buttons.visible[1]);
}

TEST(Reading, SetsTheBufferStateOfAReading)
{
    Reader r;
    // A value other than -1, so that the check below proves it was replaced.
    r.buffer.rtb1len = 1234;
    const BufferReading result = r.readAfterEmptying({QStringLiteral("(HEAD)"), QStringLiteral("O1"), QStringLiteral("M30")});
    EXPECT_EQ(result.outcome, BufferReading::Outcome::Complete);
    EXPECT_TRUE(result.programFound());
    EXPECT_EQ(r.buffer.fileloaded, 1);
    EXPECT_EQ(r.buffer.rtb1len, -1);
    EXPECT_EQ(r.buffer.headtext, QStringLiteral("(HEAD)\r\n"));
    EXPECT_EQ(result.readView, QStringLiteral("(HEAD)\r\n"));
    EXPECT_TRUE(r.buffer.filelines[0].isEmpty());
    EXPECT_EQ(r.buffer.filelines[1], QStringLiteral("O1"));
    EXPECT_EQ(r.buffer.filelines[2], QStringLiteral("M30"));
    EXPECT_EQ(r.buffer.progstart[2], 3);
    EXPECT_EQ(result.pend, 2);
    EXPECT_EQ(result.p, 0);
}

TEST(Reading, AFileWithoutAProgramLineShowsItsHeaderAndLeavesOnlyTheFreeEntry)
{
    Reader r;
    // Leaves three programs in progstart and hides the buttons without a number. The next reading
    // is made without an emptying, so whatever it does not touch can be seen.
    r.read(programLines(30, 10)); // an earlier file
    r.buttons.captions[3] = QStringLiteral(" 3");
    // A copy, not a reference; otherwise the comparison after the second reading would hold by
    // itself.
    const auto progstartBefore = r.buffer.progstart;

    const BufferReading result = r.read({QStringLiteral("%"), QStringLiteral("(NO PROGRAM)"), QStringLiteral("G00X1.")});
    EXPECT_EQ(result.outcome, BufferReading::Outcome::NoProgramLine);
    EXPECT_FALSE(result.programFound());
    // With no line to end the header, even the motion line G00X1. becomes header text.
    EXPECT_EQ(result.readView, QStringLiteral("%\r\n(NO PROGRAM)\r\nG00X1.\r\n"));
    EXPECT_EQ(r.buffer.headtext, result.readView);
    EXPECT_EQ(result.messages, QStringList{bufferText::noProgramLine});
    EXPECT_EQ(result.messages.constFirst(), QStringLiteral("Oを頭にしたファイル名がありませんでした"));
    EXPECT_EQ(result.pend, 1);
    EXPECT_EQ(result.p, 1);
    EXPECT_EQ(r.buffer.fileloaded, 1);
    EXPECT_EQ(r.buffer.rtb1len, -1);
    // progstart and the captions keep their values; nothing is hidden.
    EXPECT_EQ(r.buffer.progstart, progstartBefore);
    EXPECT_EQ(r.buttons.captions[0], QStringLiteral(" 1"));
    EXPECT_EQ(r.buttons.captions[3], QStringLiteral(" 3"));
}

TEST(Reading, AnEmptyFileBehavesAsAFileWithoutAProgramLine)
{
    Reader r;
    const BufferReading result = r.readAfterEmptying({});
    EXPECT_EQ(result.outcome, BufferReading::Outcome::NoProgramLine);
    EXPECT_TRUE(result.readView.isEmpty());
    EXPECT_TRUE(r.buffer.headtext.isEmpty());
    EXPECT_EQ(result.messages, QStringList{bufferText::noProgramLine});
    EXPECT_EQ(result.pend, 1);
    EXPECT_EQ(result.p, 1);
    // Button 0 shows program 1 even though the file has none, and pend 1 leaves no program before
    // the free entry.
    EXPECT_EQ(r.buttons.captions[0], QStringLiteral(" 1"));
    EXPECT_TRUE(r.buttons.visible[1]); // nothing hidden after a reading without programs
}

TEST(Reading, ReadsAFileInCodePage932)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("O1234.rv4"));
    // The Japanese text must come back unchanged through the file. The blanks show that lines from
    // a file get the same treatment as lines in memory: both go from around O1234, and one of two
    // goes after G01X10.
    writeTextLines(path, {QStringLiteral("(荒加工 外径)"), QStringLiteral(" O1234(シャフト) "), QStringLiteral("G01X10.  ")});

    Reader r;
    const BufferReading result = readProgramFile(r.buffer, r.buttons, path);
    EXPECT_EQ(result.outcome, BufferReading::Outcome::Complete);
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(result.readView, QStringLiteral("(荒加工 外径)\r\n"));
    EXPECT_EQ(r.buffer.filelines[1], QStringLiteral("O1234(シャフト)"));
    EXPECT_EQ(r.buffer.filelines[2], QStringLiteral("G01X10. "));
    EXPECT_EQ(result.pend, 2);
}

TEST(Reading, AFileThatCannotBeReadIsReportedWithItsPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Nothing is ever written to this path, so opening it must fail.
    const QString path = dir.filePath(QStringLiteral("vanished.nc"));

    Reader r;
    r.read({QStringLiteral("(OLD HEADER)"), QStringLiteral("O1"), QStringLiteral("O2")});
    // Set to 0 after the first reading, so that the 1 expected below can only come from the failed
    // one.
    r.buffer.fileloaded = 0;
    const BufferReading result = readProgramFile(r.buffer, r.buttons, path);
    EXPECT_EQ(result.outcome, BufferReading::Outcome::Unreadable);
    // The literal text pins the wording with the path after a \r; the next check ties
    // bufferText::cannotRead to it.
    EXPECT_EQ(result.messages, QStringList{QStringLiteral("ファイルを読み込めません\r") + path});
    EXPECT_EQ(result.messages, QStringList{bufferText::cannotRead(path)});
    EXPECT_EQ(programFileRefusal(path), std::nullopt); // the reading tells
    // As after reading an empty file, without its message.
    EXPECT_TRUE(result.readView.isEmpty());
    EXPECT_TRUE(r.buffer.headtext.isEmpty());
    EXPECT_EQ(result.pend, 1);
    EXPECT_EQ(result.p, 1);
    EXPECT_EQ(r.buffer.fileloaded, 1);
    EXPECT_EQ(r.buffer.rtb1len, -1);
    EXPECT_EQ(r.buttons.captions[0], QStringLiteral(" 1"));
}

TEST(Reading, AFolderCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Reader r;
    // The path exists but is a folder, so a mere check for existence would not be enough to give
    // this result.
    const BufferReading result = readProgramFile(r.buffer, r.buttons, dir.path());
    EXPECT_EQ(result.outcome, BufferReading::Outcome::Unreadable);
    EXPECT_EQ(result.messages, QStringList{bufferText::cannotRead(dir.path())});
}

} // namespace
