#include "editor_fixture.h"
#include "file_bytes.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include <functional>

// Text typed into the read view is offered for saving before a reading or a close
// lets it go.

namespace {

const QString question = QStringLiteral("読出し画面のテキストの保存をしますか?");

class ReadViewQuestionTest : public EditorFixture {
public:
    using EditorFixture::editor;
    using EditorFixture::handOver;
    using EditorFixture::key;

    // A file of three programs with "RVTYPED" typed at the start of the read view.
    Frm編集 &typedIntoTheReadView()
    {
        Frm編集 &window = open(programs(3));
        other = writeFile(QStringLiteral("other.rv4"), "O0777\r\nM30\r\n");
        QTest::mouseClick(window.RichTextBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        window.RichTextBox1->setSelStart(0);
        QTest::keyClicks(window.RichTextBox1, QStringLiteral("RVTYPED"));
        settle();
        prompts.clear();
        return window;
    }

    bool typedTextShown() { return editor().RichTextBox1->Text().startsWith(QStringLiteral("RVTYPED")); }
    QString copy() const { return home.filePath(QStringLiteral("P-copy.rv4")); }

    QString other;
};

struct CommandCase {
    const char *meaning;
    std::function<void(ReadViewQuestionTest &)> command;
    // Whether the command went through, as the window shows it.
    std::function<bool(Frm編集 &)> done;
};

struct AnswerCase {
    const char *meaning;
    msg::Answer answer;
    // Yes followed by Cancel in the save dialog: the typed text stays, as at Cancel.
    bool dialogCancelled = false;
    bool keeps() const { return answer == msg::Cancel || dialogCancelled; }
};

class ReadViewQuestionTable : public ReadViewQuestionTest,
                              public testing::WithParamInterface<std::tuple<CommandCase, AnswerCase>> {};

// Yes writes the read view as 読出し画面保存 does and the command goes on; No lets
// the typed text go; Cancel, or a save dialog cancelled after Yes, keeps it and the
// command does not happen.
TEST_P(ReadViewQuestionTable, AsksBeforeTheTypedTextGoes)
{
    const auto &[command, answer] = GetParam();
    Frm編集 &window = typedIntoTheReadView();
    prompts.answerMsg(answer.answer);
    if (answer.dialogCancelled)
        dialogs.cancel();
    else
        dialogs.answer(copy());
    command.command(*this);
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_EQ(prompts.messages().first(), question);
    EXPECT_EQ(command.done(window), !answer.keeps());
    const bool written = answer.answer == msg::Yes && !answer.dialogCancelled;
    EXPECT_EQ(QFile::exists(copy()), written);
    if (written) {
        EXPECT_TRUE(fileBytes(copy()).contains("RVTYPED"));
    }
    if (answer.keeps()) {
        EXPECT_TRUE(typedTextShown());
        EXPECT_EQ(prompts.messages(), QStringList{question});
    }
    if (answer.answer == msg::No) {
        EXPECT_FALSE(typedTextShown());
        EXPECT_EQ(window.RichTextBox1->Tag.get(), QStringLiteral("0"));
    }
}

const CommandCase commands[] = {
    {"CtrlOThenAnotherFile",
     [](ReadViewQuestionTest &t) {
         t.key(t.editor().RichTextBox1, Qt::Key_O, Qt::ControlModifier);
         t.editor().Hide();
         t.handOver(t.other, t.other);
     },
     [](Frm編集 &w) { return w.RichTextBox2->Text().startsWith(QStringLiteral("O0777")); }},
    {"CtrlQ", [](ReadViewQuestionTest &t) { t.key(t.editor().RichTextBox1, Qt::Key_Q, Qt::ControlModifier); },
     [](Frm編集 &w) { return !w.isVisible(); }},
    {"EscInTheList", [](ReadViewQuestionTest &t) { t.key(t.editor().Text2, Qt::Key_Escape); },
     [](Frm編集 &w) { return !w.isVisible(); }},
};

const AnswerCase answers[] = {
    {"Yes", msg::Yes}, {"YesThenDialogCancelled", msg::Yes, true}, {"No", msg::No}, {"Cancel", msg::Cancel}};

INSTANTIATE_TEST_SUITE_P(Commands, ReadViewQuestionTable,
                         testing::Combine(testing::ValuesIn(commands), testing::ValuesIn(answers)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).meaning) + "_" +
                                    std::get<1>(info.param).meaning;
                         });

// Esc in the program list and Cancel at the question, which had the keyboard while
// it was open: the editor stays, and the list key box has the keyboard again and
// shows that it has.
TEST_F(ReadViewQuestionTest, CancelAtEscInTheListGivesTheListTheKeyboardBack)
{
    Frm編集 &window = typedIntoTheReadView();
    key(window.RichTextBox1, Qt::Key_F9);
    ASSERT_EQ(QApplication::focusWidget(), window.Text2);
    prompts.answerMsg(msg::Cancel);
    prompts.whileShowing(question, [] { QApplication::focusWidget()->clearFocus(); });
    key(window.Text2, Qt::Key_Escape);
    EXPECT_EQ(prompts.messages(), QStringList{question});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Text2->text(), QStringLiteral("ﾌｧｲﾙ選択"));
    EXPECT_EQ(QApplication::focusWidget(), window.Text2);
}

// The program's end cannot be given up: the question has Yes and No only, and
// comes again until one of them is chosen.
TEST_F(ReadViewQuestionTest, TheProgramsEndAsksUntilTheTextIsSavedOrLetGo)
{
    typedIntoTheReadView();
    prompts.answerMsg(msg::Cancel);
    prompts.answerMsg(msg::Yes);
    dialogs.answer(copy());
    QTest::mouseClick(forms->get<frmMenu>().Command1[2], Qt::LeftButton);
    settle();
    EXPECT_TRUE(forms->ending());
    EXPECT_EQ(prompts.messages().mid(0, 2), QStringList(2, question));
    EXPECT_TRUE(fileBytes(copy()).contains("RVTYPED"));
}

// An unchanged read view asks nothing.
TEST_F(ReadViewQuestionTest, AnUnchangedReadViewAsksNothingAtAClose)
{
    Frm編集 &window = open(programs(3));
    key(window.RichTextBox1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_FALSE(window.isVisible());
}

// No at a close lets the typed text go for good: back in the editor the read view
// is unchanged, its save disabled, and the next close asks nothing.
TEST_F(ReadViewQuestionTest, NoAtACloseLetsTheTypedTextGoForGood)
{
    Frm編集 &window = typedIntoTheReadView();
    prompts.answerMsg(msg::No);
    key(window.RichTextBox1, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_FALSE(window.isVisible());
    QTest::mouseClick(forms->get<frmMenu>().Command1[0], Qt::LeftButton);
    settle();
    ASSERT_TRUE(window.isVisible());
    QTest::mouseClick(window.RichTextBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    key(window.RichTextBox1, Qt::Key_Right);
    EXPECT_FALSE(window.読出し画面保存->isEnabled());
    key(window.RichTextBox1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(prompts.messages(), QStringList{question});
    EXPECT_FALSE(window.isVisible());
}

// A change that no key follows counts as well: a paste, then the close box asks.
TEST_F(ReadViewQuestionTest, APasteWithNoKeyAfterItAsksAtTheCloseBox)
{
    Frm編集 &window = open(programs(3));
    QApplication::clipboard()->setText(QStringLiteral("PASTED"));
    QTest::mouseClick(window.RichTextBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    window.RichTextBox1->setSelStart(0);
    key(window.RichTextBox1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(window.RichTextBox1->Text().startsWith(QStringLiteral("PASTED")));
    prompts.clear();
    prompts.answerMsg(msg::Cancel);
    window.close();
    settle();
    EXPECT_EQ(prompts.messages(), QStringList{question});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.RichTextBox1->Text().startsWith(QStringLiteral("PASTED")));
}

} // namespace
