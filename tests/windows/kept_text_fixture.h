#pragma once

#include "file_screen_fixture.h"
#include "qstring_printer.h"

#include "editor/frm_edit.h"
#include "platform/windows/rich_text_box.h"
#include "platform/windows/twips.h"

#include <QLineEdit>

inline const QString editQuestion = QStringLiteral("編集ウインドウのテキストの保存をしますか?");
inline const QString readViewQuestion = QStringLiteral("読出し画面のテキストの保存をしますか?");
inline const QString anyKey = QStringLiteral("何かキーを押してください");

// The editor holding three.rv4, opened from the file screen with X.rvk listed
// beside it, and the user's steps on it.
class KeptTextTest : public FileScreenTest {
public:
    using AppFixture::dialogs;
    using AppFixture::home;
    using AppFixture::prompts;

    // three.rv4 opened from the file screen, X.rvk listed beside it; program 2
    // chosen in the list.
    Frm編集 &openThree()
    {
        start();
        three = program(QStringLiteral("three.rv4"), day(2020), "O0001\r\nG0X0\r\nO0002\r\nG0X1\r\nO0003\r\nG0X2\r\n");
        program(QStringLiteral("X.rvk"), day(2021), "O0009\r\nM30\r\n");
        openOnTheFileScreen(QStringLiteral("three.rv4"));
        editor().Timer1_Timer();
        settle();
        clickEntry(2);
        return editor();
    }

    // The file screen's OK on the file.
    void openOnTheFileScreen(const QString &name)
    {
        frmファイル操作 &screen = openScreen();
        select(screen, name);
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        settle();
    }

    void typeInto(RichTextBox *view, const QString &text)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(view, text);
        settle();
    }

    void clickEntry(int entry)
    {
        const QPoint at(int(5290 / twips::perPixel), int((450 + 179 * (entry - 1) + 90) / twips::perPixel));
        QTest::mouseClick(editor().surface(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }

    void key(QWidget *target, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, k, modifiers);
        settle();
    }

    // Yes at the question, Cancel in the save dialog.
    void keepAtTheSaveDialog()
    {
        prompts.answerMsg(msg::Yes);
        dialogs.cancel();
    }

    bool editTextKept() { return editor().RichTextBox2->Text().startsWith(QStringLiteral("KEPTO0002")); }

    QString three;
};
