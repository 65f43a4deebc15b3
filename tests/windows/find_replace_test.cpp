/*
 * Checks finding and replacing in the edit view by driving the two dialogs with keys and clicks. A
 * test puts a text in the view, opens the find dialog, searches from the selection and, for
 * replacing, moves on to the second dialog, which takes over the search text and the last hit.
 * What counts afterwards is the text, the selection, the colour, the messages and the change mark.
 * Positions are character offsets in which a line break counts as two.
 */
#include "find_dialog_fixture.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>

namespace {

class FindReplaceTest : public FindDialogFixture {};

// Hits stand at 0, 3 and 7: the break takes up 5 and 6.
const QString abText = QStringLiteral("ab ab\r\nab");

struct FindCase {
    const char *name;
    const char *text;
    int selStart;
    int selLength;
    bool down;
    int hitStart;
    int hitLength;
    const char *message;
};

// Upwards, a hit must end at or before the caret: from 2 the one at 0 counts, from 1 it does not.
// Downwards, a selected hit is passed over, and from a bare caret at 4, inside the second ab, the
// next whole one is at 7. Where nothing is found, the selection stays as it was.
const FindCase findCases[] = {
    {"DownFromTheStartFindsAHitAtZero", "ab", 0, 0, true, 0, 2, ""},
    {"DownFromAHitFindsTheNext", "ab", 0, 2, true, 3, 2, ""},
    {"DownIgnoresCaseAndCrossesTheBreak", "AB", 3, 2, true, 7, 2, ""},
    {"DownWithTheCaretInsideAnOccurrenceFindsTheNext", "ab", 4, 0, true, 7, 2, ""},
    {"DownAfterTheLastHitSaysSoAndKeepsTheSelection", "ab", 7, 2, true, 7, 2, "下に検索文字列はありません"},
    {"DownForAnEmptyTextFindsNothing", "", 0, 0, true, 0, 0, "下に検索文字列はありません"},
    {"UpFromAHitFindsThePrevious", "ab", 7, 2, false, 3, 2, ""},
    {"UpWithTheCaretNearTheTopFindsTheHitAtZero", "ab", 2, 0, false, 0, 2, ""},
    {"UpWithTheCaretInsideTheFirstHitSaysSo", "ab", 1, 0, false, 1, 0, "上に検索文字列はありません"},
};

class FindTable : public FindReplaceTest, public testing::WithParamInterface<FindCase> {};

TEST_P(FindTable, SelectsColoursAndTells)
{
    const FindCase &c = GetParam();
    Frm編集 &window = editing(abText);
    frm検索 &find = ctrlF();
    type(find.Text1, QString::fromUtf8(c.text));
    direction(find, c.down);
    // The selection comes last because the search starts from whatever is selected when Return is
    // pressed.
    select(window.RichTextBox2, c.selStart, c.selLength);
    key(find.Text1, Qt::Key_Return);
    EXPECT_EQ(window.RichTextBox2->SelStart(), c.hitStart);
    EXPECT_EQ(window.RichTextBox2->SelLength(), c.hitLength);
    EXPECT_EQ(prompts.messages().join(u'|'), QString::fromUtf8(c.message));
    // Tests the length, not the success, so the row that stays on the last hit must be cyan as
    // well.
    if (c.hitLength > 0) {
        EXPECT_EQ(window.RichTextBox2->SelColor(), colours::cyan);
    }
    EXPECT_EQ(window.RichTextBox2->Text(), abText);
    EXPECT_EQ(window.richtext2henkou, 0);
}

// Googletest takes only letters, digits and underscores in these names and wants them unique, so
// the name fields of the tables must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, FindTable, testing::ValuesIn(findCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct ReplaceAllCase {
    const char *name;
    QString text;
    const char *search;
    const char *replacement;
    bool down;
    QString expected;
    const char *message;
};

// 5000 lines of G01X, one to four digits, the word and a break come to 53890 characters with Y, so
// the later hits lie well past offset 40000.
QString longText(const char *word)
{
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("G01X%1").arg(i) + QLatin1String(word) + QStringLiteral("\r\n");
    return text;
}

// Searching ignores case, so XX for x and A for a would match their own replacement; the walk has
// to continue beyond it, or it would never end. An empty replacement deletes nothing.
const ReplaceAllCase replaceAllCases[] = {
    {"XByXXDownEnds", "X aX\r\nX", "x", "XX", true, "XX aXX\r\nXX", "終端まで検索しました"},
    {"XByXXUpEnds", "X aX\r\nX", "x", "XX", false, "XX aXX\r\nXX", "先頭まで検索しました"},
    {"SmallAByCapitalA", "banana", "a", "A", true, "bAnAnA", "終端まで検索しました"},
    {"AnEmptyReplacementChangesNothing", "aXa", "X", "", true, "aXa", "終端まで検索しました"},
    {"AnEmptySearchTextChangesNothing", "aXa", "", "Y", true, "aXa", "終端まで検索しました"},
    {"HitsBeyondFortyThousand", longText("Y"), "y", "ZZ", true, longText("ZZ"), "終端まで検索しました"},
};

class ReplaceAllTable : public FindReplaceTest, public testing::WithParamInterface<ReplaceAllCase> {};

TEST_P(ReplaceAllTable, ReplacesEveryHitAndEnds)
{
    const ReplaceAllCase &c = GetParam();
    Frm編集 &window = editing(c.text);
    select(window.RichTextBox2, c.down ? 0 : c.text.size(), 0);
    frm置換 &replace = replaceFrom(QString::fromUtf8(c.search), c.down);
    type(replace.Text2, QString::fromUtf8(c.replacement));
    // The search made on the way to the replace dialog may already have brought a message, as it
    // does for an empty search text.
    prompts.clear();
    click(replace.Command4);
    EXPECT_EQ(window.RichTextBox2->Text(), c.expected);
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(window.richtext2henkou, c.expected == c.text ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllTable, testing::ValuesIn(replaceAllCases),
                         [](const auto &info) { return std::string(info.param.name); });

// After replace-all every replacement is cyan and the rest keeps its colour, the
// replacement where the walk ended is selected, and the view shows it.
class ReplaceAllEnd : public FindReplaceTest, public testing::WithParamInterface<bool> {};

TEST_P(ReplaceAllEnd, ColoursEveryReplacementAndShowsTheLast)
{
    const bool down = GetParam();
    const int lines = 300;
    QString text;
    // Three digits on every line keep the lines equally long, so each replacement starts at line *
    // 11 + 7.
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("G01X%1Y\r\n").arg(i, 3, 10, QLatin1Char('0'));
    Frm編集 &window = editing(text);
    RichTextBox &view = *window.RichTextBox2;
    select(&view, 0, 3);
    const std::optional<Colour> plain = view.SelColor();
    select(&view, down ? 0 : int(text.size()), 0);
    frm置換 &replace = replaceFrom(QStringLiteral("y"), down);
    type(replace.Text2, QStringLiteral("ZZ"));
    click(replace.Command4);

    const int lineUnits = 11; // "G01X000ZZ" and the break
    const int last = down ? (lines - 1) * lineUnits + 7 : 7;
    EXPECT_EQ(view.SelStart(), last);
    EXPECT_EQ(view.SelLength(), 2);
    EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect().center()));
    EXPECT_EQ(view.verticalScrollBar()->value() > 0, down);
    // Selecting moves the caret, so this loop has to follow the checks of the selection and the
    // scroll position.
    for (int i = 0; i < lines; ++i) {
        select(&view, i * lineUnits, 7);
        EXPECT_EQ(view.SelColor(), plain) << "line " << i;
        select(&view, i * lineUnits + 7, 2);
        EXPECT_EQ(view.SelColor(), colours::cyan) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, ReplaceAllEnd, testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "Down" : "Up"); });

TEST_F(FindReplaceTest, ReplaceGoesOnAfterTheReplacementAndSaysWhenItReachesTheEnd)
{
    Frm編集 &window = editing(QStringLiteral("X X"));
    frm置換 &replace = replaceFrom(QStringLiteral("X"), true);
    type(replace.Text2, QStringLiteral("XX"));
    // The first X is already selected by the search. It becomes XX, and the next hit is the X at
    // 3, not the second X of the replacement at 1.
    click(replace.Command3);
    EXPECT_EQ(window.RichTextBox2->Text(), QStringLiteral("XX X"));
    EXPECT_EQ(window.RichTextBox2->SelStart(), 3);
    click(replace.Command3);
    EXPECT_EQ(window.RichTextBox2->Text(), QStringLiteral("XX XX"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイル終端まで検索しました")});
    // With the end reached no hit is left, so another click must not replace inside the XX already
    // written.
    click(replace.Command3);
    EXPECT_EQ(window.RichTextBox2->Text(), QStringLiteral("XX XX"));
}

TEST_F(FindReplaceTest, ReplaceAllUpwardsStartsAtTheCaretWithoutAHit)
{
    Frm編集 &window = editing(QStringLiteral("X1 X2 X3"));
    frm検索 &find = ctrlF();
    type(find.Text1, QStringLiteral("X"));
    click(find.Command3);
    frm置換 &replace = forms->get<frm置換>();
    direction(replace, false);
    type(replace.Text2, QStringLiteral("Y"));
    // No search was run, so the caret alone sets the start. Offset 5 lies just behind X2: the walk
    // up meets the hits at 3 and 0 but not the one at 6.
    select(window.RichTextBox2, 5, 0);
    click(replace.Command4);
    EXPECT_EQ(window.RichTextBox2->Text(), QStringLiteral("Y1 Y2 X3"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("先頭まで検索しました")});
}

TEST_F(FindReplaceTest, AnEditAfterTheHitNeverGetsItsTextOverwritten)
{
    // The X is found at 4 before the typing. ZZ at the front moves it to 6 and puts c at 4, so
    // writing at the old place would spoil abc. Q typed over the X leaves no hit, and the click
    // only tells that the end is reached.
    struct {
        int from, length;
        const char *typed, *expected, *message;
    } const cases[] = {
        {0, 0, "ZZ", "ZZabc Y", "ファイル終端まで検索しました"},
        {4, 1, "Q", "abc Q", "ファイル終端まで検索しました"},
    };
    for (const auto &c : cases) {
        Frm編集 &window = editing(QStringLiteral("abc X"));
        frm置換 &replace = replaceFrom(QStringLiteral("X"), true);
        type(replace.Text2, QStringLiteral("Y"));
        select(window.RichTextBox2, c.from, c.length);
        QTest::keyClicks(window.RichTextBox2, QString::fromUtf8(c.typed));
        prompts.clear();
        click(replace.Command3);
        EXPECT_EQ(window.RichTextBox2->Text(), QString::fromUtf8(c.expected)) << c.typed;
        EXPECT_EQ(prompts.messages().join(u'|'), QString::fromUtf8(c.message)) << c.typed;
        TearDown();
        SetUp();
    }
}

TEST_F(FindReplaceTest, SwitchingBetweenTheDialogsContinuesAtTheLastHit)
{
    Frm編集 &window = editing(QStringLiteral("X1 X2 X3 X4"));
    frm検索 &find = ctrlF();
    type(find.Text1, QStringLiteral("X"));
    key(find.Text1, Qt::Key_Return);
    key(find.Text1, Qt::Key_Return);
    click(find.Command3);
    frm置換 &replace = forms->get<frm置換>();
    EXPECT_FALSE(find.isVisible());
    EXPECT_EQ(replace.Text1->text(), QStringLiteral("X"));
    EXPECT_EQ(replace.findpos, 3);
    // Moves the selection off the hit at 3, so that only the position handed back can bring it
    // there again. From 0 the next search would find X1, not the X3 at 6.
    select(window.RichTextBox2, 0, 0);
    click(replace.Command2);
    ctrlF();
    EXPECT_EQ(window.RichTextBox2->SelStart(), 3);
    key(find.Text1, Qt::Key_Return);
    EXPECT_EQ(window.RichTextBox2->SelStart(), 6);
}

TEST_F(FindReplaceTest, AProgramSwitchClearsTheHandOver)
{
    Frm編集 &window = editing(QStringLiteral("X1 X2"));
    frm置換 &replace = replaceFrom(QStringLiteral("X"), true);
    click(replace.Command2);
    // Makes sure there is something to clear: an empty Tag is the cleared state, and 0 is not.
    ASSERT_EQ(forms->get<frm検索>().Tag.get(), QStringLiteral("0"));
    window.個別プログラム名表示_Click();
    key(window.Text2, Qt::Key_Down);
    EXPECT_EQ(window.p, 2);
    EXPECT_EQ(forms->get<frm検索>().Tag.get(), QString());
}

TEST_F(FindReplaceTest, AReplacementMakesTheNextProgramSwitchOfferTheSave)
{
    Frm編集 &window = editing(QStringLiteral("X1"));
    frm置換 &replace = replaceFrom(QStringLiteral("X"), true);
    type(replace.Text2, QStringLiteral("Y"));
    click(replace.Command3);
    // Replacing the only X brings the message about the end, which must not mix with the save
    // question.
    prompts.clear();
    prompts.answerMsg(msg::No);
    window.flglock = 0;
    window.fileload(2);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("編集ウインドウのテキストの保存をしますか?")});
}

TEST_F(FindReplaceTest, TheDialogsCaptionsAndButtonStates)
{
    editing(QStringLiteral("X"));
    frm検索 &find = ctrlF();
    EXPECT_EQ(find.Caption(), QStringLiteral("編集画面内検索"));
    // Disabled until the first typing; emptying the box afterwards does not disable it again.
    EXPECT_FALSE(find.Command1->isEnabled());
    EXPECT_TRUE(find.Option1[1]->Value());
    type(find.Text1, QStringLiteral("X"));
    type(find.Text1, QString());
    EXPECT_TRUE(find.Command1->isEnabled());
    frm置換 &replace = forms->get<frm置換>();
    EXPECT_EQ(replace.Caption(), QStringLiteral("置換"));
    EXPECT_EQ(replace.Command4->Caption(), QStringLiteral("すべて置換"));
    EXPECT_EQ(replace.Label4->Caption(), QStringLiteral("置換する字列"));
}

// The replacement is one Tab after the search text.
TEST_F(FindReplaceTest, TabGoesFromTheSearchTextToTheReplacement)
{
    editing(QStringLiteral("X"));
    frm置換 &replace = replaceFrom(QStringLiteral("X"), true);
    replace.Text1->setFocus();
    QTest::keyClick(replace.Text1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), replace.Text2);
}

TEST_F(FindReplaceTest, CancelAndEscHideTheDialogAndEnableTheMenuItem)
{
    for (const bool esc : {false, true}) {
        Frm編集 &window = editing(QStringLiteral("X"));
        key(window.RichTextBox2, Qt::Key_F, Qt::ControlModifier);
        frm検索 &find = forms->get<frm検索>();
        ASSERT_TRUE(find.isVisible());
        ASSERT_FALSE(window.検索->isEnabled());
        esc ? key(find.Text1, Qt::Key_Escape) : click(find.Command2);
        EXPECT_FALSE(find.isVisible()) << esc;
        EXPECT_TRUE(window.検索->isEnabled()) << esc;
        // Opens through the menu item again, and a disabled QAction ignores trigger, so this works
        // only because hiding the find dialog enabled it.
        frm置換 &replace = replaceFrom(QStringLiteral("X"), true);
        ASSERT_FALSE(window.検索->isEnabled());
        esc ? key(replace.Text1, Qt::Key_Escape) : click(replace.Command2);
        EXPECT_FALSE(replace.isVisible()) << esc;
        EXPECT_TRUE(window.検索->isEnabled()) << esc;
        TearDown();
        SetUp();
    }
}

}
