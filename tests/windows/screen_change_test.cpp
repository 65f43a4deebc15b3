#include "editor_fixture.h"

#include <QScreen>

// When the screen's free area changes (a smaller display, another resolution), the
// editor fills the new area and makes its layout again: the list layout's edit view
// ends inside the window.

namespace {

class ScreenChangeTest : public EditorFixture {};

TEST_F(ScreenChangeTest, TheListLayoutFitsTheSmallerScreen)
{
    Frm編集 &window = open(programs(3));
    // Still wide enough for the list layout's edit view, which starts at 688 pixels.
    const QRect smaller(0, 0, window.width() - 40, window.height() - 40);
    ASSERT_GT(smaller.width(), 720);
    // The window manager shrinks the window first, then the screen tells.
    window.setGeometry(smaller);
    settle();
    emit window.screen()->availableGeometryChanged(smaller);
    settle();
    const QWidget &view = *window.RichTextBox2;
    EXPECT_TRUE(view.isVisible());
    EXPECT_LE(view.mapTo(&window, QPoint(view.width(), 0)).x(), smaller.width());
}

} // namespace
