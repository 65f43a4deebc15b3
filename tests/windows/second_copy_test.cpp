#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QProcess *startProgram(const QString &home)
{
    auto *program = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VEXONC_HOME"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(VEXONC_PATH));
    return program;
}

// The real program, started twice for one program folder: the second copy ends at
// once with status 0 while the first goes on.
TEST(SecondCopy, EndsAtOnceWhileTheFirstRuns)
{
    QTemporaryDir home;
    std::unique_ptr<QProcess> first(startProgram(home.path()));
    ASSERT_TRUE(first->waitForStarted());
    const QDeadlineTimer deadline(20000);
    while (!QFile::exists(home.filePath(QStringLiteral("vexonc.ini"))) && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(home.filePath(QStringLiteral("vexonc.ini"))));

    std::unique_ptr<QProcess> second(startProgram(home.path()));
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished();
}

}
