#include "file_screen_fixture.h"
#include "qstring_printer.h"

namespace {

const QByteArray oldestText = "O3000\r\n(OLDEST)\r\nM30\r\n";

// A folder of 3,000 programs, more than the listing shows: the searches still
// look at every one of them.
class CutListingTest : public FileScreenTest {
protected:
    static QString name(int i) { return QStringLiteral("O%1.rv4").arg(i, 4, 10, QChar(u'0')); }

    // O0001.rv4 the newest to O3000.rv4 the oldest; all empty but the oldest.
    frmファイル操作 &screenOf3000()
    {
        start();
        for (int i = 1; i <= 3000; ++i)
            program(name(i), day(2020).addSecs(-i), i == 3000 ? oldestText : QByteArray());
        return openScreen();
    }
    static void nameSearch(frmファイル操作 &screen, const QString &keywords)
    {
        screen.Text1->setText(keywords);
        QTest::mouseClick(screen.Command2, Qt::LeftButton);
    }
    static void textSearch(frmファイル操作 &screen, const QString &keywords)
    {
        screen.Text2->setText(keywords);
        QTest::mouseClick(screen.Command3, Qt::LeftButton);
    }
    static QStringList files(const frmファイル操作 &screen)
    {
        QStringList names = items(*screen.List1);
        names.removeAll(QStringLiteral("."));
        names.removeAll(QStringLiteral(".."));
        return names;
    }
};

const QString cutListing =
    QStringLiteral("ファイルとフォルダーが3000件あります 新しい順に2499件を表示します 検索は3000件すべてから行います");

// The box says what the rows hold: 2,499 of the 3,000 programs besides "." and "..".
TEST_F(CutListingTest, TheLimitBoxCountsTheEntriesShownAndAllOfThem)
{
    frmファイル操作 &screen = screenOf3000();
    EXPECT_EQ(prompts.messages(), QStringList{cutListing});
    EXPECT_EQ(screen.List1->ListCount(), 2501);
    const QStringList shown = files(screen);
    EXPECT_EQ(shown.size(), 2499);
    EXPECT_EQ(shown.front(), name(1));
    EXPECT_EQ(shown.back(), name(2499));
}

TEST_F(CutListingTest, TheNameSearchFindsTheOldestProgram)
{
    frmファイル操作 &screen = screenOf3000();
    nameSearch(screen, QStringLiteral("O3000"));
    EXPECT_EQ(items(*screen.List1), QStringList{name(3000)});
    EXPECT_EQ(prompts.messages(), QStringList{cutListing});
}

TEST_F(CutListingTest, TheTextSearchFindsTheOldestProgram)
{
    frmファイル操作 &screen = screenOf3000();
    textSearch(screen, QStringLiteral("oldest"));
    EXPECT_EQ(items(*screen.List1), QStringList{name(3000)});
    ASSERT_EQ(screen.List4->ListCount(), 1);
    EXPECT_TRUE(screen.List4->List(0).startsWith(QStringLiteral("O3000 : (OLDEST)::"))) << screen.List4->List(0).toStdString();
    EXPECT_EQ(prompts.messages(), QStringList{cutListing});
}

// A name search that finds more than the listing shows is cut the same way and
// keeps the rest for the next search; a folder tab keeps them with its rows.
TEST_F(CutListingTest, TheRowsLeftOutStayWithASearchResultAndWithAFolderTab)
{
    frmファイル操作 &screen = screenOf3000();
    nameSearch(screen, QStringLiteral("rv4"));
    EXPECT_EQ(prompts.messages(),
              (QStringList{cutListing, QStringLiteral("該当するファイルとフォルダーが3000件あります 新しい順に2501件を"
                                                      "表示します 検索は3000件すべてから行います")}));
    EXPECT_EQ(files(screen).size(), 2501);
    nameSearch(screen, QStringLiteral("O3000"));
    EXPECT_EQ(items(*screen.List1), QStringList{name(3000)});

    QTest::mouseClick(screen.Command5[0], Qt::LeftButton);
    ASSERT_EQ(screen.List1->ListCount(), 2501);
    textSearch(screen, QStringLiteral("OLDEST"));
    EXPECT_EQ(items(*screen.List1), QStringList{name(3000)});
    EXPECT_EQ(prompts.messages().size(), 2);
}

// The folder changed since its tab was stored: a program older than any shown was
// added. A rename relists the folder, and the tab takes that listing whole, its
// rows left out included: back on the tab, the rows show the new name and a search
// finds the program added.
TEST_F(CutListingTest, ARenameStoresTheNewListingInTheTabWithTheRowsLeftOut)
{
    frmファイル操作 &screen = screenOf3000();
    const QString added = QStringLiteral("O5000.rv4");
    program(added, day(2019));
    select(screen, name(1));
    prompts.answerInput(QStringLiteral("N0001.rv4"));
    QTest::keyClick(screen.List1, Qt::Key_F2);
    settle();
    ASSERT_TRUE(QFile::exists(home.filePath(QStringLiteral("N0001.rv4"))));
    nameSearch(screen, QStringLiteral("O0002"));
    ASSERT_EQ(items(*screen.List1), QStringList{name(2)});

    QTest::mouseClick(screen.Command5[0], Qt::LeftButton);
    const QStringList shown = files(screen);
    EXPECT_EQ(shown.size(), 2499);
    EXPECT_TRUE(shown.contains(QStringLiteral("N0001.rv4")));
    EXPECT_FALSE(shown.contains(name(1)));
    nameSearch(screen, QStringLiteral("O5000"));
    EXPECT_EQ(items(*screen.List1), QStringList{added});
}

}
