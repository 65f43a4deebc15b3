#include "editor_fixture.h"
#include "poll_until.h"

#include <QFile>

#include <utility>

namespace {

const QString saveQuestion = QStringLiteral("編集ウインドウのテキストの保存をしますか?");

enum class Command { F9, MenuItem };

struct QuestionCase {
    const char *meaning;
    Command command;
    msg::Answer answer;
};

class ListTimerTest : public EditorFixture, public testing::WithParamInterface<QuestionCase> {};

// Opening the program list over a modified edit text asks nothing: the list is
// only drawn, and the text stays as it is, modified. The program switch that
// follows at once asks, once, however long its question stays open while the
// window's timer runs: the timer's second opening of the list waits until the
// switch has returned, then comes, and does not ask again.
TEST_P(ListTimerTest, AsksOnceAtTheSwitchWhileTheQuestionStaysOpen)
{
    const QuestionCase &c = GetParam();
    Frm編集 &window = open(programs(3));
    window.編集_Click();
    QTest::keyClicks(window.RichTextBox2, QStringLiteral("X"));
    const QString edited = window.RichTextBox2->Text();
    const QString saved = home.filePath(QStringLiteral("saved.rv4"));
    prompts.answerMsg(c.answer);
    dialogs.answer(saved);
    // The question stays open 350 ms, the program's events running meanwhile as
    // under a modal box; one that opens over it is answered at once.
    bool asking = false;
    prompts.whileOpen([&](const QString &) {
        if (std::exchange(asking, true))
            return;
        QTest::qWait(350);
        asking = false;
    });
    if (c.command == Command::F9)
        QTest::keyClick(window.RichTextBox2, Qt::Key_F9);
    else
        window.個別プログラム名表示->trigger();
    EXPECT_EQ(prompts.messages(), QStringList()) << c.meaning;
    EXPECT_EQ(window.RichTextBox2->Text(), edited) << c.meaning;
    EXPECT_EQ(window.richtext2henkou, 3) << c.meaning;
    QTest::keyClick(window.Text2, Qt::Key_Down);
    EXPECT_EQ(prompts.messages(), QStringList{saveQuestion}) << c.meaning;
    EXPECT_EQ(window.mytimer, 1) << c.meaning << ": the second opening is still to come";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.mytimer == 99; }, generousWaitMs))
        << c.meaning << ": the timer has opened the list again";
    EXPECT_EQ(prompts.messages(), QStringList{saveQuestion}) << c.meaning;
    EXPECT_EQ(window.richtext2henkou, 0) << c.meaning;
    EXPECT_EQ(window.p, 2) << c.meaning;
    EXPECT_TRUE(window.Text2->isVisible()) << c.meaning;
    const bool yes = c.answer == msg::Yes;
    EXPECT_EQ(dialogs.shown().size(), yes ? 1U : 0U) << c.meaning;
    QFile file(saved);
    EXPECT_EQ(file.open(QIODevice::ReadOnly), yes) << c.meaning;
    if (yes) {
        EXPECT_TRUE(file.readAll().startsWith(edited.toLatin1())) << c.meaning;
    }
}

// Saving chosen at a program switch, then the save dialog cancelled: the list stays
// where it was, the text stays modified, and the timer's second opening does not
// ask again.
TEST_F(EditorFixture, ASaveCancelledInItsDialogIsNotAskedAgainByTheTimer)
{
    Frm編集 &window = open(programs(3));
    window.編集_Click();
    QTest::keyClicks(window.RichTextBox2, QStringLiteral("X"));
    const QString edited = window.RichTextBox2->Text();
    prompts.answerMsg(msg::Yes);
    prompts.answerMsg(msg::Yes);
    dialogs.cancel();
    dialogs.cancel();
    QTest::keyClick(window.RichTextBox2, Qt::Key_F9);
    QTest::keyClick(window.Text2, Qt::Key_Down);
    QTest::qWait(300);
    EXPECT_EQ(prompts.messages(), QStringList{saveQuestion});
    EXPECT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(window.richtext2henkou, 3);
    EXPECT_EQ(window.RichTextBox2->Text(), edited);
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral(" 1:O0001"));
}

INSTANTIATE_TEST_SUITE_P(Commands, ListTimerTest,
                         testing::Values(QuestionCase{"F9GivenUp", Command::F9, msg::No},
                                         QuestionCase{"F9Saved", Command::F9, msg::Yes},
                                         QuestionCase{"MenuItemGivenUp", Command::MenuItem, msg::No}),
                         [](const auto &info) { return std::string(info.param.meaning); });

}
