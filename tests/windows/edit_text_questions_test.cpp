#include "editor_fixture.h"
#include "file_bytes.h"

#include "editor/find_dialogs.h"
#include "platform/windows/twips.h"

#include <functional>

// The edit text is offered for saving only where it is about to be replaced or
// dropped, and every such place asks.

namespace {

const QString question = QStringLiteral("編集ウインドウのテキストの保存をしますか?");

class EditTextQuestionsTest : public EditorFixture {
public:
    using AppFixture::fileScreen;
    using EditorFixture::key;
    using EditorFixture::settle;
    Forms &windows() { return *forms; }

    // A file of three programs; program 2 chosen by a click on the list, a click
    // into the edit view and "PAGEEDIT" typed there.
    Frm編集 &typedIntoProgramTwo()
    {
        Frm編集 &window = open(programs(3));
        clickEntry(2);
        QTest::mouseClick(window.RichTextBox2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(window.RichTextBox2, QStringLiteral("PAGEEDIT"));
        settle();
        prompts.clear();
        return window;
    }

    void clickEntry(int entry)
    {
        const QPoint at(int(5290 / twips::perPixel), int((450 + 179 * (entry - 1) + 90) / twips::perPixel));
        QTest::mouseClick(editor().surface(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }

    void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
        settle();
    }

    // The menu's ファイル編集 shows the editor again.
    void comeBackThroughTheMenu(Frm編集 &window)
    {
        QTest::mouseClick(forms->get<frmMenu>().Command1[0], Qt::LeftButton);
        settle();
        ASSERT_TRUE(window.isVisible());
    }

    // The program list opened with F9, the editor left with `leave` there, and
    // shown again.
    void leaveFromTheListAndComeBack(Frm編集 &window, Qt::Key leave)
    {
        key(window.RichTextBox2, Qt::Key_F9);
        key(window.Text2, leave);
        ASSERT_FALSE(window.isVisible());
        comeBackThroughTheMenu(window);
    }

    // The next program switch asks, and its Yes writes the typed text.
    void theNextSwitchAsksAndSavesTheTypedText()
    {
        const QString saved = home.filePath(QStringLiteral("saved.rv4"));
        prompts.answerMsg(msg::Yes);
        dialogs.answer(saved);
        clickEntry(3);
        EXPECT_EQ(prompts.messages(), QStringList{question});
        EXPECT_TRUE(fileBytes(saved).startsWith("PAGEEDITO0002")) << fileBytes(saved).toStdString();
        EXPECT_EQ(editor().Label1->Caption(), QStringLiteral(" 3:O0003"));
    }
};

struct KeepingCase {
    const char *meaning;
    std::function<void(EditTextQuestionsTest &, Frm編集 &)> command;
};

class KeepingCommandTest : public EditTextQuestionsTest, public testing::WithParamInterface<KeepingCase> {};

// A command that leaves the edit view as it is asks nothing and leaves the text
// modified: the command that later replaces it asks.
TEST_P(KeepingCommandTest, AsksNothingAndTheNextSwitchAsks)
{
    Frm編集 &window = typedIntoProgramTwo();
    GetParam().command(*this, window);
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_TRUE(window.RichTextBox2->Text().startsWith(QStringLiteral("PAGEEDITO0002")));
    EXPECT_EQ(window.richtext2henkou, 3);
    theNextSwitchAsksAndSavesTheTypedText();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, KeepingCommandTest,
    testing::Values(
        KeepingCase{"PageButton", [](auto &t, Frm編集 &w) { t.click(w.Command1[0]); }},
        KeepingCase{"KeyInTheReadView",
                    [](auto &t, Frm編集 &w) {
                        t.click(w.RichTextBox1->viewport());
                        t.key(w.RichTextBox1, Qt::Key_Right);
                    }},
        KeepingCase{"KeyInTheReadViewOfTheTwoPanes",
                    [](auto &t, Frm編集 &w) {
                        t.key(w.RichTextBox2, Qt::Key_W, Qt::ControlModifier);
                        t.click(w.RichTextBox1->viewport());
                        t.key(w.RichTextBox1, Qt::Key_Right);
                    }},
        KeepingCase{"ComingBackFromTheFindDialog",
                    [](auto &t, Frm編集 &w) {
                        t.key(w.RichTextBox2, Qt::Key_F, Qt::ControlModifier);
                        frm検索 &find = t.windows().template get<frm検索>();
                        find.Text1->setText(QStringLiteral("G0"));
                        t.click(find.Command1);
                        ASSERT_EQ(t.windows().active(), &find);
                        t.click(w.RichTextBox2->viewport());
                        ASSERT_EQ(t.windows().active(), &w);
                    }},
        KeepingCase{"ComingBackFromTheMenu",
                    [](auto &t, Frm編集 &w) {
                        t.windows().template show<frmMenu>();
                        t.settle();
                        t.click(w.RichTextBox2->viewport());
                        ASSERT_EQ(t.windows().active(), &w);
                    }},
        KeepingCase{"TheFileScreensEndAndBackThroughTheMenu",
                    [](auto &t, Frm編集 &w) {
                        t.key(w.RichTextBox2, Qt::Key_O, Qt::ControlModifier);
                        QTest::mouseClick(t.fileScreen().Command4, Qt::LeftButton);
                        t.settle();
                        ASSERT_FALSE(w.isVisible());
                        t.comeBackThroughTheMenu(w);
                    }},
        KeepingCase{"F9AndTheListsSecondOpening",
                    [](auto &t, Frm編集 &w) {
                        t.key(w.RichTextBox2, Qt::Key_F9);
                        w.Timer1_Timer();
                    }}),
    [](const auto &info) { return std::string(info.param.meaning); });

// Each command that puts another text into the edit view asks first; a No there
// lets the text go. Leaving the editor (Ctrl+Q, Esc or Q in the list) and coming
// back only hide and show it, and the join save writes
// other text: there the typed text stays in the edit view, and a No keeps it
// modified, so that the program switch that replaces it later asks again.
TEST_F(EditTextQuestionsTest, CommandsThatLetTheTextGoAsk)
{
    const struct {
        const char *meaning;
        std::function<void(Frm編集 &)> command;
        QString label; // Label1 afterwards; empty where the text stays
    } cases[] = {
        {"ClickOnAnotherProgram", [&](Frm編集 &) { clickEntry(1); }, " 1:O0001"},
        {"DownInTheList",
         [&](Frm編集 &w) {
             w.個別プログラム名表示_Click();
             key(w.Text2, Qt::Key_Down);
         },
         " 3:O0003"},
        {"TheFileHandedOverAgain",
         [&](Frm編集 &w) {
             w.Hide();
             handOver(path, path);
         },
         " 1:O0001"},
        {"CtrlQAndBackThroughTheMenu",
         [&](Frm編集 &w) {
             key(w.RichTextBox2, Qt::Key_Q, Qt::ControlModifier);
             ASSERT_FALSE(w.isVisible());
             comeBackThroughTheMenu(w);
         },
         {}},
        {"EscInTheListAndBackThroughTheMenu", [&](Frm編集 &w) { leaveFromTheListAndComeBack(w, Qt::Key_Escape); },
         {}},
        {"QInTheListAndBackThroughTheMenu", [&](Frm編集 &w) { leaveFromTheListAndComeBack(w, Qt::Key_Q); }, {}},
        {"JoinSave",
         [&](Frm編集 &w) {
             w.Label2->setBackColor(colours::yellow);
             w.buffer().progmark[1] = -1;
             dialogs.answer(home.filePath(QStringLiteral("joined.rv4")));
             key(w.RichTextBox2, Qt::Key_S, Qt::ControlModifier);
             EXPECT_EQ(fileBytes(home.filePath(QStringLiteral("joined.rv4"))), QByteArray("O0001\r\nG0X0\r\n"));
         },
         {}},
    };
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        Frm編集 &window = typedIntoProgramTwo();
        prompts.answerMsg(msg::No);
        c.command(window);
        EXPECT_EQ(prompts.messages(), QStringList{question}) << c.meaning;
        const bool stays = c.label.isEmpty();
        EXPECT_EQ(window.RichTextBox2->Text().contains(QStringLiteral("PAGEEDIT")), stays) << c.meaning;
        EXPECT_EQ(window.richtext2henkou, stays ? 3 : 0) << c.meaning;
        if (stays) {
            prompts.clear();
            theNextSwitchAsksAndSavesTheTypedText();
        } else {
            EXPECT_EQ(window.Label1->Caption(), c.label) << c.meaning;
        }
    }
}

// Ctrl pressed alone in the read view is a key of the read view: it asks nothing
// now, so the A that follows reaches the window and opens its find box.
TEST_F(EditTextQuestionsTest, TheFirstCtrlAAfterAnEditOpensTheReadViewsFindBox)
{
    Frm編集 &window = typedIntoProgramTwo();
    click(window.RichTextBox1->viewport());
    QTest::keyPress(window.RichTextBox1, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(window.RichTextBox1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyRelease(window.RichTextBox1, Qt::Key_Control);
    settle();
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_TRUE(forms->get<frm読出しファイル内検索>().isVisible());
    EXPECT_EQ(window.richtext2henkou, 3);
}

// The program's own text size and colour scheme are no typing, and Ctrl+Z does not
// take them back on their own: with no character typed, the next program switch
// asks nothing, and the text keeps the light scheme's navy with the larger size.
TEST_F(EditTextQuestionsTest, TheProgramsFormattingIsNoTypingAndNoUndoTakesItBack)
{
    Frm編集 &window = open(programs(3));
    RichTextBox &view = *window.RichTextBox2;
    click(view.viewport());
    const double size = view.SelFontSize().value_or(0);
    key(&view, Qt::Key_B, Qt::ControlModifier);
    key(&view, Qt::Key_F5);
    key(&view, Qt::Key_Z, Qt::ControlModifier);
    key(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.richtext2henkou, 0);
    view.setSelStart(0);
    view.setSelLength(view.TextLength());
    EXPECT_EQ(view.SelColor(), Colour(0x800000));
    EXPECT_EQ(view.SelFontSize(), size + 2);

    clickEntry(2);
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral(" 2:O0002"));
}

// Ctrl+Z after typing takes the typing back (the formatting that came after it
// stays); the text counts as changed.
TEST_F(EditTextQuestionsTest, AnUndoOfTypingUnderTheProgramsFormattingIsAnEdit)
{
    Frm編集 &window = typedIntoProgramTwo();
    RichTextBox &view = *window.RichTextBox2;
    window.richtext2henkou = 0;
    key(&view, Qt::Key_B, Qt::ControlModifier);
    key(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(view.Text().contains(QStringLiteral("PAGEEDIT")));
    EXPECT_EQ(window.richtext2henkou, 3);
}

} // namespace
