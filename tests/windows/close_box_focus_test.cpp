#include "kept_text_fixture.h"

#include "shell/frm_menu.h"

#include <QTest>

// The layout the close box showed whole is made again once, when the user comes
// back: no later activation makes it again, so none moves the keyboard.

namespace {

class CloseBoxFocusTest : public KeptTextTest {};

// The close box, back through the menu's ファイル編集, a click into the edit view;
// then the file screen opened and closed: the keyboard is still in the edit view.
TEST_F(CloseBoxFocusTest, ALaterActivationLeavesTheKeyboardWhereTheUserPutIt)
{
    Frm編集 &window = openThree();
    window.close();
    settle();
    ASSERT_FALSE(window.isVisible());
    QTest::mouseClick(forms->get<frmMenu>().Command1[0], Qt::LeftButton);
    settle();
    ASSERT_TRUE(window.isVisible());
    QTest::mouseClick(window.RichTextBox2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    ASSERT_EQ(window.focusWidget(), window.RichTextBox2);

    window.読出_Click();
    settle();
    ASSERT_TRUE(fileScreen().isVisible());
    fileScreen().close();
    settle();

    ASSERT_EQ(forms->active(), forms->find<Frm編集>());
    EXPECT_EQ(window.focusWidget(), window.RichTextBox2);
}

}
