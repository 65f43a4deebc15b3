#include "desktop_user.h"
#include "qstring_printer.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The save offered on leaving the editor starts in the machine's folder under the
// program folder; where that was never made, it starts in the program folder
// itself, never in the folder the program was started from.
TEST(SaveFolderAtTheDesktop, TheSaveOnLeavingLandsInTheProgramFolderWithoutAMachineFolder)
{
    DesktopUser user;
    ASSERT_FALSE(QDir(user.program.folder()).exists(QStringLiteral("rv4")));
    user.openTheFile();
    user.newPrompts();
    user.clickEditor(at::listEntry(2));
    user.clickEditor(at::listEditView);
    user.key(QStringLiteral("ctrl+Home"));
    user.type(QStringLiteral("HOME"));
    user.key(QStringLiteral("ctrl+q"));
    ASSERT_TRUE(user.answerTheSave(QStringLiteral("^エディターテキスト保存$")));

    const QString saved = QDir(user.program.folder()).filePath(QStringLiteral("HOMEO0002.rv4"));
    EXPECT_TRUE(pollUntil([&] { return user.program.read(saved).startsWith("HOMEO0002\r\n"); }));
    EXPECT_EQ(QDir(user.program.workingFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
    EXPECT_EQ(user.newPrompts(), (QStringList{QStringLiteral("msgbox 編集ウインドウのテキストの保存をしますか?"),
                                              QStringLiteral("msgbox HOMEO0002.rv4 は存在しません。\\n作成しますか?")}));
}

} // namespace
