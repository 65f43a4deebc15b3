/*
 * Starts the whole program and works its menu by mouse and key, then checks which windows are
 * loaded, visible or active. The menu, the editor and the transfer window are loaded from the
 * start and the menu hides or shows them, while ending the program unloads every one. The chosen
 * machine code passes from the menu's options to labels in the other two windows.
 */
#include "app_fixture.h"

#include "file_times.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>

namespace {

using MenuTest = AppFixture;

TEST_F(MenuTest, StartUpBringsTheEditorAndTransferWindowsHiddenAndOffersTheCodes)
{
    frmMenu &menu = start();

    const auto loaded = forms->loadedForms();
    // Asserted rather than expected, because the lines below index the list.
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0], &menu);
    EXPECT_EQ(loaded[1], forms->find<Frm編集>());
    EXPECT_EQ(loaded[2], forms->find<frmrs232c>());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_FALSE(forms->get<frmrs232c>().isVisible());
    EXPECT_EQ(menu.Caption(), QStringLiteral("menu  Kestrova/2018"));
    // The codes offered when the folder has no settings file yet.
    const char *codes[] = {"rv4", "rvk", "53m", "53n"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu.Option1[i]->Caption(), QLatin1String(codes[i]));
    EXPECT_TRUE(menu.Option1[0]->Value());
    EXPECT_EQ(editor().Label3->Caption(), QStringLiteral("rv4"));
    EXPECT_EQ(forms->get<frmrs232c>().Label2->Caption(), QStringLiteral("rv4"));
    EXPECT_EQ(editor().Tag.get(), QStringLiteral("t"));
    EXPECT_EQ(menu.Left(), 330);
    EXPECT_EQ(menu.Top(), 330);
}

// The first start makes the settings file; the program folder keeps its date, by
// which the file screen dates its "." row.
TEST_F(MenuTest, TheFirstStartLeavesTheProgramFolderDated)
{
    const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
    // Making a file in a folder changes the folder's date, so an old date set before the start
    // shows whether the start has put it back.
    ASSERT_TRUE(setModified(home.path(), old));
    start();
    // Without this check the date could be unchanged simply because no file was made.
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("vexonc.ini"))));
    EXPECT_EQ(QFileInfo(home.path()).lastModified().toString(Qt::ISODateWithMs).toStdString(), old.toString(Qt::ISODateWithMs).toStdString());
}

// The menu takes keys from the start: the keyboard is on ファイル編集, and Enter
// presses it.
TEST_F(MenuTest, AtTheStartEnterPressesFileEditing)
{
    frmMenu &menu = start();
    EXPECT_EQ(QApplication::focusWidget(), menu.Command1[0]);
    // Sent to whatever holds the focus, not to the button by name, so it is the keyboard's real
    // place that is tested.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(editor().isVisible());
}

TEST_F(MenuTest, ChoosingAMachineHandsItsCodeToTheEditorAndTheTransferWindow)
{
    // Written before start() so that the menu comes up with these codes. Dir0 belongs to the first
    // option and Dir1 to the second, so choosing Option1[1] hands over bbb.
    writeFile(QStringLiteral("vexonc.ini"), "Dir0 =aaa\r\nDir1 =bbb\r\ntate/yoko =yoko\r\n");
    frmMenu &menu = start();
    QTest::mouseClick(menu.Option1[1], Qt::LeftButton);
    EXPECT_EQ(editor().Label3->Caption(), QStringLiteral("bbb"));
    EXPECT_EQ(forms->get<frmrs232c>().Label2->Caption(), QStringLiteral("bbb"));
    EXPECT_EQ(editor().Tag.get(), QStringLiteral("m"));
}

TEST_F(MenuTest, FileEditingShowsTheEditorWhichAsksTheFileScreenForAFile)
{
    frmMenu &menu = start();
    QTest::mouseClick(menu.Command1[0], Qt::LeftButton);
    settle();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(editor().isVisible());
    ASSERT_NE(forms->find<frmファイル操作>(), nullptr);
    EXPECT_TRUE(fileScreen().isVisible());
    // Being visible is not enough: the file screen has to be in front of the editor to take the
    // keys.
    EXPECT_EQ(forms->active(), forms->find<frmファイル操作>());
}

TEST_F(MenuTest, EndButtonUnloadsEveryWindowAndEndsTheProgram)
{
    frmMenu &menu = start();
    QTest::mouseClick(menu.Command1[0], Qt::LeftButton);
    settle();
    // The menu is brought back while the editor and the file screen are still loaded, so the end
    // button has more to unload than the three windows of the start.
    menu.Show();
    settle();
    QTest::mouseClick(menu.Command1[2], Qt::LeftButton);
    EXPECT_TRUE(forms->loadedForms().empty());
    EXPECT_TRUE(forms->ending());
}

TEST_F(MenuTest, KeyQOnAnyButtonEndsTheProgramWhateverTheShiftState)
{
    for (int button = 0; button < 3; ++button)
        for (int shift = 0; shift < 8; ++shift) {
            // Each Q ends the program, so each of the 24 combinations needs a new one. TearDown
            // comes first because Google Test has already run SetUp, and the last SetUp is matched
            // by its own TearDown.
            TearDown();
            SetUp();
            frmMenu &menu = start();
            Qt::KeyboardModifiers modifiers;
            // The bits of shift choose the modifiers: 5 is 1 + 4, so Shift and Alt are held
            // without Ctrl.
            if (shift & 1)
                modifiers |= Qt::ShiftModifier;
            if (shift & 2)
                modifiers |= Qt::ControlModifier;
            if (shift & 4)
                modifiers |= Qt::AltModifier;
            QTest::keyClick(menu.Command1[button], Qt::Key_Q, modifiers);
            EXPECT_TRUE(forms->loadedForms().empty()) << button << " " << shift;
        }
}

TEST_F(MenuTest, KeyQOnAMachineOptionDoesNothing)
{
    frmMenu &menu = start();
    QTest::keyClick(menu.Option1[2], Qt::Key_Q);
    settle();
    // The same three windows as after the start, so nothing was unloaded.
    EXPECT_EQ(forms->loadedForms().size(), 3u);
    EXPECT_FALSE(forms->ending());
}

TEST_F(MenuTest, ClosingTheMenuEndsTheProgramAndAModifiedTextIsOfferedForSavingOnce)
{
    frmMenu &menu = start();
    // Sets the modified state directly, without typing a text.
    editor().richtext2henkou = 3;
    prompts.answerMsg(msg::No);
    menu.close();
    EXPECT_TRUE(forms->loadedForms().empty());
    // The whole list of messages is compared, so a second question while the windows unload would
    // fail here.
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("編集ウインドウのテキストの保存をしますか?")});
}

TEST_F(MenuTest, ClosingTheEditorOnlyHidesItAndShowsTheMenu)
{
    frmMenu &menu = start();
    QTest::mouseClick(menu.Command1[0], Qt::LeftButton);
    settle();
    fileScreen().Hide();
    editor().close();
    settle();
    // Closing must leave the form loaded, since the menu shows the same editor again later.
    EXPECT_NE(forms->find<Frm編集>(), nullptr);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(editor().qflg, 9999);
}

}
