#include "editor_fixture.h"

#include "editor/frm_memo.h"
#include "platform/plain_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <functional>

// A paste with nothing on the clipboard, or nothing a text box can read, leaves
// every text box of the windows as it was, and counts as no edit.

namespace {

class PasteOfNothingTest : public EditorFixture {
protected:
    // The clipboard cleared, holding no format (as when nothing on the display owns
    // it), or only a format that is no text; then Ctrl+V and Shift+Insert in the
    // box, clicked into first.
    void pasteNothingInto(QPlainTextEdit &box)
    {
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        for (int kind = 0; kind < 3; ++kind) {
            if (kind == 0) {
                QApplication::clipboard()->clear();
            } else {
                auto *source = new QMimeData;
                if (kind == 2)
                    source->setData(QStringLiteral("application/x-vexonc-unknown"), "G0X1.");
                QApplication::clipboard()->setMimeData(source);
            }
            key(&box, Qt::Key_V, Qt::ControlModifier);
            key(&box, Qt::Key_Insert, Qt::ShiftModifier);
        }
    }
};

TEST_F(PasteOfNothingTest, LeavesEveryTextBoxAsItWas)
{
    Frm編集 &window = open(programs(3));
    frmMemo &memo = forms->get<frmMemo>();
    const struct {
        const char *name;
        std::function<QPlainTextEdit &()> shown;
    } boxes[] = {
        {"the edit view", [&]() -> QPlainTextEdit & { return *window.RichTextBox2; }},
        {"the read view", [&]() -> QPlainTextEdit & { return *window.RichTextBox1; }},
        {"the variable panel",
         [&]() -> QPlainTextEdit & {
             key(window.RichTextBox2, Qt::Key_E, Qt::ControlModifier);
             return *window.Text1;
         }},
        {"the simple editor",
         [&]() -> QPlainTextEdit & {
             memo.fill(QStringLiteral("O0009\r\nG0X1.\r\nM30"));
             memo.setCaption(home.filePath(QStringLiteral("O0009.rv4")));
             memo.Show();
             settle();
             return *memo.RichTextBox1;
         }},
    };
    for (const auto &b : boxes) {
        QPlainTextEdit &box = b.shown();
        ASSERT_TRUE(box.isVisible()) << b.name;
        const QString before = box.toPlainText();
        pasteNothingInto(box);
        EXPECT_EQ(box.toPlainText(), before) << b.name;
    }
    EXPECT_FALSE(memo.textChanged());
    EXPECT_EQ(window.richtext2henkou, 0);
    key(window.RichTextBox2, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(prompts.messages(), QStringList());
}

} // namespace
