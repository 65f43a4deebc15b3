/*
 * Drives the two searches of a file screen as a user would and checks what they leave behind:
 * rows, hit column, box colours, saved tabs and prompts. A test starts the program, writes files
 * with chosen dates, opens the screen and searches through one shared helper. The files must exist
 * before the screen opens to be among its rows; one test removes them afterwards to get rows that
 * cannot be read. Some tests go on to the simple editor, which takes the block of the selected
 * row.
 */
#include "file_screen_fixture.h"

#include "platform/canvas/image_canvas.h"
#include "platform/windows/rich_text_box.h"

#include "platform/files/text_file.h"

#include <QFile>

namespace {

const QString noNameFound = QStringLiteral("該当するﾌｧｲﾙ名はありませんでした");
const QString noTextFound = QStringLiteral("該当する文字を含んだﾌｧｲﾙはありませんでした");
const QString tooManyCommas = QStringLiteral(",の数が多すぎて検索できません 9以下にしてください");
const QString tooManyAmpersands = QStringLiteral("&の数が多すぎて検索できません 9以下にしてください");

// The searches of the file screen: in the listed names and inside the listed files.
class FileSearchTest : public FileScreenTest {
protected:
    enum class Way { Button, Enter, ShiftEnter, CtrlEnter };

    // Types the keywords into the box and runs its search the given way.
    static void search(QLineEdit *box, CommandButton *button, const QString &keywords, Way way)
    {
        box->setText(keywords);
        // Indexed by the number of the Way, so the entries must keep the order of its enumerators:
        // ShiftEnter is 2 and takes Qt::ShiftModifier, CtrlEnter is 3 and takes
        // Qt::ControlModifier. Slot 0 is a filler, as a click does not read the table.
        const Qt::KeyboardModifiers modifiers[] = {{}, {}, Qt::ShiftModifier, Qt::ControlModifier};
        if (way == Way::Button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Return, modifiers[int(way)]);
    }
    static void nameSearch(frmファイル操作 &screen, const QString &keywords, Way way = Way::Button)
    {
        search(screen.Text1, screen.Command2, keywords, way);
    }
    static void textSearch(frmファイル操作 &screen, const QString &keywords, Way way = Way::Button)
    {
        search(screen.Text2, screen.Command3, keywords, way);
    }
    // Blue marks the box whose search made the rows on show, black the other one; after a failed
    // search both are black.
    static QColor textColour(const QLineEdit *box) { return box->palette().color(QPalette::Text); }
    static void expectSearchButtonsIdle(const frmファイル操作 &screen)
    {
        EXPECT_EQ(screen.Command2->Caption(), QStringLiteral("ﾌｧｲﾙ名検索"));
        EXPECT_EQ(screen.Command3->Caption(), QStringLiteral("ﾌｧｲﾙ内文字検索"));
        EXPECT_EQ(screen.Command2->BackColor(), colours::buttonFace);
        EXPECT_EQ(screen.Command3->BackColor(), colours::buttonFace);
    }
    // What a failed search leaves: no rows, no hit column, both keyword boxes black,
    // no tab highlighted.
    static void expectFailedSearch(const frmファイル操作 &screen)
    {
        for (const ListBox *list : {screen.List1, screen.List2, screen.List3, screen.List4})
            EXPECT_EQ(list->ListCount(), 0);
        EXPECT_FALSE(screen.List4->isVisible());
        EXPECT_FALSE(screen.Label9->isVisible());
        EXPECT_EQ(textColour(screen.Text1), toQColor(colours::black));
        EXPECT_EQ(textColour(screen.Text2), toQColor(colours::black));
        for (const CommandButton *tab : screen.Command5)
            EXPECT_NE(tab->BackColor(), colours::cyan);
        expectSearchButtonsIdle(screen);
    }
};

TEST_F(FileSearchTest, ANameSearchKeepsTheMatchingRowsNewestFirstAndSavesThemInANewTab)
{
    for (const Way way : {Way::Button, Way::Enter, Way::ShiftEnter, Way::CtrlEnter}) {
        // Googletest calls SetUp once before the body and TearDown once after it. Each pass
        // therefore drops the fixture it finds and builds a new one, and the last is left for
        // googletest to tear down.
        TearDown();
        SetUp();
        start();
        program(QStringLiteral("O1234.rv4"), day(2020));
        program(QStringLiteral("Ｏ１２３４.53m"), day(2022));
        program(QStringLiteral("O9999.rv4"), day(2021));
        program(QStringLiteral("memo.txt"), day(2023));
        frmファイル操作 &screen = openScreen();
        QTest::mouseClick(screen.Label1, Qt::LeftButton);
        // The comma separates alternatives and & joins words that must all occur, with & binding
        // tighter: o1234 takes the two O1234 names, whatever their case and width, MEMO&TXT takes
        // memo.txt, and O9999.rv4 fits neither. Read the other way round, TXT would be required
        // throughout and only memo.txt would stay.
        nameSearch(screen, QStringLiteral("o1234,MEMO&TXT"), way);

        const QStringList newestFirst = {"memo.txt", "Ｏ１２３４.53m", "O1234.rv4"};
        EXPECT_EQ(items(*screen.List1), newestFirst) << int(way);
        EXPECT_EQ(items(*screen.List3)[0], QStringLiteral("2023/06/01 08:00:00")) << int(way);
        EXPECT_FALSE(screen.List4->isVisible());
        EXPECT_FALSE(screen.Label9->isVisible());
        EXPECT_EQ(screen.List1->ListIndex(), 0);
        EXPECT_EQ(screen.Label4->Caption(), screen.seldir + QStringLiteral("memo.txt"));
        EXPECT_EQ(textColour(screen.Text1), toQColor(colours::blue));
        EXPECT_EQ(textColour(screen.Text2), toQColor(colours::black));
        expectSearchButtonsIdle(screen);
        // The caption has a full-width ＆ because Qt reads a plain & in a button text as a mnemonic
        // mark. The keywords kept in mytabinfo still have the plain one.
        EXPECT_EQ(screen.Command5[1]->Caption(), QStringLiteral("o1234,MEMO＆TXT"));
        EXPECT_EQ(screen.Command5[1]->BackColor(), colours::cyan);
        EXPECT_NE(screen.Command5[0]->BackColor(), colours::cyan);
        EXPECT_EQ(screen.Command5[1]->Tag.get(), QStringLiteral("0"));
        EXPECT_EQ(screen.mycommand5index, 1);
        // The tab is expected in another order than the list: by character code, O before m before
        // full-width Ｏ, not by date.
        EXPECT_EQ(savedNames(screen, 1), (QStringList{"O1234.rv4", "memo.txt", "Ｏ１２３４.53m"}));
        EXPECT_EQ(screen.mytabinfo[1].hitShown, QStringLiteral("0"));
        EXPECT_EQ(screen.mytabinfo[1].text1, QStringLiteral("o1234,MEMO&TXT"));
        EXPECT_EQ(screen.sortdate, 2);
        EXPECT_TRUE(prompts.messages().isEmpty()) << int(way);
    }
}

// All three names contain o123, so the first search keeps them all in tab 1; the second drops
// O1234.rvk and takes tab 2.
TEST_F(FileSearchTest, ANameSearchOverAnEarlierResultNarrowsIt)
{
    start();
    program(QStringLiteral("O1234.rv4"), day(2020));
    program(QStringLiteral("O1235.rv4"), day(2021));
    program(QStringLiteral("O1234.rvk"), day(2022));
    frmファイル操作 &screen = openScreen();
    nameSearch(screen, QStringLiteral("o123"));
    nameSearch(screen, QStringLiteral("rv4"));
    EXPECT_EQ(items(*screen.List1), (QStringList{"O1235.rv4", "O1234.rv4"}));
    EXPECT_EQ(screen.Command5[2]->Caption(), QStringLiteral("rv4"));
}

TEST_F(FileSearchTest, EmptyKeywordBoxesSearchNothing)
{
    start();
    program(QStringLiteral("O1.rv4"), day(2020));
    frmファイル操作 &screen = openScreen();
    const QStringList before = items(*screen.List1);
    nameSearch(screen, QString(), Way::Enter);
    nameSearch(screen, QString());
    textSearch(screen, QString(), Way::Enter);
    textSearch(screen, QString());
    EXPECT_EQ(items(*screen.List1), before);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(screen.Command5[1]->Caption().isEmpty());
    EXPECT_EQ(screen.Command5[0]->BackColor(), colours::cyan);
}

TEST_F(FileSearchTest, ATextSearchListsOneHitRowPerBlockAndSimpleEditOpensThatBlock)
{
    start();
    const QString a = program(QStringLiteral("A.rv4"), day(2020),
                              encodeCp932(QStringLiteral("(G71 荒加工)\r\nO1(ROUGH)\r\nG71 U2.\r\nG0 X0\r\nO2\r\nG0\r\nＧ７１ P1\r\n")));
    program(QStringLiteral("B.rvk"), day(2021), "O3\r\nG72\r\n");
    program(QStringLiteral("C.53m"), day(2022), "O4\r\ng71\r\n");
    frmファイル操作 &screen = openScreen();
    textSearch(screen, QStringLiteral("g71"), Way::CtrlEnter);

    // Files come newest first, and inside A.rv4 the later block O2 stands above O1. The file name
    // is repeated for each block with a hit, which keeps the lists parallel row by row.
    EXPECT_EQ(items(*screen.List1), (QStringList{"C.53m", "A.rv4", "A.rv4"}));
    const QStringList hits = {"O4 : g71::    1-    2(    2 )", "O2 : Ｇ７１ P1::    5-    7(    3 )",
                              "O1(ROUGH) : G71 U2.::    2-    4(    3 )"};
    EXPECT_EQ(items(*screen.List4), hits);
    EXPECT_EQ(items(*screen.List3)[0], QStringLiteral("2022/06/01 08:00:00"));
    EXPECT_TRUE(screen.List4->isVisible());
    EXPECT_TRUE(screen.Label9->isVisible());
    EXPECT_EQ(textColour(screen.Text2), toQColor(colours::blue));
    EXPECT_EQ(textColour(screen.Text1), toQColor(colours::black));
    expectSearchButtonsIdle(screen);
    EXPECT_EQ(screen.Command5[1]->Caption(), QStringLiteral("g71"));
    EXPECT_EQ(screen.Command5[1]->BackColor(), colours::cyan);
    EXPECT_EQ(screen.mytabinfo[1].hitShown, QStringLiteral("1"));
    EXPECT_EQ(screen.mytabinfo[1].text2, QStringLiteral("g71"));
    ASSERT_EQ(screen.mytablist[1].size(), 3u);
    EXPECT_EQ(screen.mytablist[1][1].hit, hits[1]);
    EXPECT_TRUE(prompts.messages().isEmpty());

    screen.List1->setListIndex(1);
    QTest::mouseClick(screen.Command6, Qt::LeftButton);
    settle();
    EXPECT_EQ(memo().RichTextBox1->Text(), QStringLiteral("O2\r\nG0\r\nＧ７１ P1\r\n"));
    EXPECT_EQ(memo().Caption(), a);
}

// 簡易編集 on a hit row reads the file from its start: a file too large for the
// simple editor to show whole is refused there too, and the simple editor keeps
// its text; a file of the most lines it shows opens the hit's block.
TEST_F(FileSearchTest, SimpleEditOnAHitRowKeepsTheLimitsOfTheWholeFile)
{
    // These three lines count towards the limits: with 25997 empty lines added the file has 26000
    // line breaks and is refused, with 25996 it has 25999 and still opens.
    const QByteArray hit = "O1\r\nG71 U2.\r\nM30\r\n";
    QByteArray manyCharacters = hit;
    // 401 lines of 10000 characters make over four million in all, yet each is one character
    // shorter than the long line in LongLine and the line count stays small, so the total size is
    // what gets refused.
    for (int i = 0; i < 401; ++i)
        manyCharacters += QByteArray(10000, 'G') + "\r\n";
    const struct {
        const char *meaning;
        QByteArray bytes;
        const char *told; // nothing: the block opens
    } cases[] = {
        {"ManyLines", hit + QByteArray("\r\n").repeated(25997), "行数が多すぎるファイルは編集できません\r"},
        {"ManyCharacters", manyCharacters, "大きすぎるファイルは編集できません\r"},
        {"LongLine", hit + QByteArray(10001, 'X') + "\r\n", "長すぎる行があるファイルは編集できません\r"},
        {"MostLines", hit + QByteArray("\r\n").repeated(25996), nullptr},
    };
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        start();
        const QString path = program(QStringLiteral("big.rv4"), day(2020), c.bytes);
        frmファイル操作 &screen = openScreen();
        textSearch(screen, QStringLiteral("g71"));
        ASSERT_EQ(items(*screen.List1), QStringList{QStringLiteral("big.rv4")}) << c.meaning;
        ASSERT_TRUE(screen.List4->isVisible()) << c.meaning;
        // Known text lets a refusal show that it left the editor alone, and clearing the prompts
        // leaves only what the simple edit says.
        memo().fill(QStringLiteral("kept\r\n"));
        prompts.clear();
        screen.List1->setListIndex(0);
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        settle();
        if (!c.told) {
            EXPECT_EQ(prompts.messages(), QStringList()) << c.meaning;
            EXPECT_TRUE(memo().RichTextBox1->Text().startsWith(QStringLiteral("O1\r\nG71 U2.\r\nM30\r\n"))) << c.meaning;
            continue;
        }
        ASSERT_EQ(prompts.messages().size(), 1) << c.meaning;
        EXPECT_TRUE(prompts.messages().front().startsWith(QString::fromUtf8(c.told) + path)) << c.meaning;
        EXPECT_EQ(memo().RichTextBox1->Text(), QStringLiteral("kept\r\n")) << c.meaning;
        EXPECT_FALSE(memo().isVisible()) << c.meaning;
    }
}

// Either search, refused or without a match, over one file whose keyword stands
// in its header only.
TEST_F(FileSearchTest, AFailedSearchLeavesAnEmptyListingAndItsMessage)
{
    const struct {
        bool inFiles;
        const char *keywords;
        QString message;
    } cases[] = {
        {false, "zzz", noNameFound},
        {false, "a,b,c,d,e,f,g,h,i,j,k", tooManyCommas},
        {false, "o1&a&b&c&d&e&f&g&h&i&j", tooManyAmpersands},
        {true, "zzz", noTextFound},
        {true, "(HEAD)", noTextFound},
        {true, "a,b,c,d,e,f,g,h,i,j,k", tooManyCommas},
        {true, "g71&a&b&c&d&e&f&g&h&i&j", tooManyAmpersands},
    };
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        start();
        program(QStringLiteral("O1.rv4"), day(2020), "(HEAD)\r\nO1\r\nG71\r\n");
        frmファイル操作 &screen = openScreen();
        const QString keywords = QString::fromUtf8(c.keywords);
        if (c.inFiles)
            textSearch(screen, keywords, Way::ShiftEnter);
        else
            nameSearch(screen, keywords, Way::Enter);
        EXPECT_EQ(prompts.messages(), QStringList{c.message}) << c.keywords;
        expectFailedSearch(screen);
        EXPECT_TRUE(screen.Command5[1]->Caption().isEmpty()) << c.keywords;
        EXPECT_EQ((c.inFiles ? screen.Text2 : screen.Text1)->text(), keywords);
    }
}

TEST_F(FileSearchTest, FilesThatCannotBeReadAreNamedAfterTheSearchWhoseRowsStand)
{
    start();
    program(QStringLiteral("good.rv4"), day(2010), "O1\r\nG71\r\n");
    program(QStringLiteral("link.rv4"), day(2011));
    QStringList gone;
    // F01 gets the year 2029 and F11 2019, so number order is also newest first, the order in
    // which the message names them.
    for (int i = 1; i <= 11; ++i)
        gone.append(program(QStringLiteral("F%1.rv4").arg(i, 2, 10, QChar(u'0')), day(2030 - i)));
    frmファイル操作 &screen = openScreen();
    for (const QString &path : gone)
        QFile::remove(path);
    // The old file must go first because QFile::link does not overwrite an existing name. The new
    // link points to a target that does not exist, so link.rv4 is still there but cannot be
    // opened.
    QFile::remove(home.filePath(QStringLiteral("link.rv4")));
    ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral("nowhere")), home.filePath(QStringLiteral("link.rv4"))));
    textSearch(screen, QStringLiteral("g71"));

    EXPECT_EQ(items(*screen.List1), QStringList{"good.rv4"});
    EXPECT_EQ(items(*screen.List4), QStringList{"O1 : G71::    1-    2(    2 )"});
    // Twelve files cannot be read, eleven removed and one dangling link, but the single message
    // names just the first ten; F11.rv4 and link.rv4 are left out.
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("読めないファイルがありました F01.rv4 F02.rv4 F03.rv4 F04.rv4 F05.rv4 F06.rv4 "
                                         "F07.rv4 F08.rv4 F09.rv4 F10.rv4")});
    EXPECT_TRUE(screen.List4->isVisible());
    EXPECT_EQ(textColour(screen.Text2), toQColor(colours::blue));
}

// A file whose name is code page 932 bytes is searched and its block handed to the
// simple editor by those bytes, under the name decoded.
TEST_F(FileSearchTest, AFileNamedInCodePage932BytesIsSearchedAndSimplyEditedByItsBytes)
{
    start();
    windowsNamedProgram("O7(BYTES)\r\nG71 U1.\r\nM30\r\n");
    frmファイル操作 &screen = openScreen();
    textSearch(screen, QStringLiteral("g71"));

    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_EQ(shownItems(*screen.List1), QStringList{QStringLiteral("Oテスト.rv4")});
    EXPECT_EQ(items(*screen.List4), QStringList{QStringLiteral("O7(BYTES) : G71 U1.::    1-    3(    3 )")});
    screen.List1->setListIndex(0);
    QTest::mouseClick(screen.Command6, Qt::LeftButton);
    settle();
    EXPECT_EQ(memo().RichTextBox1->Text(), QStringLiteral("O7(BYTES)\r\nG71 U1.\r\nM30\r\n"));
    EXPECT_EQ(memo().windowTitle(), home.path() + QStringLiteral("/Oテスト.rv4"));
}

}
