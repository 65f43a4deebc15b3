/*
 * Drives the file screen with mouse clicks, key presses and a few direct handler calls, then
 * checks its lists, labels and tabs as well as the editor, the simple editor and the menu behind
 * them. A test writes dated files into the program folder, opens the screen so that they are
 * listed, and selects a row that the command buttons then act on. Results that reach another
 * window are checked after settle(), because the handover finishes in the event loop. Answers for
 * dialogs are set before the click that needs them, and messages are read back from prompts. Tests
 * with several cases restart the fixture in between, so that no window or message carries over.
 */
#include "file_screen_fixture.h"

#include "editor/frm_memo.h"
#include "filescreen/listing_rules.h"

#include "platform/windows/rich_text_box.h"
#include "platform/windows/twips.h"

#include "platform/files/file_names.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QTest>

#include <functional>

namespace {

// openScreen() dates the folder to the year 2000, so the two dot rows sort below the programs and
// row 0 is a real file. Five rows are expected from four files: a.doc is left out although it is
// the newest, and "." and ".." are added.
TEST_F(FileScreenTest, LoadingListsTheProgramFolderNewestFirstInTabZero)
{
    start();
    program(QStringLiteral("O1.rv4"), day(2020));
    const QString newest = program(QStringLiteral("O2.rvk"), day(2022), QByteArray(1234, 'x'));
    program(QStringLiteral("memo.txt"), day(2021));
    program(QStringLiteral("a.doc"), day(2023));
    frmファイル操作 &screen = openScreen();

    const QString folder = home.path() + u'/';
    EXPECT_EQ(screen.Caption(), QStringLiteral("ファイル選択画面  Kestrova/2018"));
    EXPECT_EQ(screen.startdir, folder);
    EXPECT_EQ(screen.seldir, folder);
    const QStringList names = items(*screen.List1);
    ASSERT_EQ(names.size(), 5);
    EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("O2.rvk"), QStringLiteral("memo.txt"), QStringLiteral("O1.rv4")}));
    // Digits and ideographic blanks together fill eight places behind one plain blank: the four
    // digits of 1234 leave four such blanks.
    EXPECT_EQ(items(*screen.List2)[0], QStringLiteral(" 　　　　1234"));
    EXPECT_EQ(items(*screen.List3)[0], QStringLiteral("2022/06/01 08:00:00"));
    // List4 holds an empty text for each of the five rows even while it is hidden, so that a row
    // number means the same file in all four lists.
    EXPECT_EQ(items(*screen.List4), QStringList(5, QString()));
    EXPECT_FALSE(screen.List4->isVisible());
    EXPECT_FALSE(screen.Label9->isVisible());
    EXPECT_EQ(screen.List1->ListIndex(), 0);
    EXPECT_EQ(screen.Label4->Caption(), newest);
    EXPECT_EQ(screen.sortdate, 2);
    // A place's caption is its path behind four blanks. The tab bound to it takes over the same
    // caption and keeps the place's index as text in its Tag, here "0".
    EXPECT_EQ(screen.Label5[0]->Caption(), QStringLiteral("    ") + folder);
    EXPECT_EQ(screen.Label5[0]->ForeColor(), colours::cyan);
    EXPECT_EQ(screen.Command5[0]->Caption(), screen.Label5[0]->Caption());
    EXPECT_EQ(screen.Command5[0]->BackColor(), colours::cyan);
    EXPECT_EQ(screen.Command5[0]->Tag.get(), QStringLiteral("0"));
    EXPECT_EQ(screen.mycommand5index, 0);
    ASSERT_EQ(screen.mytablist[0].size(), 5u);
    EXPECT_EQ(screen.mytablist[0][0].name, QStringLiteral("O2.rvk"));
    EXPECT_EQ(screen.mytabinfo[0].folder, folder);
    EXPECT_EQ(screen.mytabinfo[0].hitShown, QStringLiteral("0"));
    EXPECT_TRUE(screen.Command5[1]->Caption().isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The folder's "." and ".." are dated by the folder, here changed after every
// program: they top the listing, and the newest program is selected below them, so
// that OK and Enter read it at once.
TEST_F(FileScreenTest, TheFirstListingSelectsTheNewestProgramBelowANewerFolder)
{
    frmMenu &menu = start();
    const char *names[] = {"A.rv4", "B.rv4", "C.rv4", "D.rv4", "E.rv4"};
    // The offsets run from five days ago for A.rv4 (i = 0) to one day ago for E.rv4 (i = 4), so
    // E.rv4 is the newest program and still older than the folder.
    for (int i = 0; i < 5; ++i)
        program(QString::fromLatin1(names[i]), QDateTime::currentDateTime().addDays(i - 5),
                QStringLiteral("O000%1\r\nM30\r\n").arg(i + 1).toLatin1());
    // This has to follow the writing of the files, since creating a file also changes the folder's
    // own time. The menu button is then clicked directly, because openScreen() would date the
    // folder back to 2000 and put the dot rows at the bottom.
    ASSERT_TRUE(setModified(home.path(), QDateTime::currentDateTime()));
    QTest::mouseClick(menu.Command1[0], Qt::LeftButton);
    settle();
    frmファイル操作 &screen = fileScreen();
    const int row = screen.List1->ListIndex();
    // At least one dot row must stand above the selection, or the case under test did not arise.
    // The loop below accepts one or two of them, since ".." carries the date of the parent folder.
    ASSERT_GE(row, 1);
    EXPECT_EQ(screen.List1->List(row), QStringLiteral("E.rv4"));
    for (int above = 0; above < row; ++above)
        EXPECT_TRUE(dotName(screen.List1->List(above))) << above;
    EXPECT_EQ(screen.List3->ListIndex(), row);
    EXPECT_EQ(screen.Label4->Caption(), home.filePath(QStringLiteral("E.rv4")));
    // The tab keeps the rows as listed, dot rows included, so its first row is the top of the list
    // and not the selected program.
    EXPECT_EQ(screen.mytablist[0][0].name, screen.List1->List(0));
    QTest::keyClick(screen.List1, Qt::Key_Return);
    settle();
    EXPECT_EQ(editor().fname, home.filePath(QStringLiteral("E.rv4")));
    EXPECT_EQ(editor().RichTextBox2->Text(), QStringLiteral("O0005\r\nM30\r\n"));
}

TEST_F(FileScreenTest, OkAndEnterHandTheSelectedFileToTheEditorWithItsMachine)
{
    const struct {
        const char *name;
        int option;
        bool byEnter;
    } cases[] = {
        {"O1234.rv4", 0, false},
        {"O1234.53m", 2, true},
        {"加工プログラム.53n", 3, false},
        {"memo.txt", 1, true},
    };
    for (const auto &c : cases) {
        // The framework has already run SetUp() before the test body, so each pass first tears
        // that state down and then builds a new one. References to forms must be fetched again
        // after this, as the loop does.
        TearDown();
        SetUp();
        frmMenu &menu = start();
        const QString name = QString::fromUtf8(c.name);
        const QString path = program(name, day(2020), encodeCp932(QStringLiteral("O0001(加工)\r\nG0X0\r\n")));
        frmファイル操作 &screen = openScreen();
        // Option 1 is chosen beforehand, so the three machine extensions have to change the
        // choice, while memo.txt has to end with option 1.
        menu.Option1[1]->setValue(true);
        select(screen, name);
        if (c.byEnter)
            QTest::keyClick(screen.List1, Qt::Key_Return);
        else
            QTest::mouseClick(screen.Command1, Qt::LeftButton);
        // OK and Enter leave the path in the screen's Tag, and the editor takes it over during
        // settle(). The path can therefore be checked only before settle(); afterwards the Tag
        // must be empty again, or the same file would still be waiting.
        EXPECT_EQ(screen.Tag.get(), path) << c.name;
        settle();
        EXPECT_TRUE(menu.Option1[c.option]->Value()) << c.name;
        EXPECT_EQ(editor().fname, path) << c.name;
        EXPECT_EQ(editor().RichTextBox2->Text(), QStringLiteral("O0001(加工)\r\nG0X0\r\n")) << c.name;
        EXPECT_EQ(forms->active(), forms->find<Frm編集>()) << c.name;
        EXPECT_TRUE(screen.isVisible()) << c.name;
        EXPECT_EQ(screen.Tag.get(), QString()) << c.name;
    }
}

// The file screen stays open behind the editor after OK; leaving the editor with
// Ctrl+Q or 終了 brings the menu in front of it, with the keyboard.
TEST_F(FileScreenTest, LeavingTheEditorAfterOkBringsTheMenuInFrontOfTheFileScreen)
{
    for (const bool byKey : {true, false}) {
        TearDown();
        SetUp();
        frmMenu &menu = start();
        program(QStringLiteral("O1234.rv4"), day(2020));
        frmファイル操作 &screen = openScreen();
        select(screen, QStringLiteral("O1234.rv4"));
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        settle();
        ASSERT_EQ(forms->active(), forms->find<Frm編集>());
        if (byKey)
            QTest::keyClick(editor().RichTextBox2, Qt::Key_Q, Qt::ControlModifier);
        else
            editor().終了->trigger();
        settle();
        EXPECT_FALSE(editor().isVisible()) << byKey;
        EXPECT_TRUE(screen.isVisible()) << byKey;
        // Both are checked because they can differ: the application's own record of the active
        // form, and the window that really has the keyboard.
        EXPECT_EQ(forms->active(), &menu) << byKey;
        EXPECT_TRUE(menu.isActiveWindow()) << byKey;
    }
}

TEST_F(FileScreenTest, FolderRowsTheDotsAndNoSelectionAreInert)
{
    start();
    QDir(home.path()).mkdir(QStringLiteral("sub"));
    program(QStringLiteral("O1.rv4"), day(2020));
    frmファイル操作 &screen = openScreen();
    EXPECT_EQ(screen.List2->List(int(items(*screen.List1).indexOf(QStringLiteral("sub")))), folderSizeText);
    // The empty name matches no row, so indexOf() gives -1 and select() clears the selection. That
    // is the "no selection" case, run through the same loop as the folder and the dots.
    for (const QString &name : {QStringLiteral("sub"), QStringLiteral("."), QStringLiteral(".."), QString()}) {
        select(screen, name);
        // OK, Enter and 簡易編集 are all tried before the checks, so an empty Tag, an empty fname and
        // a hidden simple editor speak for the three of them together.
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        QTest::keyClick(screen.List1, Qt::Key_Return);
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        settle();
        EXPECT_EQ(screen.Tag.get(), QString()) << name.toStdString();
        EXPECT_EQ(editor().fname, QString()) << name.toStdString();
        EXPECT_FALSE(memo().isVisible()) << name.toStdString();
    }
}

// A folder row names no file: leaving the file screen on it and coming back to
// the editor through the menu keeps the machine code, which the save proposes.
TEST_F(FileScreenTest, AFolderRowLeavesTheMachineCodeAsItWas)
{
    frmMenu &menu = start();
    // The folder's name ends like a program of another machine. Taking the code from the selected
    // row without asking whether it is a folder would turn rv4 into 53m here.
    QDir(home.path()).mkdir(QStringLiteral("jobs.53m"));
    program(QStringLiteral("O0800.rv4"), day(2020), encodeCp932(QStringLiteral("O0800 (テスト)\r\nM30\r\n")));
    frmファイル操作 &screen = openScreen();
    select(screen, QStringLiteral("O0800.rv4"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    settle();
    Frm編集 &window = editor();
    ASSERT_EQ(window.Label3->Caption(), QStringLiteral("rv4"));
    for (const QString &name : {QStringLiteral(".."), QStringLiteral("."), QStringLiteral("jobs.53m")}) {
        window.読出_Click();
        settle();
        select(screen, name);
        // This makes sure that the folder row really is the current path before the screen is
        // left; without it the test could pass because the program was still selected.
        ASSERT_TRUE(screen.Label4->Caption().endsWith(u'/' + name)) << name.toStdString();
        QTest::mouseClick(screen.Command4, Qt::LeftButton);
        settle();
        QTest::mouseClick(menu.Command1[0], Qt::LeftButton);
        settle();
        EXPECT_EQ(window.Label3->Caption(), QStringLiteral("rv4")) << name.toStdString();
        EXPECT_TRUE(menu.Option1[0]->Value()) << name.toStdString();
        // The cancel is set before the save, so the dialog records the name it proposes and
        // nothing is written. The proposal joins the program's first line, "O0800 (テスト)", with the
        // machine code, and so shows whether the code survived.
        dialogs.cancel();
        window.保存_Click();
        ASSERT_FALSE(dialogs.shown().empty()) << name.toStdString();
        // The record of dialogs grows by one with each of the three names, so the latest entry is
        // the one that belongs to this pass.
        EXPECT_EQ(dialogs.shown().back().request.fileName, QStringLiteral("O0800 (テスト).rv4")) << name.toStdString();
    }
}

// A file that the editor does not open is named in a message, and the editor stays
// as it was: without a file (no name, no page button) or with the file it had.
TEST_F(FileScreenTest, ARefusedFileLeavesTheEditorAsItWas)
{
    enum class Way { Ok, DoubleClick, OpenDialog };
    // One character more than the 10000 that the lines of the next file have. Those are refused
    // for the file's size and not for a line's length, so the two files reach different messages.
    const QByteArray longLine = "O0001\r\n" + QByteArray(10001, 'X') + "\r\n";
    QByteArray manyCharacters = "O0001\r\n";
    // 401 lines of 10000 characters make 4010000 characters, too many in total although no single
    // line is too long.
    for (int i = 0; i < 401; ++i)
        manyCharacters += QByteArray(10000, 'G') + "\r\n";
    // O0001.rv4 and ro.rv4 are made once, before the loop, and used in all passes. This relies on
    // TearDown() and SetUp() leaving the program folder and its files in place.
    const QString loaded = program(QStringLiteral("O0001.rv4"), day(2020), "O0001\r\nG0X1\r\nM30\r\n");
    const QString readOnly = program(QStringLiteral("ro.rv4"), day(2020));
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    const struct {
        QString name;
        QByteArray bytes; // empty: a file made above
        Way way;
        const char *told;
    } cases[] = {
        {QStringLiteral("long.rv4"), longLine, Way::Ok, "長すぎる行があるファイルは編集できません\r"},
        {QStringLiteral("long.rv4"), longLine, Way::DoubleClick, "長すぎる行があるファイルは編集できません\r"},
        {QStringLiteral("long.rv4"), longLine, Way::OpenDialog, "長すぎる行があるファイルは編集できません\r"},
        {QStringLiteral("big.rv4"), manyCharacters, Way::Ok, "大きすぎるファイルは編集できません\r"},
        {QStringLiteral("ro.rv4"), {}, Way::Ok, "読み取り専用・隠し・特殊なファイルは編集用に開きません\r"},
        {QStringLiteral(".hidden.rv4"), "O0001\r\n", Way::OpenDialog, "読み取り専用・隠し・特殊なファイルは編集用に開きません\r"},
    };
    for (const auto &c : cases)
        for (const bool withFile : {false, true}) {
            // Each refusal runs twice, with an editor that has no file and with one that already
            // shows O0001.rv4, since the two states to be kept differ in name, caption, text and
            // page button.
            TearDown();
            SetUp();
            const QString path = c.bytes.isEmpty() ? home.filePath(c.name) : program(c.name, day(2019), c.bytes);
            const std::string meaning = c.name.toStdString() + " way " + std::to_string(int(c.way)) + (withFile ? " over a file" : "");
            frmファイル操作 &screen = openScreen();
            if (withFile) {
                select(screen, QStringLiteral("O0001.rv4"));
                QTest::mouseClick(screen.Command1, Qt::LeftButton);
                settle();
                editor().Timer1_Timer();
                editor().読出_Click();
                settle();
            }
            // Messages from opening the first file are dropped, so that the count of one below
            // stands for the refusal alone.
            prompts.clear();
            // For the dialog a different, readable file is selected. The message must then name
            // the path that the dialog returned, and falling back on the selected row would open
            // O0001.rv4 and be noticed.
            select(screen, c.way == Way::OpenDialog ? QStringLiteral("O0001.rv4") : c.name);
            if (c.way == Way::Ok) {
                QTest::mouseClick(screen.Command1, Qt::LeftButton);
            } else if (c.way == Way::DoubleClick) {
                QListWidgetItem *item = screen.List1->item(screen.List1->ListIndex());
                QTest::mouseDClick(screen.List1->viewport(), Qt::LeftButton, {}, screen.List1->visualItemRect(item).center());
            } else {
                dialogs.answer(path);
                QTest::mouseClick(screen.Command7, Qt::LeftButton);
            }
            settle();
            Frm編集 &window = editor();
            EXPECT_EQ(prompts.messages().size(), 1) << meaning;
            // Only the beginning is compared: the reason, a carriage return and the path. The
            // message may go on after that.
            EXPECT_TRUE(prompts.messages().value(0).startsWith(QString::fromUtf8(c.told) + path)) << meaning;
            EXPECT_EQ(window.fname, withFile ? loaded : QString()) << meaning;
            EXPECT_EQ(window.yomidasi_fname, window.fname) << meaning;
            EXPECT_EQ(window.Caption(), withFile ? loaded + QStringLiteral("  Kestrova/2018") : QStringLiteral("Quorret  Kestrova/2018")) << meaning;
            EXPECT_EQ(window.RichTextBox2->Text(), withFile ? QStringLiteral("O0001\r\nG0X1\r\nM30\r\n") : QString()) << meaning;
            // O0001.rv4 fits on one page, so just the first of the 27 page buttons may show, and
            // none at all when the editor has no file.
            for (int i = 0; i < 27; ++i)
                EXPECT_EQ(window.Command1[i]->isVisible(), withFile && i == 0) << meaning << " button " << i;
        }
}

// A file that has grown too long since it was read is refused at its next reading
// (the buffer emptied and the file read afresh): the editor is left without a file
// instead of naming it over empty views.
TEST_F(FileScreenTest, TheCurrentFileRefusedAtItsNextReadingLeavesTheEditorWithoutAFile)
{
    start();
    const QString path = program(QStringLiteral("O0001.rv4"), day(2020), "O0001\r\nG0X1\r\nM30\r\n");
    frmファイル操作 &screen = openScreen();
    select(screen, QStringLiteral("O0001.rv4"));
    QTest::mouseClick(screen.Command1, Qt::LeftButton);
    settle();
    Frm編集 &window = editor();
    window.Timer1_Timer();
    // The file must be open at this point; otherwise the empty names expected at the end would
    // prove nothing.
    ASSERT_EQ(window.fname, path);
    // The file is replaced on disk under the same name while the editor has it open. The refusal
    // then meets a file whose name, caption and text are already in the window and have to be
    // cleared.
    writeFile(QStringLiteral("O0001.rv4"), "O0001\r\n" + QByteArray(10001, 'X') + "\r\n");
    window.fileload(-1);
    settle();
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().value(0).startsWith(QStringLiteral("長すぎる行があるファイルは編集できません\r") + path));
    EXPECT_EQ(window.fname, QString());
    EXPECT_EQ(window.yomidasi_fname, QString());
    EXPECT_EQ(window.Caption(), QStringLiteral("Quorret  Kestrova/2018"));
    EXPECT_EQ(window.RichTextBox1->Text(), QString());
    EXPECT_EQ(window.Label1->Caption(), QString());
    for (CommandButton *button : window.Command1)
        EXPECT_FALSE(button->isVisible());
}

TEST_F(FileScreenTest, TheOpenDialogStartsOnTheSelectedFileAndHandsTheChoiceOver)
{
    start();
    const QString path = program(QStringLiteral("O0100.53n"), day(2020), "O0100\r\nM30\r\n");
    frmファイル操作 &screen = openScreen();
    select(screen, QStringLiteral("O0100.53n"));
    // The machine code is read before the dialog is answered, because handing over a .53n file
    // changes it. The dialog's first filter is built from the last three characters of this
    // earlier code.
    const QString machine = editor().Label3->Caption();
    dialogs.answer(path);
    QTest::mouseClick(screen.Command7, Qt::LeftButton);
    settle();

    ASSERT_EQ(dialogs.shown().size(), 1u);
    const FileDialogRequest &request = dialogs.shown().front().request;
    EXPECT_EQ(request.title, QStringLiteral("編集ファイル選択"));
    EXPECT_EQ(request.initDir, screen.seldir);
    EXPECT_EQ(request.fileName, QStringLiteral("O0100.53n"));
    EXPECT_EQ(request.filters.size(), 4);
    EXPECT_EQ(request.filters.front().pattern, QStringLiteral("*.") + machine.right(3));
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_TRUE(request.mustExist);
    // A file chosen through the dialog hides the file screen, whereas OK leaves it open behind the
    // editor.
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.Label4->Caption(), path);
    EXPECT_EQ(editor().fname, path);
    EXPECT_EQ(editor().Label3->Caption(), QStringLiteral("53n"));
    EXPECT_TRUE(forms->get<frmMenu>().Option1[3]->Value());
    EXPECT_EQ(forms->active(), forms->find<Frm編集>());
}

// With the simple editor open in front of the editor, ｴｸｽﾌﾟﾛｰﾗｰ hands the file
// over as OK does: the editor becomes the active window and shows the file
// without a further click.
TEST_F(FileScreenTest, AFileChosenWhileTheSimpleEditorIsOpenIsShownAtOnce)
{
    // The two ways share one signature so that the loop can treat them alike; OK ignores the path
    // because it acts on the selected row.
    struct Way {
        const char *meaning;
        std::function<void(frmファイル操作 &, const QString &)> choose;
    };
    const Way ways[] = {
        {"OK", [](frmファイル操作 &screen, const QString &) { QTest::mouseClick(screen.Command1, Qt::LeftButton); }},
        {"OpenDialog", [this](frmファイル操作 &screen, const QString &path) {
             dialogs.answer(path);
             QTest::mouseClick(screen.Command7, Qt::LeftButton);
         }}};
    for (const Way &way : ways) {
        TearDown();
        SetUp();
        const QString path = program(QStringLiteral("O0100.rv4"), day(2020), "O0100\r\nG0X5\r\nM30\r\n");
        frmファイル操作 &screen = openScreen();
        select(screen, QStringLiteral("O0100.rv4"));
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        settle();
        // The simple editor has to be in front first, or the later check that the editor became
        // active would not show that it came past another window.
        ASSERT_EQ(forms->active(), &memo()) << way.meaning;
        way.choose(screen, path);
        settle();
        Frm編集 &window = editor();
        EXPECT_EQ(forms->active(), &window) << way.meaning;
        EXPECT_EQ(window.fname, path) << way.meaning;
        EXPECT_EQ(window.Caption(), path + QStringLiteral("  Kestrova/2018")) << way.meaning;
        EXPECT_EQ(window.RichTextBox2->Text(), QStringLiteral("O0100\r\nG0X5\r\nM30\r\n")) << way.meaning;
        // The handover does not close the simple editor, which merely loses its place in front.
        EXPECT_TRUE(memo().isVisible()) << way.meaning;
    }
}

TEST_F(FileScreenTest, ACancelledOpenDialogConsumesTheKeyAndOnlyShiftAloneOpensIt)
{
    frmファイル操作 &screen = openScreen();
    // The ".." row names no file, so the dialog has to start with an empty file name, where a
    // selected program would be proposed.
    select(screen, QStringLiteral(".."));
    dialogs.cancel();
    int keyCode = 113;
    // The handler is called directly because it takes the key code by reference: 113 is F2 and 1
    // is Shift alone. It sets the code to 0 to mark the key as used, even though the dialog is
    // cancelled, and a real key press would not let the test see that.
    screen.List1_KeyDown(keyCode, 1);
    EXPECT_EQ(keyCode, 0);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().request.fileName, QString());
    // With Ctrl held as well the dialog must stay shut, so the number of dialogs shown remains 1.
    QTest::keyClick(screen.List1, Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.Tag.get(), QString());
}

TEST_F(FileScreenTest, SimpleEditShowsTheFileWithOneTrailingBlankRemovedFromEachLine)
{
    start();
    // The three lines end in one blank, two blanks and an ideographic blank. One plain blank goes
    // from each line: "G0X0 " becomes "G0X0", "G1  " keeps one of its two, and the ideographic
    // blank stays.
    const QString path = program(QStringLiteral("O1.rv4"), day(2020), encodeCp932(QStringLiteral("G0X0 \r\nG1  \r\n(メモ)　\r\n")));
    frmファイル操作 &screen = openScreen();
    select(screen, QStringLiteral("O1.rv4"));
    QTest::mouseClick(screen.Command6, Qt::LeftButton);
    settle();
    // The text ends with an additional empty line: after the last line end of the file an empty
    // piece remains, and it gets a line end of its own.
    EXPECT_EQ(memo().RichTextBox1->Text(), QStringLiteral("G0X0\r\nG1 \r\n(メモ)　\r\n\r\n"));
    EXPECT_EQ(memo().Caption(), path);
    EXPECT_TRUE(memo().isVisible());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.Tag.get(), QString());
}

TEST_F(FileScreenTest, SimpleEditOnAHitRowShowsTheFoundBlockOrWhatIsLeftOfIt)
{
    const struct {
        const char *hit;
        int first;
        int last;
        bool shrunk;
    } cases[] = {
        {"O0001 : G71   12-   20(    9 )", 12, 20, false},
        {"O0001 : G71   20-   30(   11 )", 20, 25, true},
    };
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        start();
        QByteArray text;
        // The number in each line shows which lines were taken, and the blank at its end must be
        // gone in the block too, as when the whole file is shown.
        for (int i = 1; i <= 25; ++i)
            text += "L" + QByteArray::number(i) + " \r\n";
        const QString path = program(QStringLiteral("O1.rv4"), day(2020), text);
        frmファイル操作 &screen = openScreen();
        const int row = int(items(*screen.List1).indexOf(QStringLiteral("O1.rv4")));
        // A search result is imitated by showing List4 and writing the hit into the program's row.
        // Both are done before the row is selected, so that the selection already finds them.
        screen.List4->show();
        screen.List4->item(row)->setText(QString::fromUtf8(c.hit));
        screen.List1->setListIndex(row);
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        settle();
        QString expected;
        for (int i = c.first; i <= c.last; ++i)
            expected += QStringLiteral("L%1\r\n").arg(i);
        // Unlike the view of a whole file, the block has no empty line added at its end, not even
        // when it reaches the file's last line.
        EXPECT_EQ(memo().RichTextBox1->Text(), expected) << c.hit;
        EXPECT_EQ(memo().Caption(), path) << c.hit;
        EXPECT_TRUE(memo().isVisible()) << c.hit;
        EXPECT_EQ(prompts.messages(), c.shrunk ? QStringList{QStringLiteral("ファイルが検索時より短くなっています")}
                                               : QStringList())
            << c.hit;
    }
}

TEST_F(FileScreenTest, SimpleEditOnAFileThatIsGoneSaysSoAndShowsNothing)
{
    start();
    const QString path = program(QStringLiteral("O1.rv4"), day(2020));
    frmファイル操作 &screen = openScreen();
    // The file is removed after the listing, so its row can still be selected although nothing is
    // behind it.
    QFile::remove(path);
    select(screen, QStringLiteral("O1.rv4"));
    QTest::mouseClick(screen.Command6, Qt::LeftButton);
    settle();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイルを開けません ") + path});
    EXPECT_FALSE(memo().isVisible());
}

// A file named in code page 932 bytes that is not opened is named in the message
// as its row shows it.
TEST_F(FileScreenTest, ARefusalNamesAFileOfBytesAsItsRowShowsIt)
{
    QByteArray manyCharacters = "O0001\r\n";
    for (int i = 0; i < 401; ++i)
        manyCharacters += QByteArray(10000, 'G') + "\r\n";
    const struct {
        const char *meaning;
        QByteArray bytes;
        // A pointer to member names the button without needing a screen, which is created anew for
        // each case and so does not exist when the table is built.
        CommandButton *frmファイル操作::*command;
        bool gone;
        const char *told;
    } cases[] = {
        {"LongLine", "O0001\r\n" + QByteArray(10001, 'X') + "\r\n", &frmファイル操作::Command1, false,
         "長すぎる行があるファイルは編集できません\r"},
        {"TooLarge", manyCharacters, &frmファイル操作::Command1, false, "大きすぎるファイルは編集できません\r"},
        {"SimpleEditOfAGoneFile", "O1\r\n", &frmファイル操作::Command6, true, "ファイルを開けません "},
    };
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        start();
        windowsNamedProgram(c.bytes);
        frmファイル操作 &screen = openScreen();
        if (c.gone) {
            // The file is removed through its raw bytes, since a path held as a QString would be
            // encoded again and name a different file. It happens after the listing, because the
            // row is needed for the click.
            ASSERT_EQ(::unlink(bytePath(home.path(), windowsName()).constData()), 0);
        }
        screen.List1->setListIndex(int(items(*screen.List1).indexOf(fileNameText(windowsName()))));
        QTest::mouseClick(screen.*c.command, Qt::LeftButton);
        settle();
        ASSERT_EQ(prompts.messages().size(), 1) << c.meaning;
        EXPECT_TRUE(prompts.messages()[0].startsWith(QString::fromUtf8(c.told) + home.path() +
                                                     QStringLiteral("/Oテスト.rv4")))
            << c.meaning << prompts.messages()[0].toStdString();
    }
}

// A file too large for the editor is refused by 簡易編集 as well, with the editor's
// message, also when its lines past those the editor reads make it too large, or
// when it has more lines than the editor reads (each an empty line, which the
// characters do not count); the simple editor keeps the text it had.
TEST_F(FileScreenTest, SimpleEditRefusesAFileTooLargeForTheEditorAndKeepsItsText)
{
    QByteArray pastTheReading = "O0001\r\n";
    // 30000 lines of 150 characters make 4500000 characters. The file also has more lines than the
    // 26000 refused in the last case, yet the message is the one about size, so size is reported
    // before the number of lines.
    for (int i = 0; i < 30000; ++i)
        pastTheReading += QByteArray(150, 'G') + "\r\n";
    // The last three cases separate size from line count. 9000000 bare line feeds are refused as
    // too large, 1990000 empty lines take 3980000 bytes and are refused for their number, and
    // 26000 lines, "O0001" and 25999 empty ones, are already too many.
    const struct {
        QByteArray bytes;
        const char *told;
    } cases[] = {
        {"O0001\r\n" + QByteArray(10001, 'X') + "\r\n", "長すぎる行があるファイルは編集できません\r"},
        {pastTheReading, "大きすぎるファイルは編集できません\r"},
        {QByteArray(9000000, '\n'), "大きすぎるファイルは編集できません\r"},
        {QByteArray("\r\n").repeated(1990000), "行数が多すぎるファイルは編集できません\r"},
        {"O0001\r\n" + QByteArray("\r\n").repeated(25999), "行数が多すぎるファイルは編集できません\r"},
    };
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        start();
        const QString path = program(QStringLiteral("big.rv4"), day(2020), c.bytes);
        frmファイル操作 &screen = openScreen();
        // The simple editor gets a known text first; a refusal that came after the box had been
        // emptied or partly filled would be seen by its loss.
        memo().fill(QStringLiteral("kept\r\n"));
        select(screen, QStringLiteral("big.rv4"));
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        settle();
        ASSERT_EQ(prompts.messages().size(), 1) << c.told;
        EXPECT_TRUE(prompts.messages().front().startsWith(QString::fromUtf8(c.told) + path)) << c.told;
        EXPECT_EQ(memo().RichTextBox1->Text(), QStringLiteral("kept\r\n")) << c.told;
        EXPECT_FALSE(memo().isVisible()) << c.told;
    }
}

TEST_F(FileScreenTest, NewTextEmptiesTheSimpleEditorUnderTheCurrentFolder)
{
    frmファイル操作 &screen = openScreen();
    memo().fill(QStringLiteral("old"));
    QTest::mouseClick(screen.Command8, Qt::LeftButton);
    settle();
    EXPECT_EQ(memo().RichTextBox1->Text(), QString());
    // A new text has no file yet, so the caption is the current folder in place of a file's path.
    EXPECT_EQ(memo().Caption(), screen.seldir);
    EXPECT_TRUE(memo().isVisible());
}

TEST_F(FileScreenTest, APlaceClickListsThePlaceAndBindsItToATabOnce)
{
    // The folder has to exist before the screen is opened, since the places are expected to be
    // filled in by then. It becomes place 1, after the program folder as place 0.
    const QString place = drives.path() + QStringLiteral("/c/work-ncfile/");
    ASSERT_TRUE(QDir().mkpath(place));
    QFile(place + QStringLiteral("O9.rv4")).open(QIODevice::WriteOnly);
    frmファイル操作 &screen = openScreen();
    EXPECT_FALSE(screen.Command9->isEnabled());
    ASSERT_EQ(screen.Label5[1]->Caption(), QStringLiteral("    ") + place);
    EXPECT_TRUE(screen.Label5[2]->Caption().isEmpty());

    QTest::mouseClick(screen.Label5[1], Qt::LeftButton);
    EXPECT_EQ(screen.seldir, place);
    EXPECT_TRUE(items(*screen.List1).contains(QStringLiteral("O9.rv4")));
    EXPECT_EQ(screen.Label4->Caption(), place + screen.List1->List(0));
    EXPECT_EQ(screen.Caption(), QStringLiteral("ファイル選択画面  Kestrova/2018"));
    EXPECT_EQ(screen.mylabel5index, 1);
    EXPECT_EQ(screen.Label5[1]->ForeColor(), colours::cyan);
    EXPECT_EQ(screen.Label5[0]->ForeColor(), colours::white);
    // The place takes the first free tab, number 1, and the tab takes over the caption and colour
    // and keeps the place's index in its Tag.
    EXPECT_EQ(screen.Command5[1]->Caption(), screen.Label5[1]->Caption());
    EXPECT_EQ(screen.Command5[1]->Tag.get(), QStringLiteral("1"));
    EXPECT_EQ(screen.Command5[1]->BackColor(), colours::cyan);
    EXPECT_NE(screen.Command5[0]->BackColor(), colours::cyan);
    EXPECT_EQ(screen.mycommand5index, 1);
    EXPECT_EQ(screen.mytablist[1].size(), size_t(screen.List1->ListCount()));
    EXPECT_TRUE(screen.Command9->isEnabled());

    // The number of rows kept in tab 0 is noted before O2.rv4 is added. Clicking the place again
    // lists the folder afresh and shows the new file, but returns to tab 0 without changing its
    // kept rows and without taking tab 2.
    const size_t startRows = screen.mytablist[0].size();
    program(QStringLiteral("O2.rv4"), day(2020));
    QTest::mouseClick(screen.Label5[0], Qt::LeftButton);
    EXPECT_TRUE(items(*screen.List1).contains(QStringLiteral("O2.rv4")));
    EXPECT_EQ(screen.mycommand5index, 0);
    EXPECT_EQ(screen.mytablist[0].size(), startRows);
    EXPECT_TRUE(screen.Command5[2]->Caption().isEmpty());

    // The click moves the place index to 3 but lists nothing new, so the current folder stays the
    // program folder.
    QTest::mouseClick(screen.Label5[3], Qt::LeftButton);
    EXPECT_EQ(screen.mylabel5index, 3);
    EXPECT_EQ(screen.seldir, home.path() + u'/');
}

TEST_F(FileScreenTest, AFolderThatCannotBeReadSaysSo)
{
    start();
    const QString file = program(QStringLiteral("O1.rv4"), day(2020));
    frmファイル操作 &screen = openScreen();
    // The path to list is taken from the caption, behind its four blanks. A file's path with a
    // slash added can never be read as a folder, whatever rights the test runs with.
    screen.Label5[2]->setCaption(QStringLiteral("    ") + file + u'/');
    QTest::mouseClick(screen.Label5[2], Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("フォルダーを読めません ") + file + u'/'});
    // The list is left empty, so no rows of the former folder stand under the one that could not
    // be read.
    EXPECT_EQ(screen.List1->ListCount(), 0);
}

TEST_F(FileScreenTest, MoreThan2501EntriesShowTheNewest2501WithTheWayUp)
{
    start();
    const QDateTime base(QDate(2020, 1, 1), QTime(0, 0));
    // Each file is one second newer than the one before, which gives the 2600 files a strict order
    // with F2599.rv4 at the top.
    for (int i = 0; i < 2600; ++i)
        program(QStringLiteral("F%1.rv4").arg(i, 4, 10, QChar(u'0')), base.addSecs(i), QByteArray());
    frmファイル操作 &screen = openScreen();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイルとフォルダーが2600件あります 新しい順に2499件を表示します "
                                                             "検索は2600件すべてから行います")});
    for (const ListBox *list : {screen.List1, screen.List2, screen.List3, screen.List4})
        EXPECT_EQ(list->ListCount(), 2501);
    // The list holds 2499 files and the two dot rows, 2501 in all. Row 2498 is the last file
    // shown: 2599 - 2498 = 101, hence F0101.rv4, and the 101 files from F0000 to F0100 are left
    // out.
    EXPECT_EQ(screen.List1->List(0), QStringLiteral("F2599.rv4"));
    EXPECT_EQ(screen.List1->List(2498), QStringLiteral("F0101.rv4"));
    QStringList oldest = items(*screen.List1).mid(2499);
    // The order of the two dot rows depends on the date of the parent folder, so they are sorted
    // before the comparison.
    oldest.sort();
    EXPECT_EQ(oldest, (QStringList{QStringLiteral("."), QStringLiteral("..")}));
}

TEST_F(FileScreenTest, TheColumnsFollowTheWindowsWidthWhileThereIsRoomForNames)
{
    frmファイル操作 &screen = openScreen();
    const auto twipsOf = [](int pixels) { return twips::fromPixels(pixels); };
    screen.setTwipsSize(12000, 9000);
    // The dates take 2295 twips at the right edge and the sizes 1455 to their left, and the names
    // get the rest: about 8250 of 12000.
    EXPECT_EQ(twipsOf(screen.List3->x()), twipsOf(screen.width()) - 2295);
    EXPECT_EQ(twipsOf(screen.List2->x()), twipsOf(screen.width()) - 2295 - 1455);
    EXPECT_EQ(screen.List1->width() + screen.List2->width() + screen.List3->width(), screen.width());
    EXPECT_EQ(screen.Label8->width(), screen.width());
    EXPECT_EQ(screen.Text1->width(), screen.width() - screen.Command1->width());
    const QRect names = screen.List1->geometry();
    // At 4500 twips only 750 would be left for the names, so the columns keep their former widths
    // while the help text still follows the window.
    screen.setTwipsSize(4500, 9000);
    EXPECT_EQ(screen.List1->width(), names.width());
    EXPECT_EQ(screen.Label8->width(), screen.width());
}

// The size column shows the digits of every size, however few: a one-digit size
// stands behind seven ideographic blanks.
TEST_F(FileScreenTest, EverySizeShowsItsDigits)
{
    start();
    // File n holds n bytes, so the sizes run from 0 to 9 and include an empty file.
    for (int n = 0; n < 10; ++n)
        program(QStringLiteral("s%1.rv4").arg(n), day(2020), QByteArray(n, 'x'));
    frmファイル操作 &screen = openScreen();
    // The selection is moved to a row that is not compared. A highlighted size would differ from
    // the others by its colour and so hide two digits that look alike.
    select(screen, QStringLiteral(".."));
    std::vector<QImage> shown;
    for (int n = 0; n < 10; ++n) {
        const int row = int(items(*screen.List1).indexOf(QStringLiteral("s%1.rv4").arg(n)));
        // The text is checked first, so that a difference between the pictures is judged on rows
        // known to hold the right sizes.
        ASSERT_EQ(screen.List2->List(row), sizeText(QString::number(n)));
        shown.push_back(screen.List2->viewport()->grab(screen.List2->visualItemRect(screen.List2->item(row))).toImage());
    }
    // Starting b above a compares each of the 45 pairs once and never a picture with itself.
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b)
            EXPECT_NE(shown[a], shown[b]) << "sizes " << a << " and " << b << " look the same";
}

// Names and paths show an "&" as it stands; only the help text, written with
// mnemonics, shows "&&" as one "&".
TEST_F(FileScreenTest, AnAmpersandInANameOrPathShowsAsItStands)
{
    // The folder is made before the program starts so that it is found as a place; its path then
    // reaches both a place label and a tab.
    ASSERT_TRUE(QDir(drives.path()).mkpath(QStringLiteral("c/A&B ncfile")));
    start();
    program(QStringLiteral("A&B.rv4"), day(2020));
    frmファイル操作 &screen = openScreen();
    // A label shows literally what it shows with mnemonics once each "&" is doubled.
    const auto expectLiteral = [](Label &label) {
        const QString caption = label.Caption();
        ASSERT_TRUE(caption.contains(QStringLiteral("A&B"))) << caption.toStdString();
        // The picture is taken before the label is switched to mnemonics and its caption doubled,
        // as both change what is drawn.
        const QImage literal = shownLabel(label);
        label.setShowsMnemonics(true);
        label.setCaption(QString(caption).replace(u'&', QStringLiteral("&&")));
        EXPECT_EQ(shownLabel(label), literal) << caption.toStdString();
    };
    select(screen, QStringLiteral("A&B.rv4"));
    expectLiteral(*screen.Label4);
    QTest::mouseClick(screen.Label5[1], Qt::LeftButton);
    expectLiteral(*screen.Label5[1]);
    // A button reads a single "&" in its text as a shortcut mark. An empty sequence shows that the
    // tab's text has none, while its Caption still gives the path with the plain "&".
    EXPECT_EQ(QKeySequence::mnemonic(screen.Command5[1]->text()), QKeySequence());
    EXPECT_TRUE(screen.Command5[1]->Caption().contains(QStringLiteral("A&B ncfile")));

    Label &help = *screen.Label8;
    // The help text is checked the other way round: its picture with mnemonics must equal the
    // literal picture once "&&" is reduced to "&". A help text drawn literally from the start
    // would show both characters and differ.
    const QImage withMnemonics = shownLabel(help);
    help.setShowsMnemonics(false);
    help.setCaption(QString(help.Caption()).replace(QStringLiteral("&&"), QStringLiteral("&")));
    EXPECT_EQ(shownLabel(help), withMnemonics);
}

}
