#include "desktop_user.h"
#include "qstring_printer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Places in the menu window and the file screen.
const QPoint fileEditing{106, 80};
const QPoint okButton{60, 14};
const QPoint topRow{30, 252};
const QPoint nameKeywords{228, 80};
const QPoint textKeywords{228, 112};

const QString fileScreenTitle = QStringLiteral("^ファイル選択画面");

// The file screen of the real program on its program folder, whose files are
// dated from tomorrow on, so that they are newer than the folder's own "." and
// "..", which the program's start dates to now.
class FileScreenListing : public testing::Test {
protected:
    void program(const QString &name, const QDateTime &when, const QByteArray &bytes)
    {
        QFile file(user.program.writeFile(name, bytes));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    // The program started and ファイル編集 chosen, the boxes of the listing
    // answered with Enter; the file screen, or empty.
    QString fileScreen(int boxes)
    {
        user.program.start();
        const QString menu = user.waitForActive(QStringLiteral("^menu  Kestrova"));
        if (menu.isEmpty())
            return QString();
        user.click(menu, fileEditing);
        for (int box = 0; box < boxes; ++box)
            if (!user.answerBox(QStringLiteral("^vexonc$"), QStringLiteral("Return")))
                return QString();
        return user.waitForActive(fileScreenTitle);
    }
    // The top row chosen with OK: whether the editor then shows the named file. A
    // box beyond the `boxes` shown so far ends the wait at once. The window manager
    // may still be placing the screen when the first clicks come: the user looks
    // and tries again.
    bool topRowOpens(const QString &screen, const QString &name, qsizetype boxes)
    {
        const QString editor = QRegularExpression::escape(name) + QStringLiteral("  Kestrova");
        const auto choose = [&](int deadlineMs) {
            user.click(screen, topRow);
            user.click(screen, okButton);
            pollUntil([&] { return !user.x.windows(editor).isEmpty() || user.program.prompts().size() > boxes; },
                      deadlineMs);
            return !user.x.windows(editor).isEmpty();
        };
        for (const int deadlineMs : {3000, 3000, generousWaitMs}) {
            if (choose(deadlineMs))
                return true;
            if (user.program.prompts().size() > boxes)
                return false;
        }
        return false;
    }
    // Types the keywords into the box at `box` and runs its search with Enter.
    void search(const QString &screen, QPoint box, const QString &keywords)
    {
        user.click(screen, box);
        user.type(keywords);
        user.key(QStringLiteral("Return"));
    }

    DesktopUser user;
};

// A link to a missing file is listed by its own date: the newest file is the top
// row, and OK opens it without a word.
TEST_F(FileScreenListing, ALinkThatNamesNothingLeavesTheNewestFileOnTop)
{
    const QDateTime tomorrow = QDateTime::currentDateTime().addDays(1);
    for (int i = 0; i < 5; ++i)
        program(QString(QChar(u'A' + i)) + QStringLiteral(".rv4"), tomorrow.addDays(i),
                QStringLiteral("O000%1\r\nM30\r\n").arg(i).toLatin1());
    const QString link = QDir(user.program.folder()).filePath(QStringLiteral("X.rv4"));
    ASSERT_EQ(symlink("gone.rv4", QFile::encodeName(link).constData()), 0);
    const QString screen = fileScreen(0);
    ASSERT_FALSE(screen.isEmpty());
    EXPECT_TRUE(topRowOpens(screen, QStringLiteral("E.rv4"), 0));
    EXPECT_EQ(user.program.prompts(), QStringList());
}

// A folder of 3,000 programs, O0001.rv4 the newest to O3000.rv4 the oldest, is
// listed cut to its newest entries; the searches still find the oldest.
class CutFolder : public FileScreenListing {
protected:
    void SetUp() override
    {
        const QDateTime tomorrow = QDateTime::currentDateTime().addDays(1);
        for (int i = 1; i <= 3000; ++i)
            program(QStringLiteral("O%1.rv4").arg(i, 4, 10, QChar(u'0')), tomorrow.addSecs(-i),
                    i == 3000 ? QByteArray("O3000\r\n(OLDEST)\r\nM30\r\n") : QByteArray());
        screen = fileScreen(1);
        ASSERT_FALSE(screen.isEmpty());
        // The 3,000 programs and the file of programs P.rv4.
        ASSERT_EQ(user.program.prompts(),
                  QStringList{QStringLiteral("msgbox ファイルとフォルダーが3001件あります 新しい順に2499件を表示します "
                                             "検索は3001件すべてから行います")});
    }

    QString screen;
};

TEST_F(CutFolder, TheNameSearchFindsTheOldestProgram)
{
    search(screen, nameKeywords, QStringLiteral("O3000"));
    EXPECT_TRUE(topRowOpens(screen, QStringLiteral("O3000.rv4"), 1));
    EXPECT_EQ(user.program.prompts().size(), 1) << user.program.prompts().join(u'\n').toStdString();
}

TEST_F(CutFolder, TheTextSearchFindsTheOldestProgram)
{
    search(screen, textKeywords, QStringLiteral("OLDEST"));
    EXPECT_TRUE(topRowOpens(screen, QStringLiteral("O3000.rv4"), 1));
    EXPECT_EQ(user.program.prompts().size(), 1) << user.program.prompts().join(u'\n').toStdString();
}

}
