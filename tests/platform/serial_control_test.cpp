#include "pty_peer.h"

#include "platform/serial_control.h"

#include "runtime/run_error.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A control whose COM1 is a pseudo-terminal's device and whose COM2 names a
// device that does not exist.
class SerialControlTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.isValid());
        qputenv("VEXONC_COM1", peer.deviceName().toLocal8Bit());
        qputenv("VEXONC_COM2", folder.filePath(QStringLiteral("no-such-device")).toLocal8Bit());
    }

    void TearDown() override
    {
        qunsetenv("VEXONC_COM1");
        qunsetenv("VEXONC_COM2");
    }

    void openWithHandshaking(int handshaking)
    {
        control.setSettings(QStringLiteral("9600,e,7,1"));
        control.setHandshaking(handshaking);
        control.setDTREnable(true);
        control.setRTSEnable(true);
        control.setPortOpen(true);
    }

    // Blocks the control's output with XOFF; the byte after it shows that the
    // device has taken the XOFF, and does not let the output go on.
    void holdOutput()
    {
        control.setRThreshold(1);
        QString received;
        control.OnComm = [&] { received += control.Input(); };
        peer.send("\x13x");
        ASSERT_TRUE(QTest::qWaitFor([&] { return received == QLatin1String("x"); }));
    }

    static RunError::Number errorOf(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const RunError &error) {
            return error.number();
        }
        return RunError::Number(0);
    }

    QTemporaryDir folder;
    PtyPeer peer;
    SerialControl control;
};

TEST_F(SerialControlTest, OpensTheDeviceOfCom1AtTheSettingsGivenAndSendsNothing)
{
    EXPECT_EQ(control.CommPort(), 1);
    openWithHandshaking(3);
    ASSERT_TRUE(control.PortOpen());
    EXPECT_EQ(control.Settings(), QStringLiteral("9600,e,7,1"));
    const termios seen = peer.deviceSettings();
    EXPECT_EQ(cfgetospeed(&seen), speed_t(B9600));
    EXPECT_EQ(cfgetispeed(&seen), speed_t(B9600));
    EXPECT_TRUE(seen.c_cflag & CRTSCTS);
    EXPECT_TRUE(seen.c_iflag & IXON);
    EXPECT_TRUE(seen.c_iflag & IXOFF);
    EXPECT_FALSE(seen.c_iflag & IXANY);
    EXPECT_EQ(peer.receive(1, 200), QByteArray());
}

struct FlowCase {
    const char *name;
    int handshaking;
    bool rtsCts;
    bool xonXoff;
};

class FlowControlTest : public SerialControlTest, public testing::WithParamInterface<FlowCase> {};

TEST_P(FlowControlTest, TheDeviceSeesTheFlowControlOfTheHandshaking)
{
    openWithHandshaking(GetParam().handshaking == 0 ? 3 : 0);
    control.setHandshaking(GetParam().handshaking);
    const termios seen = peer.deviceSettings();
    EXPECT_EQ(bool(seen.c_cflag & CRTSCTS), GetParam().rtsCts);
    EXPECT_EQ(bool(seen.c_iflag & IXON), GetParam().xonXoff);
    EXPECT_EQ(bool(seen.c_iflag & IXOFF), GetParam().xonXoff);
    EXPECT_FALSE(seen.c_iflag & IXANY);
    EXPECT_EQ(control.Handshaking(), GetParam().handshaking);
}

INSTANTIATE_TEST_SUITE_P(Handshaking, FlowControlTest,
                         testing::Values(FlowCase{"None", 0, false, false}, FlowCase{"XOnXOff", 1, false, true},
                                         FlowCase{"Rts", 2, true, false}, FlowCase{"RtsAndXOnXOff", 3, true, true}),
                         [](const testing::TestParamInfo<FlowCase> &info) { return std::string(info.param.name); });

TEST_F(SerialControlTest, ANewSettingsStringReachesTheOpenDeviceAndReadsBackAsWritten)
{
    openWithHandshaking(3);
    control.setSettings(QStringLiteral("4800,O,8,2"));
    EXPECT_EQ(control.Settings(), QStringLiteral("4800,O,8,2"));
    const termios seen = peer.deviceSettings();
    EXPECT_EQ(cfgetospeed(&seen), speed_t(B4800));
}

TEST_F(SerialControlTest, PropertiesHoldTheirValuesWhileClosedAndRefuseWhatIsNotValid)
{
    control.setSettings(QStringLiteral("300,n,8,1.5"));
    control.setHandshaking(2);
    EXPECT_FALSE(control.PortOpen());
    const char *invalid[] = {"9600,e,7", "9600,x,7,1", "fast,e,7,1", "9600,e,9,1", "9600,e,7,3", ""};
    for (const char *settings : invalid)
        EXPECT_EQ(errorOf([&] { control.setSettings(QLatin1String(settings)); }), RunError::InvalidPropertyValue)
            << settings;
    EXPECT_EQ(errorOf([&] { control.setHandshaking(4); }), RunError::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { control.setCommPort(0); }), RunError::InvalidPortNumber);
    EXPECT_EQ(control.Settings(), QStringLiteral("300,n,8,1.5"));
    EXPECT_EQ(control.Handshaking(), 2);
    EXPECT_EQ(control.CommPort(), 1);
}

TEST_F(SerialControlTest, AnAbsentOrBusyDeviceLeavesThePortClosed)
{
    control.setCommPort(2);
    EXPECT_EQ(errorOf([&] { control.setPortOpen(true); }), RunError::InvalidPortNumber);
    EXPECT_FALSE(control.PortOpen());

    SerialControl holder;
    holder.setPortOpen(true);
    control.setCommPort(1);
    EXPECT_EQ(errorOf([&] { control.setPortOpen(true); }), RunError::PortUnavailable);
    EXPECT_FALSE(control.PortOpen());
    EXPECT_TRUE(holder.PortOpen());
}

TEST_F(SerialControlTest, ThePortNumberStaysWhileOpenAndAClosedPortTakesNoOutput)
{
    EXPECT_EQ(errorOf([&] { control.Output("A", 100); }), RunError::PortNotOpen);
    openWithHandshaking(0);
    EXPECT_EQ(errorOf([&] { control.setCommPort(2); }), RunError::PortAlreadyOpen);
    EXPECT_EQ(errorOf([&] { control.setPortOpen(true); }), RunError::PortAlreadyOpen);
    EXPECT_EQ(control.CommPort(), 1);
}

TEST_F(SerialControlTest, OutputReachesTheLineByteForByte)
{
    openWithHandshaking(0);
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    EXPECT_TRUE(control.Output(bytes, 2000));
    EXPECT_EQ(peer.receive(bytes.size(), 2000), bytes);
}

struct HeldCase {
    const char *name;
    bool discard;
    QByteArray afterXon;
};

class HeldOutputTest : public SerialControlTest, public testing::WithParamInterface<HeldCase> {};

// XOFF holds the output past its deadline; another byte does not let it go, XON
// does, with the held bytes unless they were discarded.
TEST_P(HeldOutputTest, OnlyXonResumesHeldOutput)
{
    openWithHandshaking(1);
    holdOutput();
    EXPECT_FALSE(control.Output("A", 200));
    EXPECT_EQ(peer.receive(1, 100), QByteArray());
    if (GetParam().discard)
        control.discardOutput();
    peer.send("\x11");
    EXPECT_TRUE(control.Output("B", 2000));
    EXPECT_EQ(peer.receive(GetParam().afterXon.size(), 2000), GetParam().afterXon);
}

INSTANTIATE_TEST_SUITE_P(Deadline, HeldOutputTest,
                         testing::Values(HeldCase{"HeldBytesGoOnXon", false, "AB"},
                                         HeldCase{"DiscardedBytesAreGone", true, "B"}),
                         [](const testing::TestParamInfo<HeldCase> &info) { return std::string(info.param.name); });

class EndOfFileTest : public SerialControlTest, public testing::WithParamInterface<bool> {};

TEST_P(EndOfFileTest, ReceivedBytesRaiseReceiveAndTheEndOfFileByteItsOwnEventWhenEnabled)
{
    openWithHandshaking(0);
    control.setRThreshold(1);
    control.setEOFEnable(GetParam());
    std::vector<int> events;
    QString received;
    control.OnComm = [&] {
        events.push_back(control.CommEvent());
        if (control.CommEvent() == comm_event::receive)
            received += control.Input();
    };
    // "O1" and a split double-byte character: あ is 0x82 0xA0 in code page 932.
    peer.send("O1\x82");
    ASSERT_TRUE(QTest::qWaitFor([&] { return received == QLatin1String("O1"); }));
    peer.send("\xa0\x1a");
    ASSERT_TRUE(QTest::qWaitFor([&] { return received == QStringLiteral("O1あ\x1a"); }));
    EXPECT_EQ(events.front(), comm_event::receive);
    EXPECT_EQ(std::count(events.begin(), events.end(), comm_event::endOfFile), GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Detection, EndOfFileTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "Enabled" : "Disabled");
                         });

TEST_F(SerialControlTest, ALostDeviceClosesThePortAndIsToldOnce)
{
    openWithHandshaking(3);
    int lost = 0;
    control.DeviceLost = [&] { ++lost; };
    peer.hangUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lost > 0; }));
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(control.PortOpen());
}

}
