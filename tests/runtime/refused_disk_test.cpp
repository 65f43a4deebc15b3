#include "file_bytes.h"
#include "refused_calls.h"

#include "runtime/in_place_write.h"
#include "runtime/run_error.h"
#include "runtime/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

// Saves on a disk that refuses the last step: what the folder holds afterwards,
// and what the failure tells the user.

namespace {

const QByteArray oldProgram = "O0001\r\nG0X1.\r\nM30\r\n";
const QStringList newLines{QStringLiteral("O0002"), QStringLiteral("G1X2.F0.1"), QStringLiteral("M30")};

// An entry as these tests judge it: its bytes, mode and which file it is.
struct Entry {
    QByteArray bytes;
    mode_t mode;
    ino_t file;
    bool operator==(const Entry &) const = default;
};

void PrintTo(const Entry &e, std::ostream *os)
{
    *os << "{" << testing::PrintToString(e.bytes.toStdString()) << " " << std::oct << e.mode << std::dec << " #"
        << e.file << "}";
}

Entry entryAt(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {"(gone)", 0, 0};
    return {fileBytes(path), mode_t(status.st_mode & 07777), status.st_ino};
}

// Every entry of the folder, hidden ones too, by name.
std::map<std::string, Entry> entriesOf(const QString &folder)
{
    std::map<std::string, Entry> entries;
    for (const QString &name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        entries[name.toStdString()] = entryAt(QDir(folder).filePath(name));
    return entries;
}

class RefusedDiskTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile file(program());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(oldProgram), oldProgram.size());
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(program()).constData(), 0644), 0);
    }

    QString program() const { return dir.filePath(QStringLiteral("F.rv4")); }

    // The save; the error it raised, if any.
    template <typename Failure = RunError>
    std::optional<Failure> save()
    {
        try {
            writeTextLines(program(), newLines);
        } catch (const Failure &error) {
            return error;
        }
        return std::nullopt;
    }

    QTemporaryDir dir;
};

// A staged save whose last step, the rename of the staged file over the program,
// fails: the program stays the same file with its old bytes, the staged file is
// gone, and the failure is the system's.
TEST_F(RefusedDiskTest, AStagedSaveWhoseRenameFailsLeavesTheFolderAsItWas)
{
    const auto before = entriesOf(dir.path());
    std::optional<RunError> error;
    {
        const RefusedRename refused(program());
        error = save();
    }

    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), RunError::PermissionDenied);
    EXPECT_EQ(error->systemError(), EIO);
    EXPECT_EQ(entriesOf(dir.path()), before);
}

// A write into the file itself (it has a second name) whose new bytes do not reach
// the disk, nor the old ones written back after them: the copy of the old bytes is
// left, named by the failure, beside the file and readable by its owner alone.
TEST_F(RefusedDiskTest, AFailedWriteAndWriteBackLeaveTheOldBytesInAPrivateCopy)
{
    ASSERT_EQ(::link(QFile::encodeName(program()).constData(),
                     QFile::encodeName(dir.filePath(QStringLiteral("F2.rv4"))).constData()),
              0);
    std::optional<InPlaceWriteFailure> failure;
    {
        const RefusedSync refused(program());
        failure = save<InPlaceWriteFailure>();
    }

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->systemError(), EIO);
    const QString kept = failure->keptIn();
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(QFileInfo(kept).dir(), QDir(dir.path()));
    const Entry copy = entryAt(kept);
    EXPECT_EQ(copy.bytes, oldProgram);
    EXPECT_EQ(copy.mode, 0600u);
    EXPECT_NE(copy.file, entryAt(program()).file);
}

}
