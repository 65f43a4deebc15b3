/*
 * Drives the serial settings window with mouse clicks and checks that its options, the serial
 * control and the status text agree. The control belongs to the transfer window, so it outlives a
 * closed settings window, and a newly loaded one takes its options from it. The order of calls
 * matters: device variables and a special window maker are put in place before start(), a prepared
 * settings string before openSettings(), and clicks and checks come last. Three tables of cases
 * run one test body over many options, settings strings and executable names.
 */
#include "app_fixture.h"

#include "serial/frm_232cset.h"

#include <QGroupBox>
#include <QScreen>
#include <QTest>

namespace {

// The text names port 2, so it fits only the tests that click Option19, the com2 option.
const QString portMessage = QStringLiteral("ポート番号 2はできません  元に戻します");

// Builds the whole status text expected in the settings window's Label1. The port is passed as
// text because it is not always a number: callers give " 1" with its leading space, so the text
// ends in "COM: 1", or "xx" when no port is held.
QString labelOf(const QString &settings, const QString &hsname, const QString &port)
{
    return QStringLiteral("\n  通信設定:") + settings + QStringLiteral("\n  handshak:") + hsname +
           QStringLiteral("\n  COM:") + port;
}

class SettingsWindowTest : public AppFixture {
protected:
    frmrs232c &transfer() { return forms->get<frmrs232c>(); }
    SerialControl &port() { return transfer().MSComm1; }
    frm232cset &settings() { return forms->get<frm232cset>(); }

    // The transfer window shown from the menu, then its 設定.
    void openSettings()
    {
        // Asking find() first means transfer() is called here only for a window that is already
        // there. The menu step is skipped while the transfer window is visible, so a test can call
        // this again after closing the settings window.
        if (!forms->find<frmrs232c>() || !transfer().isVisible()) {
            forms->get<frmMenu>().Command1_Click(1);
            settle();
        }
        QTest::mouseClick(transfer().Command3, Qt::LeftButton);
        settle();
    }

    // On the option's round button, which short captions leave far from its middle.
    void click(OptionButton *option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        settle();
    }

    // The result follows the order in which findChildren() gives the options, and the tests
    // compare it as an ordered list. With one option selected in each group the port option comes
    // last, which is why a test may look at back() for it.
    std::vector<OptionButton *> selectedOptions()
    {
        std::vector<OptionButton *> selected;
        for (OptionButton *option : settings().findChildren<OptionButton *>())
            if (option->Value())
                selected.push_back(option);
        return selected;
    }
};

TEST_F(SettingsWindowTest, ShowsItsGroupsAndOptionsAsDesigned)
{
    start();
    openSettings();
    frm232cset &window = settings();
    EXPECT_EQ(window.Caption(), QStringLiteral("シリアル通信設定"));
    QStringList frames;
    for (QGroupBox *frame : window.findChildren<QGroupBox *>())
        frames << frame->title();
    EXPECT_EQ(frames, (QStringList{"Baud Rate", "Data Bits", "Stpo Bits", "Parity", QStringLiteral("FlowＣｏｎｔｒｏｌ"),
                                   "com port"}));
    // Listed by member rather than through findChildren(), so each caption is tied to its numbered
    // option and two swapped captions would fail the test.
    const OptionButton *options[] = {window.Option1,  window.Option2,  window.Option3,  window.Option4,
                                     window.Option5,  window.Option6,  window.Option7,  window.Option8,
                                     window.Option9,  window.Option10, window.Option11, window.Option12,
                                     window.Option13, window.Option14, window.Option15, window.Option16,
                                     window.Option17, window.Option18, window.Option19, window.Option20,
                                     window.Option21, window.Option22};
    QStringList captions;
    for (const OptionButton *option : options)
        captions << option->Caption();
    EXPECT_EQ(captions, (QStringList{"300", "600", "1200", "2400", "4800", "9600", "7bits", "8bits", "1", "2",
                                     QStringLiteral("無し"), QStringLiteral("偶数"), QStringLiteral("奇数"),
                                     QStringLiteral("Ｎｏｎｅ"), "RST", "RST/Xon/Xoff", "Xon/Xoff", "com1", "com2",
                                     "com3", "com4", "com5"}));
    EXPECT_EQ(window.Command2->Caption(), QStringLiteral("終了"));
    // One option from each of the six groups: 9600, 7 bits, 1 stop bit, even parity, RST/Xon/Xoff
    // and com1. The first four make up the string "9600,E,7,1" in the label below.
    EXPECT_EQ(selectedOptions(), (std::vector<OptionButton *>{window.Option6, window.Option7, window.Option9,
                                                              window.Option12, window.Option16, window.Option18}));
    EXPECT_EQ(window.myport, 1);
    EXPECT_EQ(window.Label1->Caption(), labelOf("9600,E,7,1", "RTSXOnXOff", " 1"));
}

// 設定 hides the transfer window and shows it again, but the settings window comes
// up last: active, in front and whole on the screen, its activation hiding the
// transfer window.
TEST_F(SettingsWindowTest, SettingsComesUpActiveInFrontAndHidesTheTransferWindow)
{
    start();
    openSettings();
    EXPECT_TRUE(settings().isVisible());
    EXPECT_EQ(forms->active(), forms->find<frm232cset>());
    EXPECT_TRUE(settings().isActiveWindow());
    EXPECT_FALSE(transfer().isVisible());
    // frameGeometry() includes the title bar and borders, so these must be on the screen too, not
    // just the window's contents.
    EXPECT_TRUE(settings().screen()->availableGeometry().contains(settings().frameGeometry()));
    // At this point the transfer window's label holds the settings string alone; flow control and
    // port are added to it once 終了 is clicked.
    EXPECT_EQ(transfer().Label1->Caption(), QStringLiteral("現在の通信設定9600,E,7,1"));
}

// One click and the state it must lead to. The option is a member pointer because the table is
// built before any window exists. The handshaking numbers pair with the names as 0 None, 1
// XOnXoff, 2 RTS and 3 RTSXOnXOff.
struct ClickCase {
    const char *name;
    OptionButton *frm232cset::*option;
    const char *settings;
    int handshaking;
    const char *hsname;
    speed_t speed;
};

class OptionClickTest : public SettingsWindowTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(OptionClickTest, AppliesTheWholeSetAtOnceWithoutTouchingThePort)
{
    start();
    openSettings();
    click(settings().*GetParam().option);
    EXPECT_EQ(port().Settings(), QLatin1String(GetParam().settings));
    EXPECT_EQ(port().Handshaking(), GetParam().handshaking);
    EXPECT_EQ(settings().Label1->Caption(), labelOf(GetParam().settings, GetParam().hsname, " 1"));
    EXPECT_TRUE(port().PortOpen());
    EXPECT_EQ(port().CommPort(), 1);
    // Reads the speed from the device itself, which shows that the click reached the line and not
    // just the string held by the control.
    const termios seen = line.deviceSettings();
    EXPECT_EQ(cfgetospeed(&seen), GetParam().speed);
}

// Each row starts from the defaults "9600,E,7,1" with handshaking 3 and differs from them in one
// value. Option10, for example, changes only the stop bits and gives "9600,E,7,2", while the speed
// stays B9600.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionClickTest,
    testing::Values(ClickCase{"Baud300", &frm232cset::Option1, "300,E,7,1", 3, "RTSXOnXOff", B300},
                    ClickCase{"Baud4800", &frm232cset::Option5, "4800,E,7,1", 3, "RTSXOnXOff", B4800},
                    ClickCase{"EightBits", &frm232cset::Option8, "9600,E,8,1", 3, "RTSXOnXOff", B9600},
                    ClickCase{"TwoStopBits", &frm232cset::Option10, "9600,E,7,2", 3, "RTSXOnXOff", B9600},
                    ClickCase{"NoParity", &frm232cset::Option11, "9600,N,7,1", 3, "RTSXOnXOff", B9600},
                    ClickCase{"OddParity", &frm232cset::Option13, "9600,O,7,1", 3, "RTSXOnXOff", B9600},
                    ClickCase{"NoFlowControl", &frm232cset::Option14, "9600,E,7,1", 0, "None", B9600},
                    ClickCase{"Rts", &frm232cset::Option15, "9600,E,7,1", 2, "RTS", B9600},
                    ClickCase{"XOnXOff", &frm232cset::Option17, "9600,E,7,1", 1, "XOnXoff", B9600}),
    [](const testing::TestParamInfo<ClickCase> &info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, APortThatOpensBecomesThePortAndLetsTheOldDeviceGo)
{
    // The peer is a local of the test, so com2 has a device behind it until the test ends.
    PtyPeer second;
    qputenv("VEXONC_COM2", second.deviceName().toLocal8Bit());
    start();
    openSettings();
    click(settings().Option19);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(settings().myport, 2);
    EXPECT_EQ(port().CommPort(), 2);
    EXPECT_TRUE(port().PortOpen());
    EXPECT_EQ(settings().Label1->Caption(), labelOf("9600,E,7,1", "RTSXOnXOff", " 2"));
    // A separate control can take com1 now, which shows that the window's control let that device
    // go when it moved to com2.
    SerialControl com1;
    com1.setPortOpen(true);
    EXPECT_TRUE(com1.PortOpen());
}

TEST_F(SettingsWindowTest, APortThatCannotOpenIsReportedAndThePortBeforeTakenBack)
{
    start();
    openSettings();
    // This test gives com2 no device, so the click makes the opening fail.
    click(settings().Option19);
    EXPECT_EQ(prompts.messages(), QStringList{portMessage});
    EXPECT_EQ(selectedOptions().back(), settings().Option18);
    EXPECT_FALSE(settings().Option19->Value());
    // The window's own number, the control's number and the open state must all return to com1; a
    // port number restored without reopening would fail the last check.
    EXPECT_EQ(settings().myport, 1);
    EXPECT_EQ(port().CommPort(), 1);
    EXPECT_TRUE(port().PortOpen());
    EXPECT_TRUE(settings().Label1->Caption().endsWith(QStringLiteral("\n  COM: 1")));
}

TEST_F(SettingsWindowTest, WithNoPortBeforeAFailedChangeLeavesNoPortSelectedAndThePortClosed)
{
    // Set before start(), so that the first attempt to open com1 already fails and the settings
    // window loads with no port to go back to.
    qputenv("VEXONC_COM1", missingDevice().toLocal8Bit());
    start();
    openSettings();
    EXPECT_EQ(settings().myport, 0);
    for (OptionButton *option : {settings().Option18, settings().Option19, settings().Option20})
        EXPECT_FALSE(option->Value());
    click(settings().Option19);
    EXPECT_EQ(prompts.messages(), QStringList{portMessage});
    for (OptionButton *option : {settings().Option18, settings().Option19, settings().Option20})
        EXPECT_FALSE(option->Value());
    EXPECT_FALSE(port().PortOpen());
    // With no earlier port to take back, the control keeps the number that was tried, 2, but stays
    // closed. The label shows "xx", so it follows the missing port and not CommPort().
    EXPECT_EQ(port().CommPort(), 2);
    EXPECT_EQ(settings().Label1->Caption(), labelOf("9600,E,7,1", "RTSXOnXOff", "xx"));
}

// held is the string given to the control before the window loads, applied the one the control has
// afterwards. The selected options must be listed in the order selectedOptions() returns them.
struct LoadCase {
    const char *name;
    const char *held;
    const char *applied;
    std::vector<OptionButton *frm232cset::*> selected;
};

class SettingsLoadTest : public SettingsWindowTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsLoadTest, LoadingSelectsTheOptionsOfTheHeldSettingsString)
{
    start();
    // Loading is when the window reads this string, so it has to be set before openSettings().
    port().setSettings(QLatin1String(GetParam().held));
    openSettings();
    std::vector<OptionButton *> expected;
    for (OptionButton *frm232cset::*option : GetParam().selected)
        expected.push_back(settings().*option);
    EXPECT_EQ(selectedOptions(), expected);
    EXPECT_EQ(port().Settings(), QLatin1String(GetParam().applied));
}

// In the first row a small "o" selects odd parity and comes back as "O". In the second, "19200"
// begins with 1, which selects Option3, so the control ends up at 1200. Option16 and Option18
// appear in both rows because the string carries neither flow control nor port.
INSTANTIATE_TEST_SUITE_P(
    Strings, SettingsLoadTest,
    testing::Values(LoadCase{"OddEightTwo",
                             "4800,o,8,2",
                             "4800,O,8,2",
                             {&frm232cset::Option5, &frm232cset::Option8, &frm232cset::Option10, &frm232cset::Option13,
                              &frm232cset::Option16, &frm232cset::Option18}},
                    LoadCase{"FirstCharacterOneIs1200",
                             "19200,n,8,1",
                             "1200,N,8,1",
                             {&frm232cset::Option3, &frm232cset::Option8, &frm232cset::Option9, &frm232cset::Option11,
                              &frm232cset::Option16, &frm232cset::Option18}}),
    [](const testing::TestParamInfo<LoadCase> &info) { return std::string(info.param.name); });

// Loading the window again after it was closed keeps the flow control and the
// port that the control holds.
TEST_F(SettingsWindowTest, ReloadingKeepsTheChosenFlowControlAndPort)
{
    PtyPeer second;
    qputenv("VEXONC_COM2", second.deviceName().toLocal8Bit());
    start();
    openSettings();
    click(settings().Option5);
    click(settings().Option17);
    click(settings().Option19);
    settings().close();
    settle();
    // The window is really gone, so the options found after the next openSettings() can come only
    // from what the control holds.
    EXPECT_EQ(forms->find<frm232cset>(), nullptr);
    EXPECT_TRUE(transfer().isVisible());
    openSettings();
    EXPECT_EQ(port().Handshaking(), 1);
    EXPECT_EQ(port().CommPort(), 2);
    EXPECT_EQ(port().Settings(), QStringLiteral("4800,E,7,1"));
    EXPECT_EQ(selectedOptions(), (std::vector<OptionButton *>{settings().Option5, settings().Option7, settings().Option9,
                                                              settings().Option12, settings().Option17,
                                                              settings().Option19}));
}

// handshaking is the value expected after the first load: 2 when the name counts as ending in
// "okm", otherwise the 3 set before.
struct NameCase {
    const char *name;
    const char *executable;
    int handshaking;
};

class ExecutableNameTest : public SettingsWindowTest, public testing::WithParamInterface<NameCase> {};

// An executable name ending in "okm" sets RTS at each load of the settings
// window, not when it is shown again; the transfer window's defaults still set 3.
TEST_P(ExecutableNameTest, OkmSetsRtsAtEachLoadOfTheSettingsWindow)
{
    const QString executable = QLatin1String(GetParam().executable);
    // Registered before start() so that the window is made with the case's name. The name is
    // captured by value because the maker runs later, and again after the window was closed.
    forms->add<frm232cset>([executable](Forms &f) { return std::make_unique<frm232cset>(f, executable); });
    start();
    EXPECT_EQ(port().Handshaking(), 3);
    openSettings();
    EXPECT_EQ(port().Handshaking(), GetParam().handshaking);
    click(settings().Option17);
    // 終了 only hides the window, so the next openSettings() shows it without a load and the 1 from
    // Option17 stays. close() further down removes it, and the load after that sets 2 again for
    // "latheokm" but leaves 1 for "okmlathe".
    QTest::mouseClick(settings().Command2, Qt::LeftButton);
    settle();
    openSettings();
    EXPECT_EQ(port().Handshaking(), 1);
    settings().close();
    settle();
    openSettings();
    EXPECT_EQ(port().Handshaking(), GetParam().handshaking == 2 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Names, ExecutableNameTest,
                         testing::Values(NameCase{"EndingInOkm", "latheokm", 2}, NameCase{"OkmElsewhere", "okmlathe", 3}),
                         [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, EndAppliesTheOptionsAndReturnsToTheTransferWindowWithItsStatusLine)
{
    start();
    openSettings();
    click(settings().Option2);
    // Changes the control's string behind the window's back while Option2 stays selected. The 600
    // found afterwards therefore comes from 終了 applying the options again, not from the earlier
    // click.
    port().setSettings(QStringLiteral("9600,e,7,1"));
    QTest::mouseClick(settings().Command2, Qt::LeftButton);
    settle();
    EXPECT_FALSE(settings().isVisible());
    EXPECT_TRUE(transfer().isVisible());
    EXPECT_EQ(port().Settings(), QStringLiteral("600,E,7,1"));
    EXPECT_EQ(transfer().Label1->Caption(), QStringLiteral(" 現在の通信設定600,E,7,1 RTSXOnXOff COM 1"));
}

}
