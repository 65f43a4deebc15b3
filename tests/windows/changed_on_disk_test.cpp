#include "file_bytes.h"
#include "file_screen_fixture.h"

#include "platform/windows/rich_text_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <ostream>
#include <tuple>

namespace {

const QByteArray asRead = "O0002\r\nG0X1.\r\nM30\r\n";
const QByteArray received = "%\r\nO0002(RECEIVED FROM MACHINE)\r\nG0X99.\r\nG1Z-99.\r\nM30\r\n%\r\n";
// Other bytes of the same size as those read.
const QByteArray sameSize = "O0002\r\nG0X7.\r\nM30\r\n";
// The editor's text, a line typed into what was read, and the file a save makes of it.
const QString edited = QStringLiteral("O0002\r\nG0X1.\r\nG1Z-5.\r\nM30");
const QByteArray editedBytes = "O0002\r\nG0X1.\r\nG1Z-5.\r\nM30\r\n\r\n";

QString usualQuestion(const QString &name) { return name + QStringLiteral(" は既に存在します。\n置き換えますか?"); }
QString changedQuestion(const QString &name)
{
    return name + QStringLiteral(" は読み込んだ後に変更されています 置き換えますか?");
}

enum class Editor { Main, Simple };
enum class Change { None, OtherSize, OtherSizeOldTime, SameSizeOtherTime, SameSizeOldTimePutBack, AnotherFileInItsPlace, Deleted };

// O0002.rv4 read into an editor, changed on disk by another program (or not), and
// saved from the editor with a line typed.
class ChangedOnDiskTest : public FileScreenTest {
protected:
    void SetUp() override
    {
        FileScreenTest::SetUp();
        dialogs.askThrough(prompts);
        start();
    }

    // The file, or the file a link O0002.rv4 names in the folder "data".
    void makeFile(bool throughLink)
    {
        read = home.filePath(QStringLiteral("O0002.rv4"));
        file = read;
        if (throughLink) {
            ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("data")));
            file = home.filePath(QStringLiteral("data/O0002.rv4"));
            ASSERT_TRUE(QFile::link(QStringLiteral("data/O0002.rv4"), read));
        }
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(asRead);
        f.close();
        ASSERT_TRUE(setModified(file, day(2020)));
    }

    // The file read into the editor and a line typed.
    void openAndType(Editor editor)
    {
        if (editor == Editor::Main) {
            handOver(read, read);
            this->editor().Timer1_Timer();
            settle();
        } else {
            openScreen();
            readIntoMemo();
        }
        type(editor);
    }

    // 簡易編集 on the file's row.
    void readIntoMemo()
    {
        select(fileScreen(), QStringLiteral("O0002.rv4"));
        QTest::mouseClick(fileScreen().Command6, Qt::LeftButton);
        settle();
        ASSERT_TRUE(memo().isVisible());
    }

    void type(Editor editor)
    {
        if (editor == Editor::Main) {
            this->editor().RichTextBox2->setText(edited);
            this->editor().richtext2henkou = 3;
        } else {
            memo().RichTextBox1->setText(edited);
        }
    }

    // What another program does to the file meanwhile; the bytes it leaves there.
    QByteArray change(Change how)
    {
        switch (how) {
        case Change::None: return asRead;
        case Change::OtherSize: rewrite(file, received); return received;
        case Change::OtherSizeOldTime:
            // Rewritten and given back its time: only the size tells the change.
            rewrite(file, received);
            EXPECT_TRUE(setModified(file, day(2020)));
            return received;
        case Change::SameSizeOtherTime:
            rewrite(file, sameSize);
            EXPECT_TRUE(setModified(file, day(2021)));
            return sameSize;
        case Change::SameSizeOldTimePutBack:
            // As cp -p, rsync -t and unpackers leave it: only the bytes tell.
            rewrite(file, sameSize);
            EXPECT_TRUE(setModified(file, day(2020)));
            return sameSize;
        case Change::AnotherFileInItsPlace: {
            // Bytes of the same size and the same time: only the file is another.
            const QString other = home.filePath(QStringLiteral("other.tmp"));
            rewrite(other, sameSize);
            EXPECT_TRUE(setModified(other, day(2020)));
            EXPECT_TRUE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()) == 0);
            return sameSize;
        }
        case Change::Deleted: EXPECT_TRUE(QFile::remove(file)); return {};
        }
        return {};
    }

    static void rewrite(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Ctrl+S in the main editor's edit view (the question answered "y"), or 保存.
    void save(Editor editor)
    {
        if (editor == Editor::Main)
            QTest::keyClick(this->editor().RichTextBox2, Qt::Key_S, Qt::ControlModifier);
        else
            QTest::mouseClick(memo().Command1, Qt::LeftButton);
        settle();
    }

    // The questions asked before a file was replaced.
    QStringList replaceQuestions() const
    {
        QStringList asked;
        for (const QString &text : prompts.messages())
            if (text.endsWith(QStringLiteral("置き換えますか?")))
                asked.append(text);
        return asked;
    }

    QString read;
    QString file;
};

struct Case {
    const char *meaning;
    Change change;
    bool throughLink;
    // Where the save goes: the file read, or another file that was there before.
    bool otherTarget;
    msg::Answer answer;
    // The one question asked before the file is replaced; empty: none.
    QString question;
    bool written;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.meaning; }
void PrintTo(Editor editor, std::ostream *os) { *os << (editor == Editor::Main ? "main editor" : "simple editor"); }

class ChangedOnDiskTable : public ChangedOnDiskTest, public testing::WithParamInterface<std::tuple<Editor, Case>> {};

TEST_P(ChangedOnDiskTable, AskedWhetherTheFileChangedSinceItWasRead)
{
    const auto &[editor, c] = GetParam();
    makeFile(c.throughLink);
    const QString other = program(QStringLiteral("O0003.rv4"), day(2019), "O0003\r\nM30\r\n");
    openAndType(editor);
    const QByteArray onDisk = change(c.change);
    const QString target = c.otherTarget ? other : read;
    dialogs.answer(target);
    prompts.answerMsg(c.answer);
    dialogs.cancel(); // the dialog, left open by No
    save(editor);

    EXPECT_EQ(replaceQuestions(), c.question.isEmpty() ? QStringList() : QStringList{c.question});
    const QString written = c.otherTarget ? other : file;
    EXPECT_EQ(fileBytes(written), c.written ? editedBytes : onDisk);
    if (c.otherTarget) {
        EXPECT_EQ(fileBytes(file), onDisk);
    }
    if (c.throughLink) {
        EXPECT_TRUE(QFileInfo(read).isSymLink());
    }
}

const QString o2 = QStringLiteral("O0002.rv4");

INSTANTIATE_TEST_SUITE_P(
    BothEditors, ChangedOnDiskTable,
    testing::Combine(
        testing::Values(Editor::Main, Editor::Simple),
        testing::Values(
            Case{"UnchangedAsksTheUsualQuestion", Change::None, false, false, msg::Yes, usualQuestion(o2), true},
            Case{"RewrittenAsksTheNewQuestionAndNoKeepsTheBytes", Change::OtherSize, false, false, msg::No,
                 changedQuestion(o2), false},
            Case{"RewrittenAndYesWritesTheEditorsText", Change::OtherSize, false, false, msg::Yes,
                 changedQuestion(o2), true},
            Case{"OtherSizeWithItsTimePutBackAsksTheNewQuestion", Change::OtherSizeOldTime, false, false, msg::No,
                 changedQuestion(o2), false},
            Case{"SameSizeOtherTimeAsksTheNewQuestion", Change::SameSizeOtherTime, false, false, msg::No,
                 changedQuestion(o2), false},
            Case{"SameSizeOldTimePutBackAsksTheNewQuestion", Change::SameSizeOldTimePutBack, false, false, msg::No,
                 changedQuestion(o2), false},
            Case{"AnotherFileInItsPlaceAsksTheNewQuestion", Change::AnotherFileInItsPlace, false, false, msg::No,
                 changedQuestion(o2), false},
            Case{"DeletedSinceIsSavedAsANewFile", Change::Deleted, false, false, msg::Yes, {}, true},
            Case{"AnotherExistingFileAsksTheUsualQuestion", Change::OtherSize, false, true, msg::Yes,
                 usualQuestion(QStringLiteral("O0003.rv4")), true},
            Case{"ThroughALinkUnchangedAsksTheUsualQuestion", Change::None, true, false, msg::Yes, usualQuestion(o2),
                 true},
            Case{"ThroughALinkTheFileItNamesRewrittenAsksTheNewQuestion", Change::OtherSize, true, false, msg::No,
                 changedQuestion(o2), false},
            Case{"ThroughALinkAnotherFileInItsPlaceAsksTheNewQuestion", Change::AnotherFileInItsPlace, true, false,
                 msg::Yes, changedQuestion(o2), true})),
    [](const auto &info) {
        return std::string(std::get<0>(info.param) == Editor::Main ? "Main" : "Simple") + "_" +
               std::get<1>(info.param).meaning;
    });

// A save onto a link that leads round in a loop is refused at once, with its
// reason: nothing asks first whether the file should be made.
TEST_F(ChangedOnDiskTest, ASaveOntoALinkLoopIsRefusedUnasked)
{
    makeFile(false);
    openAndType(Editor::Main);
    const QString loop = home.filePath(QStringLiteral("LOOP.rv4"));
    ASSERT_TRUE(QFile::link(loop, loop));
    dialogs.answer(loop);
    save(Editor::Main);
    const QString refusal = QStringLiteral("ファイルを保存できませんでした\r\n") + loop +
                            QStringLiteral("\r\nリンクが循環しているか多すぎてたどれません");
    EXPECT_TRUE(prompts.messages().contains(refusal)) << prompts.messages().join(u'|').toStdString();
    EXPECT_FALSE(prompts.messages().join(u'|').contains(QStringLiteral("存在しません")));
    EXPECT_EQ(fileBytes(file), asRead);
}

class RememberedTest : public ChangedOnDiskTest, public testing::WithParamInterface<Editor> {};

// A save that replaced the file, and a new reading, are what the editor remembers:
// the next save over the file asks the usual question.
TEST_P(RememberedTest, AfterASaveAndAfterANewReadingTheUsualQuestion)
{
    const Editor editor = GetParam();
    makeFile(false);
    openAndType(editor);
    change(Change::OtherSize);
    for (int save = 0; save < 2; ++save) {
        dialogs.answer(read);
        prompts.answerMsg(msg::Yes);
        this->save(editor);
        ASSERT_EQ(fileBytes(file), editedBytes);
    }
    change(Change::OtherSize);
    if (editor == Editor::Main)
        this->editor().fileload(-1);
    else
        readIntoMemo();
    type(editor);
    dialogs.answer(read);
    prompts.answerMsg(msg::Yes);
    save(editor);
    EXPECT_EQ(replaceQuestions(), QStringList({changedQuestion(o2), usualQuestion(o2), usualQuestion(o2)}));
    EXPECT_EQ(fileBytes(file), editedBytes);
}

INSTANTIATE_TEST_SUITE_P(BothEditors, RememberedTest, testing::Values(Editor::Main, Editor::Simple),
                         [](const auto &info) { return std::string(info.param == Editor::Main ? "Main" : "Simple"); });

enum class MainSave { JoinSave, ReadViewSave };

class MainSavesTest : public ChangedOnDiskTest, public testing::WithParamInterface<std::tuple<MainSave, bool>> {};

// The main editor's other saves onto the file it read: the join save, and the read
// view's save when its dialog is given the file itself.
TEST_P(MainSavesTest, AskWhetherTheFileChangedSinceItWasRead)
{
    const auto &[command, rewritten] = GetParam();
    makeFile(false);
    openAndType(Editor::Main);
    Frm編集 &window = this->editor();
    window.richtext2henkou = 0;
    if (command == MainSave::JoinSave) {
        window.flglock = 0;
        window.fileload(9997);
    }
    const QByteArray onDisk = change(rewritten ? Change::OtherSize : Change::None);
    dialogs.answer(read);
    prompts.answerMsg(msg::No);
    dialogs.cancel();
    QTest::keyClick(window.RichTextBox2, command == MainSave::JoinSave ? Qt::Key_S : Qt::Key_R, Qt::ControlModifier);
    settle();
    EXPECT_EQ(replaceQuestions(), QStringList{rewritten ? changedQuestion(o2) : usualQuestion(o2)});
    EXPECT_EQ(fileBytes(file), onDisk);
}

INSTANTIATE_TEST_SUITE_P(Main, MainSavesTest,
                         testing::Combine(testing::Values(MainSave::JoinSave, MainSave::ReadViewSave), testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param) == MainSave::JoinSave ? "JoinSave"
                                                                                                : "ReadViewSave") +
                                    (std::get<1>(info.param) ? "_Rewritten" : "_Unchanged");
                         });

// The read view saved over the file read (Ctrl+R), the edit text kept unsaved at
// the question that follows: the file the editor remembers is the one that save
// wrote, so the edit view's save onto it asks the usual question.
TEST_F(ChangedOnDiskTest, AfterTheReadViewSavedOverTheFileTheEditViewsSaveAsksTheUsualQuestion)
{
    makeFile(false);
    openAndType(Editor::Main);
    Frm編集 &window = this->editor();
    dialogs.answer(read);
    prompts.answerMsg(msg::Yes); // the file is replaced
    prompts.answerMsg(msg::Ok);  // 何かキーを押してください
    prompts.answerMsg(msg::Yes); // the edit text is to be saved,
    dialogs.cancel();            // but its dialog is cancelled
    QTest::keyClick(window.RichTextBox2, Qt::Key_R, Qt::ControlModifier);
    settle();
    ASSERT_EQ(replaceQuestions(), QStringList{usualQuestion(o2)});
    ASSERT_EQ(window.richtext2henkou, 3);

    dialogs.answer(read);
    prompts.answerMsg(msg::Yes);
    save(Editor::Main);

    EXPECT_EQ(replaceQuestions(), QStringList({usualQuestion(o2), usualQuestion(o2)}));
    EXPECT_EQ(fileBytes(file), editedBytes);
}

}
