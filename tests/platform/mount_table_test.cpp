#include "platform/files/mount_table.h"

#include "platform/files/file_names.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::optional<QStringList> volumesIn(const QTemporaryDir &dir, const QByteArray &table)
{
    const QString path = dir.filePath(QStringLiteral("mounts"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(table);
    file.close();
    return volumesInMountTable(path);
}

// None of these mount points exists on any machine, and a dead share sits among
// them: the drive folders come from the table's text alone, since nothing is asked
// of a mounted file system (asking would lose the missing points, and wait on the
// dead share for as long as it is dead).
TEST(MountTable, OnlyTheMountPointsUnderMediaAndMntAsTheTableNamesThem)
{
    QTemporaryDir dir;
    const QByteArray table = "sysfs /sys sysfs rw,nosuid 0 0\n"
                             "proc /proc proc rw 0 0\n"
                             "share:/export /tmp/vexonc-no-such/dead fuse.sshfs rw 0 0\n"
                             "/dev/sdz1 /mnt/vexonc-no-such-data ext4 rw 0 0\n"
                             "/dev/sdz2 /media/nobody/USB\\040STICK vfat rw 0 0\n"
                             "/dev/sdz3 /media/nobody/tab\\011and\\134slash vfat rw 0 0\n"
                             "/dev/sdz4 /mnt ext4 rw 0 0\n"
                             "/dev/sdz5 /media2/vexonc-no-such ext4 rw 0 0\n"
                             "/dev/sdz6 /home/mnt/vexonc-no-such ext4 rw 0 0\n"
                             "/dev/sdz1 /mnt/vexonc-no-such-data ext4 rw 0 0\n"
                             "/dev/sdz7 /media/nobody/\\346\\227\\245 vfat rw 0 0\n"
                             "/dev/sdz8 /mnt/\\203e vfat rw 0 0\n"
                             "\n"
                             "a-line-of-one-field\n";
    const std::optional<QStringList> volumes = volumesIn(dir, table);
    ASSERT_TRUE(volumes.has_value());
    EXPECT_EQ(*volumes, (QStringList{
                            fileNameText("/media/nobody/USB STICK/"),
                            fileNameText("/media/nobody/tab\tand\\slash/"),
                            QStringLiteral("/media/nobody/日/"),
                            QStringLiteral("/mnt/vexonc-no-such-data/"),
                            fileNameText("/mnt/\x83" "e/"),
                        }));
}

// One line of the table and the drive folder it gives (none for a comment line).
struct TableLine {
    const char *name;
    QByteArray line;
    QStringList volumes;
};

class MountTableLine : public testing::TestWithParam<TableLine> {};

// Only blanks and tabs separate the fields, as the system writes the table: every
// other byte of a mount point is its own, and a line whose first field begins with
// "#" is a comment.
TEST_P(MountTableLine, FieldsAreSeparatedByBlanksAndTabsAlone)
{
    QTemporaryDir dir;
    EXPECT_EQ(volumesIn(dir, GetParam().line + '\n'), GetParam().volumes);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MountTableLine,
    testing::Values(
        TableLine{"CarriageReturn", "/dev/sdz1 /mnt/a\rb vfat rw 0 0", {fileNameText("/mnt/a\rb/")}},
        TableLine{"VerticalTab", "/dev/sdz1 /mnt/a\vb vfat rw 0 0", {fileNameText("/mnt/a\vb/")}},
        TableLine{"FormFeed", "/dev/sdz1 /media/a\fb vfat rw 0 0", {fileNameText("/media/a\fb/")}},
        TableLine{"CarriageReturnLast", "/dev/sdz1 /mnt/cr\r vfat rw 0 0", {fileNameText("/mnt/cr\r/")}},
        TableLine{"Tabs", "/dev/sdz1\t/mnt/tabbed\tvfat\trw 0 0", {QStringLiteral("/mnt/tabbed/")}},
        TableLine{"BlanksAndTabsTogether", " \t/dev/sdz1 \t /mnt/spaced  vfat", {QStringLiteral("/mnt/spaced/")}},
        TableLine{"Escapes", "/dev/sdz1 /mnt/a\\040b\\011c\\134d vfat rw 0 0", {fileNameText("/mnt/a b\tc\\d/")}},
        TableLine{"HashInsideAName", "/dev/sdz1 /mnt/no#1 vfat rw 0 0", {QStringLiteral("/mnt/no#1/")}},
        TableLine{"Comment", "#/dev/sdz1 /mnt/commented vfat rw 0 0", {}},
        TableLine{"CommentAfterBlanks", "  \t# /dev/sdz1 /mnt/commented vfat rw 0 0", {}},
        TableLine{"CommentOfTwoFields", "# /mnt/commented", {}}),
    [](const testing::TestParamInfo<TableLine> &info) { return std::string(info.param.name); });

TEST(MountTable, NothingWhenTheTableCannotBeRead)
{
    QTemporaryDir dir;
    EXPECT_EQ(volumesInMountTable(dir.filePath(QStringLiteral("no-such-table"))), std::nullopt);
    EXPECT_EQ(volumesIn(dir, QByteArray()), QStringList());
}

}
