/*
 * Drives a SerialControl against a pseudo-terminal and checks what reaches the far end: the
 * device's termios flags, the bytes on the line and the errors and events that come back. The
 * fixture names the devices through environment variables, and a test then sets properties, opens
 * the port and acts as the other machine through the peer. Queue lengths and fault counts, which a
 * test sets by hand, come from a fake line status that must be installed before the port opens if
 * its counts are to be the starting point. Incoming bytes and hang-ups are handled while the event
 * loop runs, so tests wait with qWaitFor instead of checking at once.
 */
#include "fake_line_status.h"
#include "poll_until.h"
#include "pty_peer.h"

#include "platform/serial/serial_control.h"

#include "runtime/run_error.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace {

// A control whose COM1 is a pseudo-terminal's device and whose COM2 names a
// device that does not exist.
class SerialControlTest : public testing::Test {
protected:
    // The control is already built when this runs, so the names set here count only because it
    // looks them up when a port is opened. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(peer.isValid());
        qputenv("VEXONC_COM1", peer.deviceName().toLocal8Bit());
        qputenv("VEXONC_COM2", folder.filePath(QStringLiteral("no-such-device")).toLocal8Bit());
    }

    // The environment belongs to the whole process, so without this the names would carry over
    // into later tests.
    void TearDown() override
    {
        qunsetenv("VEXONC_COM1");
        qunsetenv("VEXONC_COM2");
    }

    // Leaves the port open at 9600 baud, even parity, 7 data bits and 1 stop bit. It may be called
    // only on a closed port, since opening an open one raises PortAlreadyOpen. The properties are
    // set first, so the device gets them with the opening itself.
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
        // The port must be open with XON/XOFF handshaking. Without it the XOFF would arrive as
        // data, the text received would be two characters long and the wait below would fail.
        control.setRThreshold(1);
        QString received;
        control.OnComm = [&] { received += control.Input(); };
        // The hex escape ends before the "x", which is no hex digit, so this sends two bytes:
        // 0x13, which is XOFF, and a plain "x".
        peer.send("\x13x");
        ASSERT_TRUE(QTest::qWaitFor([&] { return received == QLatin1String("x"); }, generousWaitMs));
    }

    // Gives the number of the RunError that the step throws, or 0 when it throws nothing, so a
    // step that wrongly succeeds fails the comparison. An exception of another type passes
    // through.
    static RunError::Number errorOf(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const RunError &error) {
            return error.number();
        }
        return RunError::Number(0);
    }

    // The device status the control reads once `useFakeLine` has run.
    void useFakeLine() { control.setLineStatus(std::make_unique<FakeLineStatus>(fake)); }

    // Members are destroyed in reverse order, so the control, declared last, goes first and closes
    // its port while the peer, the fake line and the folder still exist. Keep it last.
    QTemporaryDir folder;
    PtyPeer peer;
    FakeLine fake;
    SerialControl control;
};

TEST_F(SerialControlTest, OpensTheDeviceOfCom1AtTheSettingsGivenAndSendsNothing)
{
    EXPECT_EQ(control.CommPort(), 1);
    openWithHandshaking(3);
    ASSERT_TRUE(control.PortOpen());
    EXPECT_EQ(control.Settings(), QStringLiteral("9600,e,7,1"));
    // Read from the terminal itself, not from the control's properties, so it shows what the
    // device was really given.
    const termios seen = peer.deviceSettings();
    EXPECT_EQ(cfgetospeed(&seen), speed_t(B9600));
    EXPECT_EQ(cfgetispeed(&seen), speed_t(B9600));
    EXPECT_TRUE(seen.c_cflag & CRTSCTS);
    EXPECT_TRUE(seen.c_iflag & IXON);
    EXPECT_TRUE(seen.c_iflag & IXOFF);
    // With IXANY set, any received byte would restart output stopped by XOFF, not just XON.
    EXPECT_FALSE(seen.c_iflag & IXANY);
    // Waits 200 ms for a byte that must not come: opening the port may put nothing on the line.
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
    // Opens with a different handshaking from the one under test, so the change has to reach a
    // device already open. Case 0 starts from 3 and must clear both kinds of flow control; case 2
    // starts from 0 and must set CRTSCTS alone.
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
    // The capital "O" must survive: the string is kept as given, not rebuilt from the parsed
    // values.
    EXPECT_EQ(control.Settings(), QStringLiteral("4800,O,8,2"));
    const termios seen = peer.deviceSettings();
    EXPECT_EQ(cfgetospeed(&seen), speed_t(B4800));
}

TEST_F(SerialControlTest, PropertiesHoldTheirValuesWhileClosedAndRefuseWhatIsNotValid)
{
    control.setSettings(QStringLiteral("300,n,8,1.5"));
    control.setHandshaking(2);
    EXPECT_FALSE(control.PortOpen());
    // Apart from the last, each string spoils one field of a valid setting: the stop bits are left
    // out, the parity letter is unknown, the speed is no number, 9 data bits, 3 stop bits.
    const char *invalid[] = {"9600,e,7", "9600,x,7,1", "fast,e,7,1", "9600,e,9,1", "9600,e,7,3", ""};
    for (const char *settings : invalid)
        EXPECT_EQ(errorOf([&] { control.setSettings(QLatin1String(settings)); }), RunError::InvalidPropertyValue)
            << settings;
    // Handshaking runs from 0 to 3, so 4 is the first value past the range.
    EXPECT_EQ(errorOf([&] { control.setHandshaking(4); }), RunError::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { control.setCommPort(0); }), RunError::InvalidPortNumber);
    // A refused value must leave the one before it in place.
    EXPECT_EQ(control.Settings(), QStringLiteral("300,n,8,1.5"));
    EXPECT_EQ(control.Handshaking(), 2);
    EXPECT_EQ(control.CommPort(), 1);
}

// The port, its device and why are kept until the port opens.
TEST_F(SerialControlTest, AnAbsentOrBusyDeviceLeavesThePortClosedAndSaysWhy)
{
    control.setCommPort(2);
    // A device that does not exist counts as a wrong port number, while one that exists but cannot
    // be used gives PortUnavailable.
    EXPECT_EQ(errorOf([&] { control.setPortOpen(true); }), RunError::InvalidPortNumber);
    EXPECT_FALSE(control.PortOpen());
    EXPECT_EQ(control.openFailure().port, 2);
    EXPECT_EQ(control.openFailure().device, folder.filePath(QStringLiteral("no-such-device")));
    EXPECT_EQ(control.openFailure().reason, QStringLiteral("デバイスがありません"));

    // A second control takes the same COM1 device from the environment. The device must be refused
    // to the other control even though both live in one process.
    SerialControl holder;
    holder.setPortOpen(true);
    control.setCommPort(1);
    EXPECT_EQ(errorOf([&] { control.setPortOpen(true); }), RunError::PortUnavailable);
    EXPECT_FALSE(control.PortOpen());
    EXPECT_TRUE(holder.PortOpen());
    EXPECT_EQ(control.openFailure().port, 1);
    EXPECT_EQ(control.openFailure().device, peer.deviceName());
    EXPECT_EQ(control.openFailure().reason, QStringLiteral("ほかのプログラムが使用中です"));

    // Once the holder lets go, the same control can open the port, and that success clears the
    // reason kept from the failure.
    holder.setPortOpen(false);
    control.setPortOpen(true);
    EXPECT_TRUE(control.PortOpen());
    EXPECT_EQ(control.openFailure().reason, QString());
}

// A folder, or a plain file, named as the device is told in Japanese.
TEST_F(SerialControlTest, AFolderOrAPlainFileNamedAsTheDeviceIsToldInJapanese)
{
    const QString plain = folder.filePath(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::pair<QString, QString> cases[] = {{folder.path(), QStringLiteral("フォルダーです")},
                                                 {plain, QStringLiteral("シリアルポートとして使えません")}};
    control.setCommPort(2);
    for (const auto &[device, reason] : cases) {
        // The variable changes between two attempts of the same control, so the device name must
        // be read afresh at each opening.
        qputenv("VEXONC_COM2", device.toLocal8Bit());
        // Something exists under both names, so the error is PortUnavailable and not the
        // InvalidPortNumber of a missing device.
        EXPECT_EQ(errorOf([&] { control.setPortOpen(true); }), RunError::PortUnavailable);
        EXPECT_EQ(control.openFailure().device, device);
        EXPECT_EQ(control.openFailure().reason, reason);
    }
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
    // The values include 0x11 and 0x13, XON and XOFF, which must pass as data because handshaking
    // is off. The 7 data bits set do not cut the bytes, as a pseudo-terminal has no real line
    // behind it.
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    EXPECT_TRUE(control.Output(bytes, generousWaitMs));
    EXPECT_EQ(peer.receive(bytes.size(), generousWaitMs), bytes);
}

struct HeldCase {
    const char *name;
    bool discard;
    // What the peer receives after XON, when "A" was held and "B" is written later.
    QByteArray afterXon;
};

class HeldOutputTest : public SerialControlTest, public testing::WithParamInterface<HeldCase> {};

// XOFF holds the output past its deadline; another byte does not let it go, XON
// does, with the held bytes unless they were discarded.
TEST_P(HeldOutputTest, OnlyXonResumesHeldOutput)
{
    openWithHandshaking(1);
    holdOutput();
    // False means only that the deadline passed. The byte stays queued, which is why "A" comes out
    // ahead of "B" after XON unless it is discarded.
    EXPECT_FALSE(control.Output("A", 200));
    EXPECT_EQ(peer.receive(1, 100), QByteArray());
    if (GetParam().discard)
        control.discardOutput();
    peer.send("\x11");
    EXPECT_TRUE(control.Output("B", generousWaitMs));
    // In the discarding case one byte is awaited. A leftover "A" would arrive first and fail the
    // comparison.
    EXPECT_EQ(peer.receive(GetParam().afterXon.size(), generousWaitMs), GetParam().afterXon);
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
        // The end-of-file event comes through the same callback, so input is taken only on receive
        // events.
        if (control.CommEvent() == comm_event::receive)
            received += control.Input();
    };
    // "O1" and a split double-byte character: あ is 0x82 0xA0 in code page 932.
    peer.send("O1\x82");
    // The lone lead byte 0x82 must be held back until its second byte comes; received is "O1"
    // here, with no broken character after it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received == QLatin1String("O1"); }, generousWaitMs));
    peer.send("\xa0\x1a");
    // The end-of-file byte stays in the data whether or not its event is enabled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received == QStringLiteral("O1あ\x1a"); }, generousWaitMs));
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
    // Counts the calls instead of setting a flag, so that being told twice would show.
    control.DeviceLost = [&] { ++lost; };
    peer.hangUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lost > 0; }, generousWaitMs));
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(control.PortOpen());
}

// The device checks parity and marks each faulty byte in the data, under every
// settings string; Qt's own setting would have it ignore parity errors.
TEST_F(SerialControlTest, TheDeviceMarksFaultyBytesInsteadOfIgnoringThem)
{
    for (const char *settings : {"9600,e,7,1", "4800,O,8,2", "9600,n,8,1"}) {
        openWithHandshaking(3);
        // Settings change after opening, because applying them anew must not undo the marking of
        // faulty bytes.
        control.setSettings(QLatin1String(settings));
        const termios seen = peer.deviceSettings();
        EXPECT_TRUE(seen.c_iflag & INPCK) << settings;
        EXPECT_TRUE(seen.c_iflag & PARMRK) << settings;
        // IGNPAR would drop faulty bytes, IGNBRK would hide breaks, BRKINT would turn a break into
        // a flush or a signal, and ISTRIP would cut the eighth bit.
        EXPECT_FALSE(seen.c_iflag & (IGNPAR | IGNBRK | BRKINT | ISTRIP)) << settings;
        // The next pass opens the port again, which is an error while it is open.
        control.setPortOpen(false);
    }
}

// The device doubles a received 0xFF to tell it from a mark; it arrives once.
TEST_F(SerialControlTest, EveryByteValueArrivesAsItWasSent)
{
    openWithHandshaking(0);
    control.setRThreshold(1);
    QByteArray received;
    control.OnComm = [&] {
        if (control.CommEvent() == comm_event::receive)
            received += control.InputBytes();
    };
    QByteArray bytes;
    for (int b = 255; b >= 0; --b)
        bytes.append(char(b));
    peer.send(bytes);
    // Waits for at least 256 bytes, not exactly 256, so that a 0xFF left doubled ends the wait and
    // shows up in the comparison.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= bytes.size(); }, generousWaitMs));
    EXPECT_EQ(received, bytes);
}

TEST_F(SerialControlTest, DrainingWaitsForTheDeviceQueueAndGivesUpWhenItStandsStill)
{
    useFakeLine();
    openWithHandshaking(0);
    fake.queued = 7;
    // Nothing was written through the control, so these 7 bytes can only come from the device's
    // own queue, which the count includes.
    EXPECT_EQ(control.OutBufferCount(), 7);
    // With a step of 1 the fake queue runs empty within the deadline; with 0, further down, it
    // never shrinks.
    fake.drainStep = 1;
    EXPECT_TRUE(control.drainOutput(2000));
    EXPECT_EQ(fake.queued, 0);

    fake.queued = 5;
    fake.drainStep = 0;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(control.drainOutput(100));
    // Giving up early would also return false, so the time is checked: the full 100 ms must have
    // passed.
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_EQ(fake.queued, 5);
    // The line lets go, so that closing the port need not wait.
    fake.queued = 0;
}

struct SettleCase {
    const char *name;
    // Takes the control as an argument because the cases are made before the fixture that owns it.
    std::function<void(SerialControl &)> step;
};

class SettleTest : public SerialControlTest, public testing::WithParamInterface<SettleCase> {};

// Closing restores the device's earlier settings, and new settings apply at once:
// bytes still queued go out first at the settings they were written for.
TEST_P(SettleTest, QueuedBytesLeaveBeforeThePortClosesOrChangesItsSettings)
{
    useFakeLine();
    openWithHandshaking(0);
    fake.queued = 20;
    fake.drainStep = 1;
    GetParam().step(control);
    // The step itself must have waited. Nothing between it and this check drains the queue.
    EXPECT_EQ(fake.queued, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Port, SettleTest,
    testing::Values(SettleCase{"Closing", [](SerialControl &c) { c.setPortOpen(false); }},
                    SettleCase{"NewSettings", [](SerialControl &c) { c.setSettings(QStringLiteral("4800,n,8,1")); }},
                    SettleCase{"NewHandshaking", [](SerialControl &c) { c.setHandshaking(1); }}),
    [](const testing::TestParamInfo<SettleCase> &info) { return std::string(info.param.name); });

struct FaultCase {
    const char *name;
    // A pointer to a member, so one test body can raise a different counter in each case.
    qint64 LineFaults::*count;
    int event;
};

class LineFaultTest : public SerialControlTest, public testing::WithParamInterface<FaultCase> {};

// Faults counted before the port opened raise nothing; one counted with a batch
// raises its event after the batch's receive event.
TEST_P(LineFaultTest, AFaultCountedWithABatchRaisesItsEvent)
{
    // Set before the port opens, to stand for old faults. If the control took its starting count
    // as 0, the first batch would already raise an event.
    fake.faults.*GetParam().count = 5;
    useFakeLine();
    openWithHandshaking(0);
    control.setRThreshold(1);
    std::vector<int> events;
    control.OnComm = [&] {
        events.push_back(control.CommEvent());
        if (control.CommEvent() == comm_event::receive)
            control.InputBytes();
    };
    peer.send("A");
    // Waits for the event of "A" before raising the count, so the fault falls to the batch of "B".
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.empty(); }, generousWaitMs));
    // The counter goes from 5 to 7, yet the list expected below holds one fault event: an event
    // tells that the count rose, not by how much.
    fake.faults.*GetParam().count += 2;
    peer.send("B");
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() >= 3; }, generousWaitMs));
    EXPECT_EQ(events, (std::vector<int>{comm_event::receive, comm_event::receive, GetParam().event}));
}

INSTANTIATE_TEST_SUITE_P(Faults, LineFaultTest,
                         testing::Values(FaultCase{"Break", &LineFaults::breaks, 1001},
                                         FaultCase{"Framing", &LineFaults::framing, 1004},
                                         FaultCase{"Overrun", &LineFaults::overrun, 1006},
                                         FaultCase{"Parity", &LineFaults::parity, 1009}),
                         [](const testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

// What came before the device was lost stays readable once the port has closed.
TEST_F(SerialControlTest, BytesThatCameBeforeTheDeviceWasLostStayReadable)
{
    openWithHandshaking(0);
    control.DeviceLost = [] {};
    peer.send("O1\n");
    // The bytes must have reached the control's own buffer before the hang-up, since what is still
    // in the terminal could be lost with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.InBufferCount() == 3; }, generousWaitMs));
    peer.hangUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !control.PortOpen(); }, generousWaitMs));
    EXPECT_EQ(control.InBufferCount(), 3);
    EXPECT_EQ(control.InputBytes(), QByteArray("O1\n"));
    // The read above emptied the buffer. With nothing left and the port closed, reading is an
    // error again.
    EXPECT_EQ(errorOf([&] { control.InputBytes(); }), RunError::PortNotOpen);
}

}
