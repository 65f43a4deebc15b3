/*
 * Runs the folder listing, file length, date, existence, root and drive-root functions against the
 * real file system and compares their answers with fixed expectations. Each FileSystemTest case
 * works in its own temporary folder, which goes when the fixture is destroyed, and fills it with
 * plain files, links, a fifo or a socket before asking. The DriveRootsTest cases depend on an
 * environment variable shared by the whole process, so each sets or clears it before calling
 * driveRoots().
 */
#include "platform/files/file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class FileSystemTest : public testing::Test {
protected:
    // Writes the file and gives back its full path. The bytes are on disk for the caller because
    // the QFile closes itself on return; a failed open marks the test as failed, but the path
    // still comes back.
    QString make(const QString &name, const QByteArray &bytes = {}) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(FileSystemTest, AFolderListsItsNamesByNameIgnoringCaseAfterTheDotsWithoutHiddenOnes)
{
    make(QStringLiteral("b.txt"));
    make(QStringLiteral("A.txt"));
    make(QStringLiteral("a.txt"));
    make(QStringLiteral(".hidden.rv4"));
    QDir(dir.path()).mkdir(QStringLiteral("C"));
    // Without regard to case A.txt and a.txt tie, and the capital comes first. The folder C stands
    // after b.txt, so folders are not grouped apart from files.
    const QStringList expected = {QStringLiteral("."), QStringLiteral(".."), QStringLiteral("A.txt"),
                                  QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("C")};
    EXPECT_EQ(folderEntries(dir.path()), expected);
    EXPECT_EQ(folderEntries(dir.path() + u'/'), expected);
}

// Makes a listening socket at path; the descriptor, -1 on failure.
int socketAt(const QString &path)
{
    // Zeroed, so the name copied into sun_path below is followed by its terminating zero.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name as long as sun_path is refused too, since it would leave no room for that zero.
    if (name.size() >= int(sizeof address.sun_path))
        return -1;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding is what creates the socket's name in the folder. When it fails, the descriptor is
    // closed here because the caller only gets -1.
    if (descriptor >= 0 && bind(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

TEST_F(FileSystemTest, DevicesFifosAndSocketsAreNotAmongTheEntries)
{
    make(QStringLiteral("O1.rv4"));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.rv4"))).constData(), 0600), 0);
    const int descriptor = socketAt(dir.filePath(QStringLiteral("socket.rv4")));
    ASSERT_GE(descriptor, 0);
    // A link counts as what it points to: this one leads to a device and is left out, while the
    // link to a plain file and the one to nothing are listed.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("device.rv4"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("O1.rv4")), dir.filePath(QStringLiteral("link.rv4"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("dangling.rv4"))));
    const auto entries = folderEntries(dir.path());
    close(descriptor);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("."), QStringLiteral(".."), QStringLiteral("dangling.rv4"),
                                    QStringLiteral("link.rv4"), QStringLiteral("O1.rv4")}));
}

TEST_F(FileSystemTest, ARootHasNoDotsAMissingFolderNoEntriesAndAFileCannotBeRead)
{
    const auto root = folderEntries(QStringLiteral("/"));
    // Stops the test here when there is no list, as the next lines dereference it.
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->contains(QStringLiteral(".")));
    EXPECT_FALSE(root->contains(QStringLiteral("..")));
    // A missing folder gives an empty list, but a plain file taken as a folder gives no list at
    // all.
    EXPECT_EQ(folderEntries(dir.filePath(QStringLiteral("gone/"))), QStringList());
    EXPECT_EQ(folderEntries(make(QStringLiteral("O1.rv4")) + u'/'), std::nullopt);
}

TEST_F(FileSystemTest, LengthsDatesAndExistence)
{
    const QString file = make(QStringLiteral("O1.rv4"), "12345");
    const QString link = dir.filePath(QStringLiteral("gone.rv4"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("missing")), link));
    QFile handle(file);
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    // The 800 ms check that the date text cuts the seconds off and does not round them: 7.8 s is
    // shown as 07.
    ASSERT_TRUE(handle.setFileTime(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7, 800)), QFileDevice::FileModificationTime));
    handle.close();

    EXPECT_EQ(fileLength(file), 5);
    EXPECT_EQ(fileLength(dir.path()), 0);
    EXPECT_EQ(fileLength(link), std::nullopt);
    EXPECT_EQ(fileDateText(file), QStringLiteral("2021/03/04 05:06:07"));
    EXPECT_EQ(fileDateText(link), std::nullopt);
    EXPECT_TRUE(pathExists(file));
    EXPECT_TRUE(pathExists(dir.path()));
    EXPECT_FALSE(pathExists(link));
    EXPECT_FALSE(pathExists(QString()));
}

TEST(IsRootTest, OnlyTheRootOfTheFileSystem)
{
    EXPECT_TRUE(isRoot(QStringLiteral("/")));
    EXPECT_FALSE(isRoot(QStringLiteral("/tmp")));
    EXPECT_FALSE(isRoot(QStringLiteral("/tmp/")));
    EXPECT_FALSE(isRoot(QString()));
}

TEST(DriveRootsTest, TheListedFoldersEachEndingWithASlashAtMost24)
{
    QStringList folders;
    for (int i = 0; i < 30; ++i)
        folders.append(QStringLiteral("/d%1").arg(i));
    // One folder already ends with a slash, which must not be doubled: /d1/ stays /d1/.
    folders[1] += u'/';
    qputenv("VEXONC_DRIVES", folders.join(QDir::listSeparator()).toUtf8());
    const QStringList roots = driveRoots();
    // Cleared before the checks, because a failing ASSERT_EQ leaves the test at once and the list
    // would reach later tests.
    qunsetenv("VEXONC_DRIVES");
    ASSERT_EQ(roots.size(), 24);
    EXPECT_EQ(roots[0], QStringLiteral("/d0/"));
    EXPECT_EQ(roots[1], QStringLiteral("/d1/"));
    EXPECT_EQ(roots[23], QStringLiteral("/d23/"));
}

TEST(DriveRootsTest, WithoutTheListTheHomeFolderIsTheFirst)
{
    qunsetenv("VEXONC_DRIVES");
    const QStringList roots = driveRoots();
    ASSERT_FALSE(roots.isEmpty());
    EXPECT_EQ(roots.front(), QDir::homePath() + u'/');
}

}
