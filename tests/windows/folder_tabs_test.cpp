/*
 * Drives the file screen's ten tabs with mouse events and checks what each one keeps. Opening the
 * screen puts the folder's listing in tab 0; a search or a change of place then goes into a tab
 * with an empty caption. A tab's state is spread over its button (Caption, Tag, BackColor), its
 * rows in mytablist and its folder and search text in mytabinfo. The tests store, leave and
 * restore listings, often altering the screen in between so that a value not taken from the tab
 * shows up.
 */
#include "file_screen_fixture.h"

#include <algorithm>

namespace {

// The folder tabs: Shift with the left button stores the listing into an empty tab,
// Shift with the right button clears a tab, a click brings a tab's listing back.
class FolderTabsTest : public FileScreenTest {
protected:
    // The files exist before a test opens the screen, so its first listing has them. Only O1 and
    // O3 contain G71 and only O3 has rvk in its name, which fixes the hits of the searches.
    void SetUp() override
    {
        FileScreenTest::SetUp();
        start();
        program(QStringLiteral("O1.rv4"), day(2020), "O1\r\nG71\r\n");
        program(QStringLiteral("O2.rv4"), day(2021), "O2\r\nG0\r\n");
        program(QStringLiteral("O3.rvk"), day(2022), "O3\r\nG71\r\n");
    }
    static void shiftPress(CommandButton *tab, Qt::MouseButton button)
    {
        QTest::mousePress(tab, button, Qt::ShiftModifier);
        QTest::mouseRelease(tab, button, Qt::ShiftModifier);
    }
    static int cyanTabs(const frmファイル操作 &screen)
    {
        return int(std::count_if(screen.Command5.begin(), screen.Command5.end(),
                                 [](const CommandButton *tab) { return tab->BackColor() == colours::cyan; }));
    }
};

TEST_F(FolderTabsTest, ShiftClickOnAnEmptyTabStoresTheListingUnderTheSelectedNameAndRestoresIt)
{
    frmファイル操作 &screen = openScreen();
    const QStringList listing = items(*screen.List1);
    select(screen, QStringLiteral("O1.rv4"));
    // One Shift click does both halves: it stores the listing in the empty tab, then restores it,
    // since the tab now has a caption.
    QTest::mouseClick(screen.Command5[3], Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(screen.Command5[3]->Caption(), QStringLiteral("O1.rv4"));
    EXPECT_EQ(screen.Command5[3]->Tag.get(), QStringLiteral("0"));
    EXPECT_EQ(screen.Command5[3]->BackColor(), colours::cyan);
    EXPECT_EQ(cyanTabs(screen), 1);
    EXPECT_EQ(screen.mycommand5index, 3);
    EXPECT_EQ(savedNames(screen, 3), listing);
    EXPECT_EQ(screen.mytabinfo[3].folder, screen.seldir);
    // Restored, the listing keeps the file selected.
    const int row = int(listing.indexOf(QStringLiteral("O1.rv4")));
    EXPECT_EQ(screen.List1->ListIndex(), row);
    EXPECT_EQ(screen.List4->currentRow(), row);
    EXPECT_EQ(screen.Label4->Caption(), screen.seldir + QStringLiteral("O1.rv4"));
}

TEST_F(FolderTabsTest, ATabStoredWithNothingSelectedLooksEmptyAndAClickDoesNothing)
{
    frmファイル操作 &screen = openScreen();
    screen.List1->setCurrentRow(-1);
    QTest::mouseClick(screen.Command5[2], Qt::LeftButton, Qt::ShiftModifier);
    // The caption is the selected file's name, so without a selection it stays empty although the
    // rows are saved.
    EXPECT_TRUE(screen.Command5[2]->Caption().isEmpty());
    EXPECT_EQ(savedNames(screen, 2), items(*screen.List1));
    EXPECT_EQ(screen.List1->ListIndex(), -1);
}

// A tab stored with nothing selected looks empty, so the next search takes it.
TEST_F(FolderTabsTest, ASearchResultReplacesEveryRowOfTheTabItIsKeptIn)
{
    frmファイル操作 &screen = openScreen();
    screen.List1->setCurrentRow(-1);
    QTest::mouseClick(screen.Command5[1], Qt::LeftButton, Qt::ShiftModifier);
    // The tab must start with more rows than the search finds, or rows left over from the old
    // listing could not show.
    ASSERT_GT(screen.mytablist[1].size(), 1u);
    screen.Text1->setText(QStringLiteral("rvk"));
    QTest::mouseClick(screen.Command2, Qt::LeftButton);
    EXPECT_EQ(screen.Command5[1]->Caption(), QStringLiteral("rvk"));
    EXPECT_EQ(savedNames(screen, 1), QStringList{"O3.rvk"});
    // Tab 0 takes the hits off the screen first, so what tab 1 then shows comes from its saved
    // rows.
    QTest::mouseClick(screen.Command5[0], Qt::LeftButton);
    QTest::mouseClick(screen.Command5[1], Qt::LeftButton);
    EXPECT_EQ(items(*screen.List1), QStringList{"O3.rvk"});
}

TEST_F(FolderTabsTest, ShiftRightClearsATabWhichKeepsItsColourAndRestoresNothing)
{
    frmファイル操作 &screen = openScreen();
    select(screen, QStringLiteral("O2.rv4"));
    QTest::mouseClick(screen.Command5[1], Qt::LeftButton, Qt::ShiftModifier);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mouseClick(screen.Command5[1], button);
        EXPECT_EQ(screen.Command5[1]->Caption(), QStringLiteral("O2.rv4"));
    }
    shiftPress(screen.Command5[1], Qt::RightButton);
    EXPECT_TRUE(screen.Command5[1]->Caption().isEmpty());
    EXPECT_TRUE(screen.Command5[1]->Tag.get().isEmpty());
    EXPECT_TRUE(screen.mytablist[1].empty());
    // Clearing empties the caption, the Tag and the rows but not the colour, so cyan does not mean
    // that a tab holds a listing.
    EXPECT_EQ(screen.Command5[1]->BackColor(), colours::cyan);
    EXPECT_EQ(screen.mycommand5index, 1);
    select(screen, QStringLiteral("O2.rv4"));
    // Had the click loaded the tab's empty rows, the selection of O2.rv4 would be gone.
    QTest::mouseClick(screen.Command5[1], Qt::LeftButton);
    EXPECT_EQ(screen.List1->ListIndex(), int(items(*screen.List1).indexOf(QStringLiteral("O2.rv4"))));
}

TEST_F(FolderTabsTest, ShiftClickOnATabWithACaptionOnlyRestoresIt)
{
    frmファイル操作 &screen = openScreen();
    const QStringList listing = items(*screen.List1);
    screen.Text1->setText(QStringLiteral("o1"));
    QTest::mouseClick(screen.Command2, Qt::LeftButton);
    ASSERT_EQ(items(*screen.List1), QStringList{"O1.rv4"});
    // Tab 0 has a caption, so Shift must not store here: that would replace its rows with the
    // single hit O1.rv4.
    QTest::mouseClick(screen.Command5[0], Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(savedNames(screen, 0), listing);
    EXPECT_EQ(items(*screen.List1), listing);
    EXPECT_EQ(screen.Command5[0]->BackColor(), colours::cyan);
    EXPECT_EQ(cyanTabs(screen), 1);
    EXPECT_EQ(screen.Text1->text(), QStringLiteral("o1"));
}

TEST_F(FolderTabsTest, ATextSearchTabRestoresItsHitColumnAndAFolderTabHidesIt)
{
    frmファイル操作 &screen = openScreen();
    const QString folder = screen.seldir;
    const QStringList listing = items(*screen.List1);
    screen.Text2->setText(QStringLiteral("G71"));
    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    const QStringList hits = items(*screen.List4);
    ASSERT_EQ(items(*screen.List1), (QStringList{"O3.rvk", "O1.rv4"}));
    // Turns the hits round on the screen only. The tab restored below gives O3 before O1 again, so
    // the saved rows keep the order of the search.
    QTest::mouseClick(screen.Label1, Qt::LeftButton);
    ASSERT_EQ(items(*screen.List1), (QStringList{"O1.rv4", "O3.rvk"}));

    QTest::mouseClick(screen.Command5[0], Qt::LeftButton);
    EXPECT_EQ(items(*screen.List1), listing);
    // A folder listing has no hit text, yet List4 gets one empty row per file, which keeps its row
    // numbers in step with List1.
    EXPECT_EQ(items(*screen.List4), QStringList(listing.size(), QString()));
    EXPECT_FALSE(screen.List4->isVisible());
    EXPECT_FALSE(screen.Label9->isVisible());
    EXPECT_EQ(screen.mycommand5index, 0);

    // The search text and the folder now differ from those the tab was stored with. The restore
    // must bring back the folder and the hits, but leave the text box alone.
    screen.Text2->setText(QStringLiteral("other"));
    select(screen, QStringLiteral("O1.rv4"));
    screen.seldir = QStringLiteral("/elsewhere/");
    QTest::mouseClick(screen.Command5[1], Qt::LeftButton);
    EXPECT_EQ(items(*screen.List1), (QStringList{"O3.rvk", "O1.rv4"}));
    EXPECT_EQ(items(*screen.List4), hits);
    EXPECT_TRUE(screen.List4->isVisible());
    EXPECT_TRUE(screen.Label9->isVisible());
    EXPECT_EQ(screen.seldir, folder);
    // The file selected in the folder's listing stays selected among the hits.
    EXPECT_EQ(screen.Label4->Caption(), folder + QStringLiteral("O1.rv4"));
    for (const ListBox *list : {screen.List1, screen.List2, screen.List3, screen.List4})
        EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(screen.Text2->text(), QStringLiteral("other"));
    EXPECT_EQ(screen.Command5[1]->BackColor(), colours::cyan);
    EXPECT_EQ(cyanTabs(screen), 1);
}

TEST_F(FolderTabsTest, RestoringATabSelectsThePlaceItWasStoredFrom)
{
    const QString place = drives.path() + QStringLiteral("/c/work-ncfile/");
    ASSERT_TRUE(QDir().mkpath(place));
    frmファイル操作 &screen = openScreen();
    QTest::mouseClick(screen.Label5[1], Qt::LeftButton);
    // Tab 0 holds the first place, so the second goes into tab 1 with its own number as the Tag. A
    // restore must then switch the label colours, mylabel5index and seldir together.
    ASSERT_EQ(screen.Command5[1]->Tag.get(), QStringLiteral("1"));
    QTest::mouseClick(screen.Command5[0], Qt::LeftButton);
    EXPECT_EQ(screen.Label5[0]->ForeColor(), colours::cyan);
    EXPECT_EQ(screen.Label5[1]->ForeColor(), colours::white);
    EXPECT_EQ(screen.mylabel5index, 0);
    EXPECT_EQ(screen.seldir, home.path() + u'/');
    QTest::mouseClick(screen.Command5[1], Qt::LeftButton);
    EXPECT_EQ(screen.Label5[1]->ForeColor(), colours::cyan);
    EXPECT_EQ(screen.Label5[0]->ForeColor(), colours::white);
    EXPECT_EQ(screen.mylabel5index, 1);
    EXPECT_EQ(screen.seldir, place);
}

TEST_F(FolderTabsTest, WithTenCaptionedTabsASearchResultReplacesTabNine)
{
    frmファイル操作 &screen = openScreen();
    // Tab 0 is already taken, so nine stores fill the rest. Each needs a selected file, because a
    // tab without a caption would still count as empty.
    for (int k = 1; k < 10; ++k) {
        select(screen, QStringLiteral("O2.rv4"));
        QTest::mouseClick(screen.Command5[k], Qt::LeftButton, Qt::ShiftModifier);
    }
    screen.Text1->setText(QStringLiteral("rvk"));
    QTest::mouseClick(screen.Command2, Qt::LeftButton);
    EXPECT_EQ(screen.Command5[9]->Caption(), QStringLiteral("rvk"));
    EXPECT_EQ(savedNames(screen, 9), QStringList{"O3.rvk"});
    EXPECT_EQ(screen.mycommand5index, 9);
    EXPECT_EQ(screen.Command5[8]->Caption(), QStringLiteral("O2.rv4"));

    screen.Text2->setText(QStringLiteral("zzz"));
    // No program contains zzz. The search still takes over tab 9, emptying its rows and setting
    // text2, but the caption stays rvk and no tab is left cyan.
    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    EXPECT_EQ(screen.Command5[9]->Caption(), QStringLiteral("rvk"));
    EXPECT_TRUE(screen.mytablist[9].empty());
    EXPECT_EQ(screen.mytabinfo[9].text2, QStringLiteral("zzz"));
    EXPECT_EQ(cyanTabs(screen), 0);
}

}
