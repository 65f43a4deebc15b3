#include "poll_until.h"

#include "platform/single_instance.h"

#include <QDateTime>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr uid_t nobody = 65534;

// Who starts a copy: the runtime folder of the account, and the account itself
// (a user id, 0 for the one running the tests).
struct Account {
    QString runtimeFolder;
    uid_t user = 0;
};

// A second copy of the program, as far as the lock goes: the lock_holder process
// for a program folder. Its first answer is "locked" or "busy"; ask() has it
// repeat the test in the same process.
class Holder {
public:
    explicit Holder(const QString &home, const Account &account = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VEXONC_HOME"), home);
        if (!account.runtimeFolder.isEmpty())
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), account.runtimeFolder);
        process_.setProcessEnvironment(environment);
        if (account.user != 0)
            process_.setChildProcessModifier([user = account.user] {
                if (::setgid(user) != 0 || ::setuid(user) != 0)
                    ::_exit(127);
            });
        process_.start(QStringLiteral(LOCK_HOLDER_PATH), {});
        first_ = nextAnswer();
    }

    ~Holder()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.closeWriteChannel();
        if (!process_.waitForFinished(generousWaitMs))
            killHard();
    }

    QString answer() const { return first_; }

    QString ask()
    {
        process_.write("\n");
        return nextAnswer();
    }

    // SIGKILL: the process leaves its lock file behind.
    void killHard()
    {
        process_.kill();
        process_.waitForFinished(generousWaitMs); // reaped, so that its pid is gone
    }

    // End of input: the process ends normally.
    bool quit()
    {
        process_.closeWriteChannel();
        return process_.waitForFinished(generousWaitMs) && process_.exitCode() == 0;
    }

private:
    QString nextAnswer()
    {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(generousWaitMs))
                return QStringLiteral("(no answer)");
        return QString::fromLatin1(process_.readLine()).trimmed();
    }

    QProcess process_;
    QString first_;
};

QString lockPathFor(const QString &home)
{
    const QByteArray saved = qgetenv("VEXONC_HOME");
    qputenv("VEXONC_HOME", home.toLocal8Bit());
    const QString path = singleInstanceLockPath();
    qputenv("VEXONC_HOME", saved);
    return path;
}

TEST(SingleInstance, WhileOneCopyRunsASecondFindsItAndTheFirstNeverFindsItself)
{
    QTemporaryDir home;
    Holder first(home.path());
    ASSERT_EQ(first.answer(), QStringLiteral("locked"));
    Holder second(home.path());
    EXPECT_EQ(second.answer(), QStringLiteral("busy"));
    EXPECT_EQ(first.ask(), QStringLiteral("locked"));
    EXPECT_EQ(first.ask(), QStringLiteral("locked"));
    EXPECT_EQ(second.ask(), QStringLiteral("busy"));
}

TEST(SingleInstance, ALockLeftByAKilledCopyIsTakenOver)
{
    QTemporaryDir home;
    {
        Holder killed(home.path());
        ASSERT_EQ(killed.answer(), QStringLiteral("locked"));
        killed.killHard();
    }
    ASSERT_TRUE(QFile::exists(lockPathFor(home.path()))); // left behind
    Holder next(home.path());
    EXPECT_EQ(next.answer(), QStringLiteral("locked"));
    EXPECT_EQ(Holder(home.path()).answer(), QStringLiteral("busy"));
}

TEST(SingleInstance, ACopyThatEndsReleasesTheLock)
{
    QTemporaryDir home;
    Holder ended(home.path());
    ASSERT_EQ(ended.answer(), QStringLiteral("locked"));
    ASSERT_TRUE(ended.quit());
    EXPECT_FALSE(QFile::exists(lockPathFor(home.path())));
    EXPECT_EQ(Holder(home.path()).answer(), QStringLiteral("locked"));
}

// QLockFile takes a lock file older than its stale time (30 s) for stale; a copy
// that has run for an hour still keeps the others out.
TEST(SingleInstance, ALockHeldForLongStillKeepsOthersOut)
{
    QTemporaryDir home;
    Holder first(home.path());
    ASSERT_EQ(first.answer(), QStringLiteral("locked"));
    QFile lock(lockPathFor(home.path()));
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lock.close();
    EXPECT_EQ(Holder(home.path()).answer(), QStringLiteral("busy"));
    EXPECT_EQ(first.ask(), QStringLiteral("locked"));
}

// The lock lives in the program folder itself, so that a copy started from another
// account, with a runtime folder of its own, still finds the copy that runs.
TEST(SingleInstance, ACopyStartedFromAnotherAccountFindsTheOneThatRuns)
{
    QTemporaryDir home;
    QTemporaryDir mine;
    QTemporaryDir theirs;
    EXPECT_EQ(QFileInfo(lockPathFor(home.path())).dir(), QDir(home.path()));
    Holder first(home.path(), {mine.path()});
    ASSERT_EQ(first.answer(), QStringLiteral("locked"));
    EXPECT_EQ(Holder(home.path(), {theirs.path()}).answer(), QStringLiteral("busy"));
    EXPECT_EQ(first.ask(), QStringLiteral("locked"));
}

// The same for another user: only root can start a process as one.
TEST(SingleInstance, ACopyOfAnotherUserFindsTheOneThatRuns)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start a copy as another user";
    QTemporaryDir home;
    ASSERT_TRUE(QFile::setPermissions(home.path(), QFile::permissions(home.path()) | QFile::ReadOther |
                                                       QFile::ExeOther));
    Holder first(home.path());
    ASSERT_EQ(first.answer(), QStringLiteral("locked"));
    EXPECT_EQ(Holder(home.path(), {QString(), nobody}).answer(), QStringLiteral("busy"));
}

TEST(SingleInstance, EachProgramFolderHasItsOwnLock)
{
    QTemporaryDir one;
    QTemporaryDir two;
    Holder first(one.path());
    ASSERT_EQ(first.answer(), QStringLiteral("locked"));
    EXPECT_EQ(Holder(two.path()).answer(), QStringLiteral("locked"));
    EXPECT_NE(lockPathFor(one.path()), lockPathFor(two.path()));
}

// The folder is named by its canonical path: a link to it, or a path with a "..",
// names the same folder.
TEST(SingleInstance, OtherNamesOfTheSameFolderShareItsLock)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    ASSERT_TRUE(d.mkdir(QStringLiteral("home")));
    ASSERT_TRUE(d.mkdir(QStringLiteral("other")));
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("home")), d.filePath(QStringLiteral("link"))));
    Holder first(d.filePath(QStringLiteral("home")));
    ASSERT_EQ(first.answer(), QStringLiteral("locked"));
    EXPECT_EQ(Holder(d.filePath(QStringLiteral("link"))).answer(), QStringLiteral("busy"));
    EXPECT_EQ(Holder(d.filePath(QStringLiteral("other/../home/"))).answer(), QStringLiteral("busy"));
}

// The test process itself as the program: repeated tests give the first answer,
// and a second process finds it.
TEST(SingleInstance, RepeatedTestsInOneProcessStayFalse)
{
    QTemporaryDir home;
    qputenv("VEXONC_HOME", home.path().toLocal8Bit());
    EXPECT_FALSE(anotherInstanceRunning());
    EXPECT_FALSE(anotherInstanceRunning());
    EXPECT_EQ(Holder(home.path()).answer(), QStringLiteral("busy"));
    EXPECT_FALSE(anotherInstanceRunning());
}

}
