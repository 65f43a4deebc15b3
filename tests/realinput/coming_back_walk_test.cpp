#include "desktop_user.h"
#include "simple_editor_places.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString question = QStringLiteral("msgbox 編集ウインドウのテキストの保存をしますか?");
const QString questionTitle = QStringLiteral("^エディターテキスト保存$");
const QString fileScreenTitle = QStringLiteral("^ファイル選択画面");
const QString menuTitle = QStringLiteral("^menu  Kestrova");

// Places in the file screen and the menu window.
const QPoint firstRow{30, 262};
const QPoint ok{60, 14};
const QPoint backToEditing{32, 175};
const QPoint fileScreenEnd{96, 175};
const QPoint fileEdit{106, 80};
const QPoint explorer{60, 46};

// A file that the editor does not take changes nothing, and no way back to the
// editor asks or reads anything: the typing, the programs and the machine code
// of the file shown stay, and Ctrl+S writes them under that file's extension.
class ComingBackToTheEditor : public testing::Test {
protected:
    // A file of the machine rvk beside P.rv4, newer, so that the file screen lists
    // it just above P.rv4 in its last row.
    QString anRvkFile(const QString &name)
    {
        const QString path = user.program.writeFile(name, "O0009\r\nM30\r\n");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(QDateTime(QDate(2021, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
        return path;
    }

    // Program 2 chosen in the list, the text typed at the start of its edit text.
    void typeIntoProgramTwo(const QString &text)
    {
        user.clickEditor(at::listEntry(2));
        user.clickEditor(at::listEditView);
        user.key(QStringLiteral("ctrl+Home"));
        user.type(text);
    }

    // Ctrl+O, and OK on the row above the last one.
    void okOnTheRvkFile()
    {
        user.key(QStringLiteral("ctrl+o"));
        screen = user.waitForActive(fileScreenTitle);
        ASSERT_FALSE(screen.isEmpty());
        user.click(screen, firstRow);
        user.keys({QStringLiteral("End"), QStringLiteral("Up")});
        user.click(screen, ok);
    }

    // The file screen brought to the front, and one of its buttons clicked.
    void clickTheFileScreen(QPoint button)
    {
        user.x.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), screen});
        user.click(screen, button);
    }

    // Ctrl+S writes the typing before program 2 under the name it proposes; the
    // file's name ends in the extension given and no file of rvk is written.
    void ctrlSWritesTheTypingAs(const QString &name)
    {
        EXPECT_TRUE(user.saveTheEditText(name).startsWith("KEPTO0002\r\nG0X50.Z2.\r\n")) << name.toStdString();
        EXPECT_FALSE(QFile::exists(QDir(user.program.folder()).filePath(QStringLiteral("KEPTO0002.rvk"))));
    }

    DesktopUser user;
    QString screen;
};

// The typing kept at the question's save dialog (Yes, then Escape there) when the
// rvk file is chosen; then 編集に戻る: the editor keeps P.rv4's machine code.
TEST_F(ComingBackToTheEditor, ADeclinedFileLeavesTheMachineCodeAlsoAtTheReturn)
{
    anRvkFile(QStringLiteral("X.rvk"));
    user.openTheFile();
    typeIntoProgramTwo(QStringLiteral("KEPT"));
    user.newPrompts();
    okOnTheRvkFile();
    ASSERT_TRUE(user.answerBox(questionTitle, QStringLiteral("Return")));
    ASSERT_TRUE(user.answerBox(QStringLiteral("^パス取得$"), QStringLiteral("Escape")));
    ASSERT_TRUE(user.waitForTheEditor());
    clickTheFileScreen(backToEditing);
    ASSERT_TRUE(user.waitForGone(screen));
    ASSERT_TRUE(user.waitForTheEditor());
    EXPECT_EQ(user.newPrompts(), QStringList{question});
    ctrlSWritesTheTypingAs(QStringLiteral("KEPTO0002.rv4"));
    EXPECT_TRUE(user.program.running());
}

// OK on a read-only rvk file with typing in program 2: its refusal is the only
// box. Then the file screen's 終了 and the menu's ファイル編集: nothing is asked,
// the typing and the three other programs stay, and both save as rv4 files.
TEST_F(ComingBackToTheEditor, ARefusedFileAndTheFileScreensEndAskNothing)
{
    const QString readOnly = anRvkFile(QStringLiteral("RO.rvk"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    user.openTheFile();
    typeIntoProgramTwo(QStringLiteral("KEPT"));
    user.newPrompts();
    okOnTheRvkFile();
    ASSERT_TRUE(user.answerBox(QStringLiteral("^vexonc$"), QStringLiteral("Return")));
    ASSERT_TRUE(user.waitForTheEditor());
    EXPECT_EQ(user.newPrompts(),
              QStringList{QStringLiteral("msgbox 読み取り専用・隠し・特殊なファイルは編集用に開きません\\r") + readOnly});

    clickTheFileScreen(fileScreenEnd);
    const QString menu = user.waitForActive(menuTitle);
    ASSERT_FALSE(menu.isEmpty());
    user.click(menu, fileEdit);
    ASSERT_TRUE(user.waitForTheEditor());
    ctrlSWritesTheTypingAs(QStringLiteral("KEPTO0002.rv4"));

    user.clickEditor(at::listEntry(3));
    EXPECT_TRUE(user.saveTheEditText(QStringLiteral("O0003.rv4")).startsWith("O0003\r\nG0X80.Z5.\r\n"));
    // Only the two saves asked: their input boxes, not the question.
    EXPECT_FALSE(user.newPrompts().contains(question));
    EXPECT_TRUE(user.program.running());
}

// At a fresh start, with the simple editor open on P.rv4, ｴｸｽﾌﾟﾛｰﾗｰ and Enter in
// its dialog: the editor comes to the front with the file. Program 2 chosen, the
// editor closed with Alt+F4 and brought back through the menu: a line typed after
// a click into the edit view is in the file Ctrl+S writes.
TEST_F(ComingBackToTheEditor, TheEditorComesBackWholeAfterItsCloseBox)
{
    screen = user.openTheFileScreen();
    user.click(screen, firstRow);
    user.key(QStringLiteral("End"));
    user.click(screen, at::simpleEdit);
    ASSERT_FALSE(user.waitForActive(QStringLiteral("P\\.rv4$")).isEmpty());
    clickTheFileScreen(explorer);
    ASSERT_TRUE(user.answerBox(QStringLiteral("^編集ファイル選択$"), QStringLiteral("Return")));
    ASSERT_FALSE(user.waitForActive(QStringLiteral("P\\.rv4  Kestrova")).isEmpty());
    ASSERT_TRUE(user.waitForTheList());

    user.clickEditor(at::listEntry(2));
    user.key(QStringLiteral("alt+F4"));
    const QString menu = user.waitForActive(menuTitle);
    ASSERT_FALSE(menu.isEmpty());
    user.click(menu, fileEdit);
    ASSERT_TRUE(user.waitForTheList());
    user.clickEditor(at::listEditView);
    user.key(QStringLiteral("ctrl+Home"));
    user.type(QStringLiteral("(TYPED)"));
    user.key(QStringLiteral("Return"));
    EXPECT_TRUE(user.saveTheEditText(QStringLiteral("(TYPED).rv4")).startsWith("(TYPED)\r\nO0002\r\nG0X50.Z2.\r\n"));
    EXPECT_TRUE(user.program.running());
}

} // namespace
