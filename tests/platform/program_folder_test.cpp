/*
 * Checks that a relative folder in VEXONC_HOME is resolved against the current folder and that the
 * result stays when the current folder changes.
 */
#include "qstring_printer.h"
#include "platform/files/program_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProgramFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("home/sub")));
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override
    {
        // The current folder and the environment belong to the whole process, so both are put back
        // before dir is deleted.
        QDir::setCurrent(started);
        qunsetenv("VEXONC_HOME");
    }

    const QString started = QDir::currentPath();
    QTemporaryDir dir;
};

TEST_F(ProgramFolderTest, ARelativeFolderIsTakenFromTheCurrentFolderOnceAndStays)
{
    const QString home = QDir(dir.path()).filePath(QStringLiteral("home"));
    for (const char *named : {"home", "./home/", "home/sub/.."}) {
        qputenv("VEXONC_HOME", named);
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        EXPECT_EQ(programFolder(), home) << named;
        // Resolved afresh from here, "home" would give home/sub/home.
        ASSERT_TRUE(QDir::setCurrent(home + QStringLiteral("/sub")));
        EXPECT_EQ(programFolder(), home) << named;
        EXPECT_EQ(handOverFilePath(), home + QStringLiteral("/tenmp.$$$")) << named;
    }
}

}
