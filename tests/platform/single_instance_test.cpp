#include "other_account.h"
#include "file_times.h"
#include "poll_until.h"

#include "platform/files/single_instance.h"

#include <QDateTime>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Who starts a copy: the runtime folder of the account, the account itself (a
// user id, 0 for the one running the tests) and, for another account, the copy
// of lock_holder that it can reach.
struct Account {
    QString runtimeFolder;
    uid_t user = 0;
    QString program = QStringLiteral(LOCK_HOLDER_PATH);
};

// A second copy of the program, as far as the lock goes: the lock_holder process
// for a program folder. Its first answer is "locked", "busy" or "refused" and why;
// ask() has it repeat the test in the same process.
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
            startAs(process_, account.user);
        process_.start(account.program, {});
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
        return QString::fromUtf8(process_.readLine()).trimmed();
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

// The lock file stays for the next copy, which takes its flock() in turn.
TEST(SingleInstance, ACopyThatEndsReleasesTheLock)
{
    QTemporaryDir home;
    Holder ended(home.path());
    ASSERT_EQ(ended.answer(), QStringLiteral("locked"));
    ASSERT_TRUE(ended.quit());
    EXPECT_TRUE(QFile::exists(lockPathFor(home.path())));
    EXPECT_EQ(Holder(home.path()).answer(), QStringLiteral("locked"));
}

// The file screen dates the program folder's "." row by the folder: no start or end
// of a copy changes the folder's times, the first start that makes the lock file
// included.
TEST(SingleInstance, StartingAndEndingLeaveTheProgramFolderDated)
{
    QTemporaryDir home;
    const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
    ASSERT_TRUE(setModified(home.path(), old));
    const auto dated = [&](const char *step) {
        const QFileInfo folder(home.path());
        EXPECT_EQ(folder.lastModified().toString(Qt::ISODateWithMs).toStdString(), old.toString(Qt::ISODateWithMs).toStdString()) << step;
        EXPECT_EQ(folder.lastRead().toString(Qt::ISODateWithMs).toStdString(), old.toString(Qt::ISODateWithMs).toStdString()) << step;
    };
    {
        Holder first(home.path());
        ASSERT_EQ(first.answer(), QStringLiteral("locked"));
        ASSERT_TRUE(QFile::exists(lockPathFor(home.path())));
        dated("first start");
        EXPECT_EQ(Holder(home.path()).answer(), QStringLiteral("busy"));
        dated("a second copy refused");
        ASSERT_TRUE(first.quit());
        dated("the first copy ended");
    }
    Holder killed(home.path());
    ASSERT_EQ(killed.answer(), QStringLiteral("locked"));
    dated("a later start");
    killed.killHard();
    EXPECT_EQ(Holder(home.path()).answer(), QStringLiteral("locked"));
    dated("a killed copy's lock taken over");
}

// The lock file's age means nothing: a copy that has run for an hour still keeps
// the others out.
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

// Copies started by another user, for a program folder that every account may
// write unless a test says otherwise.
class AnotherUser : public AnotherAccountTest {
protected:
    AnotherUser() : AnotherAccountTest(QStringLiteral(LOCK_HOLDER_PATH)) {}

    Account theirs() const { return {QString(), nobody, reachable.path()}; }

    // A copy of root's killed the hard way, its lock file made while files were
    // private to their owner.
    void killedCopyOfRoot()
    {
        const mode_t saved = ::umask(077);
        Holder killed(home.path());
        ::umask(saved);
        ASSERT_EQ(killed.answer(), QStringLiteral("locked"));
        killed.killHard();
        ASSERT_TRUE(QFile::exists(lockPathFor(home.path())));
    }
};

TEST_F(AnotherUser, ACopyOfAnotherUserFindsTheOneThatRuns)
{
    Holder first(home.path());
    ASSERT_EQ(first.answer(), QStringLiteral("locked"));
    EXPECT_EQ(Holder(home.path(), theirs()).answer(), QStringLiteral("busy"));
}

TEST_F(AnotherUser, ALockLeftByAnotherUsersKilledCopyIsTakenOver)
{
    killedCopyOfRoot();
    Holder next(home.path(), theirs());
    EXPECT_EQ(next.answer(), QStringLiteral("locked"));
    EXPECT_EQ(Holder(home.path()).answer(), QStringLiteral("busy"));
    EXPECT_EQ(next.ask(), QStringLiteral("locked"));
}

// A folder that the other user may not write keeps the stale file: that user's
// copy holds it as it is, and keeps the next copy out.
TEST_F(AnotherUser, AStaleLockThatTheFolderKeepsIsHeldAsItIs)
{
    killedCopyOfRoot();
    ASSERT_TRUE(::chmod(QFile::encodeName(home.path()).constData(), 0755) == 0);
    Holder next(home.path(), theirs());
    EXPECT_EQ(next.answer(), QStringLiteral("locked"));
    EXPECT_TRUE(QFile::exists(lockPathFor(home.path())));
    EXPECT_EQ(Holder(home.path()).answer(), QStringLiteral("busy"));
}

// A lock file that the other user may not even read: that copy cannot tell
// whether a copy runs, and says so, naming the file.
TEST_F(AnotherUser, ALockThatCannotBeReadIsNamedInTheRefusal)
{
    const QString lock = lockPathFor(home.path());
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\nvexonc\nhost\n");
    file.close();
    ASSERT_TRUE(::chmod(QFile::encodeName(lock).constData(), 0600) == 0);
    const QString answer = Holder(home.path(), theirs()).answer();
    EXPECT_TRUE(answer.startsWith(QStringLiteral("refused "))) << qPrintable(answer);
    EXPECT_TRUE(answer.contains(lock)) << qPrintable(answer);
    EXPECT_TRUE(QFile::exists(lock));
}

// The other user's own lock file, left by a copy of that user that ended, then
// given `mode`.
class OwnLockFile : public AnotherUser {
protected:
    void leftWithMode(mode_t mode)
    {
        Holder ended(home.path(), theirs());
        ASSERT_EQ(ended.answer(), QStringLiteral("locked"));
        ASSERT_TRUE(ended.quit());
        ASSERT_TRUE(::chmod(QFile::encodeName(lockPathFor(home.path())).constData(), mode) == 0);
    }
};

// Reading is all the lock needs: a read-only file of the user's own still takes
// the lock and keeps the next copy out.
TEST_F(OwnLockFile, MadeReadOnlyItStillKeepsTheNextCopyOut)
{
    leftWithMode(0444);
    Holder first(home.path(), theirs());
    EXPECT_EQ(first.answer(), QStringLiteral("locked"));
    EXPECT_EQ(Holder(home.path(), theirs()).answer(), QStringLiteral("busy"));
    EXPECT_EQ(first.ask(), QStringLiteral("locked"));
}

// A file of the user's own that not even its owner may read: the copy cannot tell
// whether a copy runs, and says so, naming the file.
TEST_F(OwnLockFile, OfMode000ItIsNamedInTheRefusal)
{
    const QString lock = lockPathFor(home.path());
    leftWithMode(0);
    const QString answer = Holder(home.path(), theirs()).answer();
    EXPECT_TRUE(answer.startsWith(QStringLiteral("refused "))) << qPrintable(answer);
    EXPECT_TRUE(answer.contains(lock)) << qPrintable(answer);
    EXPECT_TRUE(QFile::exists(lock));
}

// A copy of a plain account started while its files are private to it makes a lock
// file that every account may read: a copy of yet another account finds it.
TEST_F(AnotherUser, ALockMadeUnderAPrivateUmaskIsReadableByOthers)
{
    const mode_t saved = ::umask(077);
    Holder first(home.path(), theirs());
    ::umask(saved);
    ASSERT_EQ(first.answer(), QStringLiteral("locked"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(lockPathFor(home.path())).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0444, 0444u);
    const Account yetAnother{QString(), nobody - 1, reachable.path()};
    EXPECT_EQ(Holder(home.path(), yetAnother).answer(), QStringLiteral("busy"));
    EXPECT_EQ(first.ask(), QStringLiteral("locked"));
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
