/*
 * Tests how the editor window arranges its panes, fills the variable panel, steps the text size,
 * marks the user's changes and switches colours. The tests open a window through the fixture,
 * drive it by handler calls or keys, and read the widgets' state. Layout tests go through run,
 * which applies a layout, notes the pending timer's interval and stops the timer, so the checks
 * see the layout's first result. Positions are compared in twips with a tolerance, as widgets sit
 * on whole pixels.
 */
#include "editor_fixture.h"

#include "platform/windows/twips.h"
#include "platform/files/text_file.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>

namespace {

class ViewsTest : public EditorFixture {
protected:
    double left(QWidget *control) { return twips::fromPixels(control->x()); }
    void run(Frm編集 &window, int layout)
    {
        // 0, 1 and any other number choose list, edit and two-pane, in the order of layoutNames,
        // so one index serves as layout and as failure label.
        switch (layout) {
        case 0:
            window.個別プログラム名表示_Click();
            break;
        case 1:
            window.編集_Click();
            break;
        default:
            window.w画面_Click();
            break;
        }
        // The list layout's second opening, 100 ms later, would change what the
        // layout left on a slow machine: the timer is looked at, not let run.
        timerInterval = window.Timer1.isActive() ? window.Timer1.interval() : 0;
        window.Timer1.stop();
        settle();
    }
    // What the latest run found: milliseconds if the timer was active, else 0, so an interval from
    // the layout before cannot pass for the new one's.
    int timerInterval = 0;
};

const char *const layoutNames[] = {"list", "edit", "two-pane"};

TEST_F(ViewsTest, EachLayoutFromEachLayoutPlacesShowsAndEnables)
{
    // Nine pairs, from == to included, so choosing the same layout twice is covered as well.
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to) {
            // The framework has already called SetUp, so each pair first tears the fixture down
            // and sets it up anew; the framework's final TearDown then matches the last SetUp.
            // Without this a pair would start in the layout the pair before it left.
            TearDown();
            SetUp();
            Frm編集 &window = open(programs(15, 997));
            run(window, from);
            run(window, to);
            const std::string name = std::string(layoutNames[from]) + " -> " + layoutNames[to];
            const double w = window.Width();
            const bool list = to == 0;
            const bool edit = to == 1;
            EXPECT_EQ(window.RichTextBox1->isVisible(), !edit) << name;
            EXPECT_EQ(window.Text2->isVisible(), list) << name;
            EXPECT_EQ(window.Text1->isVisible(), edit) << name;
            EXPECT_EQ(window.Command1[0]->isVisible(), list) << name;
            // These controls stay hidden when two-pane is entered from the edit layout, so the
            // expectation here and for Label2 depends on from as well as to.
            EXPECT_EQ(window.Command1[14]->isVisible(), list || (to == 2 && from != 1)) << name;
            EXPECT_EQ(window.Label2->isVisible(), to == 2 ? from != 1 : list) << name;
            EXPECT_NEAR(left(window.RichTextBox2), list ? 10320 : edit ? 0 : 4920, 15) << name;
            // For a window 15360 twips wide this expects 15360 - 10320 - 150 = 4890 in the list,
            // 15360 / 4 * 3 - 150 = 11370 in the edit layout and 15360 - 4695 - 150 = 10515 in two
            // panes.
            EXPECT_NEAR(twips::fromPixels(window.RichTextBox2->width()),
                        list ? w - 10320 - 150 : edit ? w / 4 * 3 - 150 : w - 4695 - 150, 15) << name;
            EXPECT_EQ(window.mytimer, list ? 1 : 9) << name;
            // The second run overwrote timerInterval, so the value belongs to the layout under
            // test, not to from.
            if (list) {
                EXPECT_EQ(timerInterval, 100) << name;
            }
            EXPECT_EQ(window.編集->isEnabled(), !edit) << name;
            EXPECT_EQ(window.w画面->isEnabled(), to != 2) << name;
            EXPECT_EQ(window.読出しファイル内検索->isEnabled(), !edit) << name;
            if (to != 2) {
                EXPECT_EQ(QApplication::focusWidget(), list ? static_cast<QWidget *>(window.Text2)
                                                            : static_cast<QWidget *>(window.RichTextBox2))
                    << name;
            }
        }
}

// The program's name above the edit view stays within the part of Label1 that the
// edit view leaves uncovered, in every layout, cut at the label's right end.
TEST_F(ViewsTest, ALongProgramNameShowsOnOneLineAboveTheEditView)
{
    Frm編集 &window = open(encodeCp932(QStringLiteral("O0001 (フランジ 1 外径荒 仕上げ)\r\nM30\r\n")));
    ASSERT_EQ(window.Label1->Caption(), QStringLiteral(" 1:O0001 (フランジ 1 外径荒 仕上げ)"));
    for (int layout = 0; layout < 3; ++layout) {
        run(window, layout);
        const QImage shown = window.Label1->grab().toImage();
        const int uncovered = window.RichTextBox2->y() - window.Label1->y();
        // The label must reach under the edit view; were it shorter, the check on lowest further
        // down could not fail.
        ASSERT_LT(uncovered, shown.height()) << layoutNames[layout];
        int lowest = -1;
        int rightmost = -1;
        // Rows run downwards, so lowest ends as the last row with a dark pixel; both values stay
        // -1 when nothing is drawn.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) < 128) {
                    lowest = y;
                    rightmost = std::max(rightmost, x);
                }
        EXPECT_GE(lowest, 0) << layoutNames[layout];
        EXPECT_LT(lowest, uncovered) << layoutNames[layout];
        EXPECT_GT(rightmost, shown.width() * 3 / 4) << layoutNames[layout];
    }
}

TEST_F(ViewsTest, TheVariablePanelListsVariablesAndProgramNumbers)
{
    Frm編集 &window = open(programs(1));
    // The panel takes a # line with one leading space or none, not with two, and a line with a
    // capital O but not a small one; X#1=2 comes in only after F12.
    window.RichTextBox2->setText(QStringLiteral("O1000\r\n#100=5\r\n #101=2\r\n  #102=1\r\nX#1=2\r\nG00X10.\r\no2000"));
    window.編集_Click();
    EXPECT_EQ(window.Text1->toPlainText(), QStringLiteral("   F12 : 変数更新表示\nO1000\n#100=5\n #101=2"));
    EXPECT_EQ(window.Text1->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
    key(window.RichTextBox2, Qt::Key_F12);
    EXPECT_EQ(window.Text1->toPlainText(), QStringLiteral("   F12 : 変数更新表示\nO1000\n#100=5\n #101=2\nX#1=2"));
}

TEST_F(ViewsTest, SizeStepsStayBetweenThreeAndSeventyThreeAndKeepTheSelection)
{
    Frm編集 &window = open(programs(3, 5));
    EXPECT_EQ(window.RichTextBox2->SelFontSize(), 9.0);
    // A step is 2: 71 reaches 73, but 72 would give 74 and so stays, and 5 goes down to 3, where a
    // further step changes nothing.
    const struct {
        double before;
        Qt::Key key;
        double after;
    } cases[] = {{71, Qt::Key_B, 73}, {72, Qt::Key_B, 72}, {5, Qt::Key_N, 3}, {3, Qt::Key_N, 3}, {9, Qt::Key_B, 11}};
    RichTextBox &view = *window.RichTextBox2;
    for (const auto &c : cases) {
        view.setSelStart(0);
        view.setSelLength(view.TextLength());
        view.setSelFontSize(c.before);
        // A partial selection shows that the step resizes the whole text and still leaves the
        // selection as it was.
        view.setSelStart(7);
        view.setSelLength(3);
        key(&view, c.key, Qt::ControlModifier);
        EXPECT_EQ(view.SelStart(), 7);
        EXPECT_EQ(view.SelLength(), 3);
        view.setSelStart(0);
        view.setSelLength(view.TextLength());
        EXPECT_EQ(view.SelFontSize(), c.after) << c.before;
    }
}

TEST_F(ViewsTest, TheModifiedFlagFollowsTheUsersChangesOnly)
{
    Frm編集 &window = open(programs(3));
    RichTextBox &view = *window.RichTextBox2;
    const struct {
        const char *name;
        std::function<void()> change;
        int flag;
    } cases[] = {
        {"typing", [&] { key(&view, Qt::Key_A); }, 3},
        {"an arrow key", [&] { key(&view, Qt::Key_Right); }, 0},
        {"Ctrl alone", [&] { key(&view, Qt::Key_Control, Qt::ControlModifier); }, 0},
        {"a function key", [&] { key(&view, Qt::Key_F2); }, 0},
        {"a copy", [&] { key(&view, Qt::Key_C, Qt::ControlModifier); }, 0},
        {"an undo", [&] {
             // Typing sets the flag too, so it is cleared before Ctrl+Z to measure the undo alone.
             key(&view, Qt::Key_B);
             window.richtext2henkou = 0;
             key(&view, Qt::Key_Z, Qt::ControlModifier);
         }, 3},
        {"a paste", [&] { QApplication::clipboard()->setText(QStringLiteral("X")); view.paste(); }, 3},
        {"a drop", [&] {
             QMimeData mime;
             mime.setText(QStringLiteral("Y"));
             QDragEnterEvent enter(QPoint(3, 3), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(view.viewport(), &enter);
             QDragMoveEvent move(QPoint(3, 3), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(view.viewport(), &move);
             QDropEvent drop(QPointF(3, 3), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(view.viewport(), &drop);
             EXPECT_TRUE(view.Text().contains(u'Y'));
         }, 3},
        {"a fill", [&] { window.flglock = 0; window.fileload(2); }, 0},
        {"a size step", [&] { window.文字大_Click(); }, 0},
        {"a colour scheme", [&] { key(&view, Qt::Key_F5); window.richtext2henkou = 0; window.fileload(1); }, 0},
    };
    // The cases share one window and run in order, so each acts on the text the earlier ones left;
    // only the flag starts fresh.
    for (const auto &c : cases) {
        window.richtext2henkou = 0;
        c.change();
        EXPECT_EQ(window.richtext2henkou, c.flag) << c.name;
    }
}

TEST_F(ViewsTest, F5SwitchesTheColourSchemeAndBack)
{
    Frm編集 &window = open(programs(2));
    RichTextBox &view = *window.RichTextBox2;
    view.setSelStart(3);
    for (const Colour expected : {Colour(0x800000), colours::yellow}) {
        key(&view, Qt::Key_F5);
        EXPECT_EQ(view.SelStart(), 3);
        // 0x800000 is 8388608, which a float holds exactly, so plain equality works.
        EXPECT_EQ(window.myrich2co, float(expected));
        view.setSelStart(0);
        view.setSelLength(view.TextLength());
        EXPECT_EQ(view.SelColor(), expected);
        view.setSelStart(3);
    }
}

TEST_F(ViewsTest, F6AndF5NarrowAndWidenTheVariablePanelAtTheRightEdge)
{
    Frm編集 &window = open(programs(1));
    window.setTwipsSize(20000, 12000);
    // x 5000 plus width 15000 puts the panel's right edge at the window's 20000; at width 10000
    // its left edge has to move to 10000 to keep it there.
    placeTwips(*window.Text1, 5000, 360, 15000, 9000);
    const struct {
        Qt::Key key;
        double width;
    } steps[] = {{Qt::Key_F6, 10000}, {Qt::Key_F6, 10000}, {Qt::Key_F5, 15000}, {Qt::Key_F5, 15000}};
    for (const auto &step : steps) {
        key(window.Text1, step.key);
        EXPECT_NEAR(twips::fromPixels(window.Text1->width()), step.width, 15);
        EXPECT_NEAR(twips::fromPixels(window.Text1->x()), window.Width() - step.width, 15);
    }
}

} // namespace
