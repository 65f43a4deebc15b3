#include "editor_fixture.h"
#include "file_bytes.h"


// A program file holding bytes that code page 932 cannot map, opened in the editor
// and saved again: every byte comes back as it was, through the edit view and
// through the read view, and the views find such a byte's stand-in as one
// character that matches only itself.

namespace {

const QByteArray program = "O0001(\x85\x40\x80)\r\nG0X1.\xa0\xfd\xfe\xff\r\n(\x88\r\nM30\r\n";

class StandInTest : public EditorFixture {
protected:
    QString target(const QString &name) const { return home.filePath(name); }
};

TEST_F(StandInTest, TheEditTextIsSavedWithEveryByteAsItWas)
{
    Frm編集 &window = open(program);
    window.richtext2henkou = 3;
    dialogs.answer(target(QStringLiteral("saved.rv4")));
    key(window.RichTextBox2, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The edit text ends with its last line's end; the save adds the empty line.
    EXPECT_EQ(fileBytes(target(QStringLiteral("saved.rv4"))), program + "\r\n\r\n");
}

TEST_F(StandInTest, TheReadViewCopyKeepsEveryByte)
{
    Frm編集 &window = open("%\r\n" + program);
    dialogs.answer(target(QStringLiteral("copy.rv4")));
    window.読出し画面保存_Click();
    EXPECT_TRUE(fileBytes(target(QStringLiteral("copy.rv4"))).contains(program));
}

TEST_F(StandInTest, TheViewsFindAStandInAsOneCharacterOfItsOwn)
{
    Frm編集 &window = open(program);
    for (RichTextBox *view : {window.RichTextBox1, window.RichTextBox2}) {
        const QString text = view->Text();
        EXPECT_EQ(view->Find(QStringLiteral(u"\xDC85@\xDC80"), 0), text.indexOf(QStringLiteral(u"\xDC85"))) << view;
        EXPECT_EQ(view->Find(QStringLiteral(u"\xDC88"), 0), text.indexOf(QStringLiteral(u"(\xDC88")) + 1) << view;
        EXPECT_EQ(view->Find(QStringLiteral(u"\xDC81"), 0), -1) << view;
        EXPECT_EQ(view->Find(QStringLiteral(u"\x0085"), 0), -1) << view;
    }
}

}
