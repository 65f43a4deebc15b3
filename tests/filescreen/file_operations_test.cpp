/*
 * Runs deletes into a trash folder, renames and the plain-file check against real files in a
 * temporary folder, and compares names, bytes, modes and messages afterwards. A move or rename
 * answers with nothing when it worked and with a message for the user when it did not, so the
 * tests check both that answer and what is left on disk. The fixture makes and reads the files;
 * fixtures derived from it add a trash folder on a second file system, or a table of cases. Tests
 * that depend on refused permissions skip themselves for root, and the one that limits file size
 * puts the limit back before it checks.
 */
#include "byte_names.h"
#include "file_times.h"
#include "qstring_printer.h"

#include "filescreen/file_operations.h"
#include "platform/files/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder on another file system than `folder`, where a move must copy: /dev/shm
// or /tmp, whichever lies elsewhere; empty when neither does.
QString otherFileSystem(const QString &folder)
{
    // The device number tells file systems apart. A rename cannot cross from one to another, so a
    // differing number is what forces the copy that the callers want to test.
    struct stat here {};
    if (stat(QFile::encodeName(folder).constData(), &here) != 0)
        return QString();
    for (const char *candidate : {"/dev/shm", "/tmp"}) {
        struct stat there {};
        // The candidate must also be writable, since the caller makes a temporary folder in it.
        if (stat(candidate, &there) == 0 && there.st_dev != here.st_dev && access(candidate, W_OK) == 0)
            return QString::fromLatin1(candidate);
    }
    return QString();
}

// While it lives, no file of this process grows past `bytes`: a write beyond fails
// as it does on a full disk, with its own error.
class FileSizeLimit {
public:
    // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead, and the code under test gets to handle it.
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit stays as it was, because a process
        // without privileges could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first and the signal handler second; in the other order a write in
        // between could still end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    void (*signal_)(int);
    rlimit saved_{};
};

class FileOperationsTest : public testing::Test {
protected:
    // Makes the file or replaces its content, and returns the path so that a test can write a file
    // and name it in one line. The bytes are on disk on return, since the QFile closes as it goes
    // out of scope.
    QString write(const QString &path, const QByteArray &bytes) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        // A file that is absent or cannot be opened gives a marker text, so a comparison never
        // mistakes it for an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QString folder() const { return dir.path() + u'/'; }
    // The fixture only names this folder. Tests that need it beforehand make it themselves; in the
    // others the first delete has to make it.
    QString trash() const { return folder() + QStringLiteral("work-ncfile"); }
    // Every entry of a folder, hidden ones included.
    static QStringList entries(const QString &folder)
    {
        // QDir leaves out hidden entries, and with them links that lead nowhere and special files,
        // unless asked; a leftover of a failed move would otherwise go unseen.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // Each test gets a fixture of its own, and so an empty folder, which is removed with its
    // content when the fixture goes.
    QTemporaryDir dir;
};

// The same name is written and deleted three times with differing bytes. The content "copy 1" must
// therefore lie under "$$ 1$$ABC.txt", which shows that no delete replaced an earlier one.
TEST_F(FileOperationsTest, EachDeleteOfOneNameTakesTheNextNumberAndKeepsTheBytes)
{
    const QString file = folder() + QStringLiteral("ABC.txt");
    for (int i = 0; i < 3; ++i) {
        write(file, "copy " + QByteArray::number(i));
        EXPECT_EQ(moveToTrash(file, trash()), std::nullopt);
        EXPECT_FALSE(QFile::exists(file));
    }
    EXPECT_EQ(QDir(trash()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("$$ 0$$ABC.txt"), QStringLiteral("$$ 1$$ABC.txt"),
                           QStringLiteral("$$ 2$$ABC.txt")}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bytesOf(trash() + QStringLiteral("/$$ %1$$ABC.txt").arg(i)), "copy " + QByteArray::number(i));
}

TEST_F(FileOperationsTest, TheTrashNumberSkipsReadOnlyHiddenAndFolderEntries)
{
    // Number 1 is taken by a folder, and this call makes the trash folder along with it. Number 0
    // is taken by a read-only file below, so the first free number is 2.
    ASSERT_TRUE(QDir().mkpath(trash() + QStringLiteral("/$$ 1$$ABC.txt")));
    const QString readOnly = write(trash() + QStringLiteral("/$$ 0$$ABC.txt"), "read-only");
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    const QString inFolder = write(trash() + QStringLiteral("/$$ 1$$ABC.txt/inside"), "inside");
    const QString file = write(folder() + QStringLiteral("ABC.txt"), "deleted");

    EXPECT_EQ(moveToTrash(file, trash()), std::nullopt);
    EXPECT_EQ(bytesOf(trash() + QStringLiteral("/$$ 2$$ABC.txt")), "deleted");
    EXPECT_EQ(bytesOf(readOnly), "read-only");
    EXPECT_EQ(bytesOf(inFolder), "inside");
}

TEST_F(FileOperationsTest, ATrashPathTakenByAFileRefusesAndLeavesBothAlone)
{
    // A plain file stands where the trash folder should be, so the folder can be neither made nor
    // used.
    write(trash(), "not a folder");
    const QString file = write(folder() + QStringLiteral("ABC.txt"), "kept");
    const auto failure = moveToTrash(file, trash());
    ASSERT_TRUE(failure.has_value());
    // Only the start of the message is compared; the reason after the colon is left open.
    EXPECT_TRUE(failure->startsWith(QStringLiteral("ごみ箱フォルダー ") + trash() + QStringLiteral(" を作れません: ")))
        << failure->toStdString();
    EXPECT_EQ(bytesOf(file), "kept");
    EXPECT_EQ(bytesOf(trash()), "not a folder");
}

TEST_F(FileOperationsTest, ATrashFolderThatCannotBeMadeIsReportedWithItsReason)
{
    // Permission bits do not hold root back, so the folder would be made after all and the test
    // would fail.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("locked")));
    // Without write permission on the parent, the trash folder inside it cannot be made.
    QFile::setPermissions(folder() + QStringLiteral("locked"), QFile::ReadOwner | QFile::ExeOwner);
    const QString file = write(folder() + QStringLiteral("ABC.txt"), "kept");
    const auto failure = moveToTrash(file, folder() + QStringLiteral("locked/work-ncfile"));
    // The permission returns before the first ASSERT, which would leave the function on failure
    // and skip this line.
    QFile::setPermissions(folder() + QStringLiteral("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains(QStringLiteral("を作れません: "))) << failure->toStdString();
    EXPECT_EQ(bytesOf(file), "kept");
}

// A trash folder that the running account may not write, as another account's is:
// the refusal names it, and the file stays.
TEST_F(FileOperationsTest, ATrashFolderThatMayNotBeWrittenIsNamed)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any folder";
    ASSERT_TRUE(QDir().mkpath(trash()));
    ASSERT_TRUE(QFile::setPermissions(trash(), QFile::ReadOwner | QFile::ExeOwner));
    const QString file = write(folder() + QStringLiteral("ABC.txt"), "kept");
    const auto failure = moveToTrash(file, trash());
    // Write permission returns here so that the temporary folder can be removed even if something
    // did land in the trash.
    QFile::setPermissions(trash(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An optional without a value never equals a text, so this line also fails when the move
    // reports success.
    EXPECT_EQ(failure, QStringLiteral("ごみ箱フォルダー ") + trash() + QStringLiteral(" に書き込みが許可されていません"));
    EXPECT_EQ(bytesOf(file), "kept");
    EXPECT_EQ(entries(trash()), QStringList());
}

// The mode of the drive folder, whether the trash folder is there already, and the
// mode the trash folder has after a delete.
struct TrashMode {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    mode_t driveMode;
    // When set, the trash folder is made before the delete and given trashMode, which it must then
    // still have afterwards.
    bool trashThere;
    mode_t trashMode; // 0: what the running account's mask gives a new folder
};

// The base fixture is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class TrashModeTest : public FileOperationsTest, public testing::WithParamInterface<TrashMode> {};

// Made in a drive folder that every account may write, the trash folder is shared
// as the system's temporary folder is (sticky: none removes another's files); made
// in a private one, or there already, it keeps its mode.
TEST_P(TrashModeTest, TheTrashFolderIsSharedWhereTheDriveIs)
{
    const TrashMode &c = GetParam();
    const QString drive = folder() + QStringLiteral("drive");
    ASSERT_TRUE(QDir().mkpath(drive));
    const QByteArray driveNative = QFile::encodeName(drive);
    // The mode passed to mkdir is cut by the process's mask, while chmod sets these bits exactly,
    // the sticky bit included.
    ASSERT_EQ(::chmod(driveNative.constData(), c.driveMode), 0);
    const QString driveTrash = drive + QStringLiteral("/work-ncfile");
    const QByteArray trashNative = QFile::encodeName(driveTrash);
    if (c.trashThere) {
        ASSERT_TRUE(QDir().mkdir(driveTrash));
        ASSERT_EQ(::chmod(trashNative.constData(), c.trashMode), 0);
    }
    // The mask can only be read by setting a new one, so it is set to 0 and put back at once,
    // before anything is created.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const QString file = write(folder() + QStringLiteral("ABC.txt"), "deleted");
    EXPECT_EQ(moveToTrash(file, driveTrash), std::nullopt);
    EXPECT_EQ(entries(driveTrash), QStringList{QStringLiteral("$$ 0$$ABC.txt")});
    EXPECT_EQ(bytesOf(driveTrash + QStringLiteral("/$$ 0$$ABC.txt")), "deleted");
    struct stat status {};
    ASSERT_EQ(::stat(trashNative.constData(), &status), 0);
    // The AND with 07777 drops the file type and keeps the permission and sticky bits. Where the
    // mask decides, a mask of 022 gives an expected mode of 0755.
    EXPECT_EQ(status.st_mode & 07777, c.trashMode != 0 ? c.trashMode : 0777 & ~mask);
    EXPECT_EQ(status.st_uid, geteuid());
}

// Write permission for others is what counts: 01777 and 0777 both lead to a shared trash, while
// 0755 and 0700 leave the mode to the mask. The last case has a private trash in a shared drive,
// which must stay at 0700.
INSTANTIATE_TEST_SUITE_P(Drives, TrashModeTest,
                         testing::Values(TrashMode{"SharedDrive", 01777, false, 01777},
                                         TrashMode{"DriveEveryoneWritesWithoutSticky", 0777, false, 01777},
                                         TrashMode{"PrivateDrive", 0700, false, 0},
                                         TrashMode{"DriveOthersMayOnlyRead", 0755, false, 0},
                                         TrashMode{"SharedDriveWithItsTrashThere", 01777, true, 0700}),
                         [](const testing::TestParamInfo<TrashMode> &info) { return std::string(info.param.name); });

// The trash folder on another file system than the files, where a move must copy.
class OtherDiskTrashTest : public FileOperationsTest {
protected:
    // A skip or a failed ASSERT in here keeps the test body from running, so the bodies can rely
    // on both members being set. The trash folder is named but not made.
    void SetUp() override
    {
        const QString base = otherFileSystem(dir.path());
        if (base.isEmpty())
            GTEST_SKIP() << "no second file system";
        other = std::make_unique<QTemporaryDir>(base + QStringLiteral("/filescreen-XXXXXX"));
        ASSERT_TRUE(other->isValid());
        otherTrash = other->path() + QStringLiteral("/work-ncfile");
    }

    // Held by pointer because its place is known only once SetUp has found a second file system.
    std::unique_ptr<QTemporaryDir> other;
    QString otherTrash;
};

// Two files of one name go across with differing bytes and dates: number 0 holds 5000 times "a"
// dated 3 February 2020, number 1 holds "b" dated a day later. The copies must carry the dates of
// their originals, not the time of copying.
TEST_F(OtherDiskTrashTest, WholeCopiesWithTheirTimes)
{
    const QString file = folder() + QStringLiteral("PROG.txt");
    const QDateTime when(QDate(2020, 2, 3), QTime(4, 5, 6));
    for (int i = 0; i < 2; ++i) {
        write(file, QByteArray(5000, char('a' + i)));
        ASSERT_TRUE(setModified(file, when.addDays(i)));
        EXPECT_EQ(moveToTrash(file, otherTrash), std::nullopt);
        EXPECT_FALSE(QFile::exists(file));
    }
    EXPECT_EQ(entries(otherTrash), (QStringList{QStringLiteral("$$ 0$$PROG.txt"), QStringLiteral("$$ 1$$PROG.txt")}));
    for (int i = 0; i < 2; ++i) {
        const QString copy = otherTrash + QStringLiteral("/$$ %1$$PROG.txt").arg(i);
        EXPECT_EQ(bytesOf(copy), QByteArray(5000, char('a' + i)));
        EXPECT_EQ(QFileInfo(copy).lastModified(), when.addDays(i));
    }
}

TEST_F(OtherDiskTrashTest, ACopyThatFailsKeepsTheFileAndLeavesTheTrashEmpty)
{
    const QString file = write(folder() + QStringLiteral("PROG.txt"), QByteArray(5000, 'x'));
    std::optional<QString> failures[2];
    {
        // The file of 5000 bytes was written before this limit, and a copy breaks off at 1000. The
        // inner block ends the limit before the checks, so their own output is not held to it.
        const FileSizeLimit limit(1000);
        // The second try must fail with the same message as the first, so a failed copy may leave
        // nothing behind that changes the next one.
        for (auto &failure : failures)
            failure = moveToTrash(file, otherTrash);
    }
    for (const auto &failure : failures)
        EXPECT_EQ(failure, QStringLiteral("ファイルをごみ箱フォルダー ") + otherTrash +
                               QStringLiteral(" に移せません: ファイルが大きすぎます"));
    EXPECT_EQ(bytesOf(file), QByteArray(5000, 'x'));
    EXPECT_EQ(entries(otherTrash), QStringList());
}

// A name of bytes goes whole to the trash on another file system under those bytes:
// a byte that code page 932 cannot read, code page 932 itself, a character beyond
// U+FFFF.
TEST_F(OtherDiskTrashTest, ANameOfBytesKeepsItsBytes)
{
    const QByteArray names[] = {"O\x80.rv4", "O\x83\x65\x83\x58\x83\x67.rv4", "O1\xf0\x9f\x92\x81.rv4"};
    for (const QByteArray &name : names) {
        ASSERT_TRUE(writeByteNamed(dir.path(), name, "moved " + name, QDateTime::currentDateTime()));
        // The path is a text, so the name makes a round trip: fileNameText turns the bytes into
        // text, and the move has to find the same bytes again from it.
        EXPECT_EQ(moveToTrash(folder() + fileNameText(name), otherTrash), std::nullopt) << name.toHex().constData();
        EXPECT_FALSE(byteNamedExists(dir.path(), name)) << name.toHex().constData();
        // Number 0 is expected for all three, because the numbers count per name and these names
        // differ.
        EXPECT_EQ(readByteNamed(otherTrash, "$$ 0$$" + name), "moved " + name) << name.toHex().constData();
    }
    EXPECT_EQ(entryNames(otherTrash).size(), std::size(names));
    // std::filesystem works with the bytes of the names themselves, so these entries go whatever
    // Qt makes of their names.
    std::filesystem::remove_all(other->path().toStdString());
}

// One answer to the rename question and its outcome. Either newName or message is empty: a rename
// that works has no message, and a refused one has no new name.
struct RenameCase {
    const char *name;
    const char *answer;
    const char *newName; // empty when the rename is refused
    const char *message;
};

class RenameTest : public FileOperationsTest, public testing::WithParamInterface<RenameCase> {};

TEST_P(RenameTest, RenamesOrRefusesWithAMessage)
{
    const RenameCase &c = GetParam();
    const QString old = write(folder() + QStringLiteral("O1.rv4"), "old");
    const QString other = write(folder() + QStringLiteral("O2.rv4"), "other");
    // The answer passes through cleanedName first, as renameInFolder is given a name whose
    // forbidden characters are already replaced.
    const auto failure = renameInFolder(folder(), QStringLiteral("O1.rv4"), cleanedName(QString::fromUtf8(c.answer)));
    EXPECT_EQ(failure.value_or(QString()), QString::fromUtf8(c.message));
    // O2.rv4 is the target in one case and a bystander in the others; its bytes must survive in
    // all of them.
    EXPECT_EQ(bytesOf(other), "other");
    if (*c.newName) {
        // Holds for the change from O1.rv4 to o1.rv4 too, which needs a file system that tells
        // upper and lower case apart.
        EXPECT_FALSE(QFile::exists(old));
        EXPECT_EQ(bytesOf(folder() + QString::fromUtf8(c.newName)), "old");
    } else {
        EXPECT_EQ(bytesOf(old), "old");
    }
}

// The cases keep only a pointer to these characters, so the string has to live as long as the
// program's tests. Its 300 bytes exceed the 255 that Linux file systems commonly allow for a name.
const std::string tooLongName(300, 'a');

// A forbidden character turns into one blank each: nine of them before "x" give nine blanks and
// "x", which is accepted. "//" turns into two blanks and is refused just as an answer of blanks
// is.
INSTANTIATE_TEST_SUITE_P(
    Answers, RenameTest,
    testing::Values(RenameCase{"ForbiddenCharactersBecomeBlanks", "a<b>c.txt", "a b c.txt", ""},
                    RenameCase{"EveryForbiddenCharacter", "\\/:*?<>|\"x", "         x", ""},
                    RenameCase{"CaseAloneChanges", "o1.rv4", "o1.rv4", ""},
                    RenameCase{"OntoAnExistingName", "O2.rv4", "", "同じ名前のファイルがあるため変更できません"},
                    RenameCase{"Dot", ".", "", "このファイル名には変更できません"},
                    RenameCase{"DotDot", "..", "", "このファイル名には変更できません"},
                    RenameCase{"LeadingDot", ".O1.rv4", "", "このファイル名には変更できません"},
                    RenameCase{"NameTooLong", tooLongName.c_str(), "",
                               "ファイル名を変更できません: ファイル名が長すぎます"},
                    RenameCase{"BlanksOnly", "   ", "", "このファイル名には変更できません"},
                    RenameCase{"SlashesOnly", "//", "", "このファイル名には変更できません"}),
    [](const testing::TestParamInfo<RenameCase> &info) { return std::string(info.param.name); });

TEST_F(FileOperationsTest, OnlyFilesOfExactlyThatNameArePlain)
{
    write(folder() + QStringLiteral("O1.rv4"), "x");
    write(folder() + QStringLiteral(".hidden.rv4"), "x");
    const QString readOnly = write(folder() + QStringLiteral("ro.rv4"), "x");
    // Read-only files still count as plain.
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    QDir(folder()).mkdir(QStringLiteral("sub.rv4"));
    EXPECT_TRUE(plainFile(folder() + QStringLiteral("O1.rv4")));
    EXPECT_TRUE(plainFile(readOnly));
    EXPECT_FALSE(plainFile(folder() + QStringLiteral("o1.rv4")));
    // The star has to be taken literally; read as a pattern it would find O1.rv4.
    EXPECT_FALSE(plainFile(folder() + QStringLiteral("O*.rv4")));
    EXPECT_FALSE(plainFile(folder() + QStringLiteral(".hidden.rv4")));
    EXPECT_FALSE(plainFile(folder() + QStringLiteral("sub.rv4")));
}

}
