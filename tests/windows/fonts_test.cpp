/*
 * Checks the fonts of the program's windows in two ways. One test walks through the controls of
 * nine windows and compares each font with a table of exceptions; the other steps the edit text's
 * size down and up to its limits.
 */
#include "editor_fixture.h"

#include "editor/find_dialogs.h"
#include "editor/frm_memo.h"
#include "serial/frm_232cset.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>

#include <map>

namespace {

class FontsTest : public EditorFixture {};

const QString proportional = QStringLiteral("IPAPGothic");
const QString fixed = QStringLiteral("IPAGothic");

// A control whose text its window's table gives a font of its own; it holds for the
// control's parts (a text box's viewport, its scroll bars) too.
struct OwnFont {
    double points;
    bool bold;
    QString family;
};

// The control's own entry in the table, or that of the nearest control it is part
// of; every other control's text is 9 points, regular, in the proportional face.
OwnFont expectedFont(const QWidget *widget, const std::map<const QWidget *, OwnFont> &table)
{
    // The walk starts at the control itself, so its own entry wins over a parent's. A viewport
    // without an entry takes that of its text box one step up.
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (const auto entry = table.find(w); entry != table.end())
            return entry->second;
    return {9, false, proportional};
}

TEST_F(FontsTest, EveryControlHasTheTextSizeWeightAndFaceOfItsWindowsTable)
{
    start();
    Frm編集 &edit = editor();
    frmMemo &memo = forms->get<frmMemo>();
    frmファイル操作 &screen = fileScreen();
    const std::map<const QWidget *, OwnFont> table = {
        {edit.RichTextBox1, {9, false, fixed}},
        {edit.Label3, {9, true, proportional}},
        {edit.Text2, {8.25, false, proportional}},
        {edit.Label1, {11.25, false, proportional}},
        {edit.RichTextBox2, {9, false, fixed}},
        {edit.Text1, {12, false, fixed}},
        {memo.RichTextBox1, {9, false, fixed}},
        {screen.List4, {9, false, fixed}},
        {screen.List2, {9, false, fixed}},
        {screen.List3, {9, false, fixed}},
    };
    const std::vector<Form *> windows = {&forms->get<frmMenu>(),    &edit,   &forms->get<frm検索>(),
                                         &forms->get<frm置換>(),    &forms->get<frm読出しファイル内検索>(),
                                         &memo,                      &screen, &forms->get<frmrs232c>(),
                                         &forms->get<frm232cset>()};
    int controls = 0;
    for (const Form *window : windows) {
        // The search is recursive, so the inner parts of text boxes and lists are checked too.
        for (const QWidget *control : window->findChildren<QWidget *>()) {
            const OwnFont expected = expectedFont(control, table);
            const std::string where = (window->Caption() + u' ' + QString::fromLatin1(control->metaObject()->className())).toStdString();
            // Exact comparison works because 8.25 and 11.25 have exact binary values. A font sized
            // in pixels reports -1 here and fails.
            EXPECT_EQ(control->font().pointSizeF(), expected.points) << where;
            EXPECT_EQ(control->font().bold(), expected.bold) << where;
            // Qt gives the family that was asked for, not the one the font system matched to it.
            EXPECT_EQ(control->font().family(), expected.family) << where;
            ++controls;
        }
    }
    EXPECT_GT(controls, 100);
}

TEST_F(FontsTest, TheSizeStepsReachThreeAndSeventyThreeWhateverTheDesktopsSize)
{
    const QFont desktop = QApplication::font();
    QFont larger = desktop;
    larger.setPointSizeF(10);
    QApplication::setFont(larger);
    Frm編集 &window = open(programs(1, 3));
    // The 10-point font is needed only while the window is built. It applies to the whole
    // application, so it is put back before anything is checked.
    QApplication::setFont(desktop);
    RichTextBox &view = *window.RichTextBox2;
    EXPECT_EQ(view.SelFontSize(), 9.0);
    for (const auto &[step, last] : {std::pair{&Frm編集::文字小_Click, 3.0}, std::pair{&Frm編集::文字大_Click, 73.0}}) {
        QList<double> reached;
        // The second pass starts from the 3 points the first one ended on. In steps of 2 it takes
        // 35 calls to reach 73 and one more to see the size repeat, within the 40.
        for (int i = 0; i < 40; ++i) {
            view.setSelStart(0);
            view.setSelLength(view.TextLength());
            (window.*step)();
            // A missing size counts as 0, which fails the check for odd sizes below.
            const double size = view.SelFontSize().value_or(0);
            if (!reached.isEmpty() && reached.back() == size)
                break;
            reached.append(size);
        }
        EXPECT_EQ(reached.back(), last);
        for (const double size : reached)
            EXPECT_EQ(int(size) % 2, 1) << size;
    }
}

} // namespace
