#include "desktop_user.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// One program of about 28 KiB, which the edit view then holds.
QByteArray aLongProgram()
{
    return "O0001\r\n" + QByteArray("G1X100.Z-20.\r\n").repeated(2000);
}

// Started under a file-size limit smaller than the edit text (ulimit -f), the
// program refuses the save with the system's reason and goes on: the write past
// the limit fails, it does not end the program.
TEST(FileSizeLimit, ASavePastTheLimitIsRefusedWithItsReasonAndTheProgramGoesOn)
{
    DesktopUser user(aLongProgram());
    user.openTheFile(16384);
    user.newPrompts();
    const QString saved = QDir(user.program.folder()).filePath(QStringLiteral("O0001.rv4"));
    user.key(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(user.answerTheSave(QStringLiteral("^エディターテキスト保存$")));
    // The save's question, the dialog's before the new file, then what became of
    // the save.
    ASSERT_TRUE(user.waitForNewPrompts(3)) << user.program.errors().toStdString();
    const QStringList shown = user.newPrompts();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(1), QStringLiteral("msgbox O0001.rv4 は存在しません。\\n作成しますか?"));
    EXPECT_TRUE(shown.back().startsWith(QStringLiteral("msgbox ファイルを保存できませんでした")));
    EXPECT_TRUE(shown.back().endsWith(QStringLiteral("ファイルが大きすぎます"))) << shown.back().toStdString();
    EXPECT_TRUE(user.program.running());
    EXPECT_FALSE(QFile::exists(saved));
    EXPECT_EQ(user.program.read(user.file), aLongProgram());
}

}
