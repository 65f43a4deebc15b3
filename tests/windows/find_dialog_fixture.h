#pragma once

#include "editor_fixture.h"

#include "editor/find_dialogs.h"

// The editor with a text in its edit view, and the find dialogs driven as the
// user drives them: Ctrl+F, typing, the direction, Enter and the buttons.
class FindDialogFixture : public EditorFixture {
protected:
    Frm編集 &editing(const QString &text)
    {
        Frm編集 &window = open(programs(2));
        window.asProgram([&] { window.RichTextBox2->setText(text); });
        prompts.clear();
        return window;
    }

    // The menu command 検索 (Ctrl+F), which the user's Ctrl key alone would count
    // as an edit of the text.
    frm検索 &ctrlF()
    {
        editor().検索->trigger();
        settle();
        return forms->get<frm検索>();
    }

    static void type(QLineEdit *box, const QString &text)
    {
        box->clear();
        QTest::keyClicks(box, text);
    }

    static void direction(FindDialog &dialog, bool down)
    {
        QTest::mouseClick(dialog.Option1[down ? 1 : 0], Qt::LeftButton);
    }

    void click(QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    static void select(RichTextBox *view, int start, int length)
    {
        view->setSelStart(start);
        view->setSelLength(length);
    }

    // The find dialog's search for `text` from the selection, then 置換.
    frm置換 &replaceFrom(const QString &text, bool down)
    {
        frm検索 &find = ctrlF();
        type(find.Text1, text);
        direction(find, down);
        key(find.Text1, Qt::Key_Return);
        click(find.Command3);
        return forms->get<frm置換>();
    }
};
