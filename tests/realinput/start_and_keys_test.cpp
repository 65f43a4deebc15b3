#include "desktop_user.h"
#include "file_times.h"
#include "simple_editor_places.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString menuTitle = QStringLiteral("^menu  Kestrova");
const QString fileScreenTitle = QStringLiteral("^ファイル選択画面");

// Places in the find dialog and the replace dialog, in pixels.
namespace in {
const QPoint findSearchBox{150, 19};
const QPoint findReplace{276, 84};
const QPoint replaceSearchBox{150, 19};
const QPoint replaceAll{268, 84};
const QPoint replaceCancel{268, 116};
} // namespace in

// A program folder as a shop keeps it: A.rv4 to E.rv4 dated a day apart, the
// folder itself last changed when they were copied in, before the newest was
// changed. Only keys from the start: Enter on the menu, Enter on the file screen
// read the newest program, at the very first start (no settings file yet) and at
// the next; neither start dates the folder.
TEST(StartAtTheDesktop, EnterAndEnterReadTheNewestProgramAtTheFirstAndTheNextStart)
{
    DesktopUser user;
    // In whole seconds, as the folder is dated.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 60);
    const char *names[] = {"A.rv4", "B.rv4", "C.rv4", "D.rv4", "E.rv4"};
    for (int i = 0; i < 5; ++i) {
        const QString path = user.program.writeFile(QString::fromLatin1(names[i]),
                                                    QStringLiteral("O000%1\r\nM30\r\n").arg(i + 1).toLatin1());
        ASSERT_TRUE(setModified(path, now.addDays(i - 4)));
    }
    const QString folder = user.program.folder();
    const QDateTime copied = now.addDays(-1).addSecs(60);
    ASSERT_TRUE(setModified(folder, copied));
    ASSERT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("vexonc.ini"))));
    for (const char *start : {"the first start", "the next start"}) {
        user.program.start();
        ASSERT_FALSE(user.waitForActive(menuTitle).isEmpty()) << start;
        user.key(QStringLiteral("Return"));
        ASSERT_FALSE(user.waitForActive(fileScreenTitle).isEmpty()) << start;
        user.key(QStringLiteral("Return"));
        EXPECT_FALSE(user.waitForActive(QStringLiteral("/E\\.rv4  Kestrova")).isEmpty()) << start;
        EXPECT_EQ(QFileInfo(folder).lastModified().toString(Qt::ISODateWithMs).toStdString(), copied.toString(Qt::ISODateWithMs).toStdString()) << start;
        // Leaving the editor brings the menu, whose Q ends the program.
        ASSERT_TRUE(user.waitForTheList()) << start;
        user.key(QStringLiteral("ctrl+q"));
        ASSERT_FALSE(user.waitForActive(menuTitle).isEmpty()) << start;
        user.key(QStringLiteral("q"));
        ASSERT_TRUE(user.program.waitForEnd()) << start;
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("vexonc.ini")))) << start;
        EXPECT_EQ(QFileInfo(folder).lastModified().toString(Qt::ISODateWithMs).toStdString(), copied.toString(Qt::ISODateWithMs).toStdString()) << start;
    }
}

// The keyboard is where the user looks: on the file screen's selected row when the
// simple editor goes, so that Enter reads that file; and in the replace dialog one
// Tab from the search text leads to the replacement.
TEST(KeysAtTheDesktop, TheRowAfterTheSimpleEditorAndTheReplacementAfterOneTab)
{
    DesktopUser user;
    const QString screen = user.openTheFileScreen();
    user.click(screen, at::simpleEdit);
    const QString memo = user.waitForActive(QStringLiteral("P\\.rv4$"));
    ASSERT_FALSE(memo.isEmpty());
    user.click(memo, at::memoEnd);
    ASSERT_FALSE(user.waitForActive(fileScreenTitle).isEmpty());
    user.key(QStringLiteral("Return"));
    ASSERT_FALSE(user.waitForActive(QStringLiteral("P\\.rv4  Kestrova")).isEmpty());
    ASSERT_TRUE(user.waitForTheList());

    user.clickEditor(at::listEditView);
    user.key(QStringLiteral("ctrl+Home"));
    user.key(QStringLiteral("ctrl+f"));
    const QString find = user.waitForActive(QStringLiteral("^編集画面内検索$"));
    ASSERT_FALSE(find.isEmpty());
    user.click(find, in::findSearchBox);
    user.type(QStringLiteral("Z2."));
    user.click(find, in::findReplace);
    const QString replace = user.waitForActive(QStringLiteral("^置換$"));
    ASSERT_FALSE(replace.isEmpty());
    user.click(replace, in::replaceSearchBox);
    user.key(QStringLiteral("Tab"));
    user.type(QStringLiteral("Z9."));
    user.click(replace, in::replaceAll);
    ASSERT_TRUE(user.answerBox(QStringLiteral("^vexonc$"), QStringLiteral("Return")));
    ASSERT_TRUE(user.clickAway(QStringLiteral("^置換$"), in::replaceCancel));
    ASSERT_TRUE(user.waitForTheEditor());
    const QByteArray saved = user.saveTheEditText();
    EXPECT_TRUE(saved.contains("G0X100.Z9.")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("Z2.")) << saved.toStdString();
}

} // namespace
