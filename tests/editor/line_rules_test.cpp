/*
 * Checks how a reading treats one line at a time, with two tables of cases. The first puts a line
 * into the program part and looks at the stored text and the program index; the second gives whole
 * short files and looks at where the header stops. Both go through Reader::readAfterEmptying on a
 * new Reader, so no case depends on another. The two parts of a file follow different rules: a
 * line that starts a program in the body may be plain header text before it.
 */
#include "reading_fixture.h"

#include <gtest/gtest.h>

#include <string>

// The rules of a single line: what is stored and whether it starts a program,
// and which lines end the header.

namespace {

struct LineCase {
    const char *name;
    const char16_t *line;
    const char16_t *stored;
    bool starts;
};

void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each line is read as the second body line, after "O0001".
const LineCase lineCases[] = {
    {"BlankBeforeOAndTrailingBlankRemoved", u" O5678 ", u"O5678", true},
    {"TwoTrailingBlanksKeepOne", u"G01 X10.  ", u"G01 X10. ", false},
    {"OneTrailingBlankRemoved", u"G01 X10. ", u"G01 X10.", false},
    {"PlainLineUnchanged", u"G00X100.Z5.", u"G00X100.Z5.", false},
    {"GOIsNoStart", u"GO1", u"GO1", false},
    {"CommentOIsNoStart", u"(O1234)", u"(O1234)", false},
    {"SecondCharacterOStarts", u"/O100", u"/O100", true},
    {"DollarAloneStarts", u"$", u"$", true},
    {"SecondCharacterDollarStarts", u"X$1", u"X$1", true},
    {"GDollarStarts", u"G$", u"G$", true},
    {"CommentDollarStarts", u"($1)", u"($1)", true},
    {"FirstCharacterOStarts", u"O2", u"O2", true},
    {"LowerCaseODoesNotStart", u"o100", u"o100", false},
    {"LowerCaseSecondODoesNotStart", u"/o100", u"/o100", false},
    {"BlankBeforeDollarRemoved", u" $7", u"$7", true},
    {"BlankBeforeOAloneRemoved", u" O", u"O", true},
    {"TwoBlanksBeforeOStay", u"  O1", u"  O1", false},
    {"LeadingLfRemoved", u"\nO100", u"O100", true},
    {"TwoLeadingLfsRemoved", u"\n\nG01", u"G01", false},
    {"LeadingLfBeforeGOStaysNoStart", u"\nGO1", u"GO1", false},
    {"LoneLfKept", u"\n", u"\n", false},
    {"LfAndBlankKeepsLf", u"\n ", u"\n", false},
    {"EachPassRemovesOneTrailingBlank", u" O1  ", u"O1", true},
    {"PassesAfterLfRemoveMoreBlanks", u"\n\nG01   ", u"G01", false},
    {"LfBeforeBlankO", u"\n O9 ", u"O9", true},
    {"LfInsideLineStays", u"G01\nX1.", u"G01\nX1.", false},
    {"SecondCharacterOAfterLfCounts", u"\nNO", u"NO", true},
    {"EmptyLine", u"", u"", false},
    {"BlankLineBecomesEmpty", u" ", u"", false},
    {"TwoBlanksLeaveOne", u"  ", u" ", false},
    {"PercentDoesNotStart", u"%", u"%", false},
};

class LineRule : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRule, StoresTheLineAndFindsTheProgramStart)
{
    const LineCase &c = GetParam();
    Reader r;
    // O0001 takes index 1 and ends the header at once, so the line under test is judged by the
    // body rules and lands at index 2.
    const BufferReading result = r.readAfterEmptying({QStringLiteral("O0001"), QString::fromUtf16(c.line)});
    ASSERT_EQ(result.outcome, BufferReading::Outcome::Complete);
    // The expected texts come from repeated passes: a pass that takes an LF or a blank off the
    // front is followed by another, and each pass takes at most one trailing blank. " O1  "
    // becomes "O1 " and then "O1", while "G01 X10.  " has nothing to lose in front, gets one pass
    // and keeps a blank.
    EXPECT_EQ(r.buffer.filelines[2], QString::fromUtf16(c.stored));
    EXPECT_EQ(r.buffer.progstart[1], 1);
    // In the cases a $ as first or second character starts a program whatever stands before it. An
    // O in second place does so after "/" or "N", but not after "G" or "(", so GO1 and (O1234)
    // stay ordinary lines.
    if (c.starts) {
        // progstart[pend] is the index just past the last stored line. With two programs that is
        // progstart[3] = 3; without a new start the same 3 stands in progstart[2].
        EXPECT_EQ(result.pend, 3);
        EXPECT_EQ(r.buffer.progstart[2], 2);
        EXPECT_EQ(r.buffer.progstart[3], 3);
    } else {
        EXPECT_EQ(result.pend, 2);
        EXPECT_EQ(r.buffer.progstart[2], 3);
    }
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, LineRule, ::testing::ValuesIn(lineCases),
                         [](const ::testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

struct HeaderCase {
    const char *name;
    // Copying a HeaderCase copies only the view of this list, not its elements. They stay valid
    // because headerCases has static storage; cases built in a passing temporary would leave the
    // copies dangling.
    std::initializer_list<const char16_t *> lines;
    const char16_t *headtext;
    const char16_t *firstLine; // filelines(1)
};

void PrintTo(const HeaderCase &c, std::ostream *os)
{
    *os << c.name;
}

// In the header an O counts only as the first character, after at most one blank: "/O100" and
// "\nO1" stay header text, kept unchanged with "\r\n" added. A $ also counts in second place, so
// "\n$1" ends the header and is then stored as "$1".
const HeaderCase headerCases[] = {
    {"FirstLineProgramHasNoHeader", {u"O1234(SHAFT)", u"G00X0"}, u"", u"O1234(SHAFT)"},
    {"FirstLineDollarHasNoHeader", {u"$PROG", u"G00X0"}, u"", u"$PROG"},
    {"PercentLineIsHeader", {u"%", u"O1"}, u"%\r\n", u"O1"},
    {"SecondCharacterDollarEndsHeader", {u"%", u"X$", u"G00"}, u"%\r\n", u"X$"},
    {"SecondCharacterOStaysInHeader", {u"%", u"/O100", u"(O2)", u"O3"}, u"%\r\n/O100\r\n(O2)\r\n", u"O3"},
    {"BlankOEndsHeader", {u"(TITLE)", u" O5 ", u"G00"}, u"(TITLE)\r\n", u"O5"},
    {"BlankDollarEndsHeader", {u"(TITLE)", u" $", u"G00"}, u"(TITLE)\r\n", u"$"},
    {"TwoBlanksBeforeOStayInHeader", {u"  O1", u"O2"}, u"  O1\r\n", u"O2"},
    {"LeadingLfBeforeOStaysInHeader", {u"\nO1", u"O2"}, u"\nO1\r\n", u"O2"},
    {"LeadingLfBeforeDollarEndsHeader", {u"%", u"\n$1"}, u"%\r\n", u"$1"},
    {"HeaderLinesKeepTheirBlanks", {u" (A) ", u"", u"O7"}, u" (A) \r\n\r\n", u"O7"},
    {"LowerCaseOStaysInHeader", {u"o1", u"O2"}, u"o1\r\n", u"O2"},
};

class HeaderRule : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderRule, EndsTheHeaderAtTheFirstProgramLine)
{
    const HeaderCase &c = GetParam();
    QStringList lines;
    for (const char16_t *line : c.lines)
        lines.append(QString::fromUtf16(line));
    Reader r;
    const BufferReading result = r.readAfterEmptying(lines);
    ASSERT_EQ(result.outcome, BufferReading::Outcome::Complete);
    EXPECT_TRUE(result.messages.isEmpty());
    EXPECT_EQ(r.buffer.headtext, QString::fromUtf16(c.headtext));
    EXPECT_EQ(result.readView, r.buffer.headtext);
    EXPECT_EQ(r.buffer.filelines[1], QString::fromUtf16(c.firstLine));
    // The line that ends the header always starts program 1.
    EXPECT_EQ(r.buffer.progstart[1], 1);
    EXPECT_EQ(r.buttons.captions[0], QStringLiteral(" 1"));
    EXPECT_TRUE(r.buttons.visible[0]);
}

INSTANTIATE_TEST_SUITE_P(Headers, HeaderRule, ::testing::ValuesIn(headerCases),
                         [](const ::testing::TestParamInfo<HeaderCase> &info) { return std::string(info.param.name); });

} // namespace
