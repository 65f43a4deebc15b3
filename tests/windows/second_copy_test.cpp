#include "real_program.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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

}
