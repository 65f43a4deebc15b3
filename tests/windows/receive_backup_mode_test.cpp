#include "receive_fixture.h"

#include <QFile>

#include <optional>

#include <sys/stat.h>

// The backup a receive makes of a file holds the file's bytes: until it takes the
// file's own permissions, no account but its owner may read it.

namespace {

class ReceiveBackupModeTest : public ReceiveTest {};

// The backup's mode is read where its bytes are all written and its times are
// given, before its permissions become the file's; afterwards it has the file's.
TEST_F(ReceiveBackupModeTest, TheBackupIsReadableByItsOwnerAloneUntilItTakesTheFilesPermissions)
{
    const QString path = writeFile(QStringLiteral("O1.rv4"), "O1234\r\nG0X10.\r\nM30\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    std::optional<mode_t> whileWritten;
    transfer().setBackupTimes = [&](int handle, const timespec (&times)[2]) {
        struct stat status {};
        if (!whileWritten && ::fstat(handle, &status) == 0)
            whileWritten = status.st_mode & 07777;
        return setTimesOfFile(handle, times);
    };

    receiveFirstLines(path);

    ASSERT_TRUE(whileWritten);
    EXPECT_EQ(*whileWritten, 0600u);
    struct stat backup {};
    ASSERT_EQ(::stat(QFile::encodeName(runningBackup()).constData(), &backup), 0);
    EXPECT_EQ(backup.st_mode & 07777, 0644u);
    cancel();
}

}
