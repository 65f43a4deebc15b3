/*
 * Drives the simple editor from the file screen and checks when a changed text is protected by a
 * question. The fixture opens the screen and fills the editor with O1.rv4; the discard tests then
 * type, run a command that would replace or end the text, and compare the messages, the saved file
 * and the windows. The change tests run a list of steps instead and see whether the question comes
 * at all. Answers for message boxes and dialogs are queued before the click that needs them,
 * because the click itself runs into them.
 */
#include "file_bytes.h"
#include "file_screen_fixture.h"
#include "qstring_printer.h"

#include "platform/windows/rich_text_box.h"

#include <QApplication>
#include <QClipboard>

#include <functional>
#include <tuple>

namespace {

// Compared as the whole message list, so a second question or another message fails a test as
// well.
const QString question = QStringLiteral("簡易編集ウインドウのテキストの保存をしますか?");

// The simple editor filled from the file screen with O1.rv4, O2.rv4 listed beside it.
class MemoQuestionTest : public FileScreenTest {
protected:
    void SetUp() override
    {
        FileScreenTest::SetUp();
        start();
        program(QStringLiteral("O1.rv4"), day(2020), "O1\r\nG0X1.\r\n");
        program(QStringLiteral("O2.rv4"), day(2021), "O2\r\nM30\r\n");
        screen = &openScreen();
        // Fills the editor the same way as the SimpleEdit command does later with O2.rv4.
        select(*screen, QStringLiteral("O1.rv4"));
        click(screen->Command6);
        ASSERT_TRUE(memo().isVisible());
    }

public:
    // Public, like the other helpers here, because the steps of the change cases are lambdas
    // outside the class.
    void click(QWidget *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // Keys into the simple editor's text, as the user types them.
    void keys(const std::function<void(QWidget *)> &press)
    {
        // The click puts the caret wherever the middle of the view falls, so steps that depend on
        // a place move the caret first.
        click(memo().RichTextBox1->viewport());
        press(memo().RichTextBox1);
        settle();
    }

    void type(const QString &text)
    {
        // Ctrl+End comes first so that the typed characters end the text; the discard test asserts
        // exactly that with endsWith.
        keys([&](QWidget *view) {
            QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(view, text);
        });
    }

    // 保存, the dialog answered with a file in the program folder.
    void save()
    {
        dialogs.answer(home.filePath(QStringLiteral("saved.rv4")));
        click(memo().Command1);
    }

    // The window hidden and shown again: it becomes active anew.
    void activateAgain()
    {
        memo().Hide();
        memo().Show();
        settle();
    }

    frmMemo &window() { return memo(); }

protected:
    // Set in SetUp. It must not be used once a command has ended the program and unloaded the
    // windows.
    frmファイル操作 *screen = nullptr;
};

// HiddenThenEndButton: the simple editor's own 終了 (which only hides it), then the
// menu's 終了.
enum class Command { SimpleEdit, NewText, EndButton, MenuClosed, HiddenThenEndButton };
// YesThenDialogCancelled agrees to the question but cancels the save dialog, so nothing is written
// and the text has to stay.
enum class Answer { Yes, YesThenDialogCancelled, No, Cancel };

// The enumerators index the arrays, so both arrays must keep the order of their enums: NewText (1)
// with No (2) gives "NewTextNo".
std::string discardName(Command command, Answer answer)
{
    static const char *const commands[] = {"SimpleEdit", "NewText", "EndButton", "MenuClosed", "HiddenThenEndButton"};
    static const char *const answers[] = {"Yes", "YesThenDialogCancelled", "No", "Cancel"};
    return std::string(commands[int(command)]) + answers[int(answer)];
}

class MemoDiscardTest : public MemoQuestionTest, public testing::WithParamInterface<std::tuple<Command, Answer>> {
protected:
    // Carries out one command from start to end; the message and dialog answers must already be
    // queued.
    void run(Command command)
    {
        if (command == Command::SimpleEdit) {
            select(*screen, QStringLiteral("O2.rv4"));
            click(screen->Command6);
        } else if (command == Command::NewText) {
            click(screen->Command8);
        } else {
            if (command == Command::HiddenThenEndButton) {
                click(memo().Command7);
                // A failed assertion leaves only this function; the calling test goes on with its
                // own checks.
                ASSERT_FALSE(memo().isVisible());
            }
            frmMenu &menu = forms->get<frmMenu>();
            menu.Show();
            settle();
            // HiddenThenEndButton presses the same menu button as EndButton. Neither branch
            // settles afterwards, so a test that needs the remaining events handled calls settle
            // itself.
            if (command != Command::MenuClosed)
                QTest::mouseClick(menu.Command1[2], Qt::LeftButton);
            else
                menu.close();
        }
    }
};

// Each command that would replace or drop a typed text asks first: Yes saves it as
// 保存 does, No lets it go, Cancel (or a save that wrote nothing) keeps it, and then
// the command is not carried out.
TEST_P(MemoDiscardTest, ATypedTextGoesOnlyAfterTheQuestion)
{
    const auto [command, answer] = GetParam();
    type(QStringLiteral("TYPED"));
    const QString typed = memo().RichTextBox1->Text();
    ASSERT_TRUE(typed.endsWith(QStringLiteral("TYPED")));
    const QString saved = home.filePath(QStringLiteral("saved.rv4"));
    // Both Yes answers give msg::Yes here; they part only at the save dialog, which is answered
    // with a path or cancelled below.
    prompts.answerMsg(answer == Answer::No       ? msg::No
                      : answer == Answer::Cancel ? msg::Cancel
                                                 : msg::Yes);
    if (answer == Answer::Yes)
        dialogs.answer(saved);
    else if (answer == Answer::YesThenDialogCancelled)
        dialogs.cancel();

    run(command);

    EXPECT_EQ(prompts.messages(), QStringList{question});
    // A file may appear for a completed Yes only: No drops the text unwritten, and the two other
    // answers keep it in the window.
    EXPECT_EQ(QFile::exists(saved), answer == Answer::Yes);
    if (answer == Answer::Yes) {
        EXPECT_TRUE(fileBytes(saved).contains("TYPED"));
    }
    // The two ways to keep the text: Cancel at the question, or a save dialog left without a file.
    const bool kept = answer == Answer::Cancel || answer == Answer::YesThenDialogCancelled;
    const bool ending = command != Command::SimpleEdit && command != Command::NewText;
    EXPECT_EQ(forms->ending(), ending && !kept);
    if (ending && !kept) {
        // Every window is unloaded now, so the checks below, which read the editor and the screen,
        // have to be skipped.
        EXPECT_TRUE(forms->loadedForms().empty());
        return;
    }
    // The filled text has one line end more than the file: "O2\r\nM30\r\n" shows as
    // "O2\r\nM30\r\n\r\n". A new text is empty.
    const QString replacement = command == Command::SimpleEdit ? QStringLiteral("O2\r\nM30\r\n\r\n") : QString();
    EXPECT_EQ(memo().RichTextBox1->Text(), kept ? typed : replacement);
    // The caption follows the text: O1.rv4 when kept, O2.rv4 after the fill, and the screen's
    // folder alone for a new text.
    EXPECT_EQ(memo().Caption(), kept ? home.filePath(QStringLiteral("O1.rv4"))
                                : command == Command::SimpleEdit ? home.filePath(QStringLiteral("O2.rv4"))
                                                                 : screen->seldir);
}

// Five commands with four answers give 20 tests.
INSTANTIATE_TEST_SUITE_P(
    Commands, MemoDiscardTest,
    testing::Combine(testing::Values(Command::SimpleEdit, Command::NewText, Command::EndButton, Command::MenuClosed,
                                     Command::HiddenThenEndButton),
                     testing::Values(Answer::Yes, Answer::YesThenDialogCancelled, Answer::No, Answer::Cancel)),
    [](const auto &info) { return discardName(std::get<0>(info.param), std::get<1>(info.param)); });

// Reuses run and the parameters; the separate suite name allows a smaller set of cases.
class MemoHiddenTextTest : public MemoDiscardTest {};

// A text kept at the question comes back into sight, also when 終了 had hidden
// the window before the command.
TEST_P(MemoHiddenTextTest, AKeptTextShowsAgainAfterTheEndButton)
{
    const auto [command, answer] = GetParam();
    type(QStringLiteral("TYPED"));
    const QString typed = memo().RichTextBox1->Text();
    click(memo().Command7);
    ASSERT_FALSE(memo().isVisible());
    prompts.answerMsg(answer == Answer::Cancel ? msg::Cancel : msg::Yes);
    // Queued for both answers, though only Yes leads on to the save dialog.
    dialogs.cancel();

    run(command);
    settle();

    EXPECT_EQ(prompts.messages(), QStringList{question});
    EXPECT_TRUE(memo().isVisible());
    EXPECT_EQ(forms->active(), &memo());
    EXPECT_EQ(memo().RichTextBox1->Text(), typed);
    EXPECT_EQ(memo().Caption(), home.filePath(QStringLiteral("O1.rv4")));
}

// HiddenThenEndButton is left out because the test itself hides the window first. Only answers
// that keep the text are used, as nothing could show again otherwise.
INSTANTIATE_TEST_SUITE_P(
    Commands, MemoHiddenTextTest,
    testing::Combine(testing::Values(Command::SimpleEdit, Command::NewText, Command::EndButton, Command::MenuClosed),
                     testing::Values(Answer::YesThenDialogCancelled, Answer::Cancel)),
    [](const auto &info) { return discardName(std::get<0>(info.param), std::get<1>(info.param)); });

struct ChangeCase {
    const char *meaning;
    std::function<void(MemoQuestionTest &)> steps;
    // Whether 新規作成 is expected to ask after the steps.
    bool asks;
};

class MemoChangeTest : public MemoQuestionTest, public testing::WithParamInterface<ChangeCase> {};

// The question follows the text's changes since the fill or the last save, not the
// keys pressed: what leaves the text as it was asks nothing before 新規作成.
TEST_P(MemoChangeTest, NewTextAsksOnlyAfterAChange)
{
    GetParam().steps(*this);
    // Cancel is queued for every case and stays unused where no question is expected.
    prompts.answerMsg(msg::Cancel);
    click(screen->Command8);
    EXPECT_EQ(prompts.messages(), GetParam().asks ? QStringList{question} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MemoChangeTest,
    testing::Values(
        ChangeCase{"KeysThatMoveSelectOrCopy",
                   [](MemoQuestionTest &t) {
                       // Moves the caret, selects to the line's end, copies and moves on: keys
                       // reach the text, but no character changes.
                       t.keys([](QWidget *view) {
                           QTest::keyClick(view, Qt::Key_Right);
                           QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
                           QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
                           QTest::keyClick(view, Qt::Key_Down);
                       });
                   },
                   false},
        ChangeCase{"TextSizeStepsAndAnActivation",
                   [](MemoQuestionTest &t) {
                       // Size steps and the activation change only the formatting, which must not
                       // count as a change of the text.
                       t.click(t.window().Command3);
                       t.click(t.window().Command4);
                       t.click(t.window().Command3);
                       t.activateAgain();
                   },
                   false},
        ChangeCase{"TextSizeStepsThenUndoes",
                   [](MemoQuestionTest &t) {
                       t.click(t.window().Command3);
                       t.click(t.window().Command4);
                       t.keys([](QWidget *view) {
                           // One undo for each size step. The undos must neither count as a change
                           // nor go back past the fill, which the check below shows by the
                           // untouched text.
                           QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
                           QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
                       });
                       EXPECT_EQ(t.window().RichTextBox1->Text(), QStringLiteral("O1\r\nG0X1.\r\n\r\n"));
                   },
                   false},
        ChangeCase{"TypingThenSaving",
                   [](MemoQuestionTest &t) {
                       // The typed letter is a change, but the completed save makes the saved text
                       // the new state to compare with.
                       t.type(QStringLiteral("X"));
                       t.save();
                   },
                   false},
        ChangeCase{"ADeletedLetter",
                   [](MemoQuestionTest &t) {
                       t.keys([](QWidget *view) {
                           // Delete at the very start removes the "O" of "O1", a change made
                           // without typing a character.
                           QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
                           QTest::keyClick(view, Qt::Key_Delete);
                       });
                   },
                   true},
        ChangeCase{"APasteWithoutTyping",
                   [](MemoQuestionTest &t) {
                       // The clipboard is filled by the test itself, so the paste does not depend
                       // on what was copied before.
                       QApplication::clipboard()->setText(QStringLiteral("G4X1."));
                       t.keys([](QWidget *view) { QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier); });
                   },
                   true},
        ChangeCase{"TypingAfterASave",
                   [](MemoQuestionTest &t) {
                       // The order is the reverse of TypingThenSaving: a save does not silence the
                       // question for later changes.
                       t.save();
                       t.type(QStringLiteral("X"));
                   },
                   true}),
    [](const auto &info) { return std::string(info.param.meaning); });

} // namespace
