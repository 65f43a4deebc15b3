/*
 * Sends key presses to the text boxes of the editor windows and to the two find dialogs. One test
 * types a letter into each box, then undoes it and redoes it with both redo keys; the other sends
 * Tab from the first box of a dialog and compares each stop with an expected order. Both are
 * driven by tables of live widgets.
 */
#include "find_dialog_fixture.h"

#include "editor/frm_memo.h"
#include "filescreen/frm_file.h"

#include <QLineEdit>

#include <functional>

// Ctrl+Y redoes in every text box of the windows that Ctrl+Z undoes in, as
// Ctrl+Shift+Z does; Tab in the find dialogs goes through the boxes, then the
// buttons, キャンセル last.

namespace {

class KeysInBoxesTest : public FindDialogFixture {};

TEST_F(KeysInBoxesTest, CtrlYRedoesInEveryTextBox)
{
    Frm編集 &window = open(programs(3));
    const struct {
        const char *name;
        // A function rather than a pointer, so that a window is brought up only when the loop
        // reaches its row, not while the table is built.
        std::function<QWidget *()> box;
    } boxes[] = {
        {"the edit view", [&] { return window.RichTextBox2; }},
        {"the read view", [&] { return window.RichTextBox1; }},
        {"the variable panel",
         [&]() -> QWidget * {
             key(window.RichTextBox2, Qt::Key_E, Qt::ControlModifier);
             return window.Text1;
         }},
        {"the find dialog's box", [&] { return ctrlF().Text1; }},
        {"the replace dialog's box", [&] { return replaceFrom(QStringLiteral("G"), true).Text2; }},
        {"the file screen's name box", [&] { return forms->get<frmファイル操作>().Text1; }},
        {"the simple editor",
         [&]() -> QWidget * {
             frmMemo &memo = forms->get<frmMemo>();
             memo.fill(QStringLiteral("O0009\r\nM30"));
             memo.Show();
             settle();
             return memo.RichTextBox1;
         }},
    };
    const auto textOf = [](QWidget *box) {
        // The cast below is unchecked: a box added to the table must be a QLineEdit or a
        // QPlainTextEdit.
        if (auto *line = qobject_cast<QLineEdit *>(box))
            return line->text();
        return static_cast<QPlainTextEdit *>(box)->toPlainText();
    };
    for (const auto &b : boxes) {
        QWidget *box = b.box();
        const QString before = textOf(box);
        QTest::keyClicks(box, QStringLiteral("Q"));
        const QString typed = textOf(box);
        // Without a change to undo, the comparisons below would prove nothing.
        ASSERT_NE(typed, before) << b.name;
        // Each round begins with the letter present, because the redo of the round before has put
        // it back.
        for (const QKeyCombination redo : {Qt::ControlModifier | Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z}) {
            key(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(textOf(box), before) << b.name;
            key(box, redo.key(), redo.keyboardModifiers());
            EXPECT_EQ(textOf(box), typed) << b.name << " " << redo.toCombined();
        }
    }
}

TEST_F(KeysInBoxesTest, TabGoesThroughTheBoxesThenTheButtons)
{
    editing(QStringLiteral("G0X1.\r\nG0X2."));
    frm検索 &find = ctrlF();
    type(find.Text1, QStringLiteral("G"));
    frm置換 &replace = replaceFrom(QStringLiteral("G"), true);
    const struct {
        const char *name;
        FindDialog &dialog;
        std::vector<QWidget *> order;
    } dialogs[] = {
        {"find", find, {find.Text1, find.Command3, find.Command2, find.Command1}},
        {"replace", replace, {replace.Text1, replace.Text2, replace.Command3, replace.Command4, replace.Command2}},
    };
    for (const auto &d : dialogs) {
        d.order.front()->setFocus();
        for (std::size_t i = 1; i < d.order.size(); ++i) {
            // The dialog is asked for its own focus widget, not the application, as only one of
            // the two dialogs can be the active window.
            QTest::keyClick(d.dialog.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(d.dialog.focusWidget(), d.order[i]) << d.name << " " << i;
        }
    }
}

} // namespace
