/*
 * Drives the file screen with mouse, key and wheel events over files written to disk, then checks
 * the rows, the selected path, the prompts and the files left behind. A typical test writes files
 * with program() or by raw byte name, opens the screen, finds its row by name and acts on it. Rows
 * are looked up afresh because every sort and listing moves them. A file written after the last
 * listing shows up only once a Label5 tab is clicked, so write, click, select is the order many
 * tests keep. An answer to a prompt has to be queued before the key that raises it.
 */
#include "file_screen_fixture.h"

#include "platform/files/program_folder.h"
#include "platform/prompts/prompts.h"
#include "platform/windows/rich_text_box.h"
#include "platform/files/file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// The file screen's rows: the column sorts, the lists moving as one table, the
// double click, deleting into the trash folder and renaming.
class FileRowsTest : public FileScreenTest {
protected:
    // The names of the listing without "." and "..", whose dates are not the test's.
    static QStringList files(const frmファイル操作 &screen)
    {
        // The remaining names keep their listed order, so the result can be compared directly with
        // an expected sort order.
        QStringList names = items(*screen.List1);
        names.removeAll(QStringLiteral("."));
        names.removeAll(QStringLiteral(".."));
        return names;
    }
    static int rowOf(const frmファイル操作 &screen, const QString &name)
    {
        // Matches the text the row keeps, which for a name in raw bytes can differ from the text
        // it shows; shownRow() matches the shown text. Both give -1 for a name that is not listed.
        return int(items(*screen.List1).indexOf(name));
    }
    static int shownRow(const frmファイル操作 &screen, const QString &shown)
    {
        return int(shownItems(*screen.List1).indexOf(shown));
    }
    static void doubleClick(ListBox &list, int row)
    {
        // A row of -1 from a failed lookup gives a null item here. The ASSERT then leaves only
        // this helper, so the calling test runs on with nothing clicked.
        QListWidgetItem *item = list.item(row);
        ASSERT_NE(item, nullptr) << row;
        // The click position is in viewport coordinates, so a row out of sight has to be scrolled
        // in first or the click would miss it.
        list.scrollToItem(item);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // Every row of the four lists the same row of the listing.
    static void expectAligned(const frmファイル操作 &screen, const std::map<QString, QString> &sizes)
    {
        // Only rows named in the map are compared, so "." and ".." are passed over. A sort that
        // moved the names without their sizes would pair a name with another file's size and fail
        // here.
        for (int i = 0; i < screen.List1->ListCount(); ++i)
            if (sizes.count(screen.List1->List(i))) {
                EXPECT_EQ(screen.List2->List(i), sizes.at(screen.List1->List(i))) << i;
            }
        EXPECT_EQ(screen.List4->ListCount(), screen.List1->ListCount());
    }
    // Sixty programs, so that the lists scroll, and the screen shown.
    frmファイル操作 &scrollingScreen()
    {
        // Each file is one second newer than the one before and 7 bytes longer: 5 bytes for i = 0,
        // 418 for i = 59. Each holds at least one G, so a text search for "G" finds all sixty.
        for (int i = 0; i < 60; ++i)
            program(QStringLiteral("O%1.rv4").arg(3000 + i), day(2020).addSecs(i), "O1\r\n" + QByteArray(i * 7 + 1, 'G'));
        frmファイル操作 &screen = openScreen();
        // Viewport sizes and scroll ranges come from the laid-out lists, so the screen is shown
        // before a test scrolls or measures.
        screen.show();
        return screen;
    }

    static void turnTheWheel(ListBox &list)
    {
        // An angle delta of -360 is three wheel notches of 120 towards the end of the list. The
        // pixel delta is left empty so that the angle counts.
        const QPointF at(10, 10);
        QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.viewport(), &wheel);
    }

    // Twice: the first goes to the last row in sight.
    static void pageDown(ListBox &list)
    {
        // A single PageDown could leave row 0 on top, and expectTheSameTopRow() would then rightly
        // complain that nothing had scrolled.
        QTest::keyClick(&list, Qt::Key_PageDown);
        QTest::keyClick(&list, Qt::Key_PageDown);
    }

    // The row at the top of each shown list, all of them the same.
    static void expectTheSameTopRow(const frmファイル操作 &screen, const std::string &way)
    {
        // The point (2, 2) lies inside the topmost visible row. Requiring a row above 0 keeps the
        // comparison from passing when no list moved at all. List4 is left out because it is on
        // show only after a text search; tests that make one compare it themselves.
        const int top = screen.List1->indexAt({2, 2}).row();
        EXPECT_GT(top, 0) << way;
        for (const ListBox *list : {screen.List2, screen.List3})
            EXPECT_EQ(list->indexAt({2, 2}).row(), top) << way;
    }
    QString trash() const { return drives.path() + QStringLiteral("/c/work-ncfile/"); }
};

TEST_F(FileRowsTest, EachHeaderSortsItsColumnAndFlipsItsDirection)
{
    // a.rv4 and c.rv4 are both 10 bytes long, so the size sorts also show what happens to equal
    // keys.
    start();
    program(QStringLiteral("a.rv4"), day(2020), QByteArray(10, 'a'));
    program(QStringLiteral("b.rv4"), day(2022), QByteArray(2000, 'b'));
    program(QStringLiteral("c.rv4"), day(2021), QByteArray(10, 'c'));
    frmファイル操作 &screen = openScreen();
    // The sizes are noted before the first click, as the pairing that each later order has to
    // preserve.
    std::map<QString, QString> sizes;
    for (const QString &name : files(screen))
        sizes[name] = screen.List2->List(rowOf(screen, name));
    // The clicks build on one another, so their order matters. A direction of 1 is ascending and 2
    // descending. Equal sizes keep the order they had: the names end as c, b, a, so sorting by
    // size gives c, a, b, and the descending sort gives b, c, a with c still ahead of a.
    const struct {
        Label *header;
        ListBox *list;
        // A pointer, so that the value is read after the click and not when the table is built.
        const int *direction;
        QStringList order;
        int directionAfter;
    } clicks[] = {
        {screen.Label1, screen.List1, &screen.sortname, {"a.rv4", "b.rv4", "c.rv4"}, 1},
        {screen.Label1, screen.List1, &screen.sortname, {"c.rv4", "b.rv4", "a.rv4"}, 2},
        {screen.Label2, screen.List2, &screen.sortsize, {"c.rv4", "a.rv4", "b.rv4"}, 1},
        {screen.Label2, screen.List2, &screen.sortsize, {"b.rv4", "c.rv4", "a.rv4"}, 2},
        {screen.Label3, screen.List3, &screen.sortdate, {"a.rv4", "c.rv4", "b.rv4"}, 1},
        {screen.Label3, screen.List3, &screen.sortdate, {"b.rv4", "c.rv4", "a.rv4"}, 2},
    };
    for (const auto &click : clicks) {
        QTest::mouseClick(click.header, Qt::LeftButton);
        EXPECT_EQ(files(screen), click.order) << click.header->Caption().toStdString();
        EXPECT_EQ(*click.direction, click.directionAfter) << click.header->Caption().toStdString();
        // The sorted column's own list takes the focus, and the selection returns to row 0 in all
        // four lists, with the path label following it.
        EXPECT_EQ(QApplication::focusWidget(), click.list);
        for (const ListBox *list : {screen.List1, screen.List2, screen.List3, screen.List4})
            EXPECT_EQ(list->ListIndex(), 0);
        EXPECT_EQ(screen.Label4->Caption(), screen.seldir + screen.List1->List(0));
        expectAligned(screen, sizes);
    }
    // Without a text search the fourth header turns the whole listing round, "." and ".."
    // included, which is why items() is compared here and not files().
    const QStringList before = items(*screen.List1);
    QTest::mouseClick(screen.Label9, Qt::LeftButton);
    QStringList reversed(before.rbegin(), before.rend());
    EXPECT_EQ(items(*screen.List1), reversed);
    EXPECT_EQ(screen.sorthit, 1);
}

TEST_F(FileRowsTest, AnEmptyListingIgnoresTheHeaders)
{
    frmファイル操作 &screen = openScreen();
    // The tab lists the folder named in its caption. This one does not exist, so the listing lacks
    // even the "." and ".." rows.
    screen.Label5[2]->setCaption(QStringLiteral("    ") + home.path() + QStringLiteral("/gone/"));
    QTest::mouseClick(screen.Label5[2], Qt::LeftButton);
    ASSERT_EQ(screen.List1->ListCount(), 0);
    // The date direction may already have been set by the listing itself, so its present value is
    // what must survive; the other three are expected to be still 0.
    const int date = screen.sortdate;
    for (Label *header : {screen.Label1, screen.Label2, screen.Label3, screen.Label9})
        QTest::mouseClick(header, Qt::LeftButton);
    EXPECT_EQ(screen.List1->ListCount(), 0);
    EXPECT_EQ(screen.List4->ListCount(), 0);
    EXPECT_EQ((std::array<int, 4>{screen.sortname, screen.sortsize, screen.sortdate, screen.sorthit}),
              (std::array<int, 4>{0, 0, date, 0}));
}

TEST_F(FileRowsTest, ArrowsMoveTheFourListsTogetherAndStopAtTheEnds)
{
    start();
    for (int i = 0; i < 4; ++i)
        program(QStringLiteral("O%1.rv4").arg(i), day(2020 + i));
    frmファイル操作 &screen = openScreen();
    // The last row depends on what else is listed, such as the dot rows, so it is computed and not
    // written as a number.
    const int last = screen.List1->ListCount() - 1;
    // Right acts as Down and Left as Up. The two steps with equal ends, Up at row 0 and Down at
    // the last row, show that the selection does not wrap round.
    const struct {
        ListBox *list;
        Qt::Key key;
        int from;
        int to;
    } steps[] = {
        {screen.List2, Qt::Key_Right, 0, 1}, {screen.List3, Qt::Key_Down, 1, 2}, {screen.List3, Qt::Key_Left, 2, 1},
        {screen.List1, Qt::Key_Up, 1, 0},    {screen.List1, Qt::Key_Up, 0, 0},   {screen.List2, Qt::Key_Down, last, last},
    };
    for (const auto &step : steps) {
        // Only the list that gets the key is set to the starting row; the check afterwards covers
        // all four lists.
        step.list->setListIndex(step.from);
        QTest::keyClick(step.list, step.key);
        for (const ListBox *list : {screen.List1, screen.List2, screen.List3, screen.List4})
            EXPECT_EQ(list->ListIndex(), step.to) << step.from << " -> " << step.to;
        EXPECT_EQ(screen.Label4->Caption(), screen.seldir + screen.List1->List(step.to));
    }
}

// Whatever scrolls one of the lists scrolls the others to the same top row.
TEST_F(FileRowsTest, NamesSizesAndDatesScrollAsOne)
{
    const struct {
        const char *way;
        std::function<void(frmファイル操作 &)> scroll;
    } ways[] = {
        {"End in the names", [](frmファイル操作 &s) { QTest::keyClick(s.List1, Qt::Key_End); }},
        {"PageDown in the names", [](frmファイル操作 &s) { pageDown(*s.List1); }},
        {"PageDown in the dates", [](frmファイル操作 &s) { pageDown(*s.List3); }},
        {"the wheel over the names", [](frmファイル操作 &s) { turnTheWheel(*s.List1); }},
        {"the wheel over the sizes", [](frmファイル操作 &s) { turnTheWheel(*s.List2); }},
        {"the names' scroll bar", [](frmファイル操作 &s) { s.List1->verticalScrollBar()->setValue(20); }},
        {"the dates' scroll bar", [](frmファイル操作 &s) { s.List3->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"a selection", [](frmファイル操作 &s) { s.List1->setListIndex(45); }},
    };
    for (const auto &w : ways) {
        // Each way of scrolling gets a new fixture, since a position left by the previous one
        // could let a way that does nothing pass.
        TearDown();
        SetUp();
        start();
        frmファイル操作 &screen = scrollingScreen();
        w.scroll(screen);
        settle();
        expectTheSameTopRow(screen, w.way);
    }
}

// The rows of a new listing or a text search start at the top in every list, and
// scroll as one from there.
TEST_F(FileRowsTest, ANewListingAndATextSearchScrollAsOne)
{
    start();
    frmファイル操作 &screen = scrollingScreen();
    // The lists are moved off the top first; otherwise finding row 0 on top after the new listing
    // would prove nothing.
    turnTheWheel(*screen.List1);
    QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
    settle();
    for (const ListBox *list : {screen.List1, screen.List2, screen.List3})
        EXPECT_EQ(list->indexAt({2, 2}).row(), 0);
    screen.Text2->setText(QStringLiteral("G"));
    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    settle();
    ASSERT_TRUE(screen.List4->isVisible());
    // Sixty rows are exactly the written programs, so the dot rows are not among the hits.
    ASSERT_EQ(screen.List4->ListCount(), 60);
    QTest::keyClick(screen.List1, Qt::Key_End);
    settle();
    expectTheSameTopRow(screen, "End after a text search");
    EXPECT_EQ(screen.List4->indexAt({2, 2}).row(), screen.List1->indexAt({2, 2}).row());
}

// After a text search the hit list stands beside the names: the wheel over the
// names moves the hits, the wheel over the hits moves the names, no selection
// moving either.
TEST_F(FileRowsTest, AfterATextSearchTheWheelKeepsTheHitsBesideTheirNames)
{
    start();
    frmファイル操作 &screen = scrollingScreen();
    screen.Text2->setText(QStringLiteral("G"));
    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    settle();
    ASSERT_TRUE(screen.List4->isVisible());
    ASSERT_EQ(screen.List4->ListCount(), 60);
    // Gives the row at the top of a list, to compare positions without touching the selection.
    const auto top = [](const ListBox *list) { return list->indexAt({2, 2}).row(); };
    turnTheWheel(*screen.List1);
    settle();
    const int first = top(screen.List1);
    EXPECT_GT(first, 0);
    EXPECT_EQ(top(screen.List4), first) << "the wheel over the names";
    // The second turn goes on from where the first one stopped, so the hits have to pass that row.
    // This shows that the hit list really took the wheel and did not just keep its old position.
    turnTheWheel(*screen.List4);
    settle();
    EXPECT_GT(top(screen.List4), first);
    EXPECT_EQ(top(screen.List1), top(screen.List4)) << "the wheel over the hits";
    // The wheel scrolls only: the selection is still row 0, although that row is now out of sight.
    EXPECT_EQ(screen.List1->ListIndex(), 0);
}

// A list with a horizontal scroll bar has one row fewer in sight and so scrolls
// one row farther: the others still scroll as far, so that the last rows stand
// side by side.
TEST_F(FileRowsTest, AListWithOneRowFewerInSightLeavesTheLastRowsSideBySide)
{
    start();
    frmファイル操作 &screen = scrollingScreen();
    // The bar takes height from the names' viewport only, which gives List1 a larger scroll range
    // than its neighbours.
    screen.List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    settle();
    QTest::keyClick(screen.List1, Qt::Key_End);
    settle();
    expectTheSameTopRow(screen, "End");
    const QListWidgetItem *last = screen.List1->item(screen.List1->ListCount() - 1);
    // Equal top rows alone would also result if the names stopped one row short. The whole last
    // row has to be in sight as well.
    EXPECT_TRUE(screen.List1->viewport()->rect().contains(screen.List1->visualItemRect(last)));
}

// However wide its text, a size row is no wider than the list's viewport beside
// the scroll bar, so that its digits at the right end stay in sight; also after a
// text search.
TEST_F(FileRowsTest, EverySizeEndsInsideTheListBesideItsScrollBar)
{
    start();
    frmファイル操作 &screen = scrollingScreen();
    QFont wide = screen.List2->font();
    // Doubling the font makes the size text wider than its list, which is the case under test.
    wide.setPointSize(wide.pointSize() * 2);
    screen.List2->setFont(wide);
    const auto expectInSight = [&](const std::string &when) {
        settle();
        ListBox &sizes = *screen.List2;
        ASSERT_TRUE(sizes.verticalScrollBar()->isVisible()) << when;
        // A precondition: if the text fitted, the checks below would hold without any limit on the
        // row width.
        ASSERT_GT(QFontMetrics(wide).horizontalAdvance(sizes.List(0)), sizes.viewport()->width()) << when;
        // A maximum of 0 means the list cannot be scrolled sideways, so no digits can be moved out
        // of sight that way.
        EXPECT_EQ(sizes.horizontalScrollBar()->maximum(), 0) << when;
        for (int row = 0; row < sizes.ListCount(); ++row)
            EXPECT_LE(sizes.visualItemRect(sizes.item(row)).right(), sizes.viewport()->rect().right()) << when << row;
    };
    expectInSight("listing");
    screen.Text2->setText(QStringLiteral("G"));
    QTest::mouseClick(screen.Command3, Qt::LeftButton);
    expectInSight("text search");
}

TEST_F(FileRowsTest, DoubleClicksEnterFoldersWithinThePlaceAndOpenPlainFiles)
{
    start();
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("sub")));
    const QString inside = program(QStringLiteral("sub/O5.rv4"), day(2020));
    const QString readOnly = program(QStringLiteral("ro.rv4"), day(2020));
    // Only the owner's read permission is left, which makes the file read-only for the screen.
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    frmファイル操作 &screen = openScreen();
    const QString caption = screen.Caption();
    const QString folder = home.path() + u'/';

    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("ro.rv4")));
    settle();
    // The refused file is not handed over: the editor's file name stays empty and the message
    // carries the full path.
    EXPECT_EQ(editor().fname, QString());
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("読み取り専用・隠し・特殊なファイルは編集用に開きません\r") + readOnly});
    // In the place's top folder the ".." row leads nowhere, while from inside "sub" it leads back
    // up.
    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("..")));
    EXPECT_EQ(screen.seldir, folder);

    // A double click in the dates acts on the same row as one in the names.
    doubleClick(*screen.List3, rowOf(screen, QStringLiteral("sub")));
    EXPECT_EQ(screen.seldir, folder + QStringLiteral("sub/"));
    // Entering a folder also changes the process's current directory, so a relative path would
    // point elsewhere from then on.
    EXPECT_EQ(QDir::currentPath(), home.path() + QStringLiteral("/sub"));
    EXPECT_EQ(screen.Caption(), caption);
    EXPECT_TRUE(files(screen).contains(QStringLiteral("O5.rv4")));
    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("..")));
    EXPECT_EQ(screen.seldir, folder);
    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("sub")));
    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("O5.rv4")));
    settle();
    EXPECT_EQ(editor().fname, inside);
}

TEST_F(FileRowsTest, WithARelativeProgramFolderEnteringAFolderKeepsEveryPathInThatFolder)
{
    // The current directory belongs to the whole process, so it is noted here and put back at the
    // end for the tests that follow.
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(home.path()).path()));
    // Set before start(), so that the program begins with a folder name that is valid only
    // relative to the current directory.
    qputenv("VEXONC_HOME", QFileInfo(home.path()).fileName().toUtf8());
    start();
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("sub")));
    program(QStringLiteral("sub/O5.rv4"), day(2020));
    program(QStringLiteral("O1.rv4"), day(2020));
    frmファイル操作 &screen = openScreen();
    const QString folder = home.path() + u'/';

    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("sub")));
    EXPECT_EQ(screen.seldir, folder + QStringLiteral("sub/"));
    EXPECT_EQ(files(screen), QStringList{QStringLiteral("O5.rv4")});
    // Entering "sub" has moved the current directory. A program folder still kept as a relative
    // name would now be looked for below "sub", so both paths have to come out under the original
    // folder.
    EXPECT_EQ(QDir(programFolder()).filePath(QStringLiteral("vexonc.ini")), folder + QStringLiteral("vexonc.ini"));
    EXPECT_EQ(handOverFilePath(), folder + QStringLiteral("tenmp.$$$"));
    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("..")));
    EXPECT_EQ(screen.seldir, folder);
    EXPECT_TRUE(files(screen).contains(QStringLiteral("O1.rv4")));
    QDir::setCurrent(started);
}

TEST_F(FileRowsTest, DeleteMovesTheFileIntoTheTrashUnderTheNextNumber)
{
    frmファイル操作 &screen = openScreen();
    for (int i = 0; i < 3; ++i) {
        // The same name is written anew in each round with different contents, so the number in
        // the trash name can be matched to its round.
        program(QStringLiteral("ABC.txt"), day(2020), "copy " + QByteArray::number(i));
        QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
        select(screen, QStringLiteral("ABC.txt"));
        QTest::keyClick(screen.List1, Qt::Key_Delete);
        EXPECT_FALSE(files(screen).contains(QStringLiteral("ABC.txt")));
    }
    // No answer was queued, and the deletes went ahead. Each question consists of the bare file
    // name.
    EXPECT_EQ(prompts.messages(), QStringList(3, QStringLiteral("ABC.txt")));
    // The numbers count up from 0: the file of the first round, "copy 0", becomes "$$ 0$$ABC.txt",
    // and an earlier deleted file is not overwritten.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bytesOf(trash() + QStringLiteral("$$ %1$$ABC.txt").arg(i)), "copy " + QByteArray::number(i));
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("ABC.txt"))));
    // The rows stored for the start folder's tab have to follow the delete as well, not just the
    // visible list.
    EXPECT_EQ(savedNames(screen, 0), items(*screen.List1));
}

TEST_F(FileRowsTest, ACancelledDeleteKeepsTheFileAndTheListing)
{
    frmファイル操作 &screen = openScreen();
    const QString file = program(QStringLiteral("ABC.txt"), day(2020), "kept");
    QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
    // Written after the last listing as a marker: if the cancelled delete listed the folder again,
    // this name would appear.
    program(QStringLiteral("later.txt"), day(2021));
    select(screen, QStringLiteral("ABC.txt"));
    prompts.answerMsg(msg::Cancel);
    QTest::keyClick(screen.List1, Qt::Key_Delete);
    EXPECT_EQ(bytesOf(file), "kept");
    EXPECT_FALSE(files(screen).contains(QStringLiteral("later.txt")));
    // The trash folder does not exist yet, and a cancelled delete must not create it.
    EXPECT_FALSE(QDir(trash()).exists());
}

TEST_F(FileRowsTest, DeleteIsRefusedOutsideTheStartFolder)
{
    ASSERT_TRUE(QDir().mkpath(trash()));
    const QString placed = trash() + QStringLiteral("O9.rv4");
    QFile(placed).open(QIODevice::WriteOnly);
    start();
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("sub")));
    const QString inside = program(QStringLiteral("sub/O5.rv4"), day(2020));
    frmファイル操作 &screen = openScreen();
    // Both attempts get this same message in place of the usual question. A subfolder of the start
    // folder counts as another folder, and so does the trash itself.
    const QString refusal =
        QStringLiteral("このプログラムの起動フォルダー以外の別フォルダーのファイルは削除できないようにしています");

    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("sub")));
    select(screen, QStringLiteral("O5.rv4"));
    QTest::keyClick(screen.List1, Qt::Key_Delete);
    // The second tab lists the trash folder, where O9.rv4 was placed before the start.
    QTest::mouseClick(screen.Label5[1], Qt::LeftButton);
    select(screen, QStringLiteral("O9.rv4"));
    QTest::keyClick(screen.List1, Qt::Key_Delete);

    EXPECT_EQ(prompts.messages(), QStringList(2, refusal));
    EXPECT_TRUE(QFile::exists(inside));
    EXPECT_TRUE(QFile::exists(placed));
}

TEST_F(FileRowsTest, RenameCleansTheAnswerAndRelistsNewestFirst)
{
    frmファイル操作 &screen = openScreen();
    program(QStringLiteral("O1.rv4"), day(2020), "one");
    QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
    const QString caption = screen.Caption();
    select(screen, QStringLiteral("O1.rv4"));
    // Characters not allowed in a Windows file name each become a space, so "a<b>c.txt" ends up as
    // "a b c.txt".
    prompts.answerInput(QStringLiteral("a<b>c.txt"));
    QTest::keyClick(screen.List1, Qt::Key_N, Qt::ShiftModifier);

    EXPECT_EQ(bytesOf(home.filePath(QStringLiteral("a b c.txt"))), "one");
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("O1.rv4"))));
    EXPECT_TRUE(files(screen).contains(QStringLiteral("a b c.txt")));
    // A direction of 2 is the descending date order, the newest file first.
    EXPECT_EQ(screen.sortdate, 2);
    EXPECT_EQ(screen.Caption(), caption);
    ASSERT_EQ(prompts.log().size(), 1);
    EXPECT_TRUE(prompts.log()[0].contains(QStringLiteral("O1.rv4のファイル名を変更します"))) << prompts.log()[0].toStdString();
    EXPECT_EQ(savedNames(screen, 0), items(*screen.List1));
}

TEST_F(FileRowsTest, RenameOntoAnExistingNameChangesNeitherFile)
{
    frmファイル操作 &screen = openScreen();
    program(QStringLiteral("O1.rv4"), day(2020), "one");
    program(QStringLiteral("O2.rv4"), day(2020), "two");
    QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
    select(screen, QStringLiteral("O1.rv4"));
    prompts.answerInput(QStringLiteral("O2.rv4"));
    // F2 starts a rename just as N does. The contents of both files are read back, since a check
    // for existence alone would miss an overwrite.
    QTest::keyClick(screen.List1, Qt::Key_F2);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("同じ名前のファイルがあるため変更できません")});
    EXPECT_EQ(bytesOf(home.filePath(QStringLiteral("O1.rv4"))), "one");
    EXPECT_EQ(bytesOf(home.filePath(QStringLiteral("O2.rv4"))), "two");
}

TEST_F(FileRowsTest, ARenameInASubfolderLeavesTheStartFoldersTabAlone)
{
    start();
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("sub")));
    program(QStringLiteral("sub/O5.rv4"), day(2020));
    frmファイル操作 &screen = openScreen();
    // The start folder's stored rows are noted before the subfolder is entered, to be compared
    // after the rename.
    const QStringList startRows = savedNames(screen, 0);
    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("sub")));
    select(screen, QStringLiteral("O5.rv4"));
    prompts.answerInput(QStringLiteral("O6.rv4"));
    QTest::keyClick(screen.List1, Qt::Key_N);
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("sub/O6.rv4"))));
    // The tab index is still 0 inside the subfolder. Storing the new listing under that index
    // would therefore replace the start folder's rows with those of "sub".
    EXPECT_EQ(screen.mycommand5index, 0);
    EXPECT_EQ(savedNames(screen, 0), startRows);
}

TEST_F(FileRowsTest, DeleteAndRenameLeaveFolderRowsTheDotsAndNoSelectionAlone)
{
    start();
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("sub")));
    program(QStringLiteral("O1.rv4"), day(2020));
    frmファイル操作 &screen = openScreen();
    const QStringList listed = items(*screen.List1);
    // The empty name at the end stands for the case without a selected row.
    for (const QString &name : {QStringLiteral("sub"), QStringLiteral("."), QStringLiteral(".."), QString()}) {
        select(screen, name);
        for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_N, Qt::Key_F2})
            QTest::keyClick(screen.List1, key);
    }
    // log() is checked and not messages(), because a rename asks through an input prompt, which
    // messages() does not contain.
    EXPECT_TRUE(prompts.log().isEmpty());
    EXPECT_EQ(items(*screen.List1), listed);
    EXPECT_TRUE(QDir(home.filePath(QStringLiteral("sub"))).exists());
}

// A file whose name is code page 932 bytes: its row shows the name decoded, its
// size and its date, and the selected path shows the name the same way.
TEST_F(FileRowsTest, ANameInCodePage932BytesIsShownDecodedWithItsSizeAndDate)
{
    start();
    windowsNamedProgram("O1\r\nM30\r\n");
    frmファイル操作 &screen = openScreen();
    const int row = shownRow(screen, QStringLiteral("Oテスト.rv4"));
    ASSERT_GE(row, 0) << shownItems(*screen.List1).join(u' ').toStdString();
    // The contents "O1\r\nM30\r\n" are 4 + 5 = 9 bytes; the size is padded on the left with
    // full-width spaces.
    EXPECT_EQ(screen.List2->List(row), QStringLiteral("　　　　　　　9"));
    EXPECT_EQ(screen.List3->List(row), QStringLiteral("2020/06/01 08:00:00"));
    screen.List1->setListIndex(row);
    // The label is compared as a picture, because its caption may keep the name in another form
    // than it shows. Setting the decoded path as the caption must draw the same image.
    const QImage shown = shownLabel(*screen.Label4);
    screen.Label4->setCaption(home.path() + QStringLiteral("/Oテスト.rv4"));
    EXPECT_EQ(shown, shownLabel(*screen.Label4));
}

TEST_F(FileRowsTest, ANameInCodePage932BytesOpensInTheEditorByItsBytes)
{
    start();
    windowsNamedProgram("O1234(BYTES)\r\nM30\r\n");
    frmファイル操作 &screen = openScreen();
    doubleClick(*screen.List1, shownRow(screen, QStringLiteral("Oテスト.rv4")));
    settle();
    EXPECT_EQ(prompts.messages(), QStringList());
    // The text can only be there if the path handed to the editor still led to the file's original
    // bytes.
    EXPECT_TRUE(editor().RichTextBox1->Text().contains(QStringLiteral("O1234(BYTES)")))
        << editor().RichTextBox1->Text().toStdString();
}

TEST_F(FileRowsTest, ANameInCodePage932BytesGoesIntoTheTrashUnderItsBytes)
{
    frmファイル操作 &screen = openScreen();
    windowsNamedProgram("deleted");
    QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
    screen.List1->setListIndex(shownRow(screen, QStringLiteral("Oテスト.rv4")));
    QTest::keyClick(screen.List1, Qt::Key_Delete);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Oテスト.rv4")});
    // The number prefix is put before the unchanged bytes of the name, while the question above
    // shows the name decoded.
    EXPECT_EQ(readByteNamed(trash(), "$$ 0$$" + windowsName()), "deleted");
    EXPECT_FALSE(byteNamedExists(home.path(), windowsName()));
    EXPECT_FALSE(shownItems(*screen.List1).contains(QStringLiteral("Oテスト.rv4")));
}

TEST_F(FileRowsTest, ANameInCodePage932BytesIsRenamedByItsBytes)
{
    frmファイル操作 &screen = openScreen();
    windowsNamedProgram("renamed");
    QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
    screen.List1->setListIndex(shownRow(screen, QStringLiteral("Oテスト.rv4")));
    prompts.answerInput(QStringLiteral("O2.rv4"));
    QTest::keyClick(screen.List1, Qt::Key_F2);
    ASSERT_EQ(prompts.log().size(), 1);
    EXPECT_TRUE(prompts.log()[0].contains(QStringLiteral("Oテスト.rv4のファイル名を変更します"))) << prompts.log()[0].toStdString();
    EXPECT_EQ(bytesOf(home.filePath(QStringLiteral("O2.rv4"))), "renamed");
    // The old name is looked up by its bytes, so a copy left behind under the original name would
    // be noticed.
    EXPECT_FALSE(byteNamedExists(home.path(), windowsName()));
    EXPECT_TRUE(files(screen).contains(QStringLiteral("O2.rv4")));
}


// Names that other programs write: a byte that code page 932 cannot read, a
// character beyond U+FFFF, a byte-order mark at the start. Each row acts on its
// own file, never on O7.rv4 beside it.
struct OwnName {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char *meaning;
    QByteArray bytes;
    QString text; // the name as the row keeps it
};

// Each test calls listed() first, which writes the two files, lists them and stores the row of the
// parameter's file.
class OwnNameTest : public FileRowsTest, public testing::WithParamInterface<OwnName> {
protected:
    frmファイル操作 &listed()
    {
        frmファイル操作 &screen = openScreen();
        EXPECT_TRUE(writeByteNamed(home.path(), GetParam().bytes, "O1234(OWN)\r\nM30\r\n", day(2020)));
        program(QStringLiteral("O7.rv4"), day(2020), "O7(OTHER)\r\n");
        QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
        row = rowOf(screen, GetParam().text);
        // A function that returns a value cannot use ASSERT, so a missing row is only reported
        // here and each test asserts the row again before acting on it.
        EXPECT_GE(row, 0) << items(*screen.List1).join(u' ').toStdString();
        return screen;
    }
    // Also requires the own file to be gone from its old name, so it suits delete and rename but
    // not opening.
    void expectOtherKept()
    {
        EXPECT_EQ(bytesOf(home.filePath(QStringLiteral("O7.rv4"))), "O7(OTHER)\r\n");
        EXPECT_FALSE(byteNamedExists(home.path(), GetParam().bytes));
    }
    int row = -1;
};

TEST_P(OwnNameTest, OpensItsOwnFile)
{
    frmファイル操作 &screen = listed();
    ASSERT_GE(row, 0);
    doubleClick(*screen.List1, row);
    settle();
    EXPECT_EQ(prompts.messages(), QStringList());
    const QString read = editor().RichTextBox1->Text();
    // Both halves count: the own text has to be there, and the neighbour's must not have been
    // loaded in its place.
    EXPECT_TRUE(read.contains(QStringLiteral("O1234(OWN)")) && !read.contains(QStringLiteral("OTHER")))
        << read.toStdString();
}

TEST_P(OwnNameTest, DeleteMovesItsOwnFileIntoTheTrash)
{
    frmファイル操作 &screen = listed();
    ASSERT_GE(row, 0);
    screen.List1->setListIndex(row);
    QTest::keyClick(screen.List1, Qt::Key_Delete);
    // The question shows the readable form of the name, which may differ from the text the row
    // keeps.
    EXPECT_EQ(prompts.messages(), QStringList{readableFileName(GetParam().text)});
    EXPECT_EQ(readByteNamed(trash(), "$$ 0$$" + GetParam().bytes), "O1234(OWN)\r\nM30\r\n");
    expectOtherKept();
}

TEST_P(OwnNameTest, RenameRenamesItsOwnFile)
{
    frmファイル操作 &screen = listed();
    ASSERT_GE(row, 0);
    screen.List1->setListIndex(row);
    prompts.answerInput(QStringLiteral("O2.rv4"));
    QTest::keyClick(screen.List1, Qt::Key_F2);
    EXPECT_EQ(prompts.messages(), QStringList());
    // The own contents under the new name show which of the two files was renamed.
    EXPECT_EQ(bytesOf(home.filePath(QStringLiteral("O2.rv4"))), "O1234(OWN)\r\nM30\r\n");
    expectOtherKept();
}

// The byte 0x80 is kept as the lone surrogate U+DC80, so it can be turned back into the same byte.
// The byte-order mark stays as U+FEFF at the front: dropped, it would leave "O7.rv4", exactly the
// name of the neighbouring file.
INSTANTIATE_TEST_SUITE_P(
    Names, OwnNameTest,
    testing::Values(OwnName{"ByteAlone", "O\x80.rv4", QStringLiteral(u"O\xdc80.rv4")},
                    OwnName{"Emoji", "O1\xf0\x9f\x93\x81.rv4", QStringLiteral(u"O1\U0001F4C1.rv4")},
                    OwnName{"ByteOrderMark", "\xef\xbb\xbfO7.rv4", QStringLiteral(u"\xfeffO7.rv4")}),
    [](const auto &info) { return std::string(info.param.meaning); });

}
