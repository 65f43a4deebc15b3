#include "editor_fixture.h"
#include "memo_fixture.h"

#include "editor/find_dialogs.h"
#include "platform/canvas/colour.h"
#include "platform/windows/twips.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include <optional>
#include <utility>

// An undo or a redo of typing leaves the text in the colour scheme and the size
// the window shows, whatever formatting came after the typing.

namespace {

// The colour and the size of the whole text; none where it holds several.
std::pair<std::optional<Colour>, std::optional<double>> lookOf(RichTextBox &view)
{
    const int start = view.SelStart();
    const int length = view.SelLength();
    view.setSelStart(0);
    view.setSelLength(view.TextLength());
    const auto look = std::pair(view.SelColor(), view.SelFontSize());
    view.setSelStart(start);
    view.setSelLength(length);
    return look;
}

const Colour navy = 0x800000;

class UndoInTheEditView : public EditorFixture {
protected:
    // A test before that ended the program leaves Qt's exit of the event loops
    // pending, which ends the context menu's own loop at once: one run of the
    // application's loop takes it.
    void SetUp() override
    {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        EditorFixture::SetUp();
    }

    // The edit view of program 1, clicked into at its start.
    RichTextBox &editView()
    {
        Frm編集 &window = open(programs(3));
        RichTextBox &view = *window.RichTextBox2;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        return view;
    }

    // The view's context menu opened by the mouse and its Undo chosen with the keys
    // once the menu is up.
    void undoThroughTheContextMenu(RichTextBox &view)
    {
        bool chosen = false;
        int looks = 0;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) {
                if (++looks > 500)
                    look.stop();
                return;
            }
            look.stop();
            for (QAction *item : menu->actions())
                if (item->objectName() == QLatin1String("edit-undo") && item->isEnabled()) {
                    menu->setActiveAction(item);
                    QTest::keyClick(menu, Qt::Key_Return);
                    chosen = true;
                }
            menu->close();
        });
        look.start(10);
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(view.viewport(), &event);
        settle();
        EXPECT_TRUE(chosen) << "no Undo in the menu";
    }
};

TEST_F(UndoInTheEditView, TypingTakenBackAfterTheLightSchemeKeepsIt)
{
    RichTextBox &view = editView();
    const double size = lookOf(view).second.value_or(0);
    QTest::keyClicks(&view, QStringLiteral("ABC"));
    key(&view, Qt::Key_F5);
    key(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(view.Text().contains(QStringLiteral("ABC")));
    EXPECT_EQ(lookOf(view), std::pair(std::optional(navy), std::optional(size)));

    view.redoEdit();
    settle();
    EXPECT_TRUE(view.Text().startsWith(QStringLiteral("ABC")));
    EXPECT_EQ(lookOf(view), std::pair(std::optional(navy), std::optional(size)));
    // Typed next in the scheme too.
    QTest::keyClicks(&view, QStringLiteral("D"));
    EXPECT_EQ(lookOf(view), std::pair(std::optional(navy), std::optional(size)));
}

TEST_F(UndoInTheEditView, TypingTakenBackAfterALargerSizeKeepsItAndARedoBringsTheTypingBack)
{
    RichTextBox &view = editView();
    const auto [colour, size] = lookOf(view);
    QTest::keyClicks(&view, QStringLiteral("XY"));
    key(&view, Qt::Key_B, Qt::ControlModifier);
    key(&view, Qt::Key_Delete);
    key(&view, Qt::Key_B, Qt::ControlModifier);
    key(&view, Qt::Key_Z, Qt::ControlModifier);
    key(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(view.Text().startsWith(QStringLiteral("XY")));
    EXPECT_EQ(lookOf(view), std::pair(colour, std::optional(size.value_or(0) + 4)));

    view.redoEdit();
    view.redoEdit();
    settle();
    EXPECT_TRUE(view.Text().startsWith(QStringLiteral("XY")));
    EXPECT_EQ(view.Text().mid(2, 5), QStringLiteral("0001\r"));
    EXPECT_EQ(lookOf(view), std::pair(colour, std::optional(size.value_or(0) + 4)));
}

// The context menu's Undo over the program's formatting alone (a size step, the
// light scheme) is no typing: the text and its formatting stay, and the next
// program switch asks nothing.
TEST_F(UndoInTheEditView, TheContextMenusUndoTakesNoFormattingBackAndIsNoTyping)
{
    RichTextBox &view = editView();
    Frm編集 &window = editor();
    const auto [colour, size] = lookOf(view);
    const QString text = view.Text();
    key(&view, Qt::Key_B, Qt::ControlModifier);
    key(&view, Qt::Key_F5);
    window.richtext2henkou = 0;
    undoThroughTheContextMenu(view);
    undoThroughTheContextMenu(view);
    EXPECT_EQ(window.richtext2henkou, 0);
    EXPECT_EQ(view.Text(), text);
    EXPECT_EQ(lookOf(view), std::pair(std::optional(navy), std::optional(size.value_or(0) + 2)));

    QTest::mouseClick(window.surface(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(5290 / twips::perPixel), int((450 + 179 + 90) / twips::perPixel)));
    settle();
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral(" 2:O0002"));
}

// A find hit coloured after the typing colours no more than the hit: Ctrl+Z takes
// the typing back and leaves all of the text in the scheme's colour.
TEST_F(UndoInTheEditView, TypingTakenBackAfterAColouredFindHitLeavesAllInTheSchemesColour)
{
    RichTextBox &view = editView();
    const auto look = lookOf(view);
    ASSERT_TRUE(look.first.has_value());
    QTest::keyClicks(&view, QStringLiteral("ABC"));
    key(&view, Qt::Key_F, Qt::ControlModifier);
    frm検索 &find = forms->get<frm検索>();
    QTest::keyClicks(find.Text1, QStringLiteral("G0"));
    key(find.Text1, Qt::Key_Return);
    ASSERT_EQ(view.SelText(), QStringLiteral("G0"));
    ASSERT_EQ(view.SelColor(), colours::cyan);
    key(find.Text1, Qt::Key_Escape);
    key(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(view.Text().contains(QStringLiteral("ABC")));
    EXPECT_EQ(lookOf(view), look);
}

class UndoInTheSimpleEditor : public MemoFixture {};

TEST_F(UndoInTheSimpleEditor, TypingTakenBackAfterTwoLargerStepsKeepsTheSize)
{
    frmMemo &window = showMemo(QStringLiteral("O1\r\nG0X1.\r\n"), home.filePath(QStringLiteral("O1.rv4")));
    RichTextBox &view = *window.RichTextBox1;
    const double size = lookOf(view).second.value_or(0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(&view, QStringLiteral("XYZ"));
    click(window.Command3);
    click(window.Command3);
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(view.Text(), QStringLiteral("O1\r\nG0X1.\r\n"));
    EXPECT_EQ(lookOf(view), std::pair(std::optional(colours::yellow), std::optional(size + 4)));

    view.redoEdit();
    settle();
    EXPECT_EQ(view.Text(), QStringLiteral("XYZO1\r\nG0X1.\r\n"));
    EXPECT_EQ(lookOf(view), std::pair(std::optional(colours::yellow), std::optional(size + 4)));
}

} // namespace
