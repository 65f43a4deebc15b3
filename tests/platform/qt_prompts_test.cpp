/*
 * Brings up the message and input boxes of QtPrompts, works them by keys and buttons, and checks
 * their looks, their answers and the lines they leave in the prompt log. A handler set with
 * whenShown acts while msgBox or inputBox is waiting, so it is set before the call and has to
 * close the box for the call to return. Keys go to the widget that focusIn gives, as they would
 * from a keyboard. Logging depends on VEXONC_PROMPT_LOG, which one test sets and clears again.
 */
#include "modal_driver.h"
#include "platform/windows/qt_prompts.h"
#include "qstring_printer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Prompt = ModalDriver;

// The standard buttons of a message box, in the order of their answers' codes.
QList<QMessageBox::StandardButton> buttonsOf(const QMessageBox *box)
{
    // button gives null for a button the box lacks. Asking in a fixed order keeps the result apart
    // from the platform's button layout: a box with Yes, No and Cancel gives Cancel, Yes, No.
    QList<QMessageBox::StandardButton> buttons;
    for (const QMessageBox::StandardButton b :
         {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore,
          QMessageBox::Yes, QMessageBox::No})
        if (box->button(b))
            buttons.append(b);
    return buttons;
}

// One style with what the box has to show for it and the answer Enter has to give. The buttons
// must be listed in the order of buttonsOf, or the comparison fails.
struct BoxCase {
    int style;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::Icon icon;
    msg::Answer enter;
};

TEST_F(Prompt, MessageBoxShowsTheStylesButtonsAndIconAndEnterGivesTheDefault)
{
    using B = QMessageBox;
    // A style joins a button set with an icon and a default button. Without DefaultButton2 the
    // default is the first button of the set's name, not of the list here: YesNoCancel starts on
    // Yes and RetryCancel on Retry, though Cancel is listed first for both.
    const BoxCase cases[] = {
        {msg::OkOnly, {B::Ok}, B::Ok, B::NoIcon, msg::Ok},
        {msg::OkCancel | msg::Question, {B::Ok, B::Cancel}, B::Ok, B::Question, msg::Ok},
        {msg::OkCancel | msg::DefaultButton2, {B::Ok, B::Cancel}, B::Cancel, B::NoIcon, msg::Cancel},
        {msg::AbortRetryIgnore | msg::Critical, {B::Abort, B::Retry, B::Ignore}, B::Abort, B::Critical, msg::Abort},
        {msg::AbortRetryIgnore | msg::DefaultButton2, {B::Abort, B::Retry, B::Ignore}, B::Retry, B::NoIcon,
         msg::Retry},
        {msg::YesNoCancel | msg::Exclamation, {B::Cancel, B::Yes, B::No}, B::Yes, B::Warning, msg::Yes},
        {msg::YesNo | msg::Information, {B::Yes, B::No}, B::Yes, B::Information, msg::Yes},
        {msg::YesNo | msg::DefaultButton2, {B::Yes, B::No}, B::No, B::NoIcon, msg::No},
        {msg::RetryCancel, {B::Cancel, B::Retry}, B::Retry, B::NoIcon, msg::Retry},
    };
    QtPrompts prompts;
    for (const BoxCase &c : cases) {
        whenShown<QMessageBox>([&](QMessageBox *box) {
            EXPECT_EQ(buttonsOf(box), c.buttons) << c.style;
            EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << c.style;
            EXPECT_EQ(box->icon(), c.icon) << c.style;
            QTest::keyClick(focusIn(box), Qt::Key_Return);
        });
        EXPECT_EQ(prompts.msgBox(QStringLiteral("text"), c.style, QStringLiteral("title")), c.enter) << c.style;
    }
}

TEST_F(Prompt, MessageBoxShowsItsTextWithLineBreaksAndTheProgramsNameForAnEmptyTitle)
{
    QtPrompts prompts;
    whenShown<QMessageBox>([&](QMessageBox *box) {
        // The three kinds of line end, \r, \r\n and \n, each become one \n, and <b> stays readable
        // because the text is not taken as markup.
        EXPECT_EQ(box->text(), QStringLiteral("先頭行の先頭に\n空白や改行を\n入れないで\nください <b>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("vexonc"));
        EXPECT_TRUE(box->isModal());
        // Key_Enter is the key of the keypad and Key_Return the main one; the tests use both.
        QTest::keyClick(focusIn(box), Qt::Key_Enter);
    });
    EXPECT_EQ(prompts.msgBox(QStringLiteral("先頭行の先頭に\r空白や改行を\r\n入れないで\nください <b>")), msg::Ok);

    whenShown<QMessageBox>([&](QMessageBox *box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("エディターテキスト保存"));
        QTest::keyClick(focusIn(box), Qt::Key_Return);
    });
    prompts.msgBox(QStringLiteral("保存しますか?"), msg::YesNo, QStringLiteral("エディターテキスト保存"));
}

TEST_F(Prompt, EscapeAnswersCancelOrOk)
{
    QtPrompts prompts;
    // Escape gives Cancel where the box has that button, and Ok where Ok is the only one. Boxes
    // with neither way out are in the next test.
    for (const auto &[style, answer] : {std::pair{msg::OkOnly, msg::Ok}, std::pair{msg::OkCancel, msg::Cancel},
                                        std::pair{msg::YesNoCancel, msg::Cancel},
                                        std::pair{msg::RetryCancel, msg::Cancel}}) {
        whenShown<QMessageBox>([&](QMessageBox *box) { QTest::keyClick(focusIn(box), Qt::Key_Escape); });
        EXPECT_EQ(prompts.msgBox(QStringLiteral("text"), style), answer) << style;
    }
}

TEST_F(Prompt, EscapeAndClosingLeaveAYesNoBoxOpen)
{
    QtPrompts prompts;
    for (const auto &[style, button, answer] :
         {std::tuple{msg::YesNo, QMessageBox::No, msg::No},
          std::tuple{msg::AbortRetryIgnore, QMessageBox::Ignore, msg::Ignore}}) {
        // The names from the structured binding are copied by init captures, since a C++17 lambda
        // cannot capture them directly.
        whenShown<QMessageBox>([&, style = style, button = button](QMessageBox *box) {
            QTest::keyClick(focusIn(box), Qt::Key_Escape);
            // Lets anything the key has queued run first, so that a box about to close is not
            // still counted as visible.
            QCoreApplication::processEvents();
            EXPECT_TRUE(box->isVisible()) << style;
            EXPECT_FALSE(box->close()) << style;
            EXPECT_TRUE(box->isVisible()) << style;
            // Escape and close were both refused, so only a button can end the box and let msgBox
            // return.
            box->button(button)->click();
        });
        EXPECT_EQ(prompts.msgBox(QStringLiteral("text"), style), answer) << style;
    }
}

// The buttons speak Japanese and keep their keys: Y answers Yes, N answers No.
TEST_F(Prompt, TheButtonsOfAYesNoBoxAreJapaneseAndAnswerByTheirKeys)
{
    QtPrompts prompts;
    for (const auto &[key, answer] : {std::pair{Qt::Key_Y, msg::Yes}, std::pair{Qt::Key_N, msg::No}}) {
        whenShown<QMessageBox>([&, key = key](QMessageBox *box) {
            EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
            EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
            // The letter is pressed without Alt, although the & in the button texts only marks it
            // as an Alt shortcut.
            QTest::keyClick(focusIn(box), key);
        });
        EXPECT_EQ(prompts.msgBox(QStringLiteral("text"), msg::YesNo), answer) << key;
    }
}

// A box is wide enough for its title bar to show the whole title beside the
// window's icon and buttons, also when its text is short.
TEST_F(Prompt, AMessageBoxIsWideEnoughForItsTitle)
{
    QtPrompts prompts;
    const QString title = QStringLiteral("ファイル削除確認 削除しますか？");
    whenShown<QMessageBox>([&](QMessageBox *box) {
        // The title is measured in the box's own font, and the 120 pixels are the room for the
        // icon and the window's buttons. The short text a.rv4 would not need such a width.
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(title) + 120);
        QTest::keyClick(focusIn(box), Qt::Key_Return);
    });
    prompts.msgBox(QStringLiteral("a.rv4"), msg::OkCancel, title);
}

TEST_F(Prompt, InputBoxHoldsTheDefaultSelectedAndEnterTakesIt)
{
    QtPrompts prompts;
    whenShown<QDialog>([&](QDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("エディターテキスト保存"));
        EXPECT_TRUE(dialog->isModal());
        // The label and the edit line are found by their object names; under other names findChild
        // would give null here.
        EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("prompt"))->text(),
                  QStringLiteral("編集ウインドウのテキストの保存をしますか"));
        auto *answer = dialog->findChild<QLineEdit *>(QStringLiteral("answer"));
        EXPECT_EQ(answer->text(), QStringLiteral("y"));
        // The whole default is selected, which is what lets typing replace it in the next test.
        EXPECT_EQ(answer->selectedText(), QStringLiteral("y"));
        EXPECT_EQ(focusIn(dialog), answer);
        QTest::keyClick(focusIn(dialog), Qt::Key_Return);
    });
    EXPECT_EQ(prompts.inputBox(QStringLiteral("編集ウインドウのテキストの保存をしますか"),
                               QStringLiteral("エディターテキスト保存"), QStringLiteral("y")),
              QStringLiteral("y"));
}

TEST_F(Prompt, TypingReplacesTheDefaultAndKeypadEnterTakesIt)
{
    QtPrompts prompts;
    whenShown<QDialog>([&](QDialog *dialog) {
        // The typed text takes the place of the selected y; without the selection the answer would
        // be longer than n12.
        QTest::keyClicks(focusIn(dialog), QStringLiteral("n12"));
        QTest::keyClick(focusIn(dialog), Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ(prompts.inputBox(QStringLiteral("?"), {}, QStringLiteral("y")), QStringLiteral("n12"));
}

TEST_F(Prompt, EscapeOrCancelGivesTheEmptyAnswer)
{
    QtPrompts prompts;
    whenShown<QDialog>([&](QDialog *dialog) {
        // Typed first to show that a cancelled box gives back neither the new text nor the default
        // y. QString compares null and empty as equal, so the check accepts either.
        QTest::keyClicks(focusIn(dialog), QStringLiteral("abc"));
        QTest::keyClick(focusIn(dialog), Qt::Key_Escape);
    });
    EXPECT_EQ(prompts.inputBox(QStringLiteral("?"), {}, QStringLiteral("y")), QString());

    whenShown<QDialog>([&](QDialog *dialog) {
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(prompts.inputBox(QStringLiteral("?"), {}, QStringLiteral("y")), QString());
}

TEST_F(Prompt, InputBoxStandsAtItsPositionInTwipsAndTakesTheProgramsNameForAnEmptyTitle)
{
    QtPrompts prompts;
    whenShown<QDialog>([&](QDialog *dialog) {
        // At 96 dots per inch a pixel is 15 twips: 1500 / 15 = 100 and 3000 / 15 = 200.
        EXPECT_EQ(dialog->pos(), QPoint(100, 200));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("vexonc"));
        EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("prompt"))->text(),
                  QStringLiteral("原本が変更されています\n保存しますか"));
        dialog->accept();
    });
    EXPECT_EQ(prompts.inputBox(QStringLiteral("原本が変更されています\r保存しますか"), {}, QStringLiteral("5"),
                               ScreenPos{1500, 3000}),
              QStringLiteral("5"));
}

TEST(PromptLogLine, EscapesLineEndsAndBackslashes)
{
    // Backslashes are doubled so that the two stay apart in the log: a real carriage return is
    // written as \r, and a backslash followed by r as \\r.
    EXPECT_EQ(promptLogLine(QStringLiteral("msgbox"), QStringLiteral("a\\b\rc\nd\r\n")),
              QStringLiteral("msgbox a\\\\b\\rc\\nd\\r\\n"));
    EXPECT_EQ(promptLogLine(QStringLiteral("input"), QStringLiteral("ファイル名 \\r")),
              QStringLiteral("input ファイル名 \\\\r"));
    // An empty text still leaves the kind and the blank after it.
    EXPECT_EQ(promptLogLine(QStringLiteral("input"), {}), QStringLiteral("input "));
}

TEST_F(Prompt, EveryBoxIsAppendedToTheLogNamedByTheEnvironment)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prompts.log"));
    {
        // The inner block closes the file, so this line is on disk before the first box is logged.
        // It has to survive, which shows that the log is appended to.
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier line\n");
    }
    qputenv("VEXONC_PROMPT_LOG", path.toLocal8Bit());

    QtPrompts prompts;
    whenShown<QMessageBox>([&](QMessageBox *box) { QTest::keyClick(focusIn(box), Qt::Key_Return); });
    prompts.msgBox(QStringLiteral("先頭行に\\ファイル名\r先頭に"), msg::OkOnly, QStringLiteral("title"));
    // A cancelled input box is logged as well, with its question but neither its title nor its
    // default.
    whenShown<QDialog>([&](QDialog *dialog) { QTest::keyClick(focusIn(dialog), Qt::Key_Escape); });
    prompts.inputBox(QStringLiteral("原本が変更されています\n保存しますか"), QStringLiteral("変更原本保存"),
                     QStringLiteral("y"));

    // The same QtPrompts object logs nothing after this, so the variable is not just read once
    // when the object is made.
    qunsetenv("VEXONC_PROMPT_LOG");
    whenShown<QMessageBox>([&](QMessageBox *box) { QTest::keyClick(focusIn(box), Qt::Key_Return); });
    prompts.msgBox(QStringLiteral("not logged"));

    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The carriage return is logged as \r although a message box shows it as a line break, so the
    // log has the text as the caller gave it.
    EXPECT_EQ(QString::fromUtf8(log.readAll()),
              QStringLiteral("earlier line\n"
                             "msgbox 先頭行に\\\\ファイル名\\r先頭に\n"
                             "input 原本が変更されています\\n保存しますか\n"));
}

}
