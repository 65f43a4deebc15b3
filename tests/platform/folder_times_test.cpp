/*
 * Checks that keepFolderTimes() runs an action on a folder, then restores the folder's
 * modification and read times, returning true or letting the action's exception through. The cases
 * share one temporary folder and their order matters: the second removes the file that the first
 * made.
 */
#include "file_times.h"

#include "platform/files/folder_times.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A folder in which files are made and removed, and whose times come back after
// each, also when the making fails half-way.
TEST(FolderTimes, TheFolderGetsBothTimesBackWhateverWasMadeInIt)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
    const struct {
        const char *what;
        std::function<void()> make;
        bool throws;
    } cases[] = {
        {"a file made", [&] { QFile(folder.filePath(QStringLiteral("a"))).open(QIODevice::WriteOnly); }, false},
        {"a file removed", [&] { QFile::remove(folder.filePath(QStringLiteral("a"))); }, false},
        {"a folder made, then a failure",
         [&] {
             // The new folder is made before the throw, so there is a changed time to put back.
             folder.mkdir(QStringLiteral("b"));
             throw std::runtime_error("failed");
         },
         true},
        {"nothing", [] {}, false},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(setModified(dir.path(), old)) << c.what;
        if (c.throws)
            EXPECT_THROW(keepFolderTimes(dir.path(), c.make), std::runtime_error) << c.what;
        else
            EXPECT_TRUE(keepFolderTimes(dir.path(), c.make)) << c.what;
        EXPECT_EQ(QFileInfo(dir.path()).lastModified(), old) << c.what;
        EXPECT_EQ(QFileInfo(dir.path()).lastRead(), old) << c.what;
    }
    // Only the times are put back: what the failed action had already made stays.
    EXPECT_TRUE(folder.exists(QStringLiteral("b")));
}

}
