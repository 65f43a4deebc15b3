#include "editor/page_texts.h"
#include "editor/read_view_copy.h"
#include "editor/save_names.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace {

struct CopyNameCase {
    const char *meaning;
    QString fileName;
    QString name;
    QString extension;
    QString firstFilter;
};

class CopyNameTest : public testing::TestWithParam<CopyNameCase> {};

TEST_P(CopyNameTest, ProposesTheCopyAndItsFilter)
{
    const CopyNameCase &c = GetParam();
    const CopyName copy = readViewCopyName(c.fileName);
    EXPECT_EQ(copy.name, c.name);
    EXPECT_EQ(copy.extension, c.extension);
    EXPECT_EQ(copyFilters(copy.extension).front().label, c.firstFilter);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CopyNameTest,
    testing::Values(CopyNameCase{"OneFullStop", "P.rv4", "P-copy.rv4", "rv4", "rv4ファイル (*.rv4)"},
                    CopyNameCase{"TwoFullStops", "A.B.rv4", "A-copy.B.rv4", "B.rv4", "B.rv4ファイル (*.B.rv4)"},
                    CopyNameCase{"NoFullStop", "PROGRAM", "PROGRAM", "", "すべてのファイル 　(*.*)"}),
    [](const auto &info) { return std::string(info.param.meaning); });

TEST(SaveNamesTest, PathsSplitAtTheirLastSeparatorBeforeTheEnd)
{
    EXPECT_EQ(splitPath("/a/b/P.rv4").folder, "/a/b");
    EXPECT_EQ(splitPath("/a/b/P.rv4").name, "P.rv4");
    EXPECT_EQ(splitPath("C:\\NC\\P.rv4").folder, "C:\\NC");
    EXPECT_EQ(splitPath("/a/b/").folder, "/a");
    EXPECT_EQ(splitPath("P.rv4").folder, "P.rv4");
    EXPECT_EQ(splitPath("").folder, "");
}

TEST(SaveNamesTest, OnlyTheNineForbiddenCharactersBecomeBlanks)
{
    EXPECT_EQ(fileNameOf("a\\b/c:d*e?f\"g<h>i|j(K)-L.M"), "a b c d e f g h i j(K)-L.M");
}

// Every line is a separator the read view placed when it reads like one.
std::vector<bool> placedWhereTheyReadSo(const QStringList &view)
{
    std::vector<bool> placed;
    for (const QString &line : view)
        placed.push_back(isSeparatorLine(line));
    return placed;
}

TEST(ReadViewCopyTest, SeparatorsGoAndTheBlankLinesBeforeThemWhileOtherLinesStay)
{
    const QStringList view{"%",    separatorLine(1), "O0001", "((TOOL))", "G0X1", "", " ", "", "G0X2",
                           "",     "",               separatorLine(-2),     "O0002", "M30", "", ""};
    EXPECT_EQ(readViewCopyLines(view, placedWhereTheyReadSo(view)),
              (QStringList{"%", "O0001", "((TOOL))", "G0X1 ", " ", " ", "", "G0X2", "O0002", "M30"}));
}

// The copy begins with the first kept line, and a line that ends with a blank
// takes no second one before blank lines: a copy of the copy is the same.
TEST(ReadViewCopyTest, BeginsWithTheFirstKeptLineAndAddsNoSecondBlank)
{
    const QStringList view{"", "", "%", "(HEAD) ", "", "O0001", "M30", ""};
    EXPECT_EQ(readViewCopyLines(view, placedWhereTheyReadSo(view)),
              (QStringList{" ", "", "%", "(HEAD) ", "", "O0001", "M30"}));
}

// Only the separators that the read view placed go; a line of the file that reads
// the same stays.
TEST(ReadViewCopyTest, ASeparatorThatTheReadViewDidNotPlaceStays)
{
    const QStringList view{"", separatorLine(1), "O0001", separatorLine(1), "M30"};
    EXPECT_EQ(readViewCopyLines(view, {false, true, false, false, false}),
              (QStringList{"O0001", separatorLine(1), "M30"}));
}

TEST(ReadViewCopyTest, OnlyTheProgramsOwnSeparatorLinesAreSeparators)
{
    EXPECT_TRUE(isSeparatorLine(separatorLine(1)));
    EXPECT_TRUE(isSeparatorLine(separatorLine(199)));
    EXPECT_FALSE(isSeparatorLine("((TOOL))"));
    EXPECT_FALSE(isSeparatorLine("((****************))"));
    EXPECT_FALSE(isSeparatorLine(separatorLine(1) + " "));
}

} // namespace
