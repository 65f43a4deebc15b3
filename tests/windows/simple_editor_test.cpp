/*
 * Checks the simple editor's window itself: where its controls stand, how it follows a resize, how
 * the text size is stepped, and what hiding and activation do to its state. Sizes are given in
 * twips and converted before they are compared with Qt's pixel geometry. Hiding and showing the
 * window counts as an activation, which changes the text size and forgets the last save, so the
 * tests set their starting state after the window has been shown.
 */
#include "memo_fixture.h"

#include "platform/windows/twips.h"

#include <vector>

namespace {

class SimpleEditorTest : public MemoFixture {};

TEST_F(SimpleEditorTest, SevenButtonsStandAlongTheTopAboveTheText)
{
    frmMemo &window = showMemo(QStringLiteral("O1\r\nM30"), home.filePath(QStringLiteral("O1.rv4")));
    const std::vector<std::pair<CommandButton *, QString>> buttons = {
        {window.Command1, "保存"}, {window.Command2, "送信"}, {window.Command3, "拡大"}, {window.Command4, "縮小"},
        {window.Command5, "描画"}, {window.Command6, "印刷"}, {window.Command7, "終了"}};
    // Adds up the converted widths, so each button must begin at the exact pixel where the one
    // before it ends.
    int left = 0;
    for (const auto &[button, caption] : buttons) {
        EXPECT_EQ(button->Caption(), caption);
        EXPECT_EQ(button->geometry(), QRect(left, 0, twips::toPixels(855), twips::toPixels(615))) << caption.toStdString();
        left += twips::toPixels(855);
    }
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral("   "));
    EXPECT_EQ(window.Label2->Caption(), QStringLiteral("   "));
}

// Loaded 1200 twips lower than its design height, the text box below the buttons
// with 200 twips left under it; never lower than five button heights.
TEST_F(SimpleEditorTest, LoadsLowerThanDesignedAndSnapsBackToFiveButtonHeights)
{
    frmMemo &window = showMemo(QString(), home.filePath(QStringLiteral("O1.rv4")));
    // Called after each change of size. It reads the window's present width and height, so at a
    // height of 6000 twips the text box must take 6000 - 615 - 200 = 5185.
    const auto textBoxFits = [&] {
        EXPECT_EQ(window.RichTextBox1->geometry(),
                  QRect(0, twips::toPixels(615), twips::toPixels(window.Width()),
                        twips::toPixels(window.Height() - 615 - 200)));
    };
    // 7200 is the design height, so the window loads at 6000 twips.
    EXPECT_EQ(window.height(), twips::toPixels(7200 - 1200));
    textBoxFits();

    // 2000 twips is below the limit of 5 * 615 = 3075, so the window must come back to 3075.
    window.resize(window.width(), twips::toPixels(2000));
    settle();
    EXPECT_EQ(window.height(), twips::toPixels(5 * 615));
    textBoxFits();

    // Above the limit the requested height is taken as it is, and the text box follows the new
    // width too.
    window.resize(twips::toPixels(12000), twips::toPixels(8000));
    settle();
    EXPECT_EQ(window.height(), twips::toPixels(8000));
    textBoxFits();
}

enum class Step { Larger, Smaller, Activation };

struct SizeCase {
    const char *meaning;
    // Font size in points given to the whole text before the steps.
    double start;
    std::vector<Step> steps;
    double end;
};

class TextSizeTest : public SimpleEditorTest, public testing::WithParamInterface<SizeCase> {};

// The whole text takes each step, in yellow, and the user's selection stays.
TEST_P(TextSizeTest, StepsTheWholeTextInYellowKeepingTheSelection)
{
    const SizeCase &c = GetParam();
    frmMemo &window = showMemo(QStringLiteral("O1234\r\nG1X10.Z-5.\r\nM30\r\n"), home.filePath("O1234.rv4"));
    RichTextBox &text = *window.RichTextBox1;
    // The size is set after the window has been shown, since the activation would otherwise change
    // it.
    text.setSelStart(0);
    text.setSelLength(text.TextLength());
    text.setSelFontSize(c.start);
    text.setSelStart(7);
    text.setSelLength(4);
    // Four characters are made red so that the yellow at the end proves a recolouring of the whole
    // text and not just an unchanged colour.
    text.setSelColor(colours::red);
    for (const Step step : c.steps) {
        if (step == Step::Larger)
            click(window.Command3);
        else if (step == Step::Smaller)
            click(window.Command4);
        else {
            window.Hide();
            window.Show();
            settle();
        }
    }
    // The selection is checked first, because reading the size and colour of the whole text needs
    // a new selection.
    EXPECT_EQ(text.SelStart(), 7);
    EXPECT_EQ(text.SelLength(), 4);
    text.setSelStart(0);
    text.setSelLength(text.TextLength());
    EXPECT_EQ(text.SelFontSize(), c.end);
    EXPECT_EQ(text.SelColor(), colours::yellow);
}

// A step is two points within 3 to 73: 71 grows to 73 and a second click changes nothing. An
// activation steps down once, from 73 to 71, but leaves 3 alone.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TextSizeTest,
    testing::Values(SizeCase{"NineGrowsToEleven", 9, {Step::Larger}, 11},
                    SizeCase{"SeventyOneGrowsToSeventyThreeAndNoFurther", 71, {Step::Larger, Step::Larger}, 73},
                    SizeCase{"FiveShrinksToThreeAndNoFurther", 5, {Step::Smaller, Step::Smaller}, 3},
                    SizeCase{"ActivationAtSeventyThreeGivesSeventyOne", 73, {Step::Activation}, 71},
                    SizeCase{"ActivationAtThreeKeepsThree", 3, {Step::Activation}, 3}),
    [](const auto &info) { return std::string(info.param.meaning); });

TEST_F(SimpleEditorTest, TheTextStartsAtNinePointsInYellow)
{
    frmMemo &window = showMemo(QStringLiteral("O1\r\nM30"), home.filePath(QStringLiteral("O1.rv4")));
    // Only the length is set, so the selection covers the whole text because the caret stands at
    // the start after the fill.
    window.RichTextBox1->setSelLength(window.RichTextBox1->TextLength());
    EXPECT_EQ(window.RichTextBox1->SelFontSize(), 9);
    EXPECT_EQ(window.RichTextBox1->SelColor(), colours::yellow);
}

// 終了 and the title bar's close both only hide the window: an unsaved text stays
// with its caption in the same window.
TEST_F(SimpleEditorTest, EndAndTheTitleBarHideTheWindowAndKeepItsText)
{
    const QString caption = home.filePath(QStringLiteral("O1.rv4"));
    for (const bool titleBar : {false, true}) {
        frmMemo &window = showMemo(QStringLiteral("O1\r\nunsaved"), caption);
        if (titleBar) {
            window.close();
            settle();
        } else {
            click(window.Command7);
        }
        EXPECT_FALSE(window.isVisible()) << titleBar;
        // The same window object is still loaded, so it was hidden and not unloaded.
        EXPECT_EQ(forms->find<frmMemo>(), &window) << titleBar;
        EXPECT_EQ(window.RichTextBox1->Text(), QStringLiteral("O1\r\nunsaved")) << titleBar;
        EXPECT_EQ(window.Caption(), caption) << titleBar;
    }
}

TEST_F(SimpleEditorTest, EveryActivationForgetsTheLastSave)
{
    frmMemo &window = showMemo(QStringLiteral("O1\r\nM30"), home.filePath(QStringLiteral("O1.rv4")));
    dialogs.answer(home.filePath(QStringLiteral("O1.rv4")));
    click(window.Command1);
    // Makes sure that the save left a path, as otherwise the empty names at the end would prove
    // nothing.
    ASSERT_EQ(window.myfname, home.filePath(QStringLiteral("O1.rv4")));
    // The menu takes the activation and a click into the text brings it back, so the editor is
    // activated here without having been hidden.
    forms->get<frmMenu>().Show();
    settle();
    QTest::mouseClick(window.RichTextBox1->viewport(), Qt::LeftButton);
    settle();
    EXPECT_EQ(forms->active(), &window);
    EXPECT_EQ(window.mydir, QString());
    EXPECT_EQ(window.myfname, QString());
}

} // namespace
