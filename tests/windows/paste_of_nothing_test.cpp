#include "paste_fixture.h"

#include <QUrl>

// A paste with nothing on the clipboard, or nothing a text box can read, leaves
// every text box of the windows as it was, and counts as no edit.

namespace {

class PasteOfNothingTest : public PasteFixture {
protected:
    // The clipboard cleared, holding no format (as when nothing on the display owns
    // it), only a format that is no text, or file links alone or with their
    // addresses as text (as file managers offer a copied file); then Ctrl+V and
    // Shift+Insert in the box, clicked into first.
    void pasteNothingInto(QPlainTextEdit &box)
    {
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        for (int kind = 0; kind < 5; ++kind) {
            if (kind == 0) {
                QApplication::clipboard()->clear();
            } else {
                auto *source = new QMimeData;
                if (kind == 2)
                    source->setData(QStringLiteral("application/x-vexonc-unknown"), "G0X1.");
                if (kind >= 3)
                    source->setUrls({QUrl::fromLocalFile(home.filePath(QStringLiteral("O0001.rv4")))});
                if (kind == 4)
                    source->setText(source->urls().front().toString() + QStringLiteral("\r\n"));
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
    for (const Box &b : boxes(window)) {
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
