/*
 * Pins down the program buffer when newly constructed, after `clearArrays` alone and after
 * `emptyBuffer`, which resets the buffer and the button sink together. The two clearing tests
 * first dirty a `Reader` through `fill`, so their expectations separate what is wiped from what is
 * kept. The last test reads the same lines into a fresh `Reader` and a used one and compares the
 * results.
 */
#include "reading_fixture.h"

#include <gtest/gtest.h>

// The buffer's state as the window creates it, value -1's clearing and the emptying.

namespace {

TEST(ProgramBuffer, StartsEmptyWithTheFreeEntryText)
{
    ProgramBuffer buffer;
    EXPECT_EQ(buffer.filelines.size(), 30001u);
    EXPECT_EQ(buffer.progstart.size(), 201u);
    EXPECT_EQ(buffer.progmark.size(), 201u);
    EXPECT_EQ(buffer.pagetext.size(), 27u);
    EXPECT_EQ(buffer.fileloaded, 0);
    EXPECT_EQ(buffer.rtb1len, -1);
    EXPECT_EQ(buffer.freetext, QStringLiteral("O0999\n(自由書き込み領域)\nM30\n"));
    EXPECT_TRUE(buffer.headtext.isEmpty());
}

// Values set by hand after the reading differ from those of a new buffer, so a wipe and a survival
// both show. `fileloaded`, `headtext` and the captions stay as the reading left them.
void fill(Reader &r)
{
    r.read(headerLines(2) + programLines(3000, 700));
    r.buffer.progmark[2] = -1;
    r.buffer.pagetext[3] = QStringLiteral("page 3");
    r.buffer.lastp = 4;
    r.buffer.freetext = QStringLiteral("O0999\nfree\n");
}

TEST(ProgramBuffer, ValueMinusOneClearsTheArraysOnly)
{
    Reader r;
    fill(r);
    r.buffer.clearArrays();
    // ASSERT leaves the test at the first line still filled, where EXPECT could report thousands.
    for (const QString &line : r.buffer.filelines)
        ASSERT_TRUE(line.isEmpty());
    for (const QString &text : r.buffer.pagetext)
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(r.buffer.progstart, (std::array<std::int16_t, 201>{}));
    EXPECT_EQ(r.buffer.progmark, (std::array<std::int16_t, 201>{}));
    EXPECT_EQ(r.buffer.fileloaded, 1);
    EXPECT_EQ(r.buffer.lastp, 4);
    EXPECT_FALSE(r.buffer.headtext.isEmpty());
    EXPECT_EQ(r.buffer.freetext, QStringLiteral("O0999\nfree\n"));
    EXPECT_EQ(r.buttons.captions[1], QStringLiteral(" 2")); // the buttons are not touched
}

TEST(ProgramBuffer, EmptyingClearsTheBufferAndShowsEveryButtonWithoutCaption)
{
    Reader r;
    fill(r);
    // Button 10 must be hidden beforehand, or its visibility afterwards would prove nothing.
    ASSERT_FALSE(r.buttons.visible[10]);
    emptyBuffer(r.buffer, r.buttons);
    for (const QString &line : r.buffer.filelines)
        ASSERT_TRUE(line.isEmpty());
    for (const QString &text : r.buffer.pagetext)
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(r.buffer.progstart, (std::array<std::int16_t, 201>{}));
    EXPECT_EQ(r.buffer.progmark, (std::array<std::int16_t, 201>{}));
    EXPECT_EQ(r.buffer.fileloaded, 0);
    for (int i = 0; i < PageButtonSink::count; ++i) {
        EXPECT_TRUE(r.buttons.captions[i].isEmpty()) << "button " << i;
        EXPECT_TRUE(r.buttons.visible[i]) << "button " << i;
    }
    EXPECT_EQ(r.buffer.freetext, QStringLiteral("O0999\nfree\n"));
}

TEST(ProgramBuffer, AReadingAfterAnEmptyingFindsTheSameAsTheFirst)
{
    const QStringList lines = headerLines(3) + programLines(4321, 250);
    Reader first;
    const BufferReading a = first.readAfterEmptying(lines);
    Reader again;
    // A different program goes in first, so lines, starts or captions left over from it would
    // break the comparisons below.
    again.read(programLines(9000, 50));
    const BufferReading b = again.readAfterEmptying(lines);
    EXPECT_EQ(a.pend, b.pend);
    EXPECT_EQ(first.buffer.progstart, again.buffer.progstart);
    EXPECT_EQ(first.buffer.filelines, again.buffer.filelines);
    EXPECT_EQ(first.captions(), again.captions());
    EXPECT_EQ(first.buttons.visible, again.buttons.visible);
}

} // namespace
