/*
 * Runs the real program as a child process on a pseudo-terminal and reads the terminal settings
 * back, so the checks see the device itself rather than the program's own idea of it.
 */
#include "pty_peer.h"
#include "real_program.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The real program opens COM1 at start-up, before any window is asked for it.
TEST(StartUpPort, Com1IsOpenAt9600WithXOnXOffAndRtsAndNothingIsSent)
{
    QTemporaryDir home;
    PtyPeer line;
    ASSERT_TRUE(line.isValid());
    std::unique_ptr<QProcess> program = startProgram(home.path(), line.deviceName());
    ASSERT_TRUE(program->waitForStarted());
    // The open and the settings come some time after the process has started, so the test polls
    // until CRTSCTS and IXOFF both show before it reads the rest.
    ASSERT_TRUE(pollUntil([&] {
        const termios seen = line.deviceSettings();
        return (seen.c_cflag & CRTSCTS) && (seen.c_iflag & IXOFF);
    }));
    const termios seen = line.deviceSettings();
    EXPECT_EQ(cfgetospeed(&seen), speed_t(B9600));
    EXPECT_TRUE(seen.c_iflag & IXON);
    EXPECT_FALSE(seen.c_iflag & IXANY);
    EXPECT_EQ(line.receive(1, 300), QByteArray());
    program->kill();
    program->waitForFinished();
}

}
