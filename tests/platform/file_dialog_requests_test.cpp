/*
 * Checks what surrounds a file dialog without showing one: how filter text is read, what a request
 * asks for by default, how the scripted dialogs answer and record, and which question a save must
 * put first. The save tests work on real files in a temporary folder, because saveQuestion
 * compares the chosen path with the stamp and line limit held in the request. Most of them change
 * one field of a single request between calls, so the order of those steps matters.
 */
#include "platform/prompts/file_dialogs.h"
#include "qstring_printer.h"
#include "scripted_file_dialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each file written with the bytes; false when one cannot be.
bool writeEach(const QStringList &paths, const QByteArray &bytes)
{
    // Stops at the first file that fails, leaving the paths after it untouched.
    for (const QString &path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Labels and patterns alternate between the bars. The bar at the very end closes the last pattern
// and starts no further pair, and spaces inside a label, full-width ones included, are kept.
TEST(FiltersFromText, ReadsLabelAndPatternPairs)
{
    const QList<FileFilter> filters = filtersFromText(
        QStringLiteral("rv4ファイル (*.rv4)|*.rv4|すべてのファイル 　(*.*)|*.*|ＮＣ　ファイル (*.NC)|*.NC|"
                       "テキスト ファイル (*.txt)|*.txt|"));
    const QList<FileFilter> expected = {
        {QStringLiteral("rv4ファイル (*.rv4)"), QStringLiteral("*.rv4")},
        {QStringLiteral("すべてのファイル 　(*.*)"), QStringLiteral("*.*")},
        {QStringLiteral("ＮＣ　ファイル (*.NC)"), QStringLiteral("*.NC")},
        {QStringLiteral("テキスト ファイル (*.txt)"), QStringLiteral("*.txt")},
    };
    EXPECT_EQ(filters, expected);
}

// The results are those of taking one closing bar off and then pairing what is left: "a||" becomes
// "a|", a label with an empty pattern, which is kept, whereas a final "b|" becomes "b", a label
// with no pattern at all, which is dropped.
TEST(FiltersFromText, TakesATextWithoutTheLastBarAndDropsALabelWithoutPattern)
{
    const QList<FileFilter> one = {{QStringLiteral("a (*.a)"), QStringLiteral("*.a")}};
    EXPECT_EQ(filtersFromText(QStringLiteral("a (*.a)|*.a")), one);
    EXPECT_EQ(filtersFromText(QStringLiteral("a (*.a)|*.a|b")), one);
    EXPECT_EQ(filtersFromText(QStringLiteral("a (*.a)|*.a|b|")), one);
    const QList<FileFilter> emptyPattern = {{QStringLiteral("a"), QString()}};
    EXPECT_EQ(filtersFromText(QStringLiteral("a||")), emptyPattern);
    EXPECT_TRUE(filtersFromText({}).isEmpty());
    EXPECT_TRUE(filtersFromText(QStringLiteral("|")).isEmpty());
}

// The save question tests rely on confirmOverwrite being true from the start, as they never set it
// to true themselves.
TEST(FileDialogRequest, AsksForAnExistingFileAndBeforeReplacingByDefault)
{
    const FileDialogRequest r;
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_TRUE(r.mustExist);
    EXPECT_TRUE(r.confirmOverwrite);
}

TEST(ScriptedFileDialogs, RecordsEveryRequestAndAnswersFromItsScript)
{
    // One script serves both kinds of dialog, and its entries are used up in the order they were
    // added, whether open or save is called.
    ScriptedFileDialogs dialogs;
    dialogs.answer(QStringLiteral("/nc/O1234.rv4"));
    dialogs.cancel();
    dialogs.answer(QStringLiteral("/nc/O5678.rv4"));

    FileDialogRequest open;
    open.title = QStringLiteral("編集ファイル選択");
    open.initDir = QStringLiteral("/nc");
    open.fileName = QStringLiteral("O1234.rv4");
    open.filters = filtersFromText(QStringLiteral("rv4ファイル (*.rv4)|*.rv4|"));
    // The copy differs from the open request in title and filterIndex, so a record holding the
    // wrong request would not compare equal.
    FileDialogRequest save = open;
    save.title = QStringLiteral("パス取得");
    save.filterIndex = 2;

    EXPECT_EQ(dialogs.open(open), QStringLiteral("/nc/O1234.rv4"));
    EXPECT_EQ(dialogs.save(save), std::nullopt);
    EXPECT_EQ(dialogs.save(save), QStringLiteral("/nc/O5678.rv4"));
    // The script has run out: cancelled.
    EXPECT_EQ(dialogs.open(open), std::nullopt);

    using Kind = ScriptedFileDialogs::Kind;
    // ASSERT, because the loop below indexes four records and would read past the end of a shorter
    // list.
    ASSERT_EQ(dialogs.shown().size(), 4u);
    const Kind kinds[] = {Kind::Open, Kind::Save, Kind::Save, Kind::Open};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(dialogs.shown()[i].kind, kinds[i]) << i;
        EXPECT_EQ(dialogs.shown()[i].request, kinds[i] == Kind::Open ? open : save) << i;
    }
}

// The questions of a save dialog: the file read and rewritten since is named so,
// any other existing file gets the usual question, a new one the question before
// it is made; both questions before a replacement offer No first.
TEST(SaveQuestion, NamesTheFileReadAndChangedSinceAndAsksTheUsualOtherwise)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString read = folder.filePath(QStringLiteral("O0002.rv4"));
    const QString other = folder.filePath(QStringLiteral("O0003.rv4"));
    ASSERT_TRUE(writeEach({read, other}, "O0002\r\nM30\r\n"));
    FileDialogRequest request;
    request.confirmCreate = true;
    // The stamp is taken before the file is changed, so it describes the file as it was read.
    request.readFile = fileStamp(read);
    ASSERT_TRUE(request.readFile);
    const int replacing = msg::YesNo | msg::Exclamation | msg::DefaultButton2;
    const SaveQuestion usual{QStringLiteral("O0002.rv4 は既に存在します。\n置き換えますか?"), replacing};
    EXPECT_EQ(saveQuestion(request, read), usual);
    {
        // The inner block closes the file, which flushes the three added bytes to disk before
        // saveQuestion looks at it. The stamp in the request still describes the shorter file.
        QFile f(read);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("%\r\n");
    }
    EXPECT_EQ(saveQuestion(request, read),
              SaveQuestion({QStringLiteral("O0002.rv4 は読み込んだ後に変更されています 置き換えますか?"), replacing}));
    EXPECT_EQ(saveQuestion(request, other),
              SaveQuestion({QStringLiteral("O0003.rv4 は既に存在します。\n置き換えますか?"), replacing}));
    // Without a stamp there is nothing to compare with, so even the changed file gets the usual
    // question.
    request.readFile.reset();
    EXPECT_EQ(saveQuestion(request, read), usual);
    // This stays off for the rest of the test, so the question about a new file is shown to depend
    // on confirmCreate alone.
    request.confirmOverwrite = false;
    EXPECT_EQ(saveQuestion(request, read), std::nullopt);
    const QString made = folder.filePath(QStringLiteral("O0004.rv4"));
    EXPECT_EQ(saveQuestion(request, made),
              SaveQuestion({QStringLiteral("O0004.rv4 は存在しません。\n作成しますか?"), msg::YesNo | msg::Question}));
    request.confirmCreate = false;
    EXPECT_EQ(saveQuestion(request, made), std::nullopt);
}

// A link that leads round in a loop asks nothing: the save refuses it at once.
TEST(SaveQuestion, ALinkLoopAsksNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString loop = folder.filePath(QStringLiteral("LOOP.rv4"));
    // The link names itself, so following it never reaches a file. A plain existence check calls
    // such a path missing, and with confirmCreate on that alone would lead to the question about
    // making a new file.
    ASSERT_TRUE(QFile::link(loop, loop));
    FileDialogRequest request;
    request.confirmCreate = true;
    EXPECT_EQ(saveQuestion(request, loop), std::nullopt);
}

// Replacing the file the editor read when it holds more lines than the editor
// reads names the lines that were never read; a file read whole, or another file,
// gets the usual question.
TEST(SaveQuestion, NamesTheLinesLostOfAFileReadInPart)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString read = folder.filePath(QStringLiteral("O0002.rv4"));
    const QString other = folder.filePath(QStringLiteral("O0003.rv4"));
    // Five lines in each file: a limit of 3 leaves 5 - 3 = 2 unread and a limit of 4 leaves 1. A
    // limit of 5 leaves none, and 0 means no limit, so both get the usual question. The other file
    // is as long but was not the one read, so the limit does not matter for it.
    ASSERT_TRUE(writeEach({read, other}, "O0002\r\nG0X1.\r\nG0X2.\r\nG0X3.\r\nM30\r\n"));
    FileDialogRequest request;
    request.readFile = fileStamp(read);
    ASSERT_TRUE(request.readFile);
    const int replacing = msg::YesNo | msg::Exclamation | msg::DefaultButton2;
    const struct {
        int lineLimit;
        QString chosen;
        QString question;
    } cases[] = {
        {3, read,
         QStringLiteral("O0002.rv4 は前半の 3 行だけを読み込んでいます\n"
                        "置き換えると、読み込んでいない 2 行が失われます\n置き換えますか?")},
        {4, read,
         QStringLiteral("O0002.rv4 は前半の 4 行だけを読み込んでいます\n"
                        "置き換えると、読み込んでいない 1 行が失われます\n置き換えますか?")},
        {5, read, QStringLiteral("O0002.rv4 は既に存在します。\n置き換えますか?")},
        {0, read, QStringLiteral("O0002.rv4 は既に存在します。\n置き換えますか?")},
        {3, other, QStringLiteral("O0003.rv4 は既に存在します。\n置き換えますか?")},
    };
    for (const auto &c : cases) {
        request.lineLimit = c.lineLimit;
        EXPECT_EQ(saveQuestion(request, c.chosen), SaveQuestion({c.question, replacing}))
            << c.lineLimit << " " << c.chosen.toStdString();
    }
}

}
