#include "file_screen_fixture.h"

#include "editor/frm_edit.h"
#include "filescreen/listing_rules.h"

#include "platform/windows/rich_text_box.h"

#include <QTest>

namespace {

// A folder of one program, changed after it: "." and ".." are dated by the folder
// and top the listing, and the program, the newest, is its last row. It is
// selected all the same, and Enter reads it.
TEST_F(FileScreenTest, TheFirstListingSelectsTheOneProgramInItsLastRow)
{
    frmMenu &menu = start();
    program(QStringLiteral("O1.rv4"), QDateTime::currentDateTime().addDays(-1), "O0001\r\nM30\r\n");
    ASSERT_TRUE(setModified(home.path(), QDateTime::currentDateTime()));
    QTest::mouseClick(menu.Command1[0], Qt::LeftButton);
    settle();
    frmファイル操作 &screen = fileScreen();
    const int last = screen.List1->ListCount() - 1;
    ASSERT_GE(last, 1);
    ASSERT_EQ(screen.List1->List(last), QStringLiteral("O1.rv4"));
    for (int above = 0; above < last; ++above)
        ASSERT_TRUE(dotName(screen.List1->List(above))) << above;

    EXPECT_EQ(screen.List1->ListIndex(), last);
    EXPECT_EQ(screen.Label4->Caption(), home.filePath(QStringLiteral("O1.rv4")));
    QTest::keyClick(screen.List1, Qt::Key_Return);
    settle();
    EXPECT_EQ(editor().fname, home.filePath(QStringLiteral("O1.rv4")));
    EXPECT_EQ(editor().RichTextBox2->Text(), QStringLiteral("O0001\r\nM30\r\n"));
}

}
