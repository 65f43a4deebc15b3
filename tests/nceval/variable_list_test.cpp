/*
 * Checks the variable list that the store draws at the right edge of the window, line by line as
 * the test host records it. The common variables come first, then a heading and the locals for the
 * requested level, then deeper levels as long as they qualify. A set or a redraw request, which is
 * number -1, draws the list anew. e.drawn() hands out what was drawn since its last call, so tests
 * call it once beforehand to drop earlier drawing. The last tests cover values that fail to
 * evaluate, where the two editors differ.
 */
#include "engine_fixture.h"
#include "runtime/run_error.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The list's column starts 2000 twips left of the window's right edge (10000).
QStringList row(int y, const QString &text)
{
    // A row is 200 high, and its text starts at the top of its box.
    return {QStringLiteral("box 8000 %1 10000 %2 0").arg(y).arg(y + 200),
            QStringLiteral("pset 8000 %1 16777215").arg(y),
            QStringLiteral("print 8000 %1 \"%2\"").arg(y).arg(text)};
}

// The heading's box reaches 20400 down from y, with the level at y + 200 and the name at y + 400.
// The first local therefore stands at y + 600.
QStringList levelHeading(int y, int level, const QString &name)
{
    return {QStringLiteral("box 8000 %1 10000 %2 0").arg(y).arg(y + 20400),
            QStringLiteral("pset 8000 %1 16777215").arg(y + 200),
            QStringLiteral("print 8000 %1 \"Nest Lebl %2\"").arg(y + 200).arg(level),
            QStringLiteral("pset 8000 %1 16777215").arg(y + 400),
            QStringLiteral("print 8000 %1 \"%2\"").arg(y + 400).arg(name)};
}

class VariableListTest : public testing::TestWithParam<Profile> {
protected:
    // Both names get the same text, so these tests do not tell which of the two the heading is
    // taken from.
    VariableListTest()
    {
        e.st.programName = QStringLiteral("O1234");
        e.st.myfname = QStringLiteral("O1234");
    }

    void set(std::int16_t n, const QString &value, std::int16_t level = 0) { e.store.myhnum(n, value, level); }
    // Drawing left from earlier sets is dropped first, so the returned lines belong to this one
    // redraw.
    QStringList redraw(std::int16_t level)
    {
        e.drawn();
        e.store.myhnum(-1, QString(), level);
        return e.drawn();
    }

    Engine e{GetParam()};
};

// The common row at 100 puts the heading at 300 and the first local at 900. A common shows its
// stored text, while a local shows its evaluated value with the leading blank.
TEST_P(VariableListTest, ShowsCommonsThenTheLocalsOfTheLevel)
{
    set(100, QStringLiteral("12.5"));
    e.drawn();
    set(1, QStringLiteral("5"));
    EXPECT_EQ(e.drawn(), row(100, "#100=12.5") + levelHeading(300, 0, "O1234") + row(900, "# 1= 5"));
}

TEST_P(VariableListTest, WithoutCommonsTheLevelStartsAtTheTop)
{
    set(1, QStringLiteral("5"));
    e.drawn();
    set(33, QStringLiteral("-2"));
    EXPECT_EQ(e.drawn(), levelHeading(100, 0, "O1234") + row(700, "# 1= 5") + row(900, "# 33=-2"));
}

// The first row takes 12 characters of the value and a continuation row 17. A value of 29
// characters thus fills two rows, and one of 30 puts its last "0" on a third. The row with the
// result appears from 6 characters on: "1+2+3" has none, "1+2+30" shows 33.
TEST_P(VariableListTest, LongTextsAreContinuedAndEvaluated)
{
    struct Case {
        QString value;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"1+2+3", {"#100=1+2+3"}},
        {"1+2+30", {"#100=1+2+30", "   = 33"}},
        {"1+1+1+1+1+10", {"#100=1+1+1+1+1+10", "   = 15"}},
        {"1+1+1+1+1+1+1", {"#100=1+1+1+1+1+1+", "   1", "   = 7"}},
        {"1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", {"#100=1+1+1+1+1+1+", "   1+1+1+1+1+1+1+1+1", "   = 15"}},
        {"1+1+1+1+1+1+1+1+1+1+1+1+1+1+10", {"#100=1+1+1+1+1+1+", "   1+1+1+1+1+1+1+1+1", "   0", "   = 24"}},
    };
    for (const Case &c : cases) {
        // The reset draws nothing, so the lines compared below come from the one set that follows.
        e.store.myhnum(0, QStringLiteral("00"), 0);
        set(100, c.value);
        QStringList expected;
        int y = 100;
        for (const QString &text : c.rows) {
            expected += row(y, text);
            y += 200;
        }
        // The heading moves down with the rows above it: three rows from 100 put it at 700.
        expected += levelHeading(y, 0, "O1234");
        EXPECT_EQ(e.drawn(), expected) << qPrintable(c.value);
    }
}

TEST_P(VariableListTest, AClaimedCommonWithoutValueShowsItsNumberOnly)
{
    e.st.flgif = 1;
    // With flgif at 1 this read claims a row for #120 without a message, and it draws nothing
    // itself.
    e.store.myhnum(120, QString(), 0);
    set(130, QStringLiteral("1"));
    EXPECT_EQ(e.drawn(), row(100, "#120=") + row(300, "#130=1") + levelHeading(500, 0, "O1234"));
}

TEST_P(VariableListTest, DeeperLevelsFollowWhileTheyHoldCallArguments)
{
    set(5, QStringLiteral("1"), 0);
    // The table is indexed by number and then level. Writing to it directly draws nothing, so
    // level 1 gets its name at the redraw below, after the program name has changed.
    e.st.localvar[2][1] = QStringLiteral("7");
    e.st.localvar[9][1] = QStringLiteral("8");
    e.st.localvar[5][2] = QStringLiteral("4"); // no argument in locals 0 to 2: ends the list
    // Level 3 would qualify through local 1, but the list has already ended at level 2.
    e.st.localvar[1][3] = QStringLiteral("6");
    e.st.programName = QStringLiteral("O9010");
    e.st.myfname = QStringLiteral("O9010");
    const QStringList expected = levelHeading(100, 0, "O1234") + row(700, "# 5= 1") + levelHeading(900, 1, "O9010")
                                 + row(1500, "# 2= 7") + row(1700, "# 9= 8");
    EXPECT_EQ(redraw(0), expected);
}

// The list starts at the requested level and goes deeper from there, so the value of #1 at level 0
// is left out.
TEST_P(VariableListTest, ShallowerLevelsAreNeverShown)
{
    set(1, QStringLiteral("1"), 0);
    set(1, QStringLiteral("2"), 4);
    EXPECT_EQ(redraw(4), levelHeading(100, 4, "O1234") + row(700, "# 1= 2"));
}

TEST_P(VariableListTest, ALevelKeepsTheNameItWasFirstShownWith)
{
    set(1, QStringLiteral("1"));
    e.st.programName = QStringLiteral("O5555");
    e.st.myfname = QStringLiteral("O5555");
    EXPECT_EQ(redraw(0), levelHeading(100, 0, "O1234") + row(700, "# 1= 1"));
    // The name is kept in nestname from the first drawing on; the reset below empties it, and the
    // next redraw takes the current name.
    EXPECT_EQ(e.st.nestname[0], QStringLiteral("O1234"));
    e.store.myhnum(0, QStringLiteral("00"), 0);
    EXPECT_EQ(redraw(0), levelHeading(100, 0, "O5555"));
}

TEST_P(VariableListTest, ALevelOutsideTheTablesFailsAfterItsHeading)
{
    set(100, QStringLiteral("2"));
    e.drawn();
    EXPECT_EQ(runErrorOf([&] { e.store.myhnum(-1, QString(), 5); }), RunError::SubscriptOutOfRange);
    QStringList expected = row(100, "#100=2") + levelHeading(300, 5, "");
    // Levels go from 0 to 4. For level 5 the error comes when the name is needed, so the heading
    // is complete except for its last print.
    expected.removeLast();
    EXPECT_EQ(e.drawn(), expected);
}

TEST_P(VariableListTest, TheColumnFollowsTheWindowWidthUnclipped)
{
    // 1500 less the column's 2000 gives a left edge of -500, which is passed on as it is.
    e.host.setWindowSize(1500, 8000);
    set(1, QStringLiteral("5"));
    const QStringList drawn = e.drawn();
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn.first(), QStringLiteral("box -500 100 1500 20500 0"));
    EXPECT_EQ(drawn.last(), QStringLiteral("print -500 700 \"# 1= 5\""));
}

INSTANTIATE_TEST_SUITE_P(BothWindows, VariableListTest, testing::ValuesIn(bothProfiles), windowName);

// The main editor marks a value whose square root fails and never evaluates it again.
TEST(VariableListMarks, FailedValuesAreMarkedInTheMainEditor)
{
    Engine e(Profile::Main);
    e.st.programName = QStringLiteral("O1");
    e.store.myhnum(3, QStringLiteral("SQRT[-4]"), 0);
    e.store.myhnum(100, QStringLiteral("SQR[-9]"), 0);
    EXPECT_EQ(e.st.localvar[3][0], QStringLiteral("SQRT[-4]err"));
    EXPECT_EQ(e.st.commonvar[0][1], QStringLiteral("SQR[-9]err"));
    EXPECT_EQ(e.messages().size(), 2); // one for #3 at its set, one for #100 at its set
    e.drawn();

    // The stored texts now end in "err", so this redraw adds no message to the two from the sets.
    e.store.myhnum(-1, QString(), 0);
    EXPECT_EQ(e.drawn(), row(100, "#100=SQR[-9]err") + row(300, "   =SQR[-9]err") + levelHeading(500, 0, "O1")
                             + row(1100, "# 3=SQRT[-4]err"));
    EXPECT_EQ(e.messages().size(), 2);

    // A new value replaces the whole text, and the mark goes with it.
    e.store.myhnum(3, QStringLiteral("4"), 0);
    EXPECT_EQ(e.st.localvar[3][0], QStringLiteral("4"));
}

TEST(VariableListMarks, TheSimpleEditorShowsTheEvaluatorsAnswerEveryTime)
{
    Engine e(Profile::Memo);
    e.store.myhnum(3, QStringLiteral("SQRT[-4]"), 0);
    e.store.myhnum(-1, QString(), 0);
    EXPECT_EQ(e.st.localvar[3][0], QStringLiteral("SQRT[-4]"));
    // The text stays unmarked, so it is evaluated at the set and again at the redraw, with one
    // message apiece. Its Empty result leaves nothing after the "=".
    EXPECT_EQ(e.messages().size(), 2);
    const QStringList drawn = e.drawn();
    EXPECT_EQ(drawn.last(), QStringLiteral("print 8000 700 \"# 3=\""));
}

// A value that only fails with a message is evaluated twice per row in the main
// editor (once to look for "err", once for the row) and once in the simple editor.
TEST(VariableListMarks, EvaluationMessagesRepeatPerRow)
{
    for (const Profile profile : bothProfiles) {
        Engine probe(profile);
        // The probe supplies the message text, so the test does not depend on its wording.
        probe.eval.mykeisan(QStringLiteral("1+2]"));
        ASSERT_EQ(probe.messages().size(), 1);

        Engine e(profile);
        e.store.myhnum(4, QStringLiteral("1+2]"), 0);
        const QStringList expected(profile == Profile::Main ? 2 : 1, probe.messages().first());
        EXPECT_EQ(e.messages(), expected) << profileName(profile);
        EXPECT_EQ(e.st.localvar[4][0], QStringLiteral("1+2]"));
    }
}

}
