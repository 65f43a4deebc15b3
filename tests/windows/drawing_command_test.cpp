/*
 * Runs the editor's drawing command on small lathe programs and checks the picture, the keys, the
 * prompts and the window it gives back. A test queues the prompt answers and sets up a simulated
 * user first, because the drawing call returns only once the run is over; what happens during the
 * run is seen from the user's callback. The callback and the run share the engine's state: keycmd
 * holds the last key command and reads "zzz" while the run waits at the end of the text. A
 * callback that returns false is called again, so it can wait for that moment before it leaves the
 * run.
 */
#include "app_fixture.h"
#include "byte_names.h"
#include "qstring_printer.h"
#include "run_user.h"

#include "editor/find_dialogs.h"
#include "platform/windows/rich_text_box.h"

#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QTest>
#include <QTimer>

namespace {

class DrawingCommandTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        answersEndTheRun(prompts);
    }

    // The editor shown with a small program in its edit view.
    Frm編集 &editorWith(const QString &text)
    {
        const QString path = writeFile(QStringLiteral("O0001.rv4"), text.toUtf8());
        start();
        handOver(path, path);
        return editor();
    }

    // A run on the horizontal lathe without steps, left at the end of the text: the
    // picture there.
    QImage drawToTheEnd(Frm編集 &window)
    {
        // Answers are taken in the order they are queued: the lathe type first, then the "N" that
        // declines steps.
        prompts.answerInput(QStringLiteral("m"));
        prompts.answerInput(QStringLiteral("N"));
        QImage atTheEnd;
        User user([&] {
            // Copied before leaving, while the finished drawing is still there. The QImage copy
            // shares its pixels until the window paints again, then keeps its own. If the run
            // never gets to its end, the caller receives a null image.
            if (window.engine().state().keycmd == QLatin1String("zzz"))
                atTheEnd = window.picture();
            return leaveAtTheEnd(window);
        });
        window.描画_Click();
        return atTheEnd;
    }
};

// One move of each kind, so each colour has a single source: a rapid to the origin, a line to X20
// Z-10, then an arc to X40 Z-20. With X read as a diameter, the arc covers 10 in radius and 10 in
// Z, a quarter of an R10 circle.
const QString moves = QStringLiteral("O0001\r\nG0X0Z0\r\nG1X20.Z-10.\r\nG2X40.Z-20.R10.\r\nM30\r\n");

TEST_F(DrawingCommandTest, TheLatheTypeAnswerSetsTheTagOrDeclinesTheDrawing)
{
    // "M" is folded to "m" and "x" falls back to "t". The empty answer leaves the tag at the "m"
    // set beforehand, so only the draws column tells it from the first case.
    const struct {
        const char *answer;
        const char *tag;
        bool draws;
    } cases[] = {{"m", "m", true}, {"M", "m", true}, {"x", "t", true}, {"t", "t", true}, {"", "m", false}};
    for (const auto &c : cases) {
        // Gives each case a fresh fixture. The first TearDown pairs with the SetUp the framework
        // already ran, and the last SetUp is left for the framework's own TearDown.
        TearDown();
        SetUp();
        Frm編集 &window = editorWith(moves);
        window.Tag = QStringLiteral("m");
        prompts.answerInput(QString::fromLatin1(c.answer));
        prompts.answerInput(QStringLiteral("N"));
        bool drew = false;
        User user([&] {
            // Sampled during the run and kept once true, since drawing() is false again by the
            // time the call returns.
            drew = drew || window.drawing();
            return leaveAtTheEnd(window);
        });
        window.描画_Click();
        EXPECT_EQ(window.Tag.get(), QLatin1String(c.tag)) << c.answer;
        EXPECT_EQ(drew, c.draws) << c.answer;
        EXPECT_TRUE(window.RichTextBox2->isVisible()) << c.answer;
        EXPECT_TRUE(window.個別プログラム名表示->isVisible()) << c.answer;
    }
}

TEST_F(DrawingCommandTest, TheFindDialogsAreHiddenAndTheirMenuItemsGivenBack)
{
    Frm編集 &window = editorWith(moves);
    window.検索_Click();
    window.読出しファイル内検索_Click();
    settle();
    ASSERT_FALSE(window.検索->isEnabled());
    // The empty answer declines the drawing, so the dialogs must be hidden even when no run
    // follows.
    prompts.answerInput(QString());
    window.描画_Click();
    EXPECT_FALSE(forms->get<frm検索>().isVisible());
    EXPECT_FALSE(forms->get<frm読出しファイル内検索>().isVisible());
    EXPECT_TRUE(window.検索->isEnabled());
}

TEST_F(DrawingCommandTest, ARunDrawsTheMovesInTheirColoursAndGivesTheWindowBack)
{
    Frm編集 &window = editorWith(moves);
    // Set by hand without typing, so that a run which reset or raised the mark would show up
    // below.
    window.richtext2henkou = 3;
    const QImage atTheEnd = drawToTheEnd(window);

    EXPECT_TRUE(hasColour(atTheEnd, QColor(255, 255, 0))) << "linear move";
    EXPECT_TRUE(hasColour(atTheEnd, QColor(0, 255, 255))) << "G2 arc";
    EXPECT_TRUE(hasColour(atTheEnd, QColor(255, 0, 0))) << "rapid move";
    EXPECT_EQ(window.richtext2henkou, 3);
    EXPECT_EQ(window.p, 1);
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral("O0001"));
    // The edit layout comes back: the edit view with its variable panel.
    EXPECT_FALSE(window.Command1[1]->isVisible());
    EXPECT_FALSE(window.Label2->isVisible());
    EXPECT_TRUE(window.RichTextBox2->isVisible());
    EXPECT_TRUE(window.Text1->isVisible());
    EXPECT_FALSE(window.drawing());
    EXPECT_TRUE(prompts.log().filter(QStringLiteral("描画モード")).size() == 1);
}

// At the end of the text the run waits for a key asleep in the event loop, not
// by passing through it over and over; the key still ends the wait.
TEST_F(DrawingCommandTest, TheEndWaitSleepsInTheEventLoopUntilTheKeyComes)
{
    Frm編集 &window = editorWith(moves);
    prompts.answerInput(QStringLiteral("m"));
    prompts.answerInput(QStringLiteral("N"));
    int sleeps = 0;
    int looks = 0;
    QMetaObject::Connection counting;
    QTimer user;
    user.setInterval(10);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (window.engine().state().keycmd != QLatin1String("zzz"))
            return;
        // Counting begins on the first tick at the end wait, so sleeps earlier in the run do not
        // count. With ticks of 10 ms, the 300th gives up after about three seconds, and the test
        // then fails instead of hanging.
        if (looks++ == 0) {
            counting = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                        [&] { ++sleeps; });
            return;
        }
        // A bound on the look, long enough for any number of passes to show.
        if (sleeps == 0 && looks < 300)
            return;
        // The dispatcher outlives this test and the lambda writes to a local, so the connection
        // must go before the function returns. The timer stops before leaving, so that events
        // handled on the way out cannot enter this callback again.
        QObject::disconnect(counting);
        user.stop();
        leaveAtTheEnd(window);
    });
    user.start();
    window.描画_Click();

    EXPECT_GT(sleeps, 0);
    EXPECT_FALSE(window.drawing());
    EXPECT_EQ(prompts.log().filter(QStringLiteral("描画を続けますか")).size(), 1);
}

TEST_F(DrawingCommandTest, TheSurfaceGrowsIntoTheMenuBarsPlaceOverThePictureItAlreadyHas)
{
    Frm編集 &window = editorWith(moves);
    // Only the address is kept. A QImage copy would share the pixels, and the next painting would
    // then move the picture to a new buffer and spoil the comparison.
    const uchar *pixelsBefore = window.picture().constBits();
    prompts.answerInput(QStringLiteral("m"));
    prompts.answerInput(QStringLiteral("N"));
    QSize surfaceWhileDrawing;
    const uchar *pixelsWhileDrawing = nullptr;
    User user([&] {
        if (window.engine().state().keycmd != QLatin1String("zzz"))
            return false;
        surfaceWhileDrawing = window.surface()->size();
        pixelsWhileDrawing = window.picture().constBits();
        return leaveAtTheEnd(window);
    });
    window.描画_Click();

    EXPECT_EQ(surfaceWhileDrawing, window.size());
    EXPECT_EQ(pixelsWhileDrawing, pixelsBefore) << "the picture was made anew for the run";
}

TEST_F(DrawingCommandTest, KeysOnTheWindowFillTheKeyCommandUnlessARegionCornerIsAwaited)
{
    Frm編集 &window = editorWith(moves);
    prompts.answerInput(QStringLiteral("m"));
    prompts.answerInput(QStringLiteral("N"));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *keycmd;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "esc"},  {Qt::Key_Enter, Qt::KeypadModifier, "esc"},
        {Qt::Key_Escape, Qt::NoModifier, "esc"},  {Qt::Key_Space, Qt::NoModifier, "P"},
        {Qt::Key_Down, Qt::NoModifier, "D"},      {Qt::Key_Up, Qt::NoModifier, "U"},
        {Qt::Key_Right, Qt::NoModifier, "R"},     {Qt::Key_Left, Qt::NoModifier, "L"},
        {Qt::Key_V, Qt::NoModifier, "v"},         {Qt::Key_I, Qt::ShiftModifier, "i"},
        {Qt::Key_P, Qt::NoModifier, "P"},         {Qt::Key_S, Qt::ShiftModifier, "S"},
        {Qt::Key_B, Qt::NoModifier, "B"},         {Qt::Key_Q, Qt::NoModifier, "Q"},
        {Qt::Key_A, Qt::NoModifier, "65"},        {Qt::Key_F1, Qt::NoModifier, "112"},
    };
    QStringList seen;
    bool tabled = false;
    User user([&] {
        if (!tabled) {
            tabled = true;
            EngineState &st = window.engine().state();
            // The whole table is sent within one callback, and keycmd is read straight after each
            // key, before the run can act on it.
            for (const auto &c : cases) {
                QTest::keyClick(window.surface(), c.key, c.modifiers);
                seen << st.keycmd;
            }
            // A region corner is now awaited. keycmd still holds "112" from the last case, so it
            // is emptied first; Escape must leave it empty.
            st.bflg = 1;
            st.keycmd = QString();
            QTest::keyClick(window.surface(), Qt::Key_Escape);
            seen << st.keycmd;
            // Put back so that the run takes keys again and can be left.
            st.bflg = 0;
            return false;
        }
        return leaveAtTheEnd(window);
    });
    window.描画_Click();
    QStringList expected;
    for (const auto &c : cases)
        expected << QString::fromLatin1(c.keycmd);
    expected << QString();
    EXPECT_EQ(seen, expected);
}

// The keys pressed during a run go to the window's key handler from the first
// block on; none reaches the hidden edit view, whose text and caret stay.
TEST_F(DrawingCommandTest, KeysOfARunGoToTheWindowNotToTheHiddenEditView)
{
    Frm編集 &window = editorWith(moves);
    prompts.answerInput(QStringLiteral("m"));
    prompts.answerInput(QStringLiteral("N"));
    const QString text = window.RichTextBox2->Text();
    KeysDuringARun user(window, *window.RichTextBox2);
    window.描画_Click();
    EXPECT_EQ(user.seen, QStringList({"U", "B", "9", "65"}));
    EXPECT_EQ(window.RichTextBox2->Text(), text);
    EXPECT_EQ(window.RichTextBox2->SelStart(), 9);
    EXPECT_EQ(window.richtext2henkou, 0);
    // The edit view has the keyboard again after the run, although the run's keys went to the
    // window.
    EXPECT_EQ(window.focusWidget(), window.RichTextBox2);
}

TEST_F(DrawingCommandTest, TwoClicksZoomIntoARegion)
{
    Frm編集 &window = editorWith(moves);
    prompts.answerInput(QStringLiteral("m"));
    prompts.answerInput(QStringLiteral("N"));
    RegionZoomUser user(window, [] { return true; }, [] {});
    window.描画_Click();
    EXPECT_EQ(prompts.messages(),
              QStringList({QStringLiteral("左上隅をポイントしてください"), QStringLiteral("右下隅をポイントしてください")}));
    EXPECT_NE(window.engine().statics().myscale, user.scaleBefore);
    // Both must be cleared after the second corner: while bflg is 1, keys do not fill keycmd.
    EXPECT_EQ(window.engine().state().bflg, 0);
    EXPECT_EQ(window.engine().state().zoomrect[0], QString());
}

TEST_F(DrawingCommandTest, AClickWithNoZoomPendingStopsLikeEsc)
{
    Frm編集 &window = editorWith(moves);
    prompts.answerInput(QStringLiteral("m"));
    QString afterClick;
    User user([&] {
        // An empty afterClick means the click is still to be made. It is read at once, before the
        // run uses up the command, and a click that set nothing would be tried again on the next
        // call.
        if (afterClick.isEmpty()) {
            QTest::mouseClick(window.surface(), Qt::RightButton, {}, QPoint(100, 100));
            afterClick = window.engine().state().keycmd;
            return false;
        }
        return leaveAtTheEnd(window);
    });
    window.描画_Click();
    EXPECT_EQ(afterClick, QStringLiteral("esc"));
}

TEST_F(DrawingCommandTest, ClosingTheWindowMidRunEndsTheRunAndOffersTheModifiedText)
{
    Frm編集 &window = editorWith(moves);
    // The non-zero mark makes closing ask about saving; the queued No then lets the window close
    // without writing.
    window.richtext2henkou = 3;
    prompts.answerInput(QStringLiteral("m"));
    prompts.answerMsg(msg::No);
    User user([&] {
        window.close();
        return true;
    });
    window.描画_Click();
    settle();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(forms->get<frmMenu>().isVisible());
    EXPECT_EQ(window.qflg, 0);
    EXPECT_EQ(prompts.messages(), QStringList({QStringLiteral("編集ウインドウのテキストの保存をしますか?")}));
    // Holds although the window is hidden: Qt remembers the focus child, so the keyboard is in the
    // edit view when the window is shown again.
    EXPECT_EQ(window.focusWidget(), window.RichTextBox2);
}

TEST_F(DrawingCommandTest, ACalledProgramComesFromTheLoadedFilesFolder)
{
    writeFile(QStringLiteral("O9001.rv4"), "O9001\r\nG1U10.\r\nM99\r\n");
    Frm編集 &window = editorWith(QStringLiteral("O0001\r\nG0X0Z0\r\nG65P9001\r\nG65P9002\r\nM30\r\n"));
    window.richtext2henkou = 3;
    prompts.answerInput(QStringLiteral("m"));
    prompts.answerInput(QStringLiteral("N"));
    User user([&] { return leaveAtTheEnd(window); });
    window.描画_Click();
    // A single message shows both outcomes: O9001 was found beside the loaded file, while the
    // missing O9002 was reported and skipped without ending the run.
    EXPECT_EQ(prompts.messages(), QStringList({QStringLiteral("ファイル： ") + home.path() +
                                               QStringLiteral("/O9002  が見つかりません 実行せずに先に進みます")}));
    EXPECT_EQ(window.richtext2henkou, 3);
}

// A called program whose name holds code page 932 bytes, as the file screen lists
// it, is found by its bytes and drawn: its linear move is the only yellow.
TEST_F(DrawingCommandTest, ACalledProgramNamedByBytesIsFoundAndDrawn)
{
    // "O9001(外径).rv4" in code page 932.
    ASSERT_TRUE(writeByteNamed(home.path(), "O9001(\x8a\x4f\x8c\x61).rv4", "O9001\r\nG1X50.Z0.\r\nM99\r\n",
                               QDateTime::currentDateTime()));
    // The main program has only a rapid move, which is drawn in red, so yellow can come only from
    // the called program's G1.
    Frm編集 &window = editorWith(QStringLiteral("O0001\r\nG0X100.Z50.\r\nG65P9001\r\nM30\r\n"));
    const QImage atTheEnd = drawToTheEnd(window);
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_TRUE(hasColour(atTheEnd, QColor(255, 255, 0))) << "the called program's linear move";
    // Byte 8a cannot start a UTF-8 character, so a name passed through QString might not match the
    // entry; it is removed by its bytes before the folder is torn down.
    removeByteNamedEntries(home.path().toUtf8());
}

}
