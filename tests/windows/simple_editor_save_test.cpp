/*
 * Follows the editor's text out of the window: into a saved file, over to the transfer window and
 * onto printed pages. Each test fills the window, queues the answer of the file dialog and clicks
 * the button, then checks the dialog's request, the bytes on disk and the window's caption. A
 * completed save also sets mydir and myfname, which the transfer window's send dialog starts from;
 * a cancelled or failed save must leave both empty.
 */
#include "file_bytes.h"
#include "memo_fixture.h"
#include "pdf_pages.h"

#include "editor/program_text_file.h"
#include "platform/files/program_folder.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QFile>

namespace {

class MemoSaveTest : public MemoFixture {
protected:
    // Ends with a slash, as the window's mydir and the dialogs' initDir do.
    QString folder() const { return home.path() + u'/'; }
};

struct ProposalCase {
    const char *meaning;
    // The caption, with "~/" standing for the test's folder.
    QString caption;
    QString text;
    // The expected start folder, where "~/" again stands for the test's folder; empty when the
    // caption has no folder.
    QString initDir;
    // The expected file name. What follows its last dot is also the extension expected in the
    // dialog's filter.
    QString proposal;
    // The machine option selected afterwards (0 is selected at the start).
    int machine;
};

class MemoProposalTest : public MemoSaveTest, public testing::WithParamInterface<ProposalCase> {
protected:
    // Takes a copy because replace changes the string in place. A caption without "~/" comes back
    // unchanged.
    QString withHome(QString text) const { return text.replace(QStringLiteral("~/"), folder()); }
};

// The dialog is cancelled, so the test sees the request alone, and the same run shows that a
// cancelled save leaves the window's state as it was.
TEST_P(MemoProposalTest, ProposesTheStartOfTheTextInTheCaptionsFolderWithItsExtension)
{
    const ProposalCase &c = GetParam();
    frmMemo &window = showMemo(c.text, withHome(c.caption));
    dialogs.cancel();
    click(window.Command1);
    // Stops the test here when no dialog came up, since front needs at least one entry.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const FileDialogRequest &request = dialogs.shown().front().request;
    EXPECT_EQ(request.fileName, c.proposal);
    EXPECT_EQ(request.initDir, withHome(c.initDir));
    EXPECT_EQ(request.title, QStringLiteral("パス取得"));
    EXPECT_TRUE(request.confirmOverwrite);
    // Unlike the main editor's saves, a new name is taken without a question.
    EXPECT_FALSE(request.confirmCreate);
    // Everything after the last dot: "O1234(外径).rvk" expects "*.rvk", and "O1234." expects "*."
    // with nothing behind the dot.
    EXPECT_EQ(request.filters.front().pattern, QStringLiteral("*.") + c.proposal.section(u'.', -1));
    EXPECT_TRUE(forms->get<frmMenu>().Option1[c.machine]->Value());
    // Nothing was written: 送信 has nothing to hand over.
    EXPECT_EQ(window.mydir, QString());
    EXPECT_EQ(window.myfname, QString());
    EXPECT_EQ(window.Caption(), withHome(c.caption));
}

// The name comes from the start of the text and the extension from the caption, counting only dots
// after the last slash: "~/jobs.rvk/O1234" has none, so the name is "O1234.". A first line "%" is
// joined with the next to "%O1234", and 250 letters are cut to 200. Each of the nine forbidden
// characters becomes one blank. An expected machine 0 means that the option selected at the start
// stays.
INSTANTIATE_TEST_SUITE_P(
    Names, MemoProposalTest,
    testing::Values(
        ProposalCase{"FolderAndExtensionOfTheCaptionSelectTheMachine", "~/O1234.rvk", "O1234(外径)\r\nM30\r\n", "~/",
                     "O1234(外径).rvk", 1},
        ProposalCase{"CaptionWithoutSeparatorOrDotGivesALoneDot", "memo", "O1234\r\nM30\r\n", "", "O1234.", 0},
        ProposalCase{"CaptionWithoutSeparatorStartsWithoutAFolder", "O1234.rvk", "O1\r\n", "", "O1.rvk", 1},
        ProposalCase{"ExtensionOfNoMachineSelectsNone", "~/memo.txt", "O1234\r\nM30\r\n", "~/", "O1234.txt", 0},
        ProposalCase{"FirstLineOver200CharactersGivesItsFirst200", "~/A.53m", QString(250, u'X') + "\r\nM30", "~/",
                     QString(200, u'X') + ".53m", 2},
        ProposalCase{"PercentLineIsFollowedByTheNextLine", "~/A.rv4", "%\r\nO1234\r\nM30\r\n", "~/", "%O1234.rv4", 0},
        ProposalCase{"EmptyFirstLineGivesTheWholeNextLine", "~/A.rv4", "\r\nO1234\r\nM30\r\n", "~/", "O1234.rv4", 0},
        ProposalCase{"CharactersAFileNameCannotHoldBecomeBlanks", "~/A.rv4", "O1(a\\b/c:d*e?f\"g<h>i|j)\r\nM30", "~/",
                     "O1(a b c d e f g h i j).rv4", 0},
        ProposalCase{"EmptyTextGivesTheExtensionAlone", "~/new/", "", "~/new/", ".", 0},
        ProposalCase{"DotInTheCaptionsFolderGivesNoExtension", "~/jobs.v2/", "O1234\r\nM30\r\n", "~/jobs.v2/", "O1234.", 0},
        ProposalCase{"DotInTheFolderOfANameWithoutOneGivesNoExtension", "~/jobs.rvk/O1234", "O1234\r\nM30\r\n",
                     "~/jobs.rvk/", "O1234.", 0}),
    [](const auto &info) { return std::string(info.param.meaning); });

TEST_F(MemoSaveTest, WritesTheTextInCodePage932EndingWithTwoLineEndsAndTakesThePathAsCaption)
{
    frmMemo &window = showMemo(QStringLiteral("O1234(外径)\r\nM30"), home.filePath(QStringLiteral("O1234.rv4")));
    const QString target = home.filePath(QStringLiteral("saved.rv4"));
    dialogs.answer(target);
    click(window.Command1);
    // The bytes 8A 4F and 8C 61 are 外径 in code page 932; 4F and 61 appear as "O" and "a". The
    // literal is split before "a" because a hex escape would otherwise take that letter as a
    // further digit. The text ends at "M30" without a line end, so both line ends come from the
    // save.
    EXPECT_EQ(fileBytes(target), QByteArray("O1234(\x8aO\x8c" "a)\r\nM30\r\n\r\n"));
    EXPECT_EQ(window.Caption(), target);
    EXPECT_EQ(window.myfname, target);
    EXPECT_EQ(window.mydir, folder());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

struct MemoFailureCase {
    const char *meaning;
    // Prepares the target and returns its path. It is a plain function pointer, so the lambdas
    // cannot capture and get the test's folder as an argument.
    QString (*make)(const QDir &home);
    QString reason;
};

class MemoFailureTest : public MemoSaveTest, public testing::WithParamInterface<MemoFailureCase> {};

TEST_P(MemoFailureTest, ShowsThePathAndTheReasonAndKeepsTheCaptionAndTheOldFile)
{
    const MemoFailureCase &c = GetParam();
    const QString caption = home.filePath(QStringLiteral("O1234.rv4"));
    frmMemo &window = showMemo(QStringLiteral("O1234\r\nM30"), caption);
    // The target is made and its bytes are read before the click, so the later comparison shows
    // whether the failed save touched an old file.
    const QString path = c.make(QDir(home.path()));
    const QByteArray before = fileBytes(path);
    dialogs.answer(path);
    click(window.Command1);
    EXPECT_EQ(prompts.messages(), QStringList{saveFailure(path, c.reason)});
    EXPECT_EQ(window.Caption(), caption);
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(window.RichTextBox1->Text(), QStringLiteral("O1234\r\nM30"));
    // 送信 has no path to offer that was never written.
    EXPECT_EQ(window.mydir, QString());
    EXPECT_EQ(window.myfname, QString());
}

// The first target lies under /proc, where no ordinary file can be created; the second exists but
// is read-only.
INSTANTIATE_TEST_SUITE_P(
    Targets, MemoFailureTest,
    testing::Values(MemoFailureCase{"FolderThatCannotBeWritten",
                                    [](const QDir &) { return QStringLiteral("/proc/O1234.rv4"); },
                                    "フォルダーまたはファイルに書き込みが許可されていません"},
                    MemoFailureCase{"ReadOnlyOldFile",
                                    [](const QDir &home) {
                                        const QString path = home.filePath("old.rv4");
                                        QFile file(path);
                                        file.open(QIODevice::WriteOnly);
                                        file.write("OLD\r\n");
                                        file.close();
                                        // Write permission goes last, after the old content is in
                                        // the file.
                                        file.setPermissions(QFileDevice::ReadOwner);
                                        return path;
                                    },
                                    "フォルダーまたはファイルに書き込みが許可されていません"}),
    [](const auto &info) { return std::string(info.param.meaning); });

TEST_F(MemoSaveTest, CancellingTheDialogWritesNothingAndKeepsTheCaption)
{
    const QString caption = home.filePath(QStringLiteral("O1234.rv4"));
    frmMemo &window = showMemo(QStringLiteral("O1234\r\nM30"), caption);
    dialogs.cancel();
    click(window.Command1);
    EXPECT_EQ(window.Caption(), caption);
    // The caption names O1234.rv4, but the test never creates that file, so any match would come
    // from the cancelled save.
    EXPECT_EQ(QDir(home.path()).entryList({QStringLiteral("*.rv4")}), QStringList());
}

struct SendCase {
    const char *meaning;
    bool savedFirst;
    // Whether the window is hidden and shown again between the save and 送信.
    bool activatedSince;
};

class MemoSendTest : public MemoSaveTest, public testing::WithParamInterface<SendCase> {};

// The transfer window starts sending at once: its send dialog proposes what the
// last save since the simple editor became active wrote, or starts in the program
// folder.
TEST_P(MemoSendTest, HandsTheLastSaveToTheTransferWindowWhichSendsAtOnce)
{
    const SendCase &c = GetParam();
    frmMemo &window = showMemo(QStringLiteral("O1234\r\nM30"), home.filePath(QStringLiteral("O1234.rvk")));
    const QString target = home.filePath(QStringLiteral("O1234.rvk"));
    if (c.savedFirst) {
        dialogs.answer(target);
        click(window.Command1);
    }
    // Has to come after the save: becoming active again makes the window forget the saved path.
    if (c.activatedSince) {
        window.Hide();
        window.Show();
        settle();
    }
    click(window.Command2);
    // True only for AfterASave; in the third case a save took place, but the activation undid its
    // effect on 送信.
    const bool handed = c.savedFirst && !c.activatedSince;
    auto &transfer = forms->get<frmrs232c>();
    EXPECT_TRUE(transfer.isVisible());
    // The tag "memo" marks a transfer started from the simple editor; it is empty again once the
    // transfer window has been ended.
    EXPECT_EQ(transfer.Command3->Tag.get(), QStringLiteral("memo"));
    ASSERT_FALSE(dialogs.shown().empty());
    // The last dialog is the send dialog; after a save the first entry is the save dialog.
    const auto &[kind, request, pages] = dialogs.shown().back();
    EXPECT_EQ(kind, ScriptedFileDialogs::Kind::Open);
    EXPECT_EQ(request.initDir, handed ? folder() : programFolder());
    EXPECT_EQ(request.fileName, handed ? target : QString());

    click(transfer.cmd終了);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(transfer.Command3->Tag.get(), QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoSendTest,
                         testing::Values(SendCase{"AfterASave", true, false},
                                         SendCase{"WithoutASave", false, false},
                                         SendCase{"AfterTheWindowBecameActiveAgain", true, true}),
                         [](const auto &info) { return std::string(info.param.meaning); });

TEST_F(MemoSaveTest, PrintsTheTextOnSeveralPagesOfARealPdf)
{
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("N%1 G1 X%1. Z-%1.").arg(i);
    frmMemo &window = showMemo(lines.join(QStringLiteral("\r\n")), home.filePath(QStringLiteral("O1.rv4")));
    const QString pdf = home.filePath(QStringLiteral("print.pdf"));
    dialogs.answer(pdf);
    click(window.Command6);
    // At least four pages for 300 lines, so no more than 75 lines a page on average; the exact
    // number is left open.
    EXPECT_GT(pdfPages(pdf), 3);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(MemoSaveTest, APrintThatCannotBeWrittenIsReportedAndACancelledOnePrintsNothing)
{
    frmMemo &window = showMemo(QStringLiteral("O1\r\nM30"), home.filePath(QStringLiteral("O1.rv4")));
    dialogs.answer(QStringLiteral("/proc/print.pdf"));
    click(window.Command6);
    ASSERT_EQ(prompts.messages().size(), 1);
    // Only the heading and the path are compared, since the reason after them is not fixed here.
    EXPECT_TRUE(prompts.messages().front().startsWith(QStringLiteral("印刷できませんでした\r\n/proc/print.pdf\r\n")))
        << prompts.messages().front().toStdString();
    dialogs.cancel();
    click(window.Command6);
    // The failed print's dialog is the first entry, the cancelled one the second. The message
    // count stays at one because cancelling reports nothing.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown().back().kind, ScriptedFileDialogs::Kind::Printer);
    EXPECT_TRUE(QDir(home.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    EXPECT_EQ(prompts.messages().size(), 1);
}

} // namespace
