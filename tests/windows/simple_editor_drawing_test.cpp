#include "memo_fixture.h"
#include "run_user.h"

#include <QDir>

#include <stdexcept>

namespace {

class MemoDrawingTest : public MemoFixture {
protected:
    void SetUp() override
    {
        MemoFixture::SetUp();
        answersEndTheRun(prompts);
    }

    // True when the seven buttons, the labels and the text are all hidden (all shown).
    static bool controlsHidden(const frmMemo &window, bool hidden = true)
    {
        for (const QWidget *control : std::initializer_list<const QWidget *>{
                 window.Command1, window.Command2, window.Command3, window.Command4, window.Command5, window.Command6,
                 window.Command7, window.Label1, window.Label2, window.RichTextBox1})
            if (control->isHidden() != hidden)
                return false;
        return true;
    }
    static bool controlsShown(const frmMemo &window) { return controlsHidden(window, false); }
};

const QString moves = QStringLiteral("O0001\r\nG0X0Z0\r\nG1X20.Z-10.\r\nG2X40.Z-20.R10.\r\nM30\r\n");

// The run takes the main editor's lathe type without asking, on the maximised
// window with every control hidden, and gives the controls back when the user
// leaves it.
TEST_F(MemoDrawingTest, DrawsWithTheMainEditorsLatheTypeWithoutAsking)
{
    for (const char *type : {"m", "t"}) {
        frmMemo &window = showMemo(moves, home.filePath(QStringLiteral("O0001.rv4")));
        editor().Tag = QString::fromLatin1(type);
        bool hidden = false;
        bool maximised = false;
        QImage atTheEnd;
        User user([&] {
            hidden = hidden || controlsHidden(window);
            maximised = maximised || window.isMaximized();
            if (window.engine().state().keycmd == QLatin1String("zzz"))
                atTheEnd = window.picture();
            return leaveAtTheEnd(window);
        });
        click(window.Command5);
        EXPECT_EQ(window.engine().state().lathemode, QString::fromLatin1(type));
        EXPECT_TRUE(hidden) << type;
        EXPECT_TRUE(maximised) << type;
        EXPECT_TRUE(controlsShown(window)) << type;
        EXPECT_FALSE(window.drawing()) << type;
        EXPECT_TRUE(hasColour(atTheEnd, QColor(255, 255, 0))) << type << ": linear move";
        EXPECT_TRUE(hasColour(atTheEnd, QColor(0, 255, 255))) << type << ": G2 arc";
        EXPECT_TRUE(prompts.log().filter(QStringLiteral("描画モード")).isEmpty()) << type;
        EXPECT_EQ(editor().Tag.get(), QString::fromLatin1(type));
    }
}

// The keys pressed during a run go to the window's key handler from the first
// block on; none reaches the hidden text, whose characters and caret stay.
TEST_F(MemoDrawingTest, KeysOfARunGoToTheWindowNotToTheHiddenText)
{
    frmMemo &window = showMemo(moves, home.filePath(QStringLiteral("O0001.rv4")));
    KeysDuringARun user(window, *window.RichTextBox1);
    click(window.Command5);
    EXPECT_EQ(user.seen, QStringList({"U", "B", "9", "65"}));
    EXPECT_EQ(window.RichTextBox1->Text(), moves);
    EXPECT_EQ(window.RichTextBox1->SelStart(), 9);
    EXPECT_FALSE(window.textChanged());
    EXPECT_EQ(window.focusWidget(), window.RichTextBox1);
}

// The corners of a region zoom pass through the Tags of the first four buttons;
// a click outside a run is nobody's.
TEST_F(MemoDrawingTest, TwoClicksZoomIntoARegionThroughTheButtonsTags)
{
    frmMemo &window = showMemo(moves, home.filePath(QStringLiteral("O0001.rv4")));
    QTest::mouseClick(window.surface(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(window.engine().state().keycmd, QString());
    QStringList corners;
    RegionZoomUser user(
        window, [&] { return window.drawing() && window.engine().run()->fakekey == 0; },
        [&] { corners = {window.Command1->Tag, window.Command2->Tag, window.Command3->Tag, window.Command4->Tag}; });
    click(window.Command5);
    EXPECT_EQ(prompts.messages(),
              QStringList({QStringLiteral("左上隅をポイントしてください"), QStringLiteral("右下隅をポイントしてください")}));
    EXPECT_EQ(corners, QStringList({"4500", "3000", "6000", "3900"}));
    EXPECT_NE(window.engine().statics().myscale, user.scaleBefore);
    EXPECT_EQ(window.Command1->Tag.get(), QString());
}

struct FetchCase {
    const char *meaning;
    // The caption names a file in the folder "shop" of the test's folder; otherwise
    // the caption has no folder and the process's current folder is "shop".
    bool captionFolder;
};

class MemoFetchTest : public MemoDrawingTest, public testing::WithParamInterface<FetchCase> {
protected:
    void TearDown() override
    {
        QDir::setCurrent(before_);
        MemoDrawingTest::TearDown();
    }

private:
    QString before_ = QDir::currentPath();
};

// A called program comes from the folder of the caption's path, or from the current
// folder when the caption names none; a missing one is named without a folder.
TEST_P(MemoFetchTest, TakesACalledProgramFromTheCaptionsFolder)
{
    QDir(home.path()).mkdir(QStringLiteral("shop"));
    const QString shop = home.filePath(QStringLiteral("shop"));
    writeFile(QStringLiteral("shop/O9001.rv4"), "O9001\r\nG1U10.\r\nM99\r\n");
    writeFile(QStringLiteral("O9002.rv4"), "O9002\r\nM99\r\n");
    QDir::setCurrent(GetParam().captionFolder ? home.path() : shop);
    const QString caption = GetParam().captionFolder ? shop + QStringLiteral("/O0001.rv4") : QStringLiteral("O0001");
    frmMemo &window = showMemo(QStringLiteral("O0001\r\nG0X0Z0\r\nG65P9001\r\nG65P9002\r\nM30\r\n"), caption);
    User user([&] { return leaveAtTheEnd(window); });
    click(window.Command5);
    EXPECT_EQ(prompts.messages(),
              QStringList({QStringLiteral("ファイル： O9002  が見つかりません 実行せずに先に進みます")}));
    EXPECT_EQ(window.Caption(), caption);
}

INSTANTIATE_TEST_SUITE_P(Folders, MemoFetchTest,
                         testing::Values(FetchCase{"CaptionWithFolder", true}, FetchCase{"CaptionWithoutFolder", false}),
                         [](const auto &info) { return std::string(info.param.meaning); });

TEST_F(MemoDrawingTest, ClosingTheWindowEndsTheRunAndKeepsTheTextWithTheControls)
{
    frmMemo &window = showMemo(moves, home.filePath(QStringLiteral("O0001.rv4")));
    User user([&] {
        if (!window.drawing())
            return false;
        window.close();
        return true;
    });
    click(window.Command5);
    EXPECT_FALSE(window.drawing());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(forms->find<frmMemo>(), &window);
    EXPECT_EQ(window.RichTextBox1->Text(), moves);
    window.Show();
    settle();
    EXPECT_TRUE(controlsShown(window));
    EXPECT_EQ(window.focusWidget(), window.RichTextBox1);
}

// Message boxes that fail on the missing-program message, as a failure no part of
// the run handles.
class FailingPrompts : public ScriptedPrompts {
public:
    msg::Answer msgBox(const QString &text, int style, const QString &title) override
    {
        if (text.startsWith(QStringLiteral("ファイル：")))
            throw std::runtime_error("no box");
        return ScriptedPrompts::msgBox(text, style, title);
    }
};

TEST_F(MemoDrawingTest, AFailureEscapingTheRunGivesTheControlsBackWithAMessage)
{
    FailingPrompts failing;
    answersEndTheRun(failing);
    forms = std::make_unique<Forms>(failing, dialogs);
    registerWindows(*forms);
    frmMemo &window = showMemo(QStringLiteral("O0001\r\nG0X0Z0\r\nG65P9002\r\nM30\r\n"), home.filePath("O0001.rv4"));
    window.Command5_Click();
    EXPECT_FALSE(window.drawing());
    EXPECT_TRUE(controlsShown(window));
    EXPECT_EQ(failing.messages(), QStringList{QStringLiteral("描画を続けられませんでした\r\nno box")});
    EXPECT_EQ(window.focusWidget(), window.RichTextBox1);

    User user([&] { return leaveAtTheEnd(window); });
    window.engine().state().keycmd.clear();
    writeFile(QStringLiteral("O9002.rv4"), "O9002\r\nM99\r\n");
    window.setCaption(home.filePath(QStringLiteral("O0001.rv4")));
    window.Command5_Click();
    EXPECT_EQ(failing.messages().size(), 1);
    EXPECT_TRUE(controlsShown(window));
    forms.reset();
}

} // namespace
