#include "desktop_user.h"
#include "file_times.h"

#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

namespace {

// One program of 30,006 lines: the editor reads its first 25,999.
QByteArray aFilePastTheLimit()
{
    return "O0001\r\n" + QByteArray("G1X2.\r\n").repeated(30'005);
}

// A file read only in part, saved over itself: the question before it is replaced
// names the lines never read that would be lost, and Enter (No) keeps the file.
TEST(SaveOfAFileReadInPart, NamesTheLinesLostAndEnterKeepsTheFile)
{
    DesktopUser user;
    const QString path = user.program.writeFile(QStringLiteral("O0001.rv4"), aFilePastTheLimit());
    // Dated in the future: the listing shows it first, selected.
    ASSERT_TRUE(setModified(path, QDateTime(QDate(2090, 1, 1), QTime(12, 0))));
    user.openTheFileScreen();
    user.key(QStringLiteral("Return"));
    ASSERT_TRUE(user.answerBox(QStringLiteral("^vexonc$"), QStringLiteral("Return")));
    ASSERT_FALSE(user.waitForActive(QStringLiteral("/O0001\\.rv4  Kestrova")).isEmpty());
    ASSERT_TRUE(user.waitForTheList());
    EXPECT_EQ(user.newPrompts(),
              QStringList{QStringLiteral("msgbox 26000行を超えるファイルは編集できません 前半の25999行までを読み込みます")});

    user.key(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(user.answerBox(QStringLiteral("^エディターテキスト保存$"), QStringLiteral("Return")));
    const QString dialog = user.waitForActive(QStringLiteral("^パス取得$"));
    ASSERT_FALSE(dialog.isEmpty());
    user.key(QStringLiteral("Return"));
    ASSERT_TRUE(user.waitForNewPrompts(2));
    EXPECT_EQ(user.newPrompts().last(),
              QStringLiteral("msgbox O0001.rv4 は前半の 25999 行だけを読み込んでいます\\n"
                             "置き換えると、読み込んでいない 4007 行が失われます\\n置き換えますか?"));
    const QString question = user.waitForSteadyActive([&](const QString &window) { return window != dialog; });
    ASSERT_FALSE(question.isEmpty());
    user.key(QStringLiteral("Return"));
    ASSERT_TRUE(user.waitForGone(question));
    // Back in the dialog, which Escape closes.
    ASSERT_FALSE(user.waitForActive(QStringLiteral("^パス取得$")).isEmpty());
    user.key(QStringLiteral("Escape"));
    ASSERT_TRUE(user.waitForGone(dialog));
    EXPECT_EQ(user.program.read(path), aFilePastTheLimit());
    EXPECT_TRUE(user.program.running());
}

} // namespace
