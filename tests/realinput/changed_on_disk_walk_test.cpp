#include "desktop_user.h"
#include "file_times.h"
#include "qstring_printer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const QByteArray received = "%\r\nO0002(RECEIVED FROM MACHINE)\r\nG0X99.\r\nG1Z-99.\r\nM30\r\n%\r\n";
const QString changedQuestion = QStringLiteral("msgbox O0002.rv4 は読み込んだ後に変更されています 置き換えますか?");

// Another program writes the file anew, as a receive does: a new file under the name.
void rewriteAsAReceive(const QString &file)
{
    const QString fresh = file + QStringLiteral(".new");
    QFile f(fresh);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(received);
    f.close();
    ASSERT_EQ(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(file).constData()), 0);
}

// O0002.rv4 opened from the file screen, received anew while the editor shows the
// old text, a line typed and Ctrl+S: the save dialog's question says the file has
// changed since it was read, No (Enter) keeps the received program and the dialog;
// asked again, Yes writes the editor's text.
TEST(ChangedOnDiskAtTheDesktop, ASaveOverAFileReceivedSinceItWasReadSaysSo)
{
    DesktopUser user;
    const QString file = user.program.writeFile(QStringLiteral("O0002.rv4"), "O0002\r\nG0X1.\r\nM30\r\n");
    ASSERT_TRUE(setModified(file, QDateTime(QDate(2019, 1, 1), QTime(12, 0))));
    user.openTheFile(0, QStringLiteral("O0002.rv4"));
    user.clickEditor(at::listEntry(1));
    user.clickEditor(at::listEditView);
    user.keys({QStringLiteral("ctrl+End"), QStringLiteral("Return")});
    user.type(QStringLiteral("G1Z-5."));
    rewriteAsAReceive(file);
    user.newPrompts();

    user.key(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(user.answerBox(QStringLiteral("^エディターテキスト保存$"), QStringLiteral("Return")));
    const QString dialog = user.waitForActive(QStringLiteral("^パス取得$"));
    ASSERT_FALSE(dialog.isEmpty());
    const auto answerTheQuestion = [&](const QString &key) {
        user.key(QStringLiteral("Return"));
        const QString box = user.waitForSteadyActive([&](const QString &window) { return window != dialog; });
        ASSERT_FALSE(box.isEmpty());
        user.key(key);
        ASSERT_TRUE(user.waitForGone(box));
    };
    answerTheQuestion(QStringLiteral("Return"));
    ASSERT_EQ(user.waitForActive(QStringLiteral("^パス取得$")), dialog);
    EXPECT_EQ(user.program.read(file), received);

    answerTheQuestion(QStringLiteral("y"));
    ASSERT_TRUE(user.waitForGone(dialog));
    EXPECT_TRUE(pollUntil([&] {
        const QByteArray saved = user.program.read(file);
        return saved.startsWith("O0002\r\nG0X1.\r\n") && saved.contains("G1Z-5.") && !saved.contains("RECEIVED");
    }));
    EXPECT_EQ(user.newPrompts(), (QStringList{QStringLiteral("input 編集ウインドウのテキストの保存をしますか"),
                                              changedQuestion, changedQuestion}));
}

} // namespace
