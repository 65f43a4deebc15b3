#include "desktop_user.h"
#include "simple_editor_places.h"

#include <gtest/gtest.h>

namespace {

// Places in the file screen and the menu window.
const QPoint fileScreenEnd{96, 175};
const QPoint menuEnd{112, 178};

// The paste keys, then a click of the middle button at the place.
void pasteEveryWay(DesktopUser &user, const QString &window, QPoint at)
{
    user.keys({QStringLiteral("ctrl+v"), QStringLiteral("shift+Insert")});
    user.click(window, at, 2);
}

// The display's clipboard is empty at the start and nothing is selected anywhere:
// Ctrl+V, Shift+Insert and a middle click in the read view, the edit view and the
// simple editor paste nothing. The typed texts are saved as typed, and 終了 ends
// the program normally.
TEST(PasteOfNothingAtTheDesktop, PastesNothingAndKeepsTheTyping)
{
    DesktopUser user;
    user.openTheFile();
    user.newPrompts();
    user.clickEditor(at::listReadView);
    pasteEveryWay(user, user.editor(), at::listReadView);
    user.clickEditor(at::listEditView);
    user.key(QStringLiteral("ctrl+Home"));
    user.type(QStringLiteral("TYPED"));
    pasteEveryWay(user, user.editor(), at::listEditView);
    ASSERT_FALSE(user.program.waitForEnd(2000)) << user.program.errors().toStdString();
    const QByteArray edited = user.saveTheEditText(QStringLiteral("TYPEDO0001.rv4"));
    EXPECT_TRUE(edited.startsWith("TYPEDO0001\r\nG0X100.Z2.\r\nG1Z-20.F0.2\r\nX120.\r\n")) << edited.toStdString();

    const QString memo = user.openTheSimpleEditor();
    ASSERT_FALSE(memo.isEmpty());
    user.click(memo, at::memoText);
    user.key(QStringLiteral("ctrl+End"));
    user.type(QStringLiteral("MEMO"));
    pasteEveryWay(user, memo, at::memoText);
    ASSERT_FALSE(user.program.waitForEnd(2000)) << user.program.errors().toStdString();
    // The file's text with its last line end, MEMO typed on the empty line after
    // it, and the line ends the save adds.
    EXPECT_EQ(user.saveTheSimpleEditor(memo), user.program.read(user.file) + "\r\nMEMO\r\n\r\n");

    user.click(memo, at::memoEnd);
    ASSERT_TRUE(user.waitForGone(memo));
    const QString screen = user.waitForActive(QStringLiteral("^ファイル選択画面"));
    ASSERT_FALSE(screen.isEmpty());
    user.click(screen, fileScreenEnd);
    const QString menu = user.waitForActive(QStringLiteral("^menu  Kestrova"));
    ASSERT_FALSE(menu.isEmpty());
    user.click(menu, menuEnd);
    ASSERT_TRUE(user.program.waitForEnd());
    EXPECT_TRUE(user.program.endedNormally()) << user.program.errors().toStdString();
}

} // namespace
