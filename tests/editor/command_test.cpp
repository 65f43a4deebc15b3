/*
 * Feeds command values, each with the loaded flag, to `classifyCommand` and compares the returned
 * `BufferCommand` with the expected fields of the table row. The classification takes just those
 * two inputs, so the tests need no buffer, window or file. Each row becomes a test of its own,
 * named after the row.
 */
#include "editor/buffer_command.h"

#include <gtest/gtest.h>

#include <string>

// The dispatch of fileload's command values.

namespace {

using Op = BufferCommand::Operation;
using Marks = BufferCommand::Marks;

// `myp` and `loaded` are the inputs, the fields from `operation` on are the expected result. The
// rows fill the struct by position, so a field added or moved here must be added or moved in every
// row.
struct CommandCase {
    const char *name;
    std::int16_t myp;
    bool loaded;
    Op operation;
    // The command value without its base: 1014 gives page 14, 2003 gives selection 3.
    int argument;
    Marks marks;
    bool marktoggle;
    bool offersSave;
    bool clearsArrays;
    bool restoresP;
    bool unloads;
    bool endSteps;
    // Equals `myp` in most rows, but -1, -2 and 0 give 0, and 9996 and 9997 give 1, the program
    // they select.
    std::int16_t pEntry;
};

// GoogleTest finds this overload through the namespace of `CommandCase` and prints the row's name
// instead of the raw bytes of the struct.
void PrintTo(const CommandCase &c, std::ostream *os)
{
    *os << c.name;
}

constexpr bool yes = true;
constexpr bool no = false;

// With nothing loaded, the values that would empty, select or show a page fall back to `ReadFile`.
// The fallback can change other fields too: 2003 loses its toggle, and a page value then offers
// the save. Macro fetch, join save and join indicator expect the same result either way. The rows
// 1026 and 1027 enclose the upper limit of the pages that restore p.
const CommandCase commandCases[] = {
    // name                     MYP   loaded operation        arg marks           toggle save clear restore unload end  p
    {"MinusOneLoaded",           -1,   yes, Op::ReadFile,      0, Marks::Keep,     no,  yes, yes,  no,     yes,   yes, 0},
    {"MinusOneNotLoaded",        -1,   no,  Op::ReadFile,      0, Marks::Keep,     no,  yes, yes,  no,     yes,   yes, 0},
    {"MinusTwoReadsWithoutClear",-2,   yes, Op::ReadFile,      0, Marks::Keep,     no,  yes, no,   no,     yes,   yes, 0},
    {"ZeroLoadedEmpties",         0,   yes, Op::Empty,         0, Marks::Keep,     no,  yes, no,   no,     no,    yes, 0},
    {"ZeroNotLoadedReads",        0,   no,  Op::ReadFile,      0, Marks::Keep,     no,  yes, no,   no,     no,    yes, 0},
    {"OneSelects",                1,   yes, Op::Select,        1, Marks::Keep,     no,  yes, no,   no,     no,    yes, 1},
    {"FiveNotLoadedReads",        5,   no,  Op::ReadFile,      0, Marks::Keep,     no,  yes, no,   no,     no,    yes, 5},
    {"Page0Shown",             1000,   yes, Op::ShowPage,      0, Marks::Keep,     no,  no,  no,   yes,    no,    yes, 1000},
    {"Page14Shown",            1014,   yes, Op::ShowPage,     14, Marks::Keep,     no,  no,  no,   yes,    no,    yes, 1014},
    {"Page26NotLoadedReads",   1026,   no,  Op::ReadFile,      0, Marks::Keep,     no,  yes, no,   yes,    no,    yes, 1026},
    {"Page27KeepsNoP",         1027,   yes, Op::ShowPage,     27, Marks::Keep,     no,  no,  no,   no,     no,    yes, 1027},
    {"ToggleAndSelect3",       2003,   yes, Op::Select,        3, Marks::Keep,     yes, yes, no,   no,     no,    yes, 2003},
    {"ToggleNotLoadedReads",   2003,   no,  Op::ReadFile,      0, Marks::Keep,     no,  yes, no,   no,     no,    yes, 2003},
    {"MacroFetch",             7265,   yes, Op::MacroFetch,    0, Marks::Keep,     no,  no,  no,   no,     no,    no,  7265},
    {"MacroFetchNotLoaded",    7265,   no,  Op::MacroFetch,    0, Marks::Keep,     no,  no,  no,   no,     no,    no,  7265},
    {"ReadViewCheck",          9994,   yes, Op::ReadViewCheck, 0, Marks::Keep,     no,  no,  no,   no,     no,    no,  9994},
    {"ClearMarksSelects1",     9996,   yes, Op::Select,        1, Marks::ClearAll, no,  yes, no,   no,     no,    yes, 1},
    {"ClearMarksNotLoaded",    9996,   no,  Op::ReadFile,      0, Marks::ClearAll, no,  yes, no,   no,     no,    yes, 1},
    {"MarkAllSelects1",        9997,   yes, Op::Select,        1, Marks::MarkAll,  no,  yes, no,   no,     no,    yes, 1},
    {"MarkAllNotLoaded",       9997,   no,  Op::ReadFile,      0, Marks::MarkAll,  no,  yes, no,   no,     no,    yes, 1},
    // The join save offers no save, nor does a command that keeps the edit view.
    {"JoinSave",               9998,   yes, Op::JoinSave,      0, Marks::Keep,     no,  no,  no,   no,     no,    yes, 9998},
    {"JoinSaveNotLoaded",      9998,   no,  Op::JoinSave,      0, Marks::Keep,     no,  no,  no,   no,     no,    yes, 9998},
    {"JoinIndicator",          9999,   yes, Op::JoinIndicator, 0, Marks::Keep,     no,  no,  no,   no,     no,    yes, 9999},
    {"JoinIndicatorNotLoaded", 9999,   no,  Op::JoinIndicator, 0, Marks::Keep,     no,  no,  no,   no,     no,    yes, 9999},
};

class Command : public ::testing::TestWithParam<CommandCase> {};

TEST_P(Command, IsClassifiedAsItsRowSays)
{
    const CommandCase &c = GetParam();
    const BufferCommand command = classifyCommand(c.myp, c.loaded);
    // EXPECT throughout, so one run shows every field in which a row differs.
    EXPECT_EQ(command.operation, c.operation);
    // The argument has a meaning just for these two operations; the 0 in the other rows is a
    // filler that is not compared.
    if (c.operation == Op::Select || c.operation == Op::ShowPage) {
        EXPECT_EQ(command.argument, c.argument);
    }
    EXPECT_EQ(command.marks, c.marks);
    EXPECT_EQ(command.marktoggle, c.marktoggle);
    EXPECT_EQ(command.offersSave, c.offersSave);
    EXPECT_EQ(command.clearsArrays, c.clearsArrays);
    EXPECT_EQ(command.restoresP, c.restoresP);
    EXPECT_EQ(command.unloads, c.unloads);
    EXPECT_EQ(command.endSteps, c.endSteps);
    EXPECT_EQ(command.pEntry, c.pEntry);
}

// The row name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Values, Command, ::testing::ValuesIn(commandCases),
                         [](const ::testing::TestParamInfo<CommandCase> &info) { return std::string(info.param.name); });

} // namespace
