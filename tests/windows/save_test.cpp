/*
 * Drives the editor's saves and prints on a window with scripted answers, then compares the bytes
 * on disk, the messages and what the window shows. A test opens a program text, changes the edit
 * view or marks entries for a join, queues its dialog and prompt answers, and only then sends the
 * key or calls the handler, because the answers are used up while that runs. Three outcomes are
 * told apart: a finished save moves the window to the new file and clears richtext2henkou, a
 * cancelled one keeps text and flag, and a failed one also names the path and the reason.
 * Parameterised cases cover proposed names, joins, failing targets and offers made before a text
 * is replaced.
 */
#include "editor_fixture.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "pdf_pages.h"

#include "editor/program_text_file.h"
#include "platform/files/file_error_reason.h"
#include "platform/files/program_folder.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <ostream>

#include <unistd.h>

namespace {

// Brings the window into the states the tests start from: a modified edit text, or a join with
// chosen entries marked.
class SaveTest : public EditorFixture {
protected:
    // The editor on a file of three programs, its edit text replaced by the user.
    Frm編集 &edited(const QString &text)
    {
        // richtext2henkou is set to 3 so that the tests have a known value to compare: 3 must
        // survive a cancelled or failed save, and a finished one must bring it to 0.
        Frm編集 &window = open(programs(3));
        window.RichTextBox2->setText(text);
        window.richtext2henkou = 3;
        return window;
    }

    // Sends the key to the edit view. What Ctrl+S then writes depends on the mode: the edit text
    // normally, the marked entries in join mode.
    void ctrl(Frm編集 &window, Qt::Key k) { key(window.RichTextBox2, k, Qt::ControlModifier); }

    // Marks the programs of the list in join mode: all marked, then the given
    // entries toggled off.
    void markAllBut(Frm編集 &window, const std::vector<int> &entries)
    {
        // Entry n is toggled by fileload(2000 + n). With programs(3) and {2, 4} the calls are 2002
        // and 2004, which leaves programs one and three marked; entry 4 is the free-writing entry
        // after the three programs.
        window.flglock = 0;
        window.fileload(9997);
        // The yellow label is the join mode itself as far as these tests go; they read its return
        // to buttonFace as the end of the mode. It has to be set before the toggling calls below.
        window.Label2->setBackColor(colours::yellow);
        for (int entry : entries)
            window.fileload(std::int16_t(2000 + entry));
    }

    // Gives a path only and creates nothing, so a test may assert that a refused or failed save
    // left no file there.
    QString target(const QString &name = QStringLiteral("saved.rv4")) const { return home.filePath(name); }

    // The free-writing entry selected and marked in join mode, then `text` typed
    // into it: the edit view still shows it.
    Frm編集 &typedIntoMarkedFreeEntry(const QString &text)
    {
        // With two programs the free-writing entry is number 3, hence 3 to select it and 2003 to
        // mark it. The text goes in last, so what the edit view holds differs from what the entry
        // held when it was marked.
        Frm編集 &window = open(programs(2));
        window.flglock = 0;
        window.fileload(3);
        window.Label2->setBackColor(colours::yellow);
        window.fileload(2003);
        window.RichTextBox2->setText(text);
        return window;
    }

    // What the window shows of its file: the page buttons, the read view, the
    // program list, the edit view and its label.
    QStringList shownFile(Frm編集 &window)
    {
        // One flat list lets two states of the window be compared by a single EXPECT_EQ. Captions
        // of hidden buttons are included, so an old caption left on a hidden button counts as a
        // difference too.
        QStringList shown;
        for (CommandButton *button : window.Command1)
            shown << button->Caption() + (button->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown"));
        shown << window.RichTextBox1->Text() << listTexts().join(u'|') << window.RichTextBox2->Text()
              << window.Label1->Caption();
        return shown;
    }
};


// Save goes through the click handler 保存_Click, Offer calls mysave directly. They differ in the
// folder proposed and in what happens to a text that starts with a line break.
enum class Command { Save, Offer };

// One text with the name the dialog should propose for it. `machine` is put into Label3, whose
// last three characters become the extension, and `time` feeds the window's clock.
struct ProposalCase {
    const char *meaning;
    Command command;
    QString text;
    QString machine;
    QTime time;
    QString proposal; // empty: no dialog, the message instead
};

class ProposalTest : public SaveTest, public testing::WithParamInterface<ProposalCase> {};

// Fixes the window's clock at 8 November 2018 so that names built from the date can be predicted.
// No dialog answer is queued, since only the request itself is examined.
TEST_P(ProposalTest, ProposesTheNameOfTheFirstLine)
{
    const ProposalCase &c = GetParam();
    Frm編集 &window = edited(c.text);
    window.Label3->setCaption(c.machine);
    window.clock = [&] { return QDateTime(QDate(2018, 11, 8), c.time); };
    // The cast to void gives both branches of the conditional the same type; the result of mysave
    // is not needed here.
    c.command == Command::Save ? window.保存_Click() : void(window.mysave());
    // A refused text must open no dialog at all. The early return also keeps the checks below from
    // reading the front of an empty list.
    if (c.proposal.isEmpty()) {
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(prompts.messages(), QStringList{"先頭行の先頭にファイル名のための文字が見当たりません\r"
                                                  "先頭に空白や改行を入れないでください"});
        return;
    }
    // ASSERT rather than EXPECT, because front() on an empty list would be undefined.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const FileDialogRequest &request = dialogs.shown().front().request;
    EXPECT_EQ(request.fileName, c.proposal);
    EXPECT_EQ(request.title, "パス取得");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(request.confirmCreate);
    // The filter follows the same last three characters as the proposed name: "rv4k" gives
    // "*.v4k".
    EXPECT_EQ(request.filters.front().pattern, "*." + c.machine.right(3));
    // A save starts in the test's home folder, while an offer starts in the folder named after the
    // machine code below the program folder.
    EXPECT_EQ(request.initDir, c.command == Command::Save ? home.path() : QDir(programFolder()).filePath(c.machine));
}

// The two times differ only in the hour, one digit against two. That alone changes the end of the
// date name, from "09" to a blank and "0".
const QTime morning(9, 5, 9);
const QTime afternoon(14, 5, 9);

// The edges of the name rule: 151 characters are cut to 150, an empty text still gives ".rv4", and
// a leading line break is refused by Save but answered by Offer with a date name. The slash cases
// run through both commands because both have to replace it.
INSTANTIATE_TEST_SUITE_P(
    Names, ProposalTest,
    testing::Values(
        ProposalCase{"SlashBecomesABlank", Command::Save, "O1234(A/B)\r\nM30", "rv4", morning, "O1234(A B).rv4"},
        ProposalCase{"SlashBecomesABlankInTheOffer", Command::Offer, "O1234(A/B)\r\nM30", "rv4", morning,
                     "O1234(A B).rv4"},
        ProposalCase{"LongLineGivesItsFirst150", Command::Save, QString(151, u'X') + "\r\nM30", "rv4", morning,
                     QString(150, u'X') + ".rv4"},
        ProposalCase{"TextWithoutLineEndIsTheName", Command::Save, "O0001 (BAR)", "rv4", morning, "O0001 (BAR).rv4"},
        ProposalCase{"EmptyTextGivesTheExtensionAlone", Command::Save, "", "rv4", morning, ".rv4"},
        ProposalCase{"LeadingLineBreakIsRefusedWithItsMessage", Command::Save, "\r\nO0001", "rv4", morning, ""},
        ProposalCase{"OfferAtNineGivesTheDateName", Command::Offer, "\r\nO0001", "rv4", morning, "18110809.rv4"},
        ProposalCase{"OfferAtFourteenLosesTheColonOfItsDateName", Command::Offer, "\r\nO0001", "rv4", afternoon,
                     "181108 0.rv4"},
        ProposalCase{"FourLetterMachineCodeGivesItsLastThree", Command::Save, "O0001\r\nM30", "rv4k", morning,
                     "O0001.v4k"}),
    [](const auto &info) { return std::string(info.param.meaning); });

// The text ends without a line end and the file gets two after M30. Afterwards both stored names,
// the label and the title have to point to the new file.
TEST_F(SaveTest, CtrlSWritesTheEditTextInCodePage932WithTwoLineEnds)
{
    Frm編集 &window = edited("O0001(外径)\r\nM30");
    dialogs.answer(target());
    ctrl(window, Qt::Key_S);
    // The literal is split before the "a" because a hex escape takes every hex digit that follows;
    // unsplit, \x8ca would be read as one escape. \x8aO needs no split, as O is no hex digit.
    EXPECT_EQ(fileBytes(target()), QByteArray("O0001(\x8aO\x8c" "a)\r\nM30\r\n\r\n"));
    EXPECT_EQ(window.fname, target());
    EXPECT_EQ(window.myfname, target());
    EXPECT_EQ(window.Label1->Caption(), target());
    EXPECT_EQ(window.Caption(), target() + "  Kestrova/2018");
    EXPECT_EQ(window.richtext2henkou, 0);
}

// `unmarked` lists the entries toggled off, counted from 1, with 4 as the free-writing entry after
// three programs. {1, 2, 3} therefore leaves the free entry alone.
struct JoinCase {
    const char *meaning;
    std::vector<int> unmarked;
    QString written;
};

class JoinTest : public SaveTest, public testing::WithParamInterface<JoinCase> {};

// The key goes to Text2 and not to the edit view: in join mode Ctrl+S joins from either of them.
TEST_P(JoinTest, WritesExactlyTheMarkedEntries)
{
    Frm編集 &window = open(programs(3));
    markAllBut(window, GetParam().unmarked);
    dialogs.answer(target());
    key(window.Text2, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileBytes(target()), encodeCp932(GetParam().written));
    EXPECT_EQ(window.Label2->BackColor(), colours::buttonFace);
    EXPECT_EQ(window.fname, target());
}

// A join adds no empty line at the end, unlike the save of the edit text, which ends its file with
// two line ends.
INSTANTIATE_TEST_SUITE_P(
    Marks, JoinTest,
    testing::Values(JoinCase{"ProgramsOneAndThree", {2, 4}, "O0001\r\nG0X0\r\nO0003\r\nG0X0\r\n"},
                    JoinCase{"TheFreeEntry", {1, 2, 3}, "O0999\r\n(自由書き込み領域)\r\nM30\r\n"}),
    [](const auto &info) { return std::string(info.param.meaning); });

// Each title comment stands at the end of the program before it.
const QByteArray titledHeader = "%\r\n(TITLE ONE)\r\n";
// Kept apart from the header because the join leaves the header out: with every program marked,
// the expected file is exactly this part, without the "%" and the first title.
const QByteArray titledPrograms = "O0001\r\nG0X1\r\nM30\r\n(TITLE TWO)\r\n"
                                  "O0002\r\nG0X2\r\nM30\r\n\r\n(TITLE THREE)\r\n"
                                  "O0003\r\nG0X3\r\nM30\r\n(CLOSING)\r\n";

struct TitledJoinCase {
    const char *meaning;
    std::vector<int> unmarked; // entry 4 is the free-writing entry
    QString written;
};

// GoogleTest picks this overload up to name a failing case by its meaning instead of dumping the
// bytes of the struct.
void PrintTo(const TitledJoinCase &c, std::ostream *os) { *os << c.meaning; }

class TitledJoinTest : public SaveTest, public testing::WithParamInterface<TitledJoinCase> {};

// Checks that a title goes with the program below it, although in the file it stands at the end of
// the program above.
TEST_P(TitledJoinTest, WritesEachProgramWithItsOwnTitle)
{
    Frm編集 &window = open(titledHeader + titledPrograms);
    markAllBut(window, GetParam().unmarked);
    dialogs.answer(target());
    key(window.Text2, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fileBytes(target()), encodeCp932(GetParam().written));
}

// With {2, 4} off, program one ends at its M30: (TITLE TWO) and the empty line before (TITLE
// THREE) go away with program two, while (TITLE THREE) is written ahead of O0003. (CLOSING) has no
// program after it and stays with the third.
INSTANTIATE_TEST_SUITE_P(
    Marks, TitledJoinTest,
    testing::Values(TitledJoinCase{"ProgramOneAndTheFreeEntry",
                                   {2, 3},
                                   "O0001\r\nG0X1\r\nM30\r\nO0999\r\n(自由書き込み領域)\r\nM30\r\n"},
                    TitledJoinCase{"ProgramsOneAndThree",
                                   {2, 4},
                                   "O0001\r\nG0X1\r\nM30\r\n(TITLE THREE)\r\nO0003\r\nG0X3\r\nM30\r\n(CLOSING)\r\n"},
                    TitledJoinCase{"EveryProgramAsTheFileHoldsThem", {4}, QString::fromLatin1(titledPrograms)}),
    [](const auto &info) { return std::string(info.param.meaning); });

// A file name is queued although nothing may be written, so the missing file is due to the
// answered prompt and not to a dialog left without an answer.
TEST_F(SaveTest, DecliningTheJoinWritesNothingAndEndsJoinMode)
{
    Frm編集 &window = open(programs(3));
    markAllBut(window, {2});
    prompts.answerInput("Y");
    dialogs.answer(target());
    window.保存_Click();
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_EQ(window.Label2->BackColor(), colours::buttonFace);
}

// Only one line end follows M30 in the file, which shows that the join wrote it: the edit view's
// own save would have added two.
TEST_F(SaveTest, TheJoinWritesTheFreeEntryAsTypedSinceItWasMarked)
{
    Frm編集 &window = typedIntoMarkedFreeEntry("O0999\r\n(MINE)\r\nM30");
    prompts.answerMsg(msg::No); // the typed text is offered for saving on its own first
    dialogs.answer(target());
    ctrl(window, Qt::Key_S);
    EXPECT_EQ(fileBytes(target()), QByteArray("O0999\r\n(MINE)\r\nM30\r\n"));
}

// The code page check reaches the last line of what the join writes.
TEST_F(SaveTest, AJoinWhoseFreeTextEndsInACharacterOutsideCodePage932WritesNothing)
{
    Frm編集 &window = typedIntoMarkedFreeEntry("O0999\r\nM30\r\n(한)");
    const QString fname = window.fname;
    prompts.answerMsg(msg::No);
    dialogs.answer(target());
    ctrl(window, Qt::Key_S);
    // Only the last message is compared, because the offer to save the typed text came before it.
    EXPECT_EQ(prompts.messages().back(), saveFailure(target(), "3 行目にコードページ932で書けない文字があります"));
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_EQ(window.fname, fname);
}

// One click leads to two saves, the edit text first and then the join, and the dialog answers are
// used in that order. The two files also show the two forms: the edit text gets an extra empty
// line, the joined programs do not.
TEST_F(SaveTest, AModifiedTextIsOfferedBeforeTheJoinAndWrittenItself)
{
    Frm編集 &window = open(programs(3));
    markAllBut(window, {2, 4});
    window.RichTextBox2->setText("O0777\r\nM30");
    const QString joined = target("joined.rv4");
    dialogs.answer(target());
    dialogs.answer(joined);
    window.保存_Click();
    EXPECT_EQ(fileBytes(target()), QByteArray("O0777\r\nM30\r\n\r\n"));
    EXPECT_EQ(fileBytes(joined), QByteArray("O0001\r\nG0X0\r\nO0003\r\nG0X0\r\n"));
    EXPECT_TRUE(prompts.log().front().startsWith("msgbox \"編集ウインドウのテキストの保存をしますか?"));
    EXPECT_EQ(window.richtext2henkou, 0);
    EXPECT_TRUE(prompts.messages().filter("ファイルを保存できませんでした").isEmpty());
}

// Loading program two would replace the edit text, so the save is offered first; cancelling its
// dialog has to stop the switch as well.
TEST_F(SaveTest, ACancelledOfferKeepsTheModifiedText)
{
    Frm編集 &window = edited("O0777\r\nM30");
    dialogs.cancel();
    window.fileload(2);
    EXPECT_EQ(window.RichTextBox2->Text(), "O0777\r\nM30");
    EXPECT_EQ(window.richtext2henkou, 3);
}

// The new file is announced on the file screen, in Label4 and Tag, and is noticed when the hidden
// window is shown again. Comparing the whole message list proves that the question came once and
// not again while events were settling.
TEST_F(SaveTest, AHandOverOverAModifiedTextAsksOnceAndKeepsTheTextWhenTheSaveIsCancelled)
{
    Frm編集 &window = edited("O0777\r\nM30");
    const QString before = window.fname;
    const QString other = writeFile(QStringLiteral("other.rv4"), "O0999\r\nM30\r\n");
    dialogs.cancel();
    fileScreen().Label4->setCaption(other);
    fileScreen().Tag = other;
    window.Hide();
    forms->show<Frm編集>();
    settle();
    EXPECT_EQ(prompts.messages(), QStringList{"編集ウインドウのテキストの保存をしますか?"});
    EXPECT_EQ(window.fname, before);
    EXPECT_EQ(window.RichTextBox2->Text(), "O0777\r\nM30");
    EXPECT_EQ(window.richtext2henkou, 3);
    // The Tag is emptied even though the file was not taken, so the same hand-over does not stay
    // pending.
    EXPECT_EQ(fileScreen().Tag.get(), QString());
}

// The cancelled dialog belongs to the first round and the answered one to the second, which is why
// the question is expected exactly twice.
TEST_F(SaveTest, UnloadingAsksAgainUntilTheModifiedTextIsSaved)
{
    Frm編集 &window = edited("O0777\r\nM30");
    dialogs.cancel();
    dialogs.answer(target());
    int cancel = 0;
    window.Form_Unload(cancel);
    EXPECT_EQ(fileBytes(target()), QByteArray("O0777\r\nM30\r\n\r\n"));
    EXPECT_EQ(prompts.messages(), QStringList(2, "編集ウインドウのテキストの保存をしますか?"));
}

// One target that cannot be written and the reason the message should give. `make` is a plain
// function pointer, so the lambdas below may capture nothing; they receive the folder as an
// argument because it exists only once the test runs.
struct FailureCase {
    const char *meaning;
    QString text;
    // Makes the target in the test's folder and returns its path.
    QString (*make)(const QDir &home);
    QString reason;
    // No file of the process may grow beyond this while the save runs.
    std::optional<rlim_t> fileSizeLimit = std::nullopt;
};

class FailureTest : public SaveTest, public testing::WithParamInterface<FailureCase> {};

// Writes the old content first and sets the permissions afterwards, since a file that is read-only
// for its owner could not be filled this way.
QString oldFile(const QDir &home, QFileDevice::Permissions permissions)
{
    const QString path = home.filePath("old.rv4");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("OLD\r\n");
    file.close();
    file.setPermissions(permissions);
    return path;
}

// Everything a finished save would change is recorded beforehand and compared afterwards: the
// bytes on disk, both stored names, the label, the title and the modified flag.
TEST_P(FailureTest, ShowsThePathAndChangesNothing)
{
    const FailureCase &c = GetParam();
    Frm編集 &window = edited(c.text);
    const QString path = c.make(QDir(home.path()));
    const QByteArray before = fileBytes(path);
    const QString fname = window.fname;
    const QString myfname = window.myfname;
    const QString label = window.Label1->Caption();
    const QString caption = window.Caption();
    dialogs.answer(path);
    {
        // The inner block holds the limit only while the save runs, so the checks below are not
        // bound by it. The optional stays empty for cases without a limit.
        std::optional<FileSizeLimit> limit;
        if (c.fileSizeLimit)
            limit.emplace(*c.fileSizeLimit);
        ctrl(window, Qt::Key_S);
    }
    EXPECT_EQ(prompts.messages(), QStringList{saveFailure(path, c.reason)});
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(window.fname, fname);
    EXPECT_EQ(window.myfname, myfname);
    EXPECT_EQ(window.Label1->Caption(), label);
    EXPECT_EQ(window.Caption(), caption);
    EXPECT_EQ(window.richtext2henkou, 3);
}

// Each long text is 2000 lines of 23 bytes, about 46000 bytes, so a limit of 4096 is reached well
// before the end; the short text with a limit of 0 fails on its first byte. The long name has 304
// characters, more than the 255 bytes common file systems allow. The reason for the character
// outside the code page counts lines from 1.
INSTANTIATE_TEST_SUITE_P(
    Targets, FailureTest,
    testing::Values(
        FailureCase{"FolderThatCannotBeWritten", "O0001",
                    [](const QDir &) { return QStringLiteral("/proc/O0001.rv4"); },
                    "フォルダーまたはファイルに書き込みが許可されていません"},
        FailureCase{"FolderThatIsMissing", "O0001",
                    [](const QDir &home) { return home.filePath("no such folder/O0001.rv4"); },
                    "フォルダーが見つかりません"},
        FailureCase{"TargetThatIsAFolder", "O0001",
                    [](const QDir &home) {
                        // A folder already has the target's name, so the path exists but cannot be
                        // written as a file.
                        home.mkdir("folder.rv4");
                        return home.filePath("folder.rv4");
                    },
                    "ファイルではありません"},
        FailureCase{"ReadOnlyOldFile", "O0001",
                    [](const QDir &home) { return oldFile(home, QFileDevice::ReadOwner); },
                    "フォルダーまたはファイルに書き込みが許可されていません"},
        // A short text is written out only at the commit, a long one before it.
        FailureCase{"FileTooLargeAtTheCommit", "O0001",
                    [](const QDir &home) { return oldFile(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner); },
                    "ファイルが大きすぎます", 0},
        FailureCase{"FileTooLargeHalfWay", QString("G01X123.456Z-78.9F0.2\r\n").repeated(2000) + "M30",
                    [](const QDir &home) { return oldFile(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner); },
                    "ファイルが大きすぎます", 4096},
        // Written into itself, the file takes its old bytes back, and the box says so.
        FailureCase{"FileWithAnotherNameTooLargeHalfWay", QString("G01X123.456Z-78.9F0.2\r\n").repeated(2000) + "M30",
                    [](const QDir &home) {
                        // The hard link gives the same file a second name. Putting a new file in
                        // place of the old one would leave H2.rv4 on the old content, so this case
                        // has to be written in place and undone after a failure.
                        const QString path = oldFile(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                        ::link(QFile::encodeName(path).constData(),
                               QFile::encodeName(home.filePath("H2.rv4")).constData());
                        return path;
                    },
                    "ファイルが大きすぎます\r\nファイルは元の中身に戻してあります", 4096},
        FailureCase{"NameTooLongForTheFileSystem", "O0001",
                    [](const QDir &home) { return home.filePath(QString(300, u'N') + ".rv4"); },
                    "ファイル名が長すぎます"},
        FailureCase{"CharacterOutsideCodePage932", "O0001\r\n(한)",
                    [](const QDir &home) { return oldFile(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner); },
                    "2 行目にコードページ932で書けない文字があります"}),
    [](const auto &info) { return std::string(info.param.meaning); });

// A text this short is written out only when the save is committed, so the write
// fails there.
TEST_F(SaveTest, ASaveThatFailsAtItsCommitIsReportedAndTheTextStaysModified)
{
    // Differs from the size cases above in that the target does not exist yet: the failed save
    // must not leave even an empty file behind.
    Frm編集 &window = edited("O0777\r\nM30");
    const QString fname = window.fname;
    const QString label = window.Label1->Caption();
    dialogs.answer(target());
    {
        const FileSizeLimit noRoom(0);
        ctrl(window, Qt::Key_S);
    }
    ASSERT_EQ(prompts.messages().size(), 1);
    // With an empty reason, saveFailure gives only the beginning of the message, so this checks
    // the path and leaves the reason open.
    EXPECT_TRUE(prompts.messages().front().startsWith(saveFailure(target(), QString())));
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_EQ(window.fname, fname);
    EXPECT_EQ(window.Label1->Caption(), label);
    EXPECT_EQ(window.richtext2henkou, 3);
}

// The three actions that would drop the edit text and therefore offer to save it first.
enum class Offer { Switch, Join, Unload };

struct OfferCase {
    const char *meaning;
    Offer offer;
};

class FailedOfferTest : public SaveTest, public testing::WithParamInterface<OfferCase> {};

// The save offered before the edit text would be replaced fails to write: the
// text stays, modified, and what would have replaced it does not happen.
TEST_P(FailedOfferTest, KeepsTheEditTextAndStops)
{
    // The order matters: entries are marked first, then program one is selected, and the text is
    // changed last, so that no later load replaces it before the action under test. The flag is
    // not set by hand here; the 3 expected at the end comes from the window's own handling of the
    // change.
    const Offer offer = GetParam().offer;
    Frm編集 &window = open(programs(3));
    window.flglock = 0;
    if (offer == Offer::Join)
        markAllBut(window, {2, 4});
    window.fileload(1);
    window.RichTextBox2->setText("O0777\r\nM30");
    const QString unwritable = QStringLiteral("/proc/O0777.rv4");
    dialogs.answer(unwritable);
    QStringList expected{"編集ウインドウのテキストの保存をしますか?",
                         saveFailure(unwritable, "フォルダーまたはファイルに書き込みが許可されていません")};
    switch (offer) {
    case Offer::Switch:
        window.fileload(2);
        // The label still names program one, so the switch to program two did not take place.
        EXPECT_EQ(window.Label1->Caption(), " 1:O0001");
        break;
    case Offer::Join:
        window.保存_Click();
        // Only the dialog of the offered save was shown; the join never got as far as asking for
        // its own file.
        EXPECT_EQ(dialogs.shown().size(), 1u);
        break;
    case Offer::Unload: {
        // Unloading asks again after a failed save, so the answers are spelled out: Yes to the
        // offer, Ok to the failure, No to the second offer. Without the No the question would keep
        // coming back.
        prompts.answerMsg(msg::Yes);
        prompts.answerMsg(msg::Ok);
        prompts.answerMsg(msg::No);
        int cancel = 0;
        window.Form_Unload(cancel);
        expected << "編集ウインドウのテキストの保存をしますか?";
        break;
    }
    }
    EXPECT_EQ(prompts.messages(), expected);
    EXPECT_EQ(window.RichTextBox2->Text(), "O0777\r\nM30");
    // In the unload case the user has finally said No to saving, so the flag is not checked there.
    if (offer != Offer::Unload) {
        EXPECT_EQ(window.richtext2henkou, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, FailedOfferTest,
                         testing::Values(OfferCase{"BeforeAProgramSwitch", Offer::Switch},
                                         OfferCase{"BeforeAJoin", Offer::Join},
                                         OfferCase{"BeforeTheWindowUnloads", Offer::Unload}),
                         [](const auto &info) { return std::string(info.param.meaning); });

// A copy shorter than the file it was read from: no page button, separator or
// line of the longer file is left over.
TEST_F(SaveTest, TheReadViewCopyShowsAsAFreshReadingOfItWould)
{
    // The programs are made long enough for at least three page buttons. The assertion guards
    // that: with a single page there would be nothing left over to find and the test would prove
    // nothing.
    Frm編集 &window = open(programs(3, 997));
    ASSERT_FALSE(window.Command1[2]->isHidden());
    window.RichTextBox1->setText("O0001\r\nG0X1\r\nM30\r\n");
    const QString copy = target("P-copy.rv4");
    dialogs.answer(copy);
    window.読出し画面保存_Click();
    // The state right after the copy is kept, then the same file is handed over to the hidden
    // window and read afresh, and the two must match.
    const QStringList reloaded = shownFile(window);
    window.Hide();
    handOver(copy, copy);
    window.Timer1_Timer();
    settle();
    EXPECT_EQ(reloaded, shownFile(window));
    // Equality alone would also hold if both readings were wrong in the same way, so the single
    // page is checked directly as well.
    EXPECT_EQ(window.Command1[0]->Caption(), " 1");
    EXPECT_TRUE(window.Command1[1]->isHidden());
}

TEST_F(SaveTest, TheReadViewCopyDropsOnlyTheSeparatorsAndIsReloaded)
{
    // The source contains what is easily mistaken for a separator: a line in double brackets and a
    // run of empty lines. All of them have to come back.
    Frm編集 &window = open("%\r\nO0001\r\n((TOOL))\r\nG0X1\r\n\r\n\r\n\r\nG0X2\r\nO0002\r\nM30\r\n", "A.B.rv4");
    const QString copy = target("A-copy.B.rv4");
    dialogs.answer(copy);
    window.読出し画面保存_Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // "-copy" goes before the first dot of the name, not before the extension: A.B.rv4 becomes
    // A-copy.B.rv4.
    EXPECT_EQ(dialogs.shown().front().request.fileName, "A-copy.B.rv4");
    EXPECT_EQ(dialogs.shown().front().request.initDir, home.path());
    EXPECT_TRUE(dialogs.shown().front().request.confirmCreate);
    // A line followed by an empty one comes back with a blank at its end. G0X1 and the first two
    // of the three empty lines gain one, while the third, followed by G0X2, stays empty.
    EXPECT_EQ(readTextLines(copy),
              (QStringList{"%", "O0001", "((TOOL))", "G0X1 ", " ", " ", "", "G0X2", "O0002", "M30"}));
    EXPECT_EQ(window.fname, copy);
    EXPECT_EQ(window.yomidasi_fname, copy);
    EXPECT_EQ(window.Caption(), copy + "  Kestrova/2018");
    EXPECT_EQ(window.p, 1);
    EXPECT_TRUE(window.RichTextBox2->Text().startsWith("O0001"));
}

TEST_F(SaveTest, CtrlPPrintsTheEditTextOnSeveralPages)
{
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("N%1 G1 X%1. Z-%1.").arg(i);
    Frm編集 &window = edited(lines.join("\r\n"));
    const QString pdf = target("print.pdf");
    dialogs.answer(pdf);
    ctrl(window, Qt::Key_P);
    EXPECT_GT(pdfPages(pdf), 3);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A print that fails says so with its file and why, and leaves the file as it was:
// none where there was none.
TEST_F(SaveTest, APrintThatCannotBeWrittenIsReportedAndLeavesTheFileAsItWas)
{
    // Two prints fail in turn: one into a folder that does not exist, one over an old file with
    // too little room. The messages are compared as a list, so their order counts too.
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("N%1 G1 X%1. Z-%1.").arg(i);
    Frm編集 &window = edited(lines.join("\r\n"));
    const QString missing = target("missing/print.pdf");
    dialogs.answer(missing);
    ctrl(window, Qt::Key_P);
    const QString old = target("print.pdf");
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old print");
    file.close();
    {
        const FileSizeLimit limit(4096);
        dialogs.answer(old);
        ctrl(window, Qt::Key_P);
    }
    EXPECT_EQ(prompts.messages(),
              (QStringList{"印刷できませんでした\r\n" + missing + "\r\nフォルダーが見つかりません",
                           "印刷できませんでした\r\n" + old + "\r\n" +
                               fileErrorReason(std::make_error_code(std::errc::file_too_large))}));
    EXPECT_FALSE(QFileInfo::exists(target("missing")));
    EXPECT_EQ(fileBytes(old), "old print");
    // The hidden filter is needed because names starting with a dot are skipped otherwise. The one
    // expected entry shows that no .vexonc- file stays behind either.
    EXPECT_EQ(QDir(home.path()).entryList({"*.pdf", ".vexonc-*"}, QDir::Files | QDir::Hidden), QStringList{"print.pdf"});
}

// A print stopped in its progress dialog leaves no file and says nothing.
TEST_F(SaveTest, AStoppedPrintLeavesNoFile)
{
    // The job has more than three pages, so a stop after two falls before its end; a shorter text
    // could finish before the stop takes effect.
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("N%1 G1 X%1. Z-%1.").arg(i);
    Frm編集 &window = edited(lines.join("\r\n"));
    dialogs.stopPrintsAfter(2);
    dialogs.answer(target("print.pdf"));
    ctrl(window, Qt::Key_P);
    ASSERT_EQ(dialogs.printedPageCounts().size(), 1u);
    EXPECT_GT(dialogs.printedPageCounts().front(), 3);
    EXPECT_FALSE(QFileInfo::exists(target("print.pdf")));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The kind of dialog is checked as well, since a missing PDF would also be the result if Ctrl+P
// had done nothing.
TEST_F(SaveTest, CancellingThePrinterDialogPrintsNothing)
{
    Frm編集 &window = edited("O0001\r\nM30");
    dialogs.cancel();
    ctrl(window, Qt::Key_P);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().kind, ScriptedFileDialogs::Kind::Printer);
    EXPECT_TRUE(QDir(home.path()).entryList({"*.pdf"}).isEmpty());
}

} // namespace
