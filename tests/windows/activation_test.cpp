/*
 * Checks what happens when the editor window becomes active: which handed-over files it takes,
 * what it then shows, and which window the user lands on otherwise. handOver puts the selected
 * path in the file screen's Label4 and the request in its Tag, then shows the editor and lets the
 * activation run. Tests with several cases rebuild the windows for each one through TearDown and
 * SetUp, which also empties the recorded messages. The files in home outlast this, because the
 * folder belongs to the fixture object.
 */
#include "app_fixture.h"

#include "platform/windows/rich_text_box.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using ActivationTest = AppFixture;

struct ExtensionCase {
    const char *name;
    const char *file; // in the program folder
    const char *label3;
    int option; // the machine option selected afterwards
};

// Label3 is to show what follows the dot in the whole path, folders included: nc.old/O1234 gives
// "old/O1234", which chooses no machine, so option 1 stays. A path ending in its dot leaves the
// label empty, as one without a dot does.
const ExtensionCase extensionCases[] = {
    {"MachineCode", "O1234.53m", "53m", 2},
    {"NoMachineCode", "O1234.txt", "txt", 1},
    {"DotOnlyInAFolderName", "nc.old/O1234", "old/O1234", 1},
    {"NoDot", "O1234", "", 1},
    {"DotAtTheEndIsNotLooked", "O1234.", "", 1},
};

TEST_F(ActivationTest, ATakenFilesExtensionChoosesTheMachineAndFillsLabel3)
{
    for (const ExtensionCase &c : extensionCases) {
        // The framework has already run SetUp and runs TearDown after the body, so starting with
        // TearDown keeps the pairs matched and leaves the last case set up.
        TearDown();
        SetUp();
        frmMenu &menu = start();
        // Option 1 is selected beforehand, so a case that expects 1 shows that the extension
        // changed nothing, and 53m has to move the selection to 2.
        menu.Option1[1]->setValue(true);
        // mkpath also succeeds when the folder is there already, as it is from the second case on;
        // writeFile makes no folders itself.
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("nc.old")));
        const QString path = writeFile(QString::fromUtf8(c.file), "O1\r\nM30\r\n");
        handOver(path, path);
        ASSERT_EQ(editor().fname, path) << c.name;
        EXPECT_EQ(editor().Label3->Caption(), QString::fromUtf8(c.label3)) << c.name;
        EXPECT_TRUE(menu.Option1[c.option]->Value()) << c.name;
        EXPECT_EQ(fileScreen().Tag.get(), QString()) << c.name;
    }
}

// The machine code follows a file only when the editor takes it: a hand-over that
// takes none, and an activation without one, leave the code and the menu's option
// as they are, whatever path the file screen has selected.
TEST_F(ActivationTest, NoFileTakenLeavesTheMachineCode)
{
    const QString readOnly = writeFile(QStringLiteral("O2.53m"), "O2\r\n");
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    // This path is the selected one in each case. Its extension would give "53m" and option 2 if
    // the selection alone counted, so an unchanged label and option show that the request in Tag
    // decides.
    const QString plain = writeFile(QStringLiteral("O3.53m"), "O3\r\n");
    const struct {
        const char *meaning;
        QString loadreq;
    } cases[] = {
        {"TheFileScreensEnd", QStringLiteral(".")},
        {"NoHandOver", QString()},
        {"ReadOnly", readOnly},
        {"Missing", home.filePath(QStringLiteral("gone.53m"))},
    };
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        frmMenu &menu = start();
        menu.Option1[1]->setValue(true);
        handOver(plain, c.loadreq);
        EXPECT_EQ(editor().Label3->Caption(), QStringLiteral("rvk")) << c.meaning;
        EXPECT_TRUE(menu.Option1[1]->Value()) << c.meaning;
    }
}

// A file that is not taken is named in a message; a folder (also ".") is passed over.
constexpr const char *refused = "読み取り専用・隠し・特殊なファイルは編集用に開きません\r";

TEST_F(ActivationTest, OnlyAPlainReadableFileIsTaken)
{
    const QString plain = writeFile(QStringLiteral("O1.rv4"), "O1\r\nG0X0\r\nM30\r\n");
    const QString readOnly = writeFile(QStringLiteral("O2.rv4"), "O2\r\n");
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    const QString fifo = home.filePath(QStringLiteral("pipe.rv4"));
    // Opening a pipe that nobody writes to blocks, and /dev/zero has no end, so an editor that
    // tried to read either would hang here instead of failing a check.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
    const QString missing = home.filePath(QStringLiteral("gone.rv4"));
    const struct {
        QString path;
        bool taken;
        const char *told; // the message before the path, if any
    } cases[] = {
        {plain, true, nullptr},
        {readOnly, false, refused},
        {fifo, false, refused},
        {QStringLiteral("/dev/zero"), false, refused},
        {home.path(), false, nullptr},
        {QStringLiteral("."), false, nullptr},
        {missing, false, "ファイルを読み込めません\r"},
    };
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        start();
        handOver(c.path, c.path);
        EXPECT_EQ(editor().fname, c.taken ? c.path : QString()) << c.path.toStdString();
        EXPECT_EQ(fileScreen().Tag.get(), QString()) << c.path.toStdString();
        const QStringList told{QString::fromUtf8(c.told ? c.told : "") + c.path};
        // The whole list is compared, so a repeated message fails as well as a missing one, and
        // the folders must leave it empty.
        EXPECT_EQ(prompts.messages(), c.told ? told : QStringList()) << c.path.toStdString();
    }
}

TEST_F(ActivationTest, AHandedOverFileIsReadWithItsHeaderAndPageCaptions)
{
    const QString path = writeFile(QStringLiteral("P.rv4"), "%\r\n(HEAD)\r\nO0001\r\nG0X0\r\nO0002\r\nM30\r\n");
    start();
    handOver(path, path);
    Frm編集 &window = editor();
    EXPECT_EQ(window.Caption(), path + QStringLiteral("  Kestrova/2018"));
    // The full text keeps the header and puts a numbered caption before each O line. The page view
    // below gets program 1 alone, from O0001 up to the line before O0002, without header or
    // caption.
    EXPECT_EQ(window.RichTextBox1->Text(),
              QStringLiteral("%\r\n(HEAD)\r\n\r\n((****************  1 ****************))\r\nO0001\r\nG0X0\r\n"
                             "\r\n\r\n\r\n\r\n((****************  2 ****************))\r\nO0002\r\nM30\r\n\r\n"));
    EXPECT_EQ(window.pend, 3);
    EXPECT_EQ(window.Command1[0]->Caption(), QStringLiteral(" 1"));
    EXPECT_FALSE(window.Command1[1]->isVisible());
    EXPECT_EQ(window.p, 1);
    EXPECT_EQ(window.RichTextBox2->Text(), QStringLiteral("O0001\r\nG0X0\r\n"));
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral(" 1:O0001"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ActivationTest, EachReadingMessageIsShownOncePerActivation)
{
    QByteArray noProgram;
    for (int i = 0; i < 5; ++i)
        noProgram += "(COMMENT)\r\n";
    const QString missing = home.filePath(QStringLiteral("gone.rv4"));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {writeFile(QStringLiteral("none.rv4"), noProgram), QStringLiteral("Oを頭にしたファイル名がありませんでした")},
        {missing, QStringLiteral("ファイルを読み込めません\r") + missing},
    };
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        start();
        handOver(c.path, c.path);
        // A list of exactly one entry: a second reading during the same activation that reported
        // again would fail here.
        EXPECT_EQ(prompts.messages(), QStringList{c.message});
    }
}

TEST_F(ActivationTest, ReturningToTheEditorSelectsTheProgramAgainWithoutReading)
{
    const QString path = writeFile(QStringLiteral("P.rv4"), "O0001\r\nG0X0\r\nO0002\r\nM30\r\n");
    frmMenu &menu = start();
    handOver(path, path);
    // With the file gone, the program text can only come from what the editor already holds;
    // another reading would add a message, and the list is expected to stay empty.
    QFile::remove(path);
    editor().Hide();
    menu.Show();
    settle();
    QTest::mouseClick(menu.Command1[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(editor().RichTextBox2->Text(), QStringLiteral("O0001\r\nG0X0\r\n"));
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(fileScreen().isVisible());
}

TEST_F(ActivationTest, ACancelledOpenDialogOrAReadOnlyChoiceHandsNothingOver)
{
    const QString readOnly = writeFile(QStringLiteral("O0101.rv4"), "O0101\r\n");
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    frmMenu &menu = start();
    QTest::mouseClick(menu.Command1[0], Qt::LeftButton);
    settle();
    // One answer is queued for two clicks: the first dialog returns the read-only file, which is
    // refused with a message, and the second stands for the cancelled one, which adds none.
    dialogs.answer(readOnly);
    QTest::mouseClick(fileScreen().Command7, Qt::LeftButton);
    settle();
    QTest::mouseClick(fileScreen().Command7, Qt::LeftButton);
    settle();
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(fileScreen().isVisible());
    EXPECT_EQ(editor().fname, QString());
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("読み取り専用・隠し・特殊なファイルは編集用に開きません\r") + readOnly});
}

TEST_F(ActivationTest, TheFileScreensEndReturnsToTheMenu)
{
    frmMenu &menu = start();
    QTest::mouseClick(menu.Command1[0], Qt::LeftButton);
    settle();
    QTest::mouseClick(fileScreen().Command4, Qt::LeftButton);
    settle();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_FALSE(fileScreen().isVisible());
    // The end button leaves "." in Tag, the same request that the hand-over tests pass for an end
    // without a file. Closing the window instead leaves Tag empty, as the next test checks.
    EXPECT_EQ(fileScreen().Tag.get(), QStringLiteral("."));
}

TEST_F(ActivationTest, ClosingTheFileScreenReturnsToTheEditorWithItsFile)
{
    const QString path = writeFile(QStringLiteral("P.rv4"), "O0001\r\nM30\r\n");
    start();
    handOver(path, path);
    editor().読出_Click();
    settle();
    // Without this check the test could pass with the file screen never opened, since the editor
    // would simply have stayed in front.
    ASSERT_TRUE(fileScreen().isVisible());
    fileScreen().close();
    settle();
    EXPECT_FALSE(fileScreen().isVisible());
    EXPECT_EQ(fileScreen().Tag.get(), QString());
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(forms->active(), forms->find<Frm編集>());
    EXPECT_EQ(editor().fname, path);
}

}

namespace {

TEST_F(ActivationTest, AFileGoneBetweenReadingsGivesAMessageAndTheEditorGoesOn)
{
    const QString path = writeFile(QStringLiteral("P.rv4"), "O0001\r\nG0X0\r\nO0002\r\nM30\r\n");
    frmMenu &menu = start();
    handOver(path, path);
    QFile::remove(path);
    Frm編集 &window = editor();
    // Two failed readings in a row must give one message between them, and the editor has to keep
    // fname, so that the menu's button leads back to it afterwards.
    window.fileload(0);
    window.fileload(1);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイルを読み込めません\r") + path});
    window.Hide();
    menu.Show();
    settle();
    QTest::mouseClick(menu.Command1[0], Qt::LeftButton);
    settle();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.fname, path);
}

}
