#include "desktop_user.h"

#include <gtest/gtest.h>

namespace {

const QString question = QStringLiteral("msgbox 編集ウインドウのテキストの保存をしますか?");
const QString questionTitle = QStringLiteral("^エディターテキスト保存$");
const QString menuTitle = QStringLiteral("^menu  Kestrova");

// Places in the menu window and the file screen.
const QPoint fileEdit{106, 80};
const QPoint fileScreenEnd{96, 175};

class LeavingTheEditor : public testing::Test {
protected:
    // Program 2 chosen in the list, the text typed at the start of its edit text.
    void typeIntoProgramTwo(const QString &text)
    {
        user.clickEditor(at::listEntry(2));
        user.clickEditor(at::listEditView);
        user.key(QStringLiteral("ctrl+Home"));
        user.type(text);
    }

    // The question comes and is answered with the key.
    bool answer(const QString &key)
    {
        if (user.waitForActive(questionTitle).isEmpty())
            return false;
        user.key(key);
        return true;
    }

    // The menu comes, and its ファイル編集 shows the editor again.
    bool backThroughTheMenu()
    {
        const QString menu = user.waitForActive(menuTitle);
        if (menu.isEmpty())
            return false;
        user.click(menu, fileEdit);
        return true;
    }

    DesktopUser user;
};

// Leaving the editor only hides it. Leaving through the file screen's 終了 and
// coming back asks nothing and keeps the typing in the edit view: Ctrl+S then
// writes it. No at Escape in the program list keeps the typing the same way.
TEST_F(LeavingTheEditor, NoKeepsTheTypingOnEveryWayOutAndBack)
{
    user.openTheFile();
    user.newPrompts();
    typeIntoProgramTwo(QStringLiteral("FSEND"));
    user.key(QStringLiteral("ctrl+o"));
    const QString screen = user.waitForActive(QStringLiteral("^ファイル選択画面"));
    ASSERT_FALSE(screen.isEmpty());
    user.click(screen, fileScreenEnd);
    ASSERT_TRUE(backThroughTheMenu());
    user.waitForTheEditor();
    EXPECT_TRUE(user.saveTheEditText(QStringLiteral("FSENDO0002.rv4")).startsWith("FSENDO0002\r\n"));

    user.clickEditor(at::listEditView);
    user.key(QStringLiteral("ctrl+Home"));
    user.type(QStringLiteral("ESCNO"));
    user.key(QStringLiteral("F9"));
    user.key(QStringLiteral("Escape"));
    ASSERT_TRUE(answer(QStringLiteral("n")));
    ASSERT_TRUE(backThroughTheMenu());
    user.waitForTheEditor();
    EXPECT_TRUE(user.saveTheEditText(QStringLiteral("ESCNOFSENDO0002.rv4")).startsWith("ESCNOFSENDO0002\r\n"));

    const QString saveInput = QStringLiteral("input 編集ウインドウのテキストの保存をしますか");
    const auto create = [](const char *name) {
        return QStringLiteral("msgbox %1 は存在しません。\\n作成しますか?").arg(QString::fromLatin1(name));
    };
    EXPECT_EQ(user.newPrompts(), (QStringList{saveInput, create("FSENDO0002.rv4"), question, saveInput,
                                              create("ESCNOFSENDO0002.rv4")}));
    EXPECT_TRUE(user.program.running());
}

} // namespace
