#include "file_bytes.h"
#include "kept_text_fixture.h"
#include "run_user.h"

#include "editor/buffer_reading.h"

#include <QDir>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// A file the editor does not take leaves no trace: the machine code follows a file
// only when the editor reads it, a refused hand-over asks nothing, and every way
// back to the editor keeps the window as it was.

namespace {

const QString readOnlyRefused = QStringLiteral("読み取り専用・隠し・特殊なファイルは編集用に開きません\r");

class ComingBackTest : public KeptTextTest {
public:
    using AppFixture::fileScreen;
    using FileScreenTest::program;

    void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
    }

    // The shown file's machine code stays: the menu's option and the extension
    // that Ctrl+S proposes.
    void theMachineCodeIsStillThreesOwn(const char *meaning)
    {
        Frm編集 &window = editor();
        EXPECT_EQ(window.Label3->Caption(), QStringLiteral("rv4")) << meaning;
        EXPECT_TRUE(forms->get<frmMenu>().Option1[0]->Value()) << meaning;
        dialogs.cancel();
        window.保存_Click();
        ASSERT_FALSE(dialogs.shown().empty()) << meaning;
        EXPECT_TRUE(dialogs.shown().back().request.fileName.endsWith(QStringLiteral(".rv4")))
            << meaning << " " << dialogs.shown().back().request.fileName.toStdString();
    }

    void backThroughTheMenu()
    {
        QTest::mouseClick(forms->get<frmMenu>().Command1[0], Qt::LeftButton);
        settle();
        ASSERT_TRUE(editor().isVisible());
    }

    // The files in the program folder.
    QStringList files() const { return QDir(home.path()).entryList(QDir::Files, QDir::Name); }

    // The controls the window shows, by name; "menu" when the menu bar shows all
    // its items.
    static QString shownControls(Frm編集 &window)
    {
        std::vector<std::pair<const QWidget *, QString>> names{
            {window.surface(), QStringLiteral("surface")}, {window.RichTextBox1, QStringLiteral("RichTextBox1")},
            {window.Label3, QStringLiteral("Label3")},     {window.Label2, QStringLiteral("Label2")},
            {window.Text2, QStringLiteral("Text2")},       {window.Label1, QStringLiteral("Label1")},
            {window.RichTextBox2, QStringLiteral("RichTextBox2")}, {window.Text1, QStringLiteral("Text1")}};
        for (int i = 0; i < 27; ++i)
            names.emplace_back(window.Command1[i], QStringLiteral("Command1(%1)").arg(i));
        QStringList shown;
        for (const QWidget *control : window.client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const auto named = std::find_if(names.begin(), names.end(), [&](const auto &n) { return n.first == control; });
            if (control->isVisible())
                shown.append(named == names.end() ? QString::fromUtf8(control->metaObject()->className()) : named->second);
        }
        const QMenuBar *bar = window.findChild<QMenuBar *>();
        const QList<QAction *> items = bar->actions();
        if (bar->isVisible() && std::all_of(items.begin(), items.end(), [](const QAction *item) { return item->isVisible(); }))
            shown.append(QStringLiteral("menu"));
        return shown.join(u' ');
    }

    // A click at the middle of the edit view reaches whatever the window shows
    // there, and the keys go where the click put the keyboard: a line typed at the
    // start of the text. Then Ctrl+S saves into typed.rv4; the bytes saved.
    QByteArray typeALineAndSave(Frm編集 &window, const QString &line)
    {
        const QPoint middle = window.RichTextBox2->geometry().center();
        QWidget *hit = window.client()->childAt(middle);
        if (!hit)
            return {};
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window.client(), middle));
        settle();
        QWidget *keyboard = window.focusWidget();
        if (!keyboard)
            return {};
        QTest::keyClick(keyboard, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(keyboard, line);
        QTest::keyClick(keyboard, Qt::Key_Return);
        settle();
        const QString saved = home.filePath(QStringLiteral("typed.rv4"));
        dialogs.answer(saved);
        key(window.focusWidget(), Qt::Key_S, Qt::ControlModifier);
        return fileBytes(saved);
    }
};

const QString editLayoutShows = QStringLiteral("surface Label3 Label1 RichTextBox2 Text1 menu");

struct WayBack {
    const char *meaning;
    std::function<void(ComingBackTest &, Frm編集 &)> steps;
    QStringList asked; // on the way out and back
};

class WayBackTest : public ComingBackTest, public testing::WithParamInterface<WayBack> {};

// Ctrl+O and OK on X.rvk, the typing kept at the question's save dialog; then
// back to the editor on another way: three.rv4 stays with its machine code.
TEST_P(WayBackTest, AfterADeclinedFileKeepsTheShownFilesMachineCode)
{
    const WayBack &way = GetParam();
    Frm編集 &window = openThree();
    typeInto(window.RichTextBox2, QStringLiteral("KEPT"));
    keepAtTheSaveDialog();
    key(window.RichTextBox2, Qt::Key_O, Qt::ControlModifier);
    openOnTheFileScreen(QStringLiteral("X.rvk"));
    ASSERT_EQ(window.fname, three);
    prompts.clear();
    way.steps(*this, window);
    EXPECT_EQ(prompts.messages(), way.asked) << way.meaning;
    EXPECT_EQ(window.fname, three) << way.meaning;
    EXPECT_TRUE(editTextKept()) << way.meaning;
    theMachineCodeIsStillThreesOwn(way.meaning);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WayBackTest,
    testing::Values(WayBack{"BackToEditing", [](ComingBackTest &t, Frm編集 &) { t.click(t.fileScreen().Command9); }, {}},
                    WayBack{"CtrlQAndTheMenu",
                            [](ComingBackTest &t, Frm編集 &w) {
                                t.prompts.answerMsg(msg::No);
                                t.key(w.RichTextBox2, Qt::Key_Q, Qt::ControlModifier);
                                t.backThroughTheMenu();
                            },
                            {editQuestion}},
                    WayBack{"EscInTheListAndTheMenu",
                            [](ComingBackTest &t, Frm編集 &w) {
                                t.key(w.RichTextBox2, Qt::Key_F9);
                                t.prompts.answerMsg(msg::No);
                                t.key(w.Text2, Qt::Key_Escape);
                                t.backThroughTheMenu();
                            },
                            {editQuestion}},
                    WayBack{"TheFileScreensEndAndTheMenu",
                            [](ComingBackTest &t, Frm編集 &) {
                                t.click(t.fileScreen().Command4);
                                t.backThroughTheMenu();
                            },
                            {}}),
    [](const auto &info) { return std::string(info.param.meaning); });

struct RefusedCase {
    const char *meaning;
    // Puts the file into the program folder; its path.
    std::function<QString(ComingBackTest &)> make;
    // Once the file screen lists it.
    std::function<void(const QString &path)> afterListing;
    std::function<QString(const QString &path)> told;
};

class RefusedHandOverTest : public ComingBackTest, public testing::WithParamInterface<RefusedCase> {};

// OK on a file the editor does not take, with typing in the edit view: the
// refusal is the only box, the typing, three.rv4 and its machine code stay, also
// once the user comes back from the file screen.
TEST_P(RefusedHandOverTest, AsksNothingAndKeepsTheMachineCode)
{
    const RefusedCase &c = GetParam();
    const QString path = c.make(*this);
    Frm編集 &window = openThree();
    typeInto(window.RichTextBox2, QStringLiteral("KEPT"));
    prompts.clear();
    key(window.RichTextBox2, Qt::Key_O, Qt::ControlModifier);
    frmファイル操作 &screen = openScreen();
    select(screen, QDir(path).dirName());
    ASSERT_EQ(screen.Label4->Caption().toStdString(), path.toStdString());
    c.afterListing(path);
    click(screen.Command1);
    EXPECT_EQ(prompts.messages(), QStringList{c.told(path)});
    EXPECT_EQ(window.fname, three);
    EXPECT_TRUE(editTextKept());
    EXPECT_EQ(window.richtext2henkou, 3);
    theMachineCodeIsStillThreesOwn(c.meaning);
    click(screen.Command9);
    theMachineCodeIsStillThreesOwn(c.meaning);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedHandOverTest,
    testing::Values(RefusedCase{"ReadOnly",
                                [](ComingBackTest &t) {
                                    const QString path = t.program(QStringLiteral("RO.rvk"), day(2022));
                                    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
                                    return path;
                                },
                                [](const QString &) {}, [](const QString &path) { return readOnlyRefused + path; }},
                    RefusedCase{"GoneSinceListed",
                                [](ComingBackTest &t) { return t.program(QStringLiteral("GONE.rvk"), day(2022)); },
                                [](const QString &path) { QFile::remove(path); },
                                [](const QString &path) { return bufferText::cannotRead(path); }},
                    RefusedCase{"ALineOverTheLimit",
                                [](ComingBackTest &t) {
                                    return t.program(QStringLiteral("LONG.rvk"), day(2022),
                                                     "O1\r\n" + QByteArray(ProgramBuffer::maxLineLength + 1, 'X') +
                                                         "\r\n");
                                },
                                [](const QString &) {},
                                [](const QString &path) { return bufferText::lineTooLong(path, 2, false); }}),
    [](const auto &info) { return std::string(info.param.meaning); });

// The file screen's 終了, then the menu's ファイル編集, with typing in program 2:
// nothing is asked and nothing read, the answers a question would take stay
// unused, the window keeps its three programs and the typing, and nothing is written.
TEST_F(ComingBackTest, TheFileScreensEndAndBackAsksNothingAndReadsNothing)
{
    Frm編集 &window = openThree();
    typeInto(window.RichTextBox2, QStringLiteral("KEPT"));
    const std::int16_t pend = window.pend;
    const QStringList before = files();
    prompts.clear();
    prompts.answerMsg(msg::Yes);
    dialogs.answer(home.filePath(QStringLiteral("KEPTO0002.rv4")));
    key(window.RichTextBox2, Qt::Key_O, Qt::ControlModifier);
    click(fileScreen().Command4);
    ASSERT_FALSE(window.isVisible());
    backThroughTheMenu();
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(files(), before);
    EXPECT_EQ(window.fname, three);
    EXPECT_EQ(window.pend, pend);
    EXPECT_TRUE(editTextKept());
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral(" 2:O0002"));
    prompts.clear();
    prompts.answerMsg(msg::No);
    clickEntry(3);
    EXPECT_EQ(prompts.messages(), QStringList{editQuestion});
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral(" 3:O0003"));
}

struct CloseBoxCase {
    const char *meaning;
    // From the list layout with program 2 chosen.
    std::function<void(Frm編集 &)> layout;
};

class CloseBoxTest : public ComingBackTest, public testing::WithParamInterface<CloseBoxCase> {};

// The title bar's close box, then the menu's ファイル編集: the window shows what it
// showed before, and a line typed after a click into the edit view is saved.
TEST_P(CloseBoxTest, TheEditorComesBackAsItWas)
{
    const CloseBoxCase &c = GetParam();
    Frm編集 &window = openThree();
    c.layout(window);
    settle();
    const QString shown = shownControls(window);
    window.close();
    settle();
    ASSERT_FALSE(window.isVisible());
    backThroughTheMenu();
    EXPECT_EQ(shownControls(window), shown);
    EXPECT_TRUE(typeALineAndSave(window, QStringLiteral("(TYPED)")).startsWith("(TYPED)\r\nO0002\r\nG0X1\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CloseBoxTest,
    testing::Values(CloseBoxCase{"List", [](Frm編集 &) {}},
                    CloseBoxCase{"Edit", [](Frm編集 &w) { w.編集->trigger(); }},
                    CloseBoxCase{"TwoPaneFromTheList", [](Frm編集 &w) { w.w画面->trigger(); }},
                    CloseBoxCase{"TwoPaneFromTheEdit",
                                 [](Frm編集 &w) {
                                     w.編集->trigger();
                                     w.w画面->trigger();
                                 }}),
    [](const auto &info) { return std::string(info.param.meaning); });

class CloseBoxMidRunTest : public ComingBackTest, public testing::WithParamInterface<CloseBoxCase> {};

// A drawing run ended by the close box, from the list or the edit layout: back
// through the menu, the window shows the edit layout, its menu bar included, and
// a line typed into the edit view is saved.
TEST_P(CloseBoxMidRunTest, TheEditorComesBackInTheEditLayout)
{
    Frm編集 &window = openThree();
    GetParam().layout(window);
    settle();
    prompts.answerInput(QStringLiteral("m"));
    User user([&] {
        window.close();
        return true;
    });
    window.描画_Click();
    settle();
    ASSERT_FALSE(window.isVisible());
    backThroughTheMenu();
    EXPECT_EQ(shownControls(window), editLayoutShows);
    EXPECT_TRUE(typeALineAndSave(window, QStringLiteral("(TYPED)")).startsWith("(TYPED)\r\nO0002\r\nG0X1\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, CloseBoxMidRunTest,
                         testing::Values(CloseBoxCase{"List", [](Frm編集 &) {}},
                                         CloseBoxCase{"Edit", [](Frm編集 &w) { w.編集->trigger(); }}),
                         [](const auto &info) { return std::string(info.param.meaning); });

// The close box with a changed read view, kept by Cancel at its question: the
// user stays in the window as it was.
TEST_F(ComingBackTest, CancelAtTheCloseBoxesQuestionKeepsTheWindowAsItWas)
{
    Frm編集 &window = openThree();
    typeInto(window.RichTextBox1, QStringLiteral("RVTYPED"));
    const QString shown = shownControls(window);
    prompts.clear();
    prompts.answerMsg(msg::Cancel);
    window.close();
    settle();
    EXPECT_EQ(prompts.messages(), QStringList{readViewQuestion});
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(shownControls(window), shown);
}

} // namespace
