#include "scripted_file_dialogs.h"
#include "scripted_prompts.h"

#include "platform/windows/forms.h"
#include "platform/windows/on_screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QMoveEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct FitCase {
    const char *meaning;
    QRect frame;
    QRect expected;
};

// An area of 1000 x 700 whose top 30 pixels hold a panel.
const QRect area(0, 30, 1000, 700);

class FittedFrameTest : public testing::TestWithParam<FitCase> {};

TEST_P(FittedFrameTest, MovesTheFrameIntoTheAreaKeepingItsSizeWhereItFits)
{
    EXPECT_EQ(fittedFrame(GetParam().frame, area), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FittedFrameTest,
    testing::Values(FitCase{"InsideStays", QRect(100, 200, 640, 400), QRect(100, 200, 640, 400)},
                    FitCase{"BelowTheBottomMovesUp", QRect(100, 615, 640, 400), QRect(100, 330, 640, 400)},
                    FitCase{"PastTheRightMovesLeft", QRect(900, 100, 640, 400), QRect(360, 100, 640, 400)},
                    FitCase{"PastBothMovesUpAndLeft", QRect(990, 690, 640, 400), QRect(360, 330, 640, 400)},
                    FitCase{"UnderThePanelMovesDown", QRect(-50, 0, 640, 400), QRect(0, 30, 640, 400)},
                    FitCase{"TooHighIsCutToTheArea", QRect(100, 500, 640, 900), QRect(100, 30, 640, 700)},
                    FitCase{"TooWideIsCutToTheArea", QRect(300, 100, 1200, 400), QRect(0, 100, 1000, 400)}),
    [](const auto &info) { return std::string(info.param.meaning); });

class Window : public Form {
public:
    static constexpr const char *formName = "Window";
    using Form::Form;
};

bool inside(const QWidget &window)
{
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

// Windows shown where the program's registry runs, on the screen-less platform's
// own screen (800 x 600 here).
class OnScreenTest : public testing::Test {
protected:
    void SetUp() override { forms.add<Window>(); }
    void TearDown() override { QCoreApplication::processEvents(); }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QRect screenArea() const { return forms.get<Window>().screen()->availableGeometry(); }

    ScriptedPrompts prompts;
    ScriptedFileDialogs dialogs;
    mutable Forms forms{prompts, dialogs};
};

struct ShownCase {
    const char *meaning;
    // Where the window stands before it is shown, given the screen's area.
    std::function<QRect(const QRect &screen)> before;
    // Whether it is shown as a dialog of its own rather than a window of the registry.
    bool dialog;
    bool fits = true;
};

class ShownWindowTest : public OnScreenTest, public testing::WithParamInterface<ShownCase> {};

TEST_P(ShownWindowTest, IsShownWhollyInsideTheScreenKeepingItsSizeWhereItFits)
{
    const QRect screen = screenArea();
    const QRect before = GetParam().before(screen);
    std::unique_ptr<QDialog> dialog;
    QWidget *window = &forms.get<Window>();
    if (GetParam().dialog) {
        dialog = std::make_unique<QDialog>(window);
        window = dialog.get();
    }
    window->resize(before.size());
    window->move(before.topLeft());
    if (GetParam().dialog)
        window->show();
    else
        forms.show(*static_cast<Form *>(window));
    // Placed before it is drawn for the first time.
    EXPECT_TRUE(screen.intersected(window->geometry()) == window->geometry());
    settle();
    EXPECT_TRUE(inside(*window)) << window->frameGeometry().x() << "," << window->frameGeometry().y();
    const QSize frame = window->frameGeometry().size();
    EXPECT_EQ(frame, frame.boundedTo(screen.size()));
    if (GetParam().fits) {
        EXPECT_EQ(window->size(), before.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ShownWindowTest,
    testing::Values(
        ShownCase{"WindowMovedTo615", [](const QRect &) { return QRect(100, 615, 640, 400); }, false},
        ShownCase{"WindowAtTheScreensBottomRightCorner",
                  [](const QRect &s) { return QRect(s.right() - 10, s.bottom() - 10, 300, 200); }, false},
        ShownCase{"WindowLargerThanTheScreen",
                  [](const QRect &s) { return QRect(50, 50, s.width() + 200, s.height() + 200); }, false,
                  false},
        ShownCase{"DialogMovedTo615", [](const QRect &) { return QRect(100, 615, 300, 150); }, true},
        ShownCase{"DialogLeftOfTheScreen", [](const QRect &) { return QRect(-400, 100, 300, 150); }, true}),
    [](const auto &info) { return std::string(info.param.meaning); });

// The window put at the place, and the move reported as the window system reports
// it: the window manager's placing of a window, or the user's dragging of one.
void movedByTheWindowSystem(QWidget &window, QPoint place)
{
    const QPoint before = window.pos();
    window.move(place);
    QMoveEvent move(window.pos(), before);
    QSpontaneKeyEvent::setSpontaneous(&move);
    QApplication::instance()->notify(&window, &move);
}

// The window manager places a shown window partly off the screen: it is moved in.
// Later the user drags it partly off the screen: it stays there, until it is
// shown again.
TEST_F(OnScreenTest, APlacingOffTheScreenIsMendedAndADragIsNot)
{
    Window &window = forms.get<Window>();
    window.resize(640, 400);
    window.Show();
    settle();
    movedByTheWindowSystem(window, QPoint(100, 615));
    settle();
    EXPECT_TRUE(inside(window)) << window.frameGeometry().y();
    EXPECT_EQ(window.size(), QSize(640, 400));

    const QPoint offTheEdge = screenArea().bottomRight() - QPoint(100, 100);
    movedByTheWindowSystem(window, offTheEdge);
    settle();
    EXPECT_EQ(window.frameGeometry().topLeft(), offTheEdge);

    window.Hide();
    settle();
    window.Show();
    settle();
    EXPECT_TRUE(inside(window));
    EXPECT_EQ(window.size(), QSize(640, 400));
}

} // namespace
