#include "platform/files/time_pair.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// The times given to an open file, on volumes that keep them in their own ways.

namespace {

// A volume that drops the first setting of a file's times, though the call
// succeeds, and keeps every later one, as FAT through FUSE does with the first
// setting after a file is written.
class DroppingFirstSetting {
public:
    int operator()(int handle, const timespec (&times)[2])
    {
        ++settings_;
        return settings_ == 1 ? 0 : setTimesOfFile(handle, times);
    }
    int settings() const { return settings_; }

private:
    int settings_ = 0;
};

TEST(TimePair, ASettingThatDidNotTakeIsTriedOnceMoreAndTheTimesAreBorne)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("F.rv4")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write("O1\r\n"), 4);
    ASSERT_TRUE(file.flush());
    const FileTimes wanted{{1'600'000'000, 0}, {1'500'000'000, 0}};
    DroppingFirstSetting volume;

    EXPECT_TRUE(giveTimes(file.handle(), wanted, std::ref(volume)));

    EXPECT_EQ(volume.settings(), 2);
    struct stat status {};
    ASSERT_EQ(::fstat(file.handle(), &status), 0);
    EXPECT_EQ(status.st_mtime, wanted.modified.tv_sec);
    EXPECT_EQ(status.st_atime, wanted.accessed.tv_sec);
}

// A volume that keeps no setting at all: two tries, then the failure is told.
TEST(TimePair, AVolumeThatKeepsNoSettingFailsAfterTheRetry)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("F.rv4")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    int settings = 0;
    const auto dropping = [&](int, const timespec (&)[2]) { return ++settings, 0; };

    EXPECT_FALSE(giveTimes(file.handle(), {{1'600'000'000, 0}, {1'500'000'000, 0}}, dropping));

    EXPECT_EQ(settings, 2);
}

}
