#include "desktop_user.h"
#include "simple_editor_places.h"

#include <gtest/gtest.h>

namespace {

// Typing taken back with Ctrl+Z and brought back with Ctrl+Y.
void typeUndoRedo(DesktopUser &user, const QString &text)
{
    user.type(text);
    user.keys({QStringLiteral("ctrl+z"), QStringLiteral("ctrl+y")});
}

// On this display Ctrl+Y redoes in the edit view and in the simple editor as
// Ctrl+Shift+Z does: the typing undone with Ctrl+Z is in the saved files.
TEST(RedoKeyAtTheDesktop, CtrlYBringsBackWhatCtrlZTookBack)
{
    DesktopUser user;
    user.openTheFile();
    user.clickEditor(at::listEditView);
    user.key(QStringLiteral("ctrl+Home"));
    typeUndoRedo(user, QStringLiteral("REDO"));
    const QByteArray edited = user.saveTheEditText(QStringLiteral("REDOO0001.rv4"));
    EXPECT_TRUE(edited.startsWith("REDOO0001\r\nG0X100.Z2.\r\n")) << edited.toStdString();

    const QString memo = user.openTheSimpleEditor();
    ASSERT_FALSE(memo.isEmpty());
    user.click(memo, at::memoText);
    user.key(QStringLiteral("ctrl+End"));
    typeUndoRedo(user, QStringLiteral("MEMO"));
    EXPECT_EQ(user.saveTheSimpleEditor(memo), user.program.read(user.file) + "\r\nMEMO\r\n\r\n");
}

} // namespace
