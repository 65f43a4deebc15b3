#include "desktop_user.h"
#include "file_times.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The file screen's name list in pixels: its top, and the height of a row.
constexpr int listTop = 247;
constexpr int rowHeight = 13;
// The first place, the program folder.
const QPoint firstPlace{270, 40};

// Dated in the future, so that the listing, newest first, shows it above the
// program folder's own rows.
void date(const QString &path, int year)
{
    ASSERT_TRUE(setModified(path, QDateTime(QDate(year, 1, 1), QTime(12, 0))));
}

// Enter on the file screen opens the selected file in the editor with no click on
// a row first: at the first showing, after a folder's listing, after a Delete (the
// file after the one deleted) and after a rename (the file renamed), though the
// folder itself is then newer than its files.
class FileScreenEnterAtTheDesktop : public testing::Test {
protected:
    // The program folder lists O1.rv4, then the folder sub, whose newest row is O2.rv4.
    void SetUp() override
    {
        const QDir folder(user.program.folder());
        ASSERT_TRUE(folder.mkdir(QStringLiteral("sub")));
        date(user.program.writeFile(QStringLiteral("sub/O2.rv4"), "O0002\r\nM30\r\n"), 2090);
        date(folder.filePath(QStringLiteral("sub")), 2089);
        date(user.program.writeFile(QStringLiteral("O1.rv4"), "O0001\r\nM30\r\n"), 2091);
        screen = user.openTheFileScreen();
    }

    // Whether the editor comes with the file, named in its caption.
    bool editorShows(const QString &name) const
    {
        return !user.waitForActive(QStringLiteral("/") + QRegularExpression::escape(name) + QStringLiteral("  Kestrova")).isEmpty();
    }

    DesktopUser user;
    QString screen;
};

TEST_F(FileScreenEnterAtTheDesktop, AtTheFirstShowing)
{
    user.key(QStringLiteral("Return"));
    EXPECT_TRUE(editorShows(QStringLiteral("O1.rv4")));
}

TEST_F(FileScreenEnterAtTheDesktop, AfterAFolderListing)
{
    // The folder's row, the second.
    user.doubleClick(screen, {30, listTop + rowHeight * 3 / 2});
    user.key(QStringLiteral("Return"));
    EXPECT_TRUE(editorShows(QStringLiteral("sub/O2.rv4")));
}

TEST_F(FileScreenEnterAtTheDesktop, AfterADeleteTheNextFile)
{
    date(user.program.writeFile(QStringLiteral("O3.rv4"), "O0003\r\nM30\r\n"), 2090);
    // The listing again, with O3.rv4 after O1.rv4: a click on the first place.
    user.click(screen, firstPlace);
    user.key(QStringLiteral("Delete"));
    ASSERT_TRUE(user.answerBox(QStringLiteral("^ファイル削除確認"), QStringLiteral("Return")));
    ASSERT_FALSE(QDir(user.program.folder()).exists(QStringLiteral("O1.rv4")));
    user.key(QStringLiteral("Return"));
    EXPECT_TRUE(editorShows(QStringLiteral("O3.rv4")));
}

TEST_F(FileScreenEnterAtTheDesktop, AfterARenameTheFileRenamed)
{
    user.key(QStringLiteral("F2"));
    ASSERT_FALSE(user.waitForActive(QStringLiteral("^ファイル名変更$")).isEmpty());
    user.key(QStringLiteral("ctrl+a"));
    user.type(QStringLiteral("O7.rv4"));
    user.key(QStringLiteral("Return"));
    ASSERT_TRUE(pollUntil([&] { return QDir(user.program.folder()).exists(QStringLiteral("O7.rv4")); }));
    ASSERT_FALSE(user.waitForActive(QStringLiteral("^ファイル選択画面")).isEmpty());
    user.key(QStringLiteral("Return"));
    EXPECT_TRUE(editorShows(QStringLiteral("O7.rv4")));
}

} // namespace
