#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// Starting a test's helper program as another account: uid and gid 65534
// ("nobody"), which only root can become.
constexpr uid_t nobody = 65534;

inline bool mayActAsAnotherAccount()
{
    return ::geteuid() == 0;
}

// The process starts as `user`, without root's groups.
inline void startAs(QProcess &process, uid_t user)
{
    process.setChildProcessModifier([user] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(127);
    });
}

// Whether every account may pass through each folder from the root down to
// `folder`.
inline bool reachableByAll(const QString &folder)
{
    for (QDir dir(QFileInfo(folder).absoluteFilePath());; dir.cdUp()) {
        if (!(QFile::permissions(dir.path()) & QFile::ExeOther))
            return false;
        if (dir.isRoot())
            return true;
    }
}

// A copy of a program in a fresh folder that every account can reach, for a test
// that starts it as another account: a checkout may lie in a private folder (as
// `mktemp -d` makes them), where that account cannot reach the build.
class ReachableCopy {
public:
    explicit ReachableCopy(const QString &program)
    {
        if (!folder_.isValid() || !QFile::setPermissions(folder_.path(), folderMode) ||
            !reachableByAll(folder_.path())) {
            why_ = QStringLiteral("no folder that every account can reach under ") + QDir::tempPath();
            return;
        }
        const QString copy = folder_.filePath(QFileInfo(program).fileName());
        if (!QFile::copy(program, copy) || !QFile::setPermissions(copy, folderMode)) {
            why_ = QStringLiteral("cannot copy ") + program;
            return;
        }
        path_ = copy;
    }

    // The copy, or empty when none could be made (why() says why).
    QString path() const { return path_; }
    QString why() const { return why_; }

private:
    static constexpr QFile::Permissions folderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                     QFile::ExeOther;
    QTemporaryDir folder_;
    QString path_;
    QString why_;
};

// A test of copies of `program` started by another account (only root can start a
// process as one), from a copy of it that account can reach, for a program folder
// `home` that every account may write: it lies in the temporary folder beside that
// copy's, so the account reaches it too.
class AnotherAccountTest : public testing::Test {
protected:
    explicit AnotherAccountTest(const QString &program) : reachable(program) {}

    void SetUp() override
    {
        if (!mayActAsAnotherAccount())
            GTEST_SKIP() << "only root can start a copy as another user";
        if (reachable.path().isEmpty())
            GTEST_SKIP() << qPrintable(reachable.why());
        ASSERT_TRUE(::chmod(QFile::encodeName(home.path()).constData(), 0777) == 0);
    }

    ReachableCopy reachable;
    QTemporaryDir home;
};
