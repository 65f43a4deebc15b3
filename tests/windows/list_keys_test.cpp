/*
 * Works the program list of the editor window by key and by mouse, and checks which program
 * becomes selected, which ones are marked for joining and which view holds the focus. The tests
 * open a generated file, put the window into a known state by calling its handlers or setting its
 * members, then send the input and read p, progmark and the widgets back. Window commands can
 * leave work to Timer1, so some tests run its handler by hand or stop it before they check.
 */
#include "editor_fixture.h"

#include "editor/find_dialogs.h"
#include "platform/windows/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

class ListKeysTest : public EditorFixture {};

struct KeyCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int p;
    // The last number on the list: Down from it wraps to 1, and Up from 1 goes to it. The test
    // asks programs() for one less.
    int pend;
    bool join;
    int pAfter;
    int markAfter; // the mark of pAfter
};

// A column holds 56 entries, so Right adds 56 and Left takes 56 away, but only if the result is on
// the list. 5 goes to 61 and 61 back to 5; 20 would reach 76, past the end at 70, and 56 would
// reach 0, so both stay.
const KeyCase keyCases[] = {
    {"DownWraps", Qt::Key_Down, Qt::NoModifier, 3, 3, false, 1, 0},
    {"UpWraps", Qt::Key_Up, Qt::NoModifier, 1, 3, false, 3, 0},
    {"EnterIsDown", Qt::Key_Return, Qt::NoModifier, 1, 3, false, 2, 0},
    {"CtrlDownIsDown", Qt::Key_Down, Qt::ControlModifier, 1, 3, false, 2, 0},
    {"RightToTheSecondColumn", Qt::Key_Right, Qt::NoModifier, 5, 70, false, 61, 0},
    {"RightPastTheEnd", Qt::Key_Right, Qt::NoModifier, 20, 70, false, 20, 0},
    {"RightFromTheSecondColumn", Qt::Key_Right, Qt::NoModifier, 57, 70, false, 57, 0},
    {"LeftBack", Qt::Key_Left, Qt::NoModifier, 61, 70, false, 5, 0},
    {"LeftInTheFirstColumn", Qt::Key_Left, Qt::NoModifier, 56, 70, false, 56, 0},
    {"DownInJoinModeMarks", Qt::Key_Down, Qt::NoModifier, 2, 3, true, 3, -1},
    {"StarMarksAll", Qt::Key_Asterisk, Qt::NoModifier, 2, 3, false, 1, -1},
    {"SlashClearsAll", Qt::Key_Slash, Qt::NoModifier, 2, 3, true, 1, 0},
};

// Each row of the table runs as a test of its own, with a newly opened window, so no mark or
// selection carries over from one row to the next.
class KeyTableTest : public ListKeysTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTableTest, TheListKeyMovesMarksAndSelects)
{
    const KeyCase &c = GetParam();
    Frm編集 &window = open(programs(c.pend - 1));
    window.flglock = 0;
    // Makes c.p the selected program, the place from which the key then moves.
    window.fileload(std::int16_t(c.p));
    // The colour of the label is the join mode itself: yellow is on, the button colour is off.
    // Setting it here switches the mode without sending a Space.
    window.Label2->setBackColor(c.join ? colours::yellow : colours::buttonFace);
    window.Text2->setFocus();
    key(window.Text2, c.key, c.modifiers);
    EXPECT_EQ(window.p, c.pAfter);
    EXPECT_EQ(window.buffer().progmark[c.pAfter], c.markAfter);
    EXPECT_TRUE(window.Text2->text().startsWith(QStringLiteral("ﾌｧｲﾙ選択")));
    // Moving through the list must not count as an edit of the text.
    EXPECT_EQ(window.richtext2henkou, 0);
}

// The row's name becomes part of the test's name. Google Test accepts only letters, digits and
// underscores there and wants no duplicates, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTableTest, testing::ValuesIn(keyCases),
                         [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

// Space switches the mode on and the click switches it off, so both ways in are used, and the
// caption has to change together with the colour.
TEST_F(ListKeysTest, SpaceAndTheLabelSwitchTheJoinMode)
{
    Frm編集 &window = open(programs(3));
    key(window.Text2, Qt::Key_Space);
    EXPECT_EQ(window.Label2->BackColor(), colours::yellow);
    EXPECT_EQ(window.Label2->Caption(), QStringLiteral("結合:右ｸﾘｯｸ 結合ﾓｰﾄﾞ解除:ｽﾍﾟｰｽ 全選択:* 全解除:/"));
    QTest::mouseClick(window.Label2, Qt::LeftButton);
    EXPECT_EQ(window.Label2->BackColor(), colours::buttonFace);
    EXPECT_EQ(window.Label2->Caption(), QStringLiteral("結合ﾓｰﾄﾞ：ｽﾍﾟｰｽ or ここをｸﾘｯｸ"));
}

TEST_F(ListKeysTest, EscHidesTheEditorAndShowsTheMenu)
{
    Frm編集 &window = open(programs(3));
    key(window.Text2, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(forms->get<frmMenu>().isVisible());
}

TEST_F(ListKeysTest, CtrlShortcutsRunTheirCommandsFromEveryView)
{
    Frm編集 &window = open(programs(3));
    for (QWidget *view : {static_cast<QWidget *>(window.Text2), static_cast<QWidget *>(window.RichTextBox2),
                          static_cast<QWidget *>(window.Text1)}) {
        // Returns to the list before each key. The pass before ended in the edit layout, with
        // mytimer at 9 and 編集 disabled, and the checks below could otherwise be met by those old
        // values.
        window.個別プログラム名表示_Click();
        key(view, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(window.mytimer, 9);
        EXPECT_FALSE(window.編集->isEnabled());
    }
}

// Ctrl+A selects everything in a text view of its own; in this window it opens the
// read view's find dialog from every control, and the control with the focus keeps
// its selection. The window claims the key already when Qt asks the control whether
// it wants the key itself (ShortcutOverride, sent before every Ctrl key).
TEST_F(ListKeysTest, CtrlShortcutsBelongToTheWindowFromEveryControl)
{
    Frm編集 &window = open(programs(3));
    const struct {
        const char *name;
        QWidget *control;
        bool editLayout;
    } controls[] = {
        {"read view", window.RichTextBox1, false}, {"edit view", window.RichTextBox2, false},
        {"list key box", window.Text2, false},     {"page button", window.Command1[0], false},
        {"variable panel", window.Text1, true},
    };
    auto &dialog = forms->get<frm読出しファイル内検索>();
    for (const auto &c : controls) {
        // Hidden again for each control, so that a visible dialog after the key comes from this
        // pass.
        dialog.Hide();
        window.読出しファイル内検索->setEnabled(true);
        if (c.editLayout)
            window.編集_Click();
        else
            window.個別プログラム名表示_Click();
        // A tick arriving later could change the layout or move the focus between here and the
        // key.
        window.Timer1.stop();
        settle();
        c.control->setFocus();
        QKeyEvent claim(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
        // Cleared first, so that an accepted event afterwards means that a receiver has claimed
        // it.
        claim.ignore();
        QApplication::sendEvent(c.control, &claim);
        EXPECT_TRUE(claim.isAccepted()) << c.name;
        key(c.control, Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(dialog.isVisible()) << c.name;
        // A control that handled Ctrl+A itself would now have its whole text selected.
        EXPECT_EQ(window.RichTextBox1->SelLength(), 0) << c.name;
        EXPECT_EQ(window.RichTextBox2->SelLength(), 0) << c.name;
        EXPECT_TRUE(window.Text1->textCursor().selectedText().isEmpty()) << c.name;
        EXPECT_TRUE(window.Text2->selectedText().isEmpty()) << c.name;
    }
}

// A click into a view gives it the focus: after the first activation without a file
// (which takes the Tab key from every control), and also when the click activates
// the window, whose activation moves the focus to the list key box first.
TEST_F(ListKeysTest, AClickIntoAViewGivesItTheFocusAlsoWhenItActivatesTheWindow)
{
    start();
    forms->show<Frm編集>();
    settle();
    path = writeFile(QStringLiteral("P.rv4"), programs(3));
    handOver(path, path);
    Frm編集 &window = editor();
    // Runs the timer's work at once instead of waiting for the tick, then stops it so that it
    // cannot move the focus during the clicks.
    window.Timer1_Timer();
    window.Timer1.stop();
    settle();
    for (const bool activates : {false, true})
        for (RichTextBox *view : {window.RichTextBox2, window.RichTextBox1}) {
            window.Text2->setFocus();
            if (activates) {
                // Showing the menu takes the activation away from the editor, so the click below
                // has to bring it back.
                forms->show<frmMenu>();
                settle();
                ASSERT_NE(forms->active(), &window);
            }
            // A Qt scroll area receives its mouse events in the viewport, but the focus goes to
            // the view itself.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            settle();
            EXPECT_EQ(forms->active(), &window);
            EXPECT_EQ(QApplication::focusWidget(), view) << activates;
        }
}

TEST_F(ListKeysTest, ClicksOnTheListSelectAndRightClicksToggleInJoinMode)
{
    Frm編集 &window = open(programs(69));
    const struct {
        const char *name;
        // In twips, turned into pixels before the click. The first row begins at 450, so 449 lies
        // just above it.
        double x, y;
        Qt::MouseButton button;
        bool join;
        int p;
        int mark;
    } cases[] = {
        {"AboveTheFirstRow", 5290, 449, Qt::LeftButton, false, 4, 0},
        {"FirstRow", 5290, 450, Qt::LeftButton, false, 1, 0},
        {"SecondColumn", 7500, 460, Qt::LeftButton, false, 57, 0},
        {"LeftOfTheList", 5270, 800, Qt::LeftButton, false, 4, 0},
        {"LeftClickInJoinMode", 5300, 990, Qt::LeftButton, true, 4, 0},
        {"RightClickInJoinMode", 5300, 990, Qt::RightButton, true, 4, -1},
    };
    for (const auto &c : cases) {
        window.flglock = 0;
        // Starts each case from program 4, so a p that is still 4 shows that the click selected
        // nothing else. The two join mode cases click the same point, and only the right button
        // marks. That case stands last, so no earlier one meets its mark.
        window.fileload(4);
        window.Label2->setBackColor(c.join ? colours::yellow : colours::buttonFace);
        const QPoint at(int(c.x / twips::perPixel), int(c.y / twips::perPixel));
        QTest::mouseClick(window.surface(), c.button, Qt::NoModifier, at);
        settle();
        EXPECT_EQ(window.p, c.p) << c.name;
        EXPECT_EQ(window.buffer().progmark[c.p], c.mark) << c.name;
    }
}

TEST_F(ListKeysTest, ADoubleClickOpensTheProgramInTheEditLayout)
{
    Frm編集 &window = open(programs(3));
    // A double click: the first press, then the second, which comes as the double click.
    QTest::mouseClick(window.surface(), Qt::LeftButton, Qt::NoModifier, QPoint(360, 42));
    QTest::mouseDClick(window.surface(), Qt::LeftButton, Qt::NoModifier, QPoint(360, 42));
    settle();
    EXPECT_EQ(window.p, 2);
    EXPECT_EQ(window.mytimer, 9);
    // The edit view holds program 2 alone, not the text of its neighbours.
    EXPECT_EQ(window.RichTextBox2->Text(), QStringLiteral("O0002\r\nG0X0\r\n"));
}

} // namespace
