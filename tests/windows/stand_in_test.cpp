#include "byte_names.h"
#include "editor_fixture.h"
#include "file_bytes.h"
#include "stack_growth_limit.h"

#include "editor/frm_memo.h"
#include "platform/files/file_names.h"
#include "platform/files/text_file.h"

#include <QDateTime>


// A program file holding bytes that code page 932 cannot map, opened in the editor
// and saved again: every byte comes back as it was, through the edit view and
// through the read view, and the views find such a byte's stand-in as one
// character that matches only itself.

namespace {

const QByteArray program = "O0001(\x85\x40\x80)\r\nG0X1.\xa0\xfd\xfe\xff\r\n(\x88\r\nM30\r\n";

// How the user saves over a file: Ctrl+S, Yes to the question when the file is
// handed over again, the simple editor's 保存, the read view's copy.
enum class Saving { CtrlS, QuestionYes, SimpleEditor, ReadViewCopy };

class StandInTest : public EditorFixture {
protected:
    void TearDown() override
    {
        EditorFixture::TearDown();
        removeByteNamedEntries(home.path().toUtf8());
    }

    QString target(const QString &name) const { return home.filePath(name); }

    // The path of the entry whose bytes, below the program folder, are `inHome`.
    QString homePath(const QByteArray &inHome) const { return home.path() + u'/' + fileNameText(inHome); }

    // The editor on the file `inHome`, written with the bytes, as the file screen hands it over.
    Frm編集 &openNamed(const QByteArray &inHome, const QByteArray &bytes)
    {
        EXPECT_TRUE(writeByteNamed(home.path(), inHome, bytes, QDateTime::currentDateTime()));
        path = homePath(inHome);
        start();
        handOver(path, path);
        editor().Timer1_Timer();
        settle();
        return editor();
    }

    void ctrlS(Frm編集 &window)
    {
        // A save that called itself without end would end the test program here at once.
        const StackGrowthLimit recursionEndsAtOnce(recursionBound);
        key(window.RichTextBox2, Qt::Key_S, Qt::ControlModifier);
    }

    // The user's save of the edit text over `path`, the file opened.
    void save(Frm編集 &window, Saving saving)
    {
        const StackGrowthLimit recursionEndsAtOnce(recursionBound);
        switch (saving) {
        case Saving::CtrlS: return key(window.RichTextBox2, Qt::Key_S, Qt::ControlModifier);
        case Saving::QuestionYes:
            window.Hide();
            prompts.answerMsg(msg::Yes);
            handOver(path, path);
            return;
        case Saving::SimpleEditor: {
            frmMemo &memo = forms->get<frmMemo>();
            memo.fill(window.RichTextBox2->Text());
            memo.setCaption(path);
            memo.Show();
            settle();
            QTest::mouseClick(memo.Command1, Qt::LeftButton);
            settle();
            return;
        }
        case Saving::ReadViewCopy: window.読出し画面保存_Click(); return;
        }
    }

    // What the save itself tells the user on its way.
    static QStringList told(Saving saving)
    {
        switch (saving) {
        case Saving::QuestionYes: return {QStringLiteral("編集ウインドウのテキストの保存をしますか?")};
        case Saving::ReadViewCopy: return {QStringLiteral("何かキーを押してください")};
        default: return {};
        }
    }

    static constexpr rlim_t recursionBound = 256 * 1024;
};

TEST_F(StandInTest, TheEditTextIsSavedWithEveryByteAsItWas)
{
    Frm編集 &window = open(program);
    window.richtext2henkou = 3;
    dialogs.answer(target(QStringLiteral("saved.rv4")));
    key(window.RichTextBox2, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The edit text ends with its last line's end; the save adds the empty line.
    EXPECT_EQ(fileBytes(target(QStringLiteral("saved.rv4"))), program + "\r\n\r\n");
}

TEST_F(StandInTest, TheReadViewCopyKeepsEveryByte)
{
    Frm編集 &window = open("%\r\n" + program);
    dialogs.answer(target(QStringLiteral("copy.rv4")));
    window.読出し画面保存_Click();
    EXPECT_TRUE(fileBytes(target(QStringLiteral("copy.rv4"))).contains(program));
}

TEST_F(StandInTest, TheViewsFindAStandInAsOneCharacterOfItsOwn)
{
    Frm編集 &window = open(program);
    for (RichTextBox *view : {window.RichTextBox1, window.RichTextBox2}) {
        const QString text = view->Text();
        EXPECT_EQ(view->Find(QStringLiteral(u"\xDC85@\xDC80"), 0), text.indexOf(QStringLiteral(u"\xDC85"))) << view;
        EXPECT_EQ(view->Find(QStringLiteral(u"\xDC88"), 0), text.indexOf(QStringLiteral(u"(\xDC88")) + 1) << view;
        EXPECT_EQ(view->Find(QStringLiteral(u"\xDC81"), 0), -1) << view;
        EXPECT_EQ(view->Find(QStringLiteral(u"\x0085"), 0), -1) << view;
    }
}


// First lines whose bytes code page 932 cannot read: a byte alone, a lead byte
// without its trail byte, a pair that it does not assign.
struct ByteLine {
    const char *meaning;
    QByteArray line;
};

class ProposedByteNameTest : public StandInTest, public testing::WithParamInterface<ByteLine> {};

// Ctrl+S and Enter on the proposed name: the file takes the bytes of the first
// line as its name, and nothing else is left beside it.
TEST_P(ProposedByteNameTest, IsWrittenUnderTheBytesOfTheFirstLine)
{
    const QByteArray text = GetParam().line + "\r\nM30\r\n";
    const QByteArray name = GetParam().line + ".rv4";
    Frm編集 &window = open(text);
    window.richtext2henkou = 3;
    std::vector<QByteArray> expected = entryNames(home.path());
    expected.push_back(name);
    std::sort(expected.begin(), expected.end());
    dialogs.answer(homePath(name));
    ctrlS(window);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().request.fileName, fileNameText(name));
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_EQ(readByteNamed(home.path(), name), text + "\r\n\r\n");
    EXPECT_EQ(entryNames(home.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Bytes, ProposedByteNameTest,
                         testing::Values(ByteLine{"ByteAlone", "O0001(\x80)"},
                                         ByteLine{"NoBreakByte", "O0002(\xa0)"},
                                         ByteLine{"TopBytes", "O0003(\xfd\xfe\xff)"},
                                         ByteLine{"LeadByteWithoutTrail", "O0004(\x83)"},
                                         ByteLine{"UnassignedPair", "O0005(\x85\x40)"}),
                         [](const auto &info) { return std::string(info.param.meaning); });

struct NamedSave {
    const char *meaning;
    Saving saving;
    QByteArray folder; // below the program folder; empty: the program folder itself
    QByteArray name;
};

class NamedSaveTest : public StandInTest, public testing::WithParamInterface<NamedSave> {
protected:
    QByteArray inFolder(const QByteArray &name) const
    {
        return GetParam().folder.isEmpty() ? name : GetParam().folder + '/' + name;
    }
};

// The file opened is P.rv4 beside the named file; the named file, chosen in the
// save dialog, takes the text in place of its old one, by its own bytes: no other
// file is written or left, not even O7.rv4 beside it.
TEST_P(NamedSaveTest, WritesTheFileOfThatName)
{
    const NamedSave &c = GetParam();
    if (!c.folder.isEmpty()) {
        ASSERT_TRUE(makeByteFolder(home.path(), c.folder));
    }
    ASSERT_TRUE(writeByteNamed(home.path(), inFolder("O7.rv4"), "other", QDateTime::currentDateTime()));
    ASSERT_TRUE(writeByteNamed(home.path(), inFolder(c.name), "old", QDateTime::currentDateTime()));
    Frm編集 &window = openNamed(inFolder("P.rv4"), "O0003\r\nM30\r\n");
    if (c.saving != Saving::ReadViewCopy) {
        window.RichTextBox2->setText(QStringLiteral("O0002\r\nM30"));
        window.richtext2henkou = 3;
    }
    const std::vector<QByteArray> entries = entryNames(bytePath(home.path(), c.folder));
    dialogs.answer(homePath(inFolder(c.name)));
    save(window, c.saving);
    EXPECT_EQ(prompts.messages(), told(c.saving));
    const QByteArray saved = readByteNamed(home.path(), inFolder(c.name));
    if (c.saving == Saving::ReadViewCopy)
        EXPECT_TRUE(saved.startsWith("O0003\r\nM30\r\n")) << saved.toStdString();
    else
        EXPECT_EQ(saved, "O0002\r\nM30\r\n\r\n");
    EXPECT_EQ(readByteNamed(home.path(), inFolder("O7.rv4")), "other");
    EXPECT_EQ(entryNames(bytePath(home.path(), c.folder)), entries);
}

const QByteArray longName = encodeCp932(QString(120, u'テ')) + ".rv4";

INSTANTIATE_TEST_SUITE_P(
    Names, NamedSaveTest,
    testing::Values(NamedSave{"CtrlSByteAlone", Saving::CtrlS, {}, "O\x80.rv4"},
                    NamedSave{"QuestionYesTopBytes", Saving::QuestionYes, {}, "O\xfd\xfe\xff.rv4"},
                    NamedSave{"SimpleEditorNoBreakByte", Saving::SimpleEditor, {}, "O\xa0.rv4"},
                    NamedSave{"ReadViewCopyLeadByteWithoutTrail", Saving::ReadViewCopy, {}, "O\x83.rv4"},
                    NamedSave{"CtrlSInAFolderOfBytes", Saving::CtrlS, "\x80\x85\x40", "O1.rv4"},
                    NamedSave{"ReadViewCopyInAFolderOfBytes", Saving::ReadViewCopy, "\xff", "O\x80.rv4"},
                    NamedSave{"CtrlSEmoji", Saving::CtrlS, {}, "O1\xf0\x9f\x93\x81.rv4"},
                    NamedSave{"QuestionYesEmojiWhoseHalfIsALeadByte", Saving::QuestionYes, {},
                              "O1\xf0\x9f\x92\x81.rv4"},
                    NamedSave{"CtrlSByteOrderMark", Saving::CtrlS, {}, "\xef\xbb\xbfO7.rv4"},
                    NamedSave{"CtrlSNameOf244Bytes", Saving::CtrlS, {}, longName}),
    [](const auto &info) { return std::string(info.param.meaning); });


// A save that fails names the file as the file screen shows it, with the reason.
TEST_F(StandInTest, AFailedSaveNamesTheFileAsTheFileScreenShowsIt)
{
    const struct {
        const char *meaning;
        QString shown;
        bool readOnly;
        const char *reason;
    } cases[] = {
        {"ReadOnly", QStringLiteral("Oテスト.rv4"), true, "フォルダーまたはファイルに書き込みが許可されていません"},
        {"NameOf264Bytes", QString(130, u'テ') + QStringLiteral(".rv4"), false, "ファイル名が長すぎます"},
    };
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        const QByteArray name = encodeCp932(c.shown);
        if (c.readOnly) {
            ASSERT_TRUE(writeByteNamed(home.path(), name, "old", QDateTime::currentDateTime())) << c.meaning;
            ASSERT_EQ(::chmod(bytePath(home.path(), name).constData(), 0444), 0) << c.meaning;
        }
        Frm編集 &window = open(programs(1));
        window.richtext2henkou = 3;
        const std::vector<QByteArray> entries = entryNames(home.path());
        dialogs.answer(homePath(name));
        ctrlS(window);
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイルを保存できませんでした\r\n") + home.path() +
                                                  u'/' + c.shown + QStringLiteral("\r\n") + QString::fromUtf8(c.reason)})
            << c.meaning;
        EXPECT_EQ(entryNames(home.path()), entries) << c.meaning;
    }
}

// A save through a link whose name is bytes writes the file the link names, as
// every save does: the link stays.
TEST_F(StandInTest, ASaveThroughALinkNamedByBytesWritesTheFileItNames)
{
    const struct {
        const char *meaning;
        QByteArray folder;
        QByteArray target; // as the link names it, from the program folder
        QByteArray link;
    } cases[] = {
        {"ToAPlainName", "shared", "shared/O1.rv4", "L\x80.rv4"},
        {"ToBytesInAFolderOfBytes", "\xff", "\xff/O\x80.rv4", "L\xfd.rv4"},
    };
    for (const auto &c : cases) {
        const QByteArray &link = c.link;
        TearDown();
        SetUp();
        ASSERT_TRUE(makeByteFolder(home.path(), c.folder)) << c.meaning;
        ASSERT_TRUE(writeByteNamed(home.path(), c.target, "old", QDateTime::currentDateTime())) << c.meaning;
        ASSERT_EQ(::symlink(c.target.constData(), bytePath(home.path(), link).constData()), 0) << c.meaning;
        Frm編集 &window = open(programs(1));
        window.richtext2henkou = 3;
        dialogs.answer(homePath(link));
        ctrlS(window);
        EXPECT_EQ(prompts.messages(), QStringList()) << c.meaning;
        EXPECT_EQ(readByteNamed(home.path(), c.target), programs(1) + "\r\n\r\n") << c.meaning;
        char named[256] = {};
        EXPECT_EQ(::readlink(bytePath(home.path(), link).constData(), named, sizeof named - 1), c.target.size())
            << c.meaning;
        EXPECT_EQ(QByteArray(named), c.target) << c.meaning;
    }
}

// An entry that a test makes in the folder of programs, by the bytes of its path
// from there: a file holding `bytes`, a link naming `bytes`, or a folder.
struct MadeEntry {
    enum Kind { File, Link, Folder } kind;
    QByteArray path;
    QByteArray bytes;
};

// A save over the name `chosen` in the save dialog, a file opened under that name:
// the entry `written` (the file itself, or the one the link names) takes the text.
struct SaveOver {
    const char *meaning;
    std::vector<MadeEntry> entries;
    QByteArray chosen;
    QByteArray written;
};

void PrintTo(const SaveOver &c, std::ostream *os) { *os << c.meaning; }

const char *savingName(Saving saving)
{
    switch (saving) {
    case Saving::CtrlS: return "CtrlS";
    case Saving::QuestionYes: return "QuestionYes";
    case Saving::SimpleEditor: return "SimpleEditor";
    case Saving::ReadViewCopy: return "ReadViewCopy";
    }
    return "";
}

class SaveOverTest : public StandInTest, public testing::WithParamInterface<std::tuple<SaveOver, Saving>> {
protected:
    // The folder of programs, beside the program folder's own files.
    QByteArray jobs() const { return bytePath(home.path(), "jobs"); }

    void TearDown() override
    {
        StandInTest::TearDown();
        removeByteNamedEntries(jobs());
    }

    void make(const MadeEntry &entry)
    {
        const QByteArray made = jobs() + '/' + entry.path;
        switch (entry.kind) {
        case MadeEntry::File:
            ASSERT_TRUE(writeByteNamed(home.path(), "jobs/" + entry.path, entry.bytes, QDateTime::currentDateTime()));
            return;
        case MadeEntry::Link: ASSERT_EQ(::symlink(entry.bytes.constData(), made.constData()), 0); return;
        case MadeEntry::Folder: ASSERT_EQ(::mkdir(made.constData(), 0755), 0); return;
        }
    }
};

// Every entry of the folder afterwards, by its bytes, against the entries made: the
// file the chosen name stands for holds the text, and nothing else has changed,
// was added or went, through the opening and the save.
TEST_P(SaveOverTest, WritesTheFileTheNameStandsForAndNothingElse)
{
    const auto &[c, saving] = GetParam();
    ASSERT_EQ(::mkdir(jobs().constData(), 0755), 0);
    for (const MadeEntry &entry : c.entries)
        make(entry);
    std::map<std::string, std::string> expected = treeBytes(jobs());
    expected[c.written.toStdString()] = "O0002\r\nM30\r\n\r\n";
    path = homePath("jobs/" + c.chosen);
    start();
    handOver(path, path);
    editor().Timer1_Timer();
    settle();
    Frm編集 &window = editor();
    window.RichTextBox2->setText(QStringLiteral("O0002\r\nM30"));
    window.richtext2henkou = 3;
    dialogs.answer(path);
    save(window, saving);
    EXPECT_EQ(prompts.messages(), told(saving));
    EXPECT_EQ(treeBytes(jobs()), expected);
}

const QByteArray oldProgram = "O0009\r\nM30\r\n";
// "Oテ.rv4" and the folder "加工" in code page 932.
const QByteArray katakanaName = "O\x83\x65.rv4";
const QByteArray kanjiFolder = "\x89\xc1\x8d\x48";
const QByteArray byteOrderMark = "\xef\xbb\xbf";
const QByteArray nameOf249Bytes = QByteArray(245, 'O') + ".rv4";

const SaveOver savesOver[] = {
    {"LinkToACodePage932Name",
     {{MadeEntry::File, katakanaName, oldProgram}, {MadeEntry::Link, "LAST.rv4", katakanaName}},
     "LAST.rv4",
     katakanaName},
    {"LinkToANameBeginningWithAByteOrderMark",
     {{MadeEntry::File, byteOrderMark + "O1.rv4", oldProgram},
      {MadeEntry::File, "O1.rv4", "O0001\r\nG0X1.\r\nM30\r\n"},
      {MadeEntry::Link, "LAST.rv4", byteOrderMark + "O1.rv4"}},
     "LAST.rv4",
     byteOrderMark + "O1.rv4"},
    {"LinkIntoAFolderNamedInCodePage932",
     {{MadeEntry::Folder, kanjiFolder, {}},
      {MadeEntry::File, kanjiFolder + "/O3.rv4", oldProgram},
      {MadeEntry::Link, "LAST.rv4", kanjiFolder + "/O3.rv4"}},
     "LAST.rv4",
     kanjiFolder + "/O3.rv4"},
    // The link's ".." leads out of the folder that a folder link reaches, as the
    // system follows it: the file beside that folder, not beside the folder link.
    {"LinkUpFromAFolderReachedByAFolderLink",
     {{MadeEntry::Folder, "shop", {}},
      {MadeEntry::Folder, "shop/nc", {}},
      {MadeEntry::Folder, "shop/archive", {}},
      {MadeEntry::File, "shop/archive/O1.rv4", oldProgram},
      {MadeEntry::Link, "nc", "shop/nc"},
      {MadeEntry::Link, "shop/nc/LAST.rv4", "../archive/O1.rv4"}},
     "nc/LAST.rv4",
     "shop/archive/O1.rv4"},
    {"NameOf249Bytes", {{MadeEntry::File, nameOf249Bytes, oldProgram}}, nameOf249Bytes, nameOf249Bytes},
    // The staging file's first name is taken by a link that names nothing yet: the
    // save never writes through it.
    {"StagingNameTakenByADanglingLink",
     {{MadeEntry::File, "O\x80.rv4", oldProgram}, {MadeEntry::Link, ".vexonc-0.save", "O9.rv4"}},
     "O\x80.rv4",
     "O\x80.rv4"},
};

INSTANTIATE_TEST_SUITE_P(Names, SaveOverTest,
                         testing::Combine(testing::ValuesIn(savesOver),
                                          testing::Values(Saving::CtrlS, Saving::QuestionYes, Saving::SimpleEditor)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).meaning) + "_" +
                                    savingName(std::get<1>(info.param));
                         });

}
