#include "file_bytes.h"
#include "kept_text_fixture.h"

#include <functional>

// What stays when the user keeps a text at a save question (Cancel, or Yes and the
// save dialog cancelled): the file, its machine code, the list's program, and the
// command stops after that one question.

namespace {

struct OpenCase {
    const char *meaning;
    bool readViewTyped;
    bool editTextTyped;
    std::function<void(KeptTextTest &)> answers;
    QStringList asked;
};

class CancelledOpenTest : public KeptTextTest, public testing::WithParamInterface<OpenCase> {};

// Ctrl+O and OK on X.rvk, the text kept at the question: three.rv4 stays with its
// machine code, and the next save proposes its extension.
TEST_P(CancelledOpenTest, KeepsTheFileAndItsMachineCode)
{
    const OpenCase &c = GetParam();
    Frm編集 &window = openThree();
    if (c.readViewTyped)
        typeInto(window.RichTextBox1, QStringLiteral("RVTYPED"));
    if (c.editTextTyped)
        typeInto(window.RichTextBox2, QStringLiteral("KEPT"));
    prompts.clear();
    c.answers(*this);
    key(window.RichTextBox2, Qt::Key_O, Qt::ControlModifier);
    openOnTheFileScreen(QStringLiteral("X.rvk"));
    EXPECT_EQ(prompts.messages(), c.asked);
    EXPECT_EQ(window.fname, three);
    EXPECT_EQ(window.Label3->Caption(), QStringLiteral("rv4"));
    EXPECT_TRUE(forms->get<frmMenu>().Option1[0]->Value());
    EXPECT_EQ(editTextKept(), c.editTextTyped);
    dialogs.cancel();
    window.保存_Click();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().back().request.fileName.endsWith(QStringLiteral(".rv4")))
        << dialogs.shown().back().request.fileName.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CancelledOpenTest,
    testing::Values(
        OpenCase{"ReadViewCancel", true, false, [](KeptTextTest &t) { t.prompts.answerMsg(msg::Cancel); },
                 {readViewQuestion}},
        OpenCase{"ReadViewYesThenDialogCancelled", true, false, [](KeptTextTest &t) { t.keepAtTheSaveDialog(); },
                 {readViewQuestion}},
        OpenCase{"EditTextYesThenDialogCancelled", false, true, [](KeptTextTest &t) { t.keepAtTheSaveDialog(); },
                 {editQuestion}},
        // The read view saved as its copy; the copy would replace the edit text.
        OpenCase{"BothViewsTheCopySavedThenTheEditTextKept", true, true,
                 [](KeptTextTest &t) {
                     t.prompts.answerMsg(msg::Yes);
                     t.dialogs.answer(t.home.filePath(QStringLiteral("three-copy.rv4")));
                     t.prompts.answerMsg(msg::Ok);
                     t.keepAtTheSaveDialog();
                 },
                 {readViewQuestion, anyKey, editQuestion}}),
    [](const auto &info) { return std::string(info.param.meaning); });

struct ListCase {
    const char *meaning;
    std::function<void(KeptTextTest &, Frm編集 &)> command;
};

class KeptTextListTest : public KeptTextTest, public testing::WithParamInterface<ListCase> {};

// A program switch over a kept text leaves the list on the program shown: F9
// marks it, and Down goes on from it.
TEST_P(KeptTextListTest, TheListStaysOnTheProgramShown)
{
    Frm編集 &window = openThree();
    typeInto(window.RichTextBox2, QStringLiteral("KEPT"));
    prompts.clear();
    keepAtTheSaveDialog();
    GetParam().command(*this, window);
    EXPECT_EQ(prompts.messages(), QStringList{editQuestion});
    EXPECT_TRUE(editTextKept());
    EXPECT_EQ(window.p, 2);
    key(window.RichTextBox2, Qt::Key_F9);
    EXPECT_EQ(window.p, 2);
    prompts.answerMsg(msg::No);
    key(window.Text2, Qt::Key_Down);
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral(" 3:O0003"));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, KeptTextListTest,
    testing::Values(ListCase{"ClickOnProgramThree", [](KeptTextTest &t, Frm編集 &) { t.clickEntry(3); }},
                    ListCase{"DownInTheList",
                             [](KeptTextTest &t, Frm編集 &w) {
                                 w.個別プログラム名表示_Click();
                                 t.key(w.Text2, Qt::Key_Down);
                             }}),
    [](const auto &info) { return std::string(info.param.meaning); });

// 読出し画面保存 writes the copy, then asks once before the copy replaces the
// edit text; kept there, the copy is not read: the current file stays, and the
// read view counts as saved.
TEST_F(KeptTextTest, TheReadViewCopyAsksOnceBeforeItIsRead)
{
    Frm編集 &window = openThree();
    typeInto(window.RichTextBox1, QStringLiteral("RVTYPED"));
    typeInto(window.RichTextBox2, QStringLiteral("KEPT"));
    prompts.clear();
    const QString copy = home.filePath(QStringLiteral("three-copy.rv4"));
    dialogs.answer(copy);
    prompts.answerMsg(msg::Ok);
    keepAtTheSaveDialog();
    key(window.RichTextBox2, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(prompts.messages(), (QStringList{anyKey, editQuestion}));
    EXPECT_TRUE(fileBytes(copy).contains("RVTYPED"));
    EXPECT_TRUE(editTextKept());
    EXPECT_EQ(window.fname, three);
    EXPECT_FALSE(window.読出し画面保存->isEnabled());
    // Closing asks about the edit text only; a second No would answer a read-view
    // question, should one come.
    prompts.clear();
    prompts.answerMsg(msg::No);
    prompts.answerMsg(msg::No);
    key(window.RichTextBox2, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(prompts.messages(), QStringList{editQuestion});
}

} // namespace
