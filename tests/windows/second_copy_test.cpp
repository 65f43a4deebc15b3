#include "real_program.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether a running copy holds the lock file's flock().
bool held(const QString &lock)
{
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return busy;
}

// The real program, started twice for one program folder: the second copy ends at
// once with status 0 while the first goes on.
TEST(SecondCopy, EndsAtOnceWhileTheFirstRuns)
{
    QTemporaryDir home;
    const QString noPort = home.filePath(QStringLiteral("no-such-device"));
    std::unique_ptr<QProcess> first = startProgram(home.path(), noPort);
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(pollUntil([&] { return QFile::exists(home.filePath(QStringLiteral("vexonc.ini"))); }));

    std::unique_ptr<QProcess> second = startProgram(home.path(), noPort);
    ASSERT_TRUE(second->waitForFinished(generousWaitMs));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished();
}

// The real program started by another user, for a program folder that every
// account may write.
class AnotherUsersCopy : public AnotherAccountTest {
protected:
    AnotherUsersCopy() : AnotherAccountTest(QStringLiteral(VEXONC_PATH)) {}

    void TearDown() override
    {
        if (theirs) {
            theirs->kill();
            theirs->waitForFinished();
        }
    }

    void startTheirs()
    {
        theirs = startProgram(home.path(), noPort(), {nobody, reachable.path()}, log());
        ASSERT_TRUE(theirs->waitForStarted());
    }

    QString noPort() const { return home.filePath(QStringLiteral("no-such-device")); }
    QString lock() const { return home.filePath(QStringLiteral("vexonc.lock")); }
    QString log() const { return home.filePath(QStringLiteral("prompts.log")); }

    std::unique_ptr<QProcess> theirs;
};

// A copy of root's killed (as a crash or a power cut ends it) leaves its lock
// file behind; the other user's copy takes its flock() over and runs.
TEST_F(AnotherUsersCopy, StartsAfterAKilledCopyOfRoot)
{
    std::unique_ptr<QProcess> killed = startProgram(home.path(), noPort());
    ASSERT_TRUE(pollUntil([&] { return QFile::exists(home.filePath(QStringLiteral("vexonc.ini"))); }));
    killed->kill();
    killed->waitForFinished();
    ASSERT_TRUE(QFile::exists(lock()));

    startTheirs();
    EXPECT_TRUE(pollUntil([&] { return held(lock()); }));
    EXPECT_EQ(theirs->state(), QProcess::Running);
}

// Where the other user's copy cannot tell whether a copy runs, it says why.
TEST_F(AnotherUsersCopy, ThatCannotReadTheLockSaysWhyNamingIt)
{
    QFile file(lock());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\nvexonc\nhost\n");
    file.close();
    ASSERT_TRUE(::chmod(QFile::encodeName(lock()).constData(), 0600) == 0);

    startTheirs();
    const auto logged = [&] {
        QFile prompts(log());
        return prompts.open(QIODevice::ReadOnly) && QString::fromUtf8(prompts.readAll()).contains(lock());
    };
    EXPECT_TRUE(pollUntil(logged));
}

}
