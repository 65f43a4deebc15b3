/*
 * Checks how file rows are ordered by text, date and size. Texts become lists of code page 932
 * numbers, which insertionOrder places one row after another; dates first get a four-digit year
 * from dateKey so that they sort as text; sizes are read as numbers and go to sizeOrder. Both
 * order functions return row indices, the first row shown coming first. They treat ties
 * differently: insertionOrder puts the later of two equal rows in front, sizeOrder keeps them as
 * they came.
 */
#include "filescreen/row_order.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::vector<int> orderOf(const std::vector<QString> &texts, bool descending)
{
    std::vector<SortKey> keys;
    for (const QString &text : texts)
        keys.push_back(sortKey(text));
    return insertionOrder(keys, descending);
}

TEST(SortKeyTest, CodePage932CodesAsSigned16BitNumbers)
{
    EXPECT_EQ(sortKey(QStringLiteral("Aa")), (SortKey{65, 97}));
    // A double-byte code becomes negative: 0x8140 is 33088, and less 65536 that is -32448. The
    // half-width kana below has a single byte and stays positive.
    EXPECT_EQ(sortKey(QStringLiteral("　")), (SortKey{-32448}));
    EXPECT_EQ(sortKey(QStringLiteral("ｱ")), (SortKey{0xB1}));
    // é has no code in code page 932 and takes the number of 0xFCFC, which is -772.
    EXPECT_EQ(sortKey(QStringLiteral("é")), (SortKey{0xFCFC - 65536}));
}

TEST(DateKeyTest, TwoDigitYearsGetTheirCentury)
{
    EXPECT_EQ(dateKey(QStringLiteral("98/05/12 10:00:00")), QStringLiteral("1998/05/12 10:00:00"));
    // The century changes somewhere between 80 and 98: 80 still counts as 2080, while 98 is 1998.
    EXPECT_EQ(dateKey(QStringLiteral("80/01/01 00:00:00")), QStringLiteral("2080/01/01 00:00:00"));
    EXPECT_EQ(dateKey(QStringLiteral("2005/01/02 09:00:00")), QStringLiteral("2005/01/02 09:00:00"));
    EXPECT_EQ(dateKey(QString()), QString());
}

struct OrderCase {
    const char *name;
    std::vector<QString> texts;
    bool descending;
    std::vector<int> order;
};

class InsertionOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(InsertionOrderTest, RowsComeOutAsTheUsersSeeThem)
{
    EXPECT_EQ(orderOf(GetParam().texts, GetParam().descending), GetParam().order);
}

// A text that begins another ties with it, so the later row goes in front in both directions: AB,
// ABC gives 1, 0 ascending and descending. An empty text ties with any text in the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertionOrderTest,
    testing::Values(
        OrderCase{"PrefixGoesInFrontAscending", {"AB", "ABC"}, false, {1, 0}},
        OrderCase{"PrefixGoesInFrontDescending", {"AB", "ABC"}, true, {1, 0}},
        OrderCase{"EqualKeysReverse", {"x", "x", "x"}, false, {2, 1, 0}},
        OrderCase{"DotsFlipAscending", {".", ".."}, false, {1, 0}},
        OrderCase{"DotsFlipDescending", {"..", "."}, true, {1, 0}},
        OrderCase{"DigitLetterKatakanaKanjiAscending", {"漢字.rv4", "ｱ.rv4", "b.rv4", "1.rv4"}, false, {3, 2, 1, 0}},
        OrderCase{"DigitLetterKatakanaKanjiDescending", {"1.rv4", "b.rv4", "ｱ.rv4", "漢字.rv4"}, true, {3, 2, 1, 0}},
        OrderCase{"UpperCaseBeforeLowerDescendingAfter", {"O1234", "o1234"}, true, {1, 0}},
        OrderCase{"TimesOfOneDayAscending", {"2024/03/01 10:00:00", "2024/03/01 09:05:00"}, false, {1, 0}},
        OrderCase{"TimesOfOneDayDescending", {"2024/03/01 09:05:00", "2024/03/01 10:00:00"}, true, {1, 0}},
        OrderCase{"EmptyKeysReverse", {"", "", "a"}, false, {2, 1, 0}},
        OrderCase{"DigitBeforeUpperBeforeLower", {"o1234", "O1234", "1abc"}, false, {2, 1, 0}},
        OrderCase{"KanjiFirstCharacterAfterAscii", {"漢", "ｱ", "z"}, false, {2, 1, 0}},
        OrderCase{"NewestFirst",
                  {"2019/01/01 09:00:00", "2021/01/01 10:00:00", "2021/01/01 09:00:00"},
                  true,
                  {1, 2, 0}},
        OrderCase{"OldestFirst",
                  {"2019/01/01 09:00:00", "2021/01/01 10:00:00", "2021/01/01 09:00:00"},
                  false,
                  {0, 2, 1}}),
    [](const testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

TEST(InsertionOrderTest, TwoDigitYearsSortByTheirCentury)
{
    const std::vector<QString> dates = {QStringLiteral("98/05/12 10:00:00"), QStringLiteral("80/01/01 00:00:00"),
                                        QStringLiteral("05/01/02 09:00:00")};
    std::vector<SortKey> keys;
    for (const QString &date : dates)
        keys.push_back(sortKey(dateKey(date)));
    // By their two digits alone these would come out as 05, 80, 98; with the century the order is
    // 1998, 2005, 2080, which is rows 0, 2, 1.
    EXPECT_EQ(insertionOrder(keys, false), (std::vector<int>{0, 2, 1}));
}

// Dates of a few days and hours, many of them equal, in random order: each row goes
// in front of the first row already placed that it goes in front of, as placed one by
// one.
TEST(InsertionOrderTest, ManyDatesComeOutAsPlacedOneByOne)
{
    // The fixed seed gives the same rows on every run. Three days by eight hours make at most 24
    // different keys for 600 rows, so ties are certain.
    std::mt19937 random(7);
    std::vector<SortKey> keys;
    for (int i = 0; i < 600; ++i)
        keys.push_back(sortKey(QStringLiteral("2024/03/%1 %2:00:00")
                                   .arg(10 + int(random() % 3))
                                   .arg(10 + int(random() % 8))));
    for (bool descending : {false, true}) {
        std::vector<int> placed;
        for (int i = 0; i < int(keys.size()); ++i) {
            auto place = placed.begin();
            while (place != placed.end() && !goesInFront(keys[i], keys[*place], descending))
                ++place;
            placed.insert(place, i);
        }
        EXPECT_EQ(insertionOrder(keys, descending), placed) << descending;
    }
}

TEST(SizeKeyTest, TheNumberShownWithItsBlanksSkipped)
{
    EXPECT_EQ(sizeKey(QStringLiteral("　　　　　500")), 500);
    EXPECT_EQ(sizeKey(QStringLiteral(" 　　　12345")), 12345);
    // A text without a number counts as 0, which is what brings folders to the front in ascending
    // size order.
    EXPECT_EQ(sizeKey(QStringLiteral("　　　<Dir>")), 0);
    EXPECT_EQ(sizeKey(QString()), 0);
}

struct SizeCase {
    const char *name;
    std::vector<qint64> sizes;
    bool descending;
    std::vector<int> order;
};

class SizeOrderTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeOrderTest, EqualSizesKeepTheirOrder)
{
    EXPECT_EQ(sizeOrder(GetParam().sizes, GetParam().descending), GetParam().order);
}

// Descending is not ascending read backwards: of the two rows of 500, row 0 stays before row 3 in
// both, where a reversal would give 2, 3, 0, 1.
INSTANTIATE_TEST_SUITE_P(Cases, SizeOrderTest,
                         testing::Values(SizeCase{"FoldersFirstAscending", {500, 0, 12345, 500}, false, {1, 0, 3, 2}},
                                         SizeCase{"LargestFirstDescending", {500, 0, 12345, 500}, true, {2, 0, 3, 1}},
                                         SizeCase{"AllEqualAscending", {7, 7, 7}, false, {0, 1, 2}},
                                         SizeCase{"AllEqualDescending", {7, 7, 7}, true, {0, 1, 2}}),
                         [](const testing::TestParamInfo<SizeCase> &info) { return std::string(info.param.name); });

TEST(GoesInFrontTest, SecondCharacterOnDoubleByteBeforeSingleByte)
{
    // At the second character the signed numbers decide: 漢 is -30017 and b is 98, so a漢 goes in
    // front. As a first character a kanji comes after ASCII instead, as
    // KanjiFirstCharacterAfterAscii shows.
    EXPECT_TRUE(goesInFront(sortKey(QStringLiteral("a漢")), sortKey(QStringLiteral("ab")), false));
    EXPECT_FALSE(goesInFront(sortKey(QStringLiteral("ab")), sortKey(QStringLiteral("a漢")), false));
}

}
