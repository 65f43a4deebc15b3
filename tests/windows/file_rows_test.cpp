#include "file_screen_fixture.h"

#include "platform/program_folder.h"
#include "platform/prompts.h"
#include "platform/rich_text_box.h"
#include "runtime/file_names.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The file screen's rows: the column sorts, the lists moving as one table, the
// double click, deleting into the trash folder and renaming.
class FileRowsTest : public FileScreenTest {
protected:
    // The names of the listing without "." and "..", whose dates are not the test's.
    static QStringList files(const frmファイル操作 &screen)
    {
        QStringList names = items(*screen.List1);
        names.removeAll(QStringLiteral("."));
        names.removeAll(QStringLiteral(".."));
        return names;
    }
    static int rowOf(const frmファイル操作 &screen, const QString &name)
    {
        return int(items(*screen.List1).indexOf(name));
    }
    static int shownRow(const frmファイル操作 &screen, const QString &shown)
    {
        return int(shownItems(*screen.List1).indexOf(shown));
    }
    static void doubleClick(ListBox &list, int row)
    {
        QListWidgetItem *item = list.item(row);
        ASSERT_NE(item, nullptr) << row;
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
        for (int i = 0; i < screen.List1->ListCount(); ++i)
            if (sizes.count(screen.List1->List(i))) {
                EXPECT_EQ(screen.List2->List(i), sizes.at(screen.List1->List(i))) << i;
            }
        EXPECT_EQ(screen.List4->ListCount(), screen.List1->ListCount());
    }
    QString trash() const { return drives.path() + QStringLiteral("/c/work-ncfile/"); }
};

TEST_F(FileRowsTest, EachHeaderSortsItsColumnAndFlipsItsDirection)
{
    start();
    program(QStringLiteral("a.rv4"), day(2020), QByteArray(10, 'a'));
    program(QStringLiteral("b.rv4"), day(2022), QByteArray(2000, 'b'));
    program(QStringLiteral("c.rv4"), day(2021), QByteArray(10, 'c'));
    frmファイル操作 &screen = openScreen();
    std::map<QString, QString> sizes;
    for (const QString &name : files(screen))
        sizes[name] = screen.List2->List(rowOf(screen, name));
    const struct {
        Label *header;
        ListBox *list;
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
        EXPECT_EQ(QApplication::focusWidget(), click.list);
        for (const ListBox *list : {screen.List1, screen.List2, screen.List3, screen.List4})
            EXPECT_EQ(list->ListIndex(), 0);
        EXPECT_EQ(screen.Label4->Caption(), screen.seldir + screen.List1->List(0));
        expectAligned(screen, sizes);
    }
    const QStringList before = items(*screen.List1);
    QTest::mouseClick(screen.Label9, Qt::LeftButton);
    QStringList reversed(before.rbegin(), before.rend());
    EXPECT_EQ(items(*screen.List1), reversed);
    EXPECT_EQ(screen.sorthit, 1);
}

TEST_F(FileRowsTest, AnEmptyListingIgnoresTheHeaders)
{
    frmファイル操作 &screen = openScreen();
    screen.Label5[2]->setCaption(QStringLiteral("    ") + home.path() + QStringLiteral("/gone/"));
    QTest::mouseClick(screen.Label5[2], Qt::LeftButton);
    ASSERT_EQ(screen.List1->ListCount(), 0);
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
    const int last = screen.List1->ListCount() - 1;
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
        step.list->setListIndex(step.from);
        QTest::keyClick(step.list, step.key);
        for (const ListBox *list : {screen.List1, screen.List2, screen.List3, screen.List4})
            EXPECT_EQ(list->ListIndex(), step.to) << step.from << " -> " << step.to;
        EXPECT_EQ(screen.Label4->Caption(), screen.seldir + screen.List1->List(step.to));
    }
}

TEST_F(FileRowsTest, DoubleClicksEnterFoldersWithinThePlaceAndOpenPlainFiles)
{
    start();
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("sub")));
    const QString inside = program(QStringLiteral("sub/O5.rv4"), day(2020));
    const QString readOnly = program(QStringLiteral("ro.rv4"), day(2020));
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    frmファイル操作 &screen = openScreen();
    const QString caption = screen.Caption();
    const QString folder = home.path() + u'/';

    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("ro.rv4")));
    settle();
    EXPECT_EQ(editor().fname, QString());
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("読み取り専用・隠し・特殊なファイルは編集用に開きません\r") + readOnly});
    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("..")));
    EXPECT_EQ(screen.seldir, folder);

    doubleClick(*screen.List3, rowOf(screen, QStringLiteral("sub")));
    EXPECT_EQ(screen.seldir, folder + QStringLiteral("sub/"));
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
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(home.path()).path()));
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
        program(QStringLiteral("ABC.txt"), day(2020), "copy " + QByteArray::number(i));
        QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
        select(screen, QStringLiteral("ABC.txt"));
        QTest::keyClick(screen.List1, Qt::Key_Delete);
        EXPECT_FALSE(files(screen).contains(QStringLiteral("ABC.txt")));
    }
    EXPECT_EQ(prompts.messages(), QStringList(3, QStringLiteral("ABC.txt")));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bytesOf(trash() + QStringLiteral("$$ %1$$ABC.txt").arg(i)), "copy " + QByteArray::number(i));
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("ABC.txt"))));
    EXPECT_EQ(savedNames(screen, 0), items(*screen.List1));
}

TEST_F(FileRowsTest, ACancelledDeleteKeepsTheFileAndTheListing)
{
    frmファイル操作 &screen = openScreen();
    const QString file = program(QStringLiteral("ABC.txt"), day(2020), "kept");
    QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
    program(QStringLiteral("later.txt"), day(2021));
    select(screen, QStringLiteral("ABC.txt"));
    prompts.answerMsg(msg::Cancel);
    QTest::keyClick(screen.List1, Qt::Key_Delete);
    EXPECT_EQ(bytesOf(file), "kept");
    EXPECT_FALSE(files(screen).contains(QStringLiteral("later.txt")));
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
    const QString refusal =
        QStringLiteral("このプログラムの起動フォルダー以外の別フォルダーのファイルは削除できないようにしています");

    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("sub")));
    select(screen, QStringLiteral("O5.rv4"));
    QTest::keyClick(screen.List1, Qt::Key_Delete);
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
    prompts.answerInput(QStringLiteral("a<b>c.txt"));
    QTest::keyClick(screen.List1, Qt::Key_N, Qt::ShiftModifier);

    EXPECT_EQ(bytesOf(home.filePath(QStringLiteral("a b c.txt"))), "one");
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("O1.rv4"))));
    EXPECT_TRUE(files(screen).contains(QStringLiteral("a b c.txt")));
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
    const QStringList startRows = savedNames(screen, 0);
    doubleClick(*screen.List1, rowOf(screen, QStringLiteral("sub")));
    select(screen, QStringLiteral("O5.rv4"));
    prompts.answerInput(QStringLiteral("O6.rv4"));
    QTest::keyClick(screen.List1, Qt::Key_N);
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("sub/O6.rv4"))));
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
    for (const QString &name : {QStringLiteral("sub"), QStringLiteral("."), QStringLiteral(".."), QString()}) {
        select(screen, name);
        for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_N, Qt::Key_F2})
            QTest::keyClick(screen.List1, key);
    }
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
    EXPECT_EQ(screen.List2->List(row), QStringLiteral("　　　　　　　9"));
    EXPECT_EQ(screen.List3->List(row), QStringLiteral("2020/06/01 08:00:00"));
    screen.List1->setListIndex(row);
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
    EXPECT_FALSE(byteNamedExists(home.path(), windowsName()));
    EXPECT_TRUE(files(screen).contains(QStringLiteral("O2.rv4")));
}


// Names that other programs write: a byte that code page 932 cannot read, a
// character beyond U+FFFF, a byte-order mark at the start. Each row acts on its
// own file, never on O7.rv4 beside it.
struct OwnName {
    const char *meaning;
    QByteArray bytes;
    QString text; // the name as the row keeps it
};

class OwnNameTest : public FileRowsTest, public testing::WithParamInterface<OwnName> {
protected:
    frmファイル操作 &listed()
    {
        frmファイル操作 &screen = openScreen();
        EXPECT_TRUE(writeByteNamed(home.path(), GetParam().bytes, "O1234(OWN)\r\nM30\r\n", day(2020)));
        program(QStringLiteral("O7.rv4"), day(2020), "O7(OTHER)\r\n");
        QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
        row = rowOf(screen, GetParam().text);
        EXPECT_GE(row, 0) << items(*screen.List1).join(u' ').toStdString();
        return screen;
    }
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
    EXPECT_TRUE(read.contains(QStringLiteral("O1234(OWN)")) && !read.contains(QStringLiteral("OTHER")))
        << read.toStdString();
}

TEST_P(OwnNameTest, DeleteMovesItsOwnFileIntoTheTrash)
{
    frmファイル操作 &screen = listed();
    ASSERT_GE(row, 0);
    screen.List1->setListIndex(row);
    QTest::keyClick(screen.List1, Qt::Key_Delete);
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
    EXPECT_EQ(bytesOf(home.filePath(QStringLiteral("O2.rv4"))), "O1234(OWN)\r\nM30\r\n");
    expectOtherKept();
}

INSTANTIATE_TEST_SUITE_P(
    Names, OwnNameTest,
    testing::Values(OwnName{"ByteAlone", "O\x80.rv4", QStringLiteral(u"O\xdc80.rv4")},
                    OwnName{"Emoji", "O1\xf0\x9f\x93\x81.rv4", QStringLiteral(u"O1\U0001F4C1.rv4")},
                    OwnName{"ByteOrderMark", "\xef\xbb\xbfO7.rv4", QStringLiteral(u"\xfeffO7.rv4")}),
    [](const auto &info) { return std::string(info.param.meaning); });

}
