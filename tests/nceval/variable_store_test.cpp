/*
 * Checks the one entry point of the variable store, myhnum, whose arguments decide what it does.
 * Number 0 with the text "00" resets the tables, number -1 redraws the list, an empty text reads a
 * variable and other texts are stored. Locals live in localvar by number and level, while commons
 * share the rows of commonvar, which are claimed on first use. The tests also follow lastundef,
 * which decides whether an undefined local is reported again, and run for both windows' profiles.
 */
#include "engine_fixture.h"
#include "nceval/run_ended.h"
#include "runtime/run_error.h"

#include <gtest/gtest.h>

namespace {

const QString limitMessage = QStringLiteral("変数の使用が制限数50を超えました プログラムを終了します");

// Both windows keep their own tables and behave alike.
class VariableStoreTest : public testing::TestWithParam<Profile> {
protected:
    Engine e{GetParam()};

    // The empty text is what makes this a read, so set with "" reads as well.
    Variant get(std::int16_t n, std::int16_t level = 0) { return e.store.myhnum(n, QString(), level); }
    Variant set(std::int16_t n, const char *value, std::int16_t level = 0)
    {
        return e.store.myhnum(n, QString::fromUtf8(value), level);
    }
};

// The reset is asked for at level 3 but also empties the value at level 2. lastundef is the one
// thing checked here that survives it.
TEST_P(VariableStoreTest, ResetEmptiesEveryTableWithoutDrawing)
{
    set(3, "7", 2);
    set(100, "1");
    e.st.nestname[1] = QStringLiteral("O0001");
    get(9); // reported, so lastundef holds 9
    e.drawn();

    const Variant result = e.store.myhnum(0, QStringLiteral("00"), 3);

    EXPECT_EQ(result, Variant(QString()));
    EXPECT_TRUE(e.st.localvar[3][2].isEmpty());
    EXPECT_TRUE(e.st.commonvar[0][0].isEmpty());
    EXPECT_TRUE(e.st.commonvar[0][1].isEmpty());
    EXPECT_TRUE(e.st.nestname[1].isEmpty());
    EXPECT_EQ(e.st.lastundef, std::int16_t(9));
    EXPECT_TRUE(e.drawn().isEmpty());
}

TEST_P(VariableStoreTest, SetStoresTheTextUnchangedAndRedrawsTheList)
{
    struct Case {
        std::int16_t number;
        const char *value;
        std::int16_t level;
    };
    // The reset needs both number 0 and the text "00": "0" in local 0 and "00" in local 5 are
    // ordinary values. The reference in "[#1+2]" is stored as written.
    const Case cases[] = {{0, "0", 0}, {5, "00", 2}, {33, "[#1+2]", 4}, {1, "-5", 1}};
    for (const Case &c : cases) {
        EXPECT_TRUE(set(c.number, c.value, c.level).isEmpty()) << c.value;
        EXPECT_EQ(e.st.localvar[c.number][c.level], QString::fromUtf8(c.value));
        EXPECT_FALSE(e.drawn().isEmpty()) << c.value;
    }
}

TEST_P(VariableStoreTest, RedrawRequestOnlyRedraws)
{
    set(4, "2");
    e.drawn();
    // The text "99" is ignored with number -1; it reaches neither table.
    EXPECT_TRUE(e.store.myhnum(-1, QStringLiteral("99"), 0).isEmpty());
    EXPECT_EQ(e.st.localvar[4][0], QStringLiteral("2"));
    EXPECT_TRUE(e.st.commonvar[0][0].isEmpty());
    EXPECT_FALSE(e.drawn().isEmpty());
}

// The brackets let a negative value follow an operator when it is put into another expression. The
// tokenizer refuses "2*-5", whereas "2*[-5]" can be evaluated.
TEST_P(VariableStoreTest, GetEvaluatesAndBracketsNegativeValues)
{
    struct Case {
        std::int16_t number;
        const char *stored;
        const char *expected;
    };
    const Case cases[] = {
        {1, "10", " 10"}, {2, "-5", "[-5]"}, {3, "2*[3+4]", " 14"}, {4, "1-3", "[-2]"}, {120, "-1/3", "[-.33334]"},
    };
    for (const Case &c : cases) {
        set(c.number, c.stored);
        EXPECT_EQ(get(c.number), Variant(QString::fromUtf8(c.expected))) << c.stored;
    }
    EXPECT_TRUE(e.messages().isEmpty());
}

// A get after another set gives the new value, never the one read before.
TEST_P(VariableStoreTest, GetAfterASetGivesTheNewValue)
{
    const char *const values[][2] = {{"2", " 2"}, {"3", " 3"}, {"2", " 2"}, {"1-4", "[-3]"}, {"1+4", " 5"}};
    for (std::int16_t number : {std::int16_t(1), std::int16_t(100)}) {
        for (const auto &value : values) {
            set(number, value[0]);
            EXPECT_EQ(get(number), Variant(QString::fromUtf8(value[1]))) << number << " " << value[0];
        }
    }
}

// The first read claims row 0 with the number and no value, and the second finds that row instead
// of claiming another. Unlike a local, an unset common is reported again at once.
TEST_P(VariableStoreTest, GetOfAnUnsetCommonClaimsARowAndReportsEveryTime)
{
    EXPECT_EQ(get(100), Variant(QString()));
    EXPECT_EQ(get(100), Variant(QString()));
    EXPECT_EQ(e.st.commonvar[0][0], QStringLiteral("100"));
    EXPECT_TRUE(e.st.commonvar[0][1].isEmpty());
    EXPECT_TRUE(e.st.commonvar[1][0].isEmpty());
    EXPECT_EQ(e.messages(), QStringList({undefinedMessage(" 100"), undefinedMessage(" 100")}));
}

// The level plays no part for a common number, so the set at level 1 overwrites the row made at
// level 3.
TEST_P(VariableStoreTest, CommonVariablesAreSharedByEveryLevel)
{
    set(150, "2.5", 3);
    EXPECT_EQ(get(150, 0), Variant(QStringLiteral(" 2.5")));
    set(150, "4", 1);
    EXPECT_EQ(get(150, 4), Variant(QStringLiteral(" 4")));
    EXPECT_EQ(e.st.commonvar[0][0], QStringLiteral("150"));
    EXPECT_TRUE(e.st.commonvar[1][0].isEmpty());
}

TEST_P(VariableStoreTest, CommonNumbersAreComparedAsNumbers)
{
    e.st.commonvar[0] = {QStringLiteral("0100"), QStringLiteral("5")};
    EXPECT_EQ(get(100), Variant(QStringLiteral(" 5")));
    EXPECT_TRUE(e.st.commonvar[1][0].isEmpty());
}

// Numbers 500 to 550 fill rows 0 to 50. Number 551 would need a row beyond them and ends the run
// by way of RunEnded, not a run-time error.
TEST_P(VariableStoreTest, FiftyOneCommonNumbersFitAndTheFiftySecondEndsTheRunOnly)
{
    for (std::int16_t n = 500; n < 551; ++n)
        set(n, "1");
    EXPECT_EQ(e.st.commonvar[50][0], QStringLiteral("550"));
    EXPECT_TRUE(e.messages().isEmpty());

    EXPECT_THROW(set(551, "1"), RunEnded);
    // Reading an unknown common claims a row too, so it meets the same limit as a set.
    EXPECT_THROW(get(552), RunEnded);
    EXPECT_EQ(e.messages(), QStringList({limitMessage, limitMessage}));
    for (std::size_t row = 51; row < e.st.commonvar.size(); ++row)
        EXPECT_TRUE(e.st.commonvar[row][0].isEmpty()) << row;

    // Numbers that already have a row are still found, and the run can start again.
    set(525, "7");
    EXPECT_EQ(get(525), Variant(QStringLiteral(" 7")));
    // The reset frees the rows, and 551 then gets row 0.
    e.store.myhnum(0, QStringLiteral("00"), 0);
    set(551, "3");
    EXPECT_EQ(e.st.commonvar[0][0], QStringLiteral("551"));
}

// lastundef holds a single number. The second read of 5 matches it and gives 0 silently; reporting
// 6 replaces it, so 5 is reported once more.
TEST_P(VariableStoreTest, AnUndefinedLocalIsReportedOnceUntilAnotherIsReported)
{
    EXPECT_EQ(get(5), Variant(QString()));
    EXPECT_EQ(get(5), Variant(QStringLiteral(" 0")));
    EXPECT_EQ(get(6), Variant(QString()));
    EXPECT_EQ(get(5), Variant(QString()));
    EXPECT_EQ(e.messages(), QStringList({undefinedMessage(" 5"), undefinedMessage(" 6"), undefinedMessage(" 5")}));
    EXPECT_EQ(e.st.lastundef, std::int16_t(5));
}

// Reading local 0 gives 0 and leaves lastundef unset, so it cannot silence or renew the report of
// another local.
TEST_P(VariableStoreTest, LocalZeroIsNeverReported)
{
    EXPECT_EQ(get(0), Variant(QStringLiteral(" 0")));
    EXPECT_TRUE(e.messages().isEmpty());
    EXPECT_FALSE(e.st.lastundef.has_value());
}

TEST_P(VariableStoreTest, ResetKeepsTheLastReportedLocal)
{
    get(5);
    e.store.myhnum(0, QStringLiteral("00"), 0);
    // The local is undefined again after the reset, but lastundef still holds 5, so the read gives
    // 0 and adds no message.
    EXPECT_EQ(get(5), Variant(QStringLiteral(" 0")));
    EXPECT_EQ(e.messages(), QStringList({undefinedMessage(" 5")}));
}

// flgif at 1 suppresses the messages, yet the undefined local is still recorded in lastundef. The
// common number 200, read after it, does not replace the 7.
TEST_P(VariableStoreTest, IndirectReferencesReadSilently)
{
    e.st.flgif = 1;
    EXPECT_EQ(get(7), Variant(QString()));
    EXPECT_EQ(get(200), Variant(QString()));
    EXPECT_TRUE(e.messages().isEmpty());
    EXPECT_EQ(e.st.lastundef, std::int16_t(7));
}

TEST_P(VariableStoreTest, LocalsOfALevelOutliveTheMacroThatSetThem)
{
    set(1, "3", 1);
    set(1, "9", 0);
    EXPECT_EQ(get(1, 1), Variant(QStringLiteral(" 3")));
    EXPECT_EQ(get(1, 0), Variant(QStringLiteral(" 9")));
}

// Number -1 is the redraw request, so -2 is the first bad number. Levels run from 0 to 4, for
// reads and sets alike, and a failed set must leave the locals untouched.
TEST_P(VariableStoreTest, BadNumbersAndLevelsAreSubscriptErrors)
{
    struct Case {
        std::int16_t number;
        const char *value;
        std::int16_t level;
    };
    const Case cases[] = {{-2, "", 0}, {-32768, "1", 0}, {1, "", 5}, {1, "2", 5}, {0, "2", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(runErrorOf([&] { set(c.number, c.value, c.level); }), RunError::SubscriptOutOfRange)
            << c.number << " at level " << c.level;
    for (const auto &levels : e.st.localvar)
        for (const QString &cell : levels)
            EXPECT_TRUE(cell.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothWindows, VariableStoreTest, testing::ValuesIn(bothProfiles), windowName);

// A failed square root has a minus in its text but not in its result, which is
// handed out without brackets ("err" in the main editor, Empty in the simple one).
TEST(VariableStoreSquareRoot, FailedValueComesBackAsTheEvaluatorGaveIt)
{
    Engine main(Profile::Main);
    // The text goes straight into the table, because a set would redraw the list, and the main
    // editor would then add "err" to the stored text.
    main.st.localvar[3][0] = QStringLiteral("SQRT[-4]");
    EXPECT_EQ(main.store.myhnum(3, QString(), 0), Variant(QStringLiteral("err")));
    EXPECT_EQ(main.st.sqrerr, 3);

    Engine memo(Profile::Memo);
    memo.st.localvar[3][0] = QStringLiteral("SQRT[-4]");
    EXPECT_TRUE(memo.store.myhnum(3, QString(), 0).isEmpty());
    // Nothing was evaluated before this read, so the single message is its own.
    EXPECT_EQ(memo.messages().size(), 1);
}

}
