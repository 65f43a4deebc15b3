/*
 * Checks which lines programList::joinSaveLines gives back for a set of marked entries. Each case
 * reads the same 19 lines into a fresh Reader, sets progmark to -1 for its entries and compares
 * the joined lines with the expected list. The reading comes first, since its pend is an argument
 * of the call.
 */
#include "reading_fixture.h"

#include "editor/program_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The lines that the join save writes for the marked entries of a file whose
// programs carry title comments: each title line stands at the end of the program
// before it.

namespace {

// The two lines before O0001 go into the header, so (TITLE ONE) is expected in no case and mid(2)
// is the file from program 1 on. (TITLE TWO) is stored among the lines of program 1, yet it is
// expected with program 2 and not with program 1.
const QStringList titledFile{
    "%",     "(TITLE ONE)", "O0001",         "G0X1",  "M30",  "(TITLE TWO)", "O0002", "G0X2",
    "M30",   "",            "(TITLE THREE)", "O0003", "G0X3", "M30",         "(TITLE FOUR)",
    "O0004", "G0X4",        "M30",           "(CLOSING)"};

// Expected last whenever entry 5 is marked, although titledFile holds none of these lines.
const QStringList freeLines{"O0999", "(自由書き込み領域)", "M30"};

struct JoinLinesCase {
    const char *meaning;
    std::vector<int> marked; // entry 5 is the free-writing entry
    QStringList written;
};

void PrintTo(const JoinLinesCase &c, std::ostream *os) { *os << c.meaning; }

class JoinLinesTest : public testing::TestWithParam<JoinLinesCase> {};

TEST_P(JoinLinesTest, EachProgramComesWithItsOwnTitleOnly)
{
    Reader r;
    const BufferReading reading = r.read(titledFile);
    // Four programs give pend 5, which is the number of the free-writing entry; with another pend
    // the mark on 5 would stand for something else.
    ASSERT_EQ(reading.pend, 5);
    for (int entry : GetParam().marked)
        r.buffer.progmark[entry] = -1;
    EXPECT_EQ(programList::joinSaveLines(r.buffer, reading.pend), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, JoinLinesTest,
    testing::Values(
        JoinLinesCase{"ProgramOneAndTheFreeEntry", {1, 5}, QStringList{"O0001", "G0X1", "M30"} + freeLines},
        JoinLinesCase{"ProgramsOneAndThree",
                      {1, 3},
                      {"O0001", "G0X1", "M30", "(TITLE THREE)", "O0003", "G0X3", "M30"}},
        JoinLinesCase{"ProgramTwoAlone", {2}, {"(TITLE TWO)", "O0002", "G0X2", "M30"}},
        JoinLinesCase{"NeighboursKeepTheLinesBetweenThem",
                      {2, 3},
                      {"(TITLE TWO)", "O0002", "G0X2", "M30", "", "(TITLE THREE)", "O0003", "G0X3", "M30"}},
        JoinLinesCase{"TheLastProgramKeepsItsClosingComment",
                      {4},
                      {"(TITLE FOUR)", "O0004", "G0X4", "M30", "(CLOSING)"}},
        JoinLinesCase{"ProgramThreeAndTheFreeEntry",
                      {3, 5},
                      QStringList{"(TITLE THREE)", "O0003", "G0X3", "M30"} + freeLines},
        JoinLinesCase{"EveryProgramAsTheFileHoldsThem", {1, 2, 3, 4}, titledFile.mid(2)},
        JoinLinesCase{"EveryEntry", {1, 2, 3, 4, 5}, titledFile.mid(2) + freeLines}),
    [](const auto &info) { return std::string(info.param.meaning); });

} // namespace
