/*
 * Checks the serial transfer window together with its port, from start-up through failures and
 * hand-overs to closing. Each test calls start() first, opens the window through the menu or the
 * main editor, and lets settle() work off the events before it looks. The environment variable
 * VEXONC_COM1 decides which device COM1 is, so a test can take the device away or give it back
 * between two attempts to open it. Tag values on the window and its buttons carry the folder, the
 * file name and the way back from one window to the next.
 */
#include "app_fixture.h"
#include "poll_until.h"
#include "file_bytes.h"

#include "editor/find_dialogs.h"
#include "editor/frm_memo.h"

#include "serial/frm_232cset.h"

#include <QTest>


namespace {

// The settings stay in the status line when the port is closed; only the end differs, "COM 1"
// against "COMxx".
const QString statusOpen = QStringLiteral(" 現在の通信設定9600,e,7,1 RTSXOnXOff COM 1");
const QString statusClosed = QStringLiteral(" 現在の通信設定9600,e,7,1 RTSXOnXOff COMxx");

class TransferWindowTest : public AppFixture {
protected:
    // A reference loads the window if none is loaded, so after a close this gives a new one. Use
    // forms->find to ask whether it is there.
    frmrs232c &transfer() { return forms->get<frmrs232c>(); }

    // The menu's "rs232c入出力".
    void openFromMenu()
    {
        QTest::mouseClick(forms->get<frmMenu>().Command1[1], Qt::LeftButton);
        settle();
    }

    // What the window says while COM1 names a device that does not exist.
    QString missingPort() const
    {
        return QStringLiteral("通信ポートCOM1 (") + missingDevice() +
               QStringLiteral(") を開けません: デバイスがありません");
    }
};

TEST_F(TransferWindowTest, StartUpOpensThePortWithTheDefaultsAndSendsNothing)
{
    start();
    const SerialControl &port = transfer().MSComm1;
    EXPECT_TRUE(port.PortOpen());
    EXPECT_EQ(port.CommPort(), 1);
    EXPECT_EQ(port.Settings(), QStringLiteral("9600,e,7,1"));
    EXPECT_EQ(port.Handshaking(), 3);
    EXPECT_TRUE(port.DTREnable());
    EXPECT_TRUE(port.RTSEnable());
    EXPECT_TRUE(port.EOFEnable());
    EXPECT_EQ(port.RThreshold(), 1);
    EXPECT_EQ(port.SThreshold(), 0);
    EXPECT_EQ(port.InputMode(), 0);
    EXPECT_EQ(port.InputLen(), 0);
    // The properties alone would not show that the settings reached the device. Handshaking 3 has
    // to appear there as CRTSCTS together with IXON and IXOFF.
    const termios seen = line.deviceSettings();
    EXPECT_EQ(cfgetospeed(&seen), speed_t(B9600));
    EXPECT_TRUE(seen.c_cflag & CRTSCTS);
    EXPECT_TRUE(seen.c_iflag & IXON);
    EXPECT_TRUE(seen.c_iflag & IXOFF);
    EXPECT_FALSE(seen.c_iflag & IXANY);
    EXPECT_EQ(line.receive(1, 200), QByteArray());
}

TEST_F(TransferWindowTest, ShowsItsControlsAndTheStatusLineOfTheOpenPort)
{
    start();
    // The port is open by now, yet the label still has its design caption: the status line is
    // first written when the window is shown.
    EXPECT_EQ(transfer().Label1->Caption(), QStringLiteral("Label1"));
    openFromMenu();
    EXPECT_TRUE(transfer().isVisible());
    EXPECT_FALSE(forms->get<frmMenu>().isVisible());
    EXPECT_EQ(transfer().Caption(), QStringLiteral("rs232c送受信"));
    const QStringList captions{transfer().cmd受信->Caption(), transfer().Command3->Caption(),
                               transfer().cmd送信->Caption(), transfer().Command5->Caption(),
                               transfer().cmd終了->Caption()};
    EXPECT_EQ(captions, (QStringList{QStringLiteral("受信"), QStringLiteral("設定"), QStringLiteral("送信"),
                                     QStringLiteral("編集"), QStringLiteral("終了")}));
    EXPECT_EQ(transfer().Label2->Caption(), QStringLiteral("rv4"));
    EXPECT_EQ(transfer().Label1->Caption(), statusOpen);
}

// An absent device blocks nothing: the status line says COMxx, the line under it
// names the port, its device and why it cannot be opened, and every activation
// tries again.
TEST_F(TransferWindowTest, AClosedPortShowsCOMxxAndWhyUntilAnActivationOpensIt)
{
    // Set before start(), because start-up already tries to open the port.
    qputenv("VEXONC_COM1", missingDevice().toLocal8Bit());
    start();
    EXPECT_FALSE(transfer().MSComm1.PortOpen());
    openFromMenu();
    EXPECT_EQ(transfer().Label1->Caption(), statusClosed);
    EXPECT_TRUE(transfer().portFailure->isVisible());
    EXPECT_EQ(transfer().portFailure->Caption(), missingPort());
    EXPECT_TRUE(prompts.messages().isEmpty());

    // Changing the variable opens nothing by itself; leaving with 終了 and coming back gives the
    // activation that tries again.
    qputenv("VEXONC_COM1", line.deviceName().toLocal8Bit());
    QTest::mouseClick(transfer().cmd終了, Qt::LeftButton);
    settle();
    openFromMenu();
    EXPECT_TRUE(transfer().MSComm1.PortOpen());
    EXPECT_EQ(transfer().Label1->Caption(), statusOpen);
    EXPECT_FALSE(transfer().portFailure->isVisible());
}

// A line too long for one row wraps, and every row of it shows, above the monitor.
TEST_F(TransferWindowTest, EveryRowOfALongPortFailureShows)
{
    // The path lies in the test's own folder, where no such file is made, so the open fails and
    // the long path ends up in the message.
    const QString device = home.filePath(
        QStringLiteral("a-device-whose-name-is-long-enough-that-the-red-line-under-the-status-line-needs-two-rows"));
    qputenv("VEXONC_COM1", device.toLocal8Bit());
    start();
    openFromMenu();
    const Label &failure = *transfer().portFailure;
    ASSERT_TRUE(failure.isVisible());
    // With a height of 0 and word wrap, the rectangle grows downwards to the height that the text
    // needs at the label's present width.
    const QRect rows = failure.fontMetrics().boundingRect(QRect(0, 0, failure.contentsRect().width(), 0),
                                                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                          failure.Caption());
    // Guards the test itself: a message that fitted on one row would pass the next check without
    // proving anything about wrapping.
    ASSERT_GT(rows.height(), failure.fontMetrics().height());
    EXPECT_GE(failure.contentsRect().height(), rows.height());
    // A point 2 pixels above the bottom of the last row, in the window's coordinates. childAt
    // gives the topmost control there, so a monitor overlapping the label would be found instead.
    const QPoint lastRow = failure.mapTo(&transfer(), failure.contentsRect().topLeft() + QPoint(10, rows.height() - 2));
    EXPECT_EQ(transfer().childAt(lastRow), &failure);
}

// The button is a pointer to member because the parameters are built before any window exists; the
// test applies it to the loaded window. The ending is UTF-8 text that follows the port message
// directly, so it brings its own line break or space.
struct UnopenedCase {
    const char *name;
    CommandButton *frmrs232c::*button;
    const char *ending;
};

class UnopenedPortTest : public TransferWindowTest, public testing::WithParamInterface<UnopenedCase> {};

// A transfer on a port that cannot be opened says so, naming the device and why,
// and touches no file.
TEST_P(UnopenedPortTest, ATransferSaysThePortCannotBeOpened)
{
    start();
    openFromMenu();
    // The window was activated while the port was good. Closing the port and only then naming the
    // missing device leaves it to the transfer to run into the failure.
    transfer().MSComm1.setPortOpen(false);
    qputenv("VEXONC_COM1", missingDevice().toLocal8Bit());
    const QString path = writeFile(QStringLiteral("O1.rv4"), "O1\r\nG1\r\n");
    prompts.answerInput(QStringLiteral("1"));
    dialogs.answer(path);
    (transfer().*GetParam().button)->Click();
    EXPECT_EQ(prompts.messages(), QStringList{missingPort() + QString::fromUtf8(GetParam().ending)});
    EXPECT_EQ(fileBytes(path), QByteArray("O1\r\nG1\r\n"));
    EXPECT_EQ(transfer().Label1->Caption(), statusClosed);
    EXPECT_EQ(transfer().portFailure->Caption(), missingPort());
    // Both captions and the enabled 終了 show that the window is idle again, ready for another try.
    EXPECT_EQ(transfer().cmd受信->Caption(), QStringLiteral("受信"));
    EXPECT_EQ(transfer().cmd送信->Caption(), QStringLiteral("送信"));
    EXPECT_TRUE(transfer().cmd終了->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Transfers, UnopenedPortTest,
                         testing::Values(UnopenedCase{"Send", &frmrs232c::cmd送信, "\r\n送信を終了します"},
                                         UnopenedCase{"Receive", &frmrs232c::cmd受信, " 受信しません"}),
                         [](const testing::TestParamInfo<UnopenedCase> &info) { return std::string(info.param.name); });

TEST_F(TransferWindowTest, ALostDeviceClosesThePortAndTheStatusLineSaysSo)
{
    start();
    openFromMenu();
    line.hangUp();
    // The loss is noticed through the event loop, which qWaitFor keeps running. No activation
    // follows, so the status line must change with the closing itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().MSComm1.PortOpen(); }, generousWaitMs));
    EXPECT_EQ(transfer().Label1->Caption(), statusClosed);
}

TEST_F(TransferWindowTest, TheMainEditorHandsOverItsFolderAndNameAndLeavesTheSimpleEditorsMark)
{
    start();
    // Set beforehand to a value that the main editor's hand-over would spoil if it wrote to this
    // Tag as well.
    transfer().Command3->Tag = QStringLiteral("memo");
    editor().mydir = QStringLiteral("/shop/rv4/");
    editor().myfname = QStringLiteral("O1234.rv4");
    editor().送受信_Click();
    settle();
    EXPECT_TRUE(transfer().isVisible());
    EXPECT_EQ(transfer().Tag.get(), QStringLiteral("/shop/rv4/"));
    EXPECT_EQ(transfer().cmd送信->Tag.get(), QStringLiteral("O1234.rv4"));
    EXPECT_EQ(transfer().Command3->Tag.get(), QStringLiteral("memo"));

    // The menu's button sets none of them.
    QTest::mouseClick(transfer().cmd終了, Qt::LeftButton);
    // Command3's mark is not compared again, since 終了 has just used it up.
    settle();
    openFromMenu();
    EXPECT_EQ(transfer().Tag.get(), QStringLiteral("/shop/rv4/"));
    EXPECT_EQ(transfer().cmd送信->Tag.get(), QStringLiteral("O1234.rv4"));
}

TEST_F(TransferWindowTest, TheMainEditorsTransferHidesTheFindDialogs)
{
    start();
    forms->get<frm検索>().showOwnedBy(editor());
    forms->get<frm置換>().showOwnedBy(editor());
    forms->get<frm読出しファイル内検索>().showOwnedBy(editor());
    settle();
    // Without this, the checks for hidden dialogs could pass because nothing had been shown.
    ASSERT_TRUE(forms->get<frm置換>().isVisible());
    editor().送受信_Click();
    settle();
    EXPECT_TRUE(transfer().isVisible());
    EXPECT_FALSE(forms->get<frm検索>().isVisible());
    EXPECT_FALSE(forms->get<frm置換>().isVisible());
    EXPECT_FALSE(forms->get<frm読出しファイル内検索>().isVisible());
}

// toMenu tells where the button leads without a mark: true for the menu, false for the main
// editor. With the mark, both lead to the simple editor.
struct ExitCase {
    const char *name;
    CommandButton *frmrs232c::*button;
    bool toMenu;
};

class TransferExitTest : public TransferWindowTest, public testing::WithParamInterface<ExitCase> {};

// The simple editor's "out-memo" becomes "memo" on activation; 終了 and 編集 go back
// to the simple editor once and use the mark up; the next time they go on as usual.
TEST_P(TransferExitTest, TheSimpleEditorsMarkGoesFromOutMemoToMemoToEmpty)
{
    start();
    // Must be set before the window opens, as the activation is what turns it into "memo".
    transfer().Command3->Tag = QStringLiteral("out-memo");
    openFromMenu();
    EXPECT_EQ(transfer().Command3->Tag.get(), QStringLiteral("memo"));
    QTest::mouseClick(transfer().*GetParam().button, Qt::LeftButton);
    settle();
    EXPECT_EQ(transfer().Command3->Tag.get(), QString());
    EXPECT_FALSE(transfer().isVisible());
    EXPECT_TRUE(forms->get<frmMemo>().isVisible());
    EXPECT_FALSE(forms->get<frmMenu>().isVisible());

    // The first round ended in the simple editor with the menu hidden, so the windows are put back
    // by hand for the second round, which starts with an empty mark.
    forms->get<frmMemo>().Hide();
    forms->get<frmMenu>().Show();
    openFromMenu();
    QTest::mouseClick(transfer().*GetParam().button, Qt::LeftButton);
    settle();
    EXPECT_EQ(forms->get<frmMenu>().isVisible(), GetParam().toMenu);
    EXPECT_EQ(editor().isVisible(), !GetParam().toMenu);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TransferExitTest,
                         testing::Values(ExitCase{"EndReturnsToTheMenu", &frmrs232c::cmd終了, true},
                                         ExitCase{"EditReturnsToTheEditor", &frmrs232c::Command5, false}),
                         [](const testing::TestParamInfo<ExitCase> &info) { return std::string(info.param.name); });

TEST_F(TransferWindowTest, ClosingItShowsTheMenuAndTheNextReferenceStartsAgainFromTheDefaults)
{
    start();
    openFromMenu();
    // Both values differ from a new window's, so anything carried over from the closed one would
    // show: Handshaking would be 0 instead of 3, and the Tag would not be empty.
    transfer().Tag = QStringLiteral("/shop/");
    transfer().MSComm1.setHandshaking(0);
    transfer().close();
    settle();
    // This has to come before the next transfer(), which would load a new window.
    EXPECT_EQ(forms->find<frmrs232c>(), nullptr);
    EXPECT_TRUE(forms->get<frmMenu>().isVisible());
    // The device was let go: the new window's port opens it again.
    EXPECT_TRUE(transfer().MSComm1.PortOpen());
    EXPECT_EQ(transfer().MSComm1.Handshaking(), 3);
    EXPECT_EQ(transfer().Tag.get(), QString());
}

TEST_F(TransferWindowTest, EndingTheProgramWithTheSettingsWindowLoadedLeavesNoWindowAndFreesTheDevice)
{
    start();
    openFromMenu();
    QTest::mouseClick(transfer().Command3, Qt::LeftButton);
    settle();
    // Looks without loading; get would create the settings window and so hide that the click had
    // failed to.
    ASSERT_NE(forms->find<frm232cset>(), nullptr);
    forms->get<frmMenu>().Command1_Click(2);
    EXPECT_TRUE(forms->loadedForms().empty());
    // A separate control, since the window's own went with the window; it tries the device after
    // the program's forms are gone.
    SerialControl again;
    again.setPortOpen(true);
    EXPECT_TRUE(again.PortOpen());
}

}
