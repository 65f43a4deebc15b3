/*
 * Checks that moving a file either completes or leaves the source as it was, with a reason in the
 * user's words. The fixture makes one program file and an empty trash folder for each test, and
 * the tests move the file with moveEntry or with moveByCopy, which takes the path used across file
 * systems without needing a second one. Functions passed as arguments stand in for failing disks,
 * FAT drives and volumes that ignore case. After most moves by copy the trash folder is listed, to
 * show that no partial or temporary copy stays behind.
 */
#include "extended_attributes.h"
#include "other_account.h"
#include "qstring_printer.h"
#include "file_times.h"

#include "platform/files/file_move.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// 19 bytes repeated 300 times, 5700 in all. The byte at index 7 is the G that opens the second
// line, which changesAByte turns into an X.
const QByteArray program = QByteArray("O0001\r\nG0X100.Z5.\r\n").repeated(300);
// A time well in the past, so that a copy dated at the moment of the move cannot pass for one that
// kept the file's time.
const QDateTime written(QDate(2021, 3, 4), QTime(5, 6, 7));

class FileMoveTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("trash")));
        QFile file(from());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(program);
        file.close();
        // Set once the file is closed, since writing out the buffered bytes would date it anew.
        ASSERT_TRUE(setModified(from(), written));
    }
    QString from() const { return dir.filePath(QStringLiteral("PROG.txt")); }
    QString trash() const { return dir.filePath(QStringLiteral("trash")); }
    QString to() const { return trash() + QStringLiteral("/$$ 0$$PROG.txt"); }
    // Every entry of the trash folder, hidden ones included.
    QStringList trashEntries() const
    {
        return QDir(trash()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // A file that cannot be opened gives "(missing)" rather than no bytes, so it is not mistaken
    // for an empty file.
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    QTemporaryDir dir;
};

TEST_F(FileMoveTest, TheCopyKeepsTheBytesTheTimeAndTheModeAndOnlyThenTheFileGoes)
{
    QFile::setPermissions(from(), QFile::ReadOwner | QFile::ReadGroup);
    const MoveOutcome outcome = moveByCopy(from(), to());
    EXPECT_EQ(outcome.result, MoveOutcome::Moved) << outcome.reason.toStdString();
    EXPECT_FALSE(QFile::exists(from()));
    EXPECT_EQ(bytesOf(to()), program);
    EXPECT_EQ(QFileInfo(to()).lastModified(), written);
    // The mask leaves out Qt's User bits, 0x0700, which tell what the account running the test may
    // do and so can differ from the owner's bits. Owner, group and others remain.
    EXPECT_EQ(QFileInfo(to()).permissions() & 0x7077, QFile::ReadOwner | QFile::ReadGroup);
    // The copy under its final name must be the only entry, hidden ones included.
    EXPECT_EQ(trashEntries(), QStringList{QStringLiteral("$$ 0$$PROG.txt")});
}

// On FAT through FUSE a change of the modification time alone is dropped, and a
// renamed file is dated now: the copy still bears the file's time, set together
// with the access time once it has its own name.
TEST_F(FileMoveTest, TheCopyOnFatBearsTheFilesTime)
{
    // Starts false, so the test also fails if the move never calls the function below.
    bool underItsName = false;
    const auto fat = [&](QFile &source, QFile &copy) {
        // Looked at while the attributes are being set: the copy must already have its final name,
        // with no temporary file beside it, because a rename afterwards would date it again.
        underItsName = QFile::exists(to()) && trashEntries() == QStringList{QStringLiteral("$$ 0$$PROG.txt")};
        return copyAttributesSetting(source, copy, settingBothTimesOnly);
    };
    const MoveOutcome outcome = moveByCopy(from(), to(), writeBlock, fat);
    EXPECT_EQ(outcome.result, MoveOutcome::Moved) << outcome.reason.toStdString();
    EXPECT_TRUE(underItsName);
    EXPECT_EQ(QFileInfo(to()).lastModified(), written);
    EXPECT_EQ(bytesOf(to()), program);
    EXPECT_FALSE(QFile::exists(from()));
    EXPECT_EQ(trashEntries(), QStringList{QStringLiteral("$$ 0$$PROG.txt")});
}

// The copy takes the file's ACL and its user attribute.
TEST_F(FileMoveTest, TheCopyKeepsTheAclAndTheUserAttribute)
{
    if (const auto why = attributes::give(from()))
        GTEST_SKIP() << why->toStdString();
    // Read before the move, as the source is gone afterwards.
    const std::optional<QByteArray> acl = attributes::valueOf(from(), attributes::acl);
    const MoveOutcome outcome = moveByCopy(from(), to());
    EXPECT_EQ(outcome.result, MoveOutcome::Moved) << outcome.reason.toStdString();
    EXPECT_EQ(attributes::valueOf(to(), attributes::user), attributes::userValue);
    EXPECT_EQ(attributes::valueOf(to(), attributes::acl), acl);
    EXPECT_EQ(bytesOf(to()), program);
    EXPECT_EQ(trashEntries(), QStringList{QStringLiteral("$$ 0$$PROG.txt")});
}

// Root's move of another account's file across file systems leaves the copy that
// account's, with its group.
TEST_F(FileMoveTest, RootsCopyKeepsTheOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can move a file of another account";
    ASSERT_EQ(::chown(QFile::encodeName(from()).constData(), nobody, nobody), 0);
    const MoveOutcome outcome = moveByCopy(from(), to());
    EXPECT_EQ(outcome.result, MoveOutcome::Moved) << outcome.reason.toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(to()).constData(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody);
    EXPECT_EQ(status.st_gid, nobody);
    EXPECT_EQ(bytesOf(to()), program);
    EXPECT_EQ(trashEntries(), QStringList{QStringLiteral("$$ 0$$PROG.txt")});
}

// A FAT or exFAT drive keeps no permissions: setting them fails. The bytes, checked,
// are what a move must keep.
TEST_F(FileMoveTest, AFileSystemThatKeepsNoPermissionsStillTakesTheFile)
{
    // Fails as a refused system call does, with errno set, and the move must still count as done.
    const auto keepsNone = [](QFile &, QFile &) {
        errno = EPERM;
        return false;
    };
    const MoveOutcome outcome = moveByCopy(from(), to(), writeBlock, keepsNone);
    EXPECT_EQ(outcome.result, MoveOutcome::Moved) << outcome.reason.toStdString();
    EXPECT_FALSE(QFile::exists(from()));
    EXPECT_EQ(bytesOf(to()), program);
    EXPECT_EQ(trashEntries(), QStringList{QStringLiteral("$$ 0$$PROG.txt")});
}

// A link is moved as a link within a file system; across file systems the copy
// holds the bytes of the file it names. Either way that file stays as it was.
TEST_F(FileMoveTest, MovingALinkLeavesTheFileItNames)
{
    const QString link = dir.filePath(QStringLiteral("LINK.txt"));
    for (const bool acrossFileSystems : {false, true}) {
        // Made anew in each pass, because a successful move takes the link away.
        ASSERT_TRUE(QFile::link(from(), link));
        const MoveOutcome outcome = acrossFileSystems ? moveByCopy(link, to()) : moveEntry(link, to());
        EXPECT_EQ(outcome.result, MoveOutcome::Moved) << outcome.reason.toStdString();
        // Only the move within the file system leaves a link; the copy is a file of its own.
        EXPECT_EQ(QFileInfo(to()).isSymLink(), !acrossFileSystems);
        EXPECT_EQ(bytesOf(to()), program);
        EXPECT_FALSE(QFileInfo::exists(link));
        EXPECT_EQ(bytesOf(from()), program);
        // Frees the name for the second pass, which would otherwise end in TargetExists.
        QFile::remove(to());
    }
}

// A device that fails in one of the ways a disk does.
struct CopyFault {
    const char *name;
    // Takes the place of writeBlock. False reports a failure with errno set; true claims success
    // even where bytes were lost or changed, and the move has to find that out for itself.
    std::function<bool(QSaveFile &, QByteArrayView)> write;
    const char *reason;
};

// Half of the block reaches the copy before the failure, so there is a partial copy to clear away.
// The reason expected comes from ENOSPC.
bool fullAfterHalf(QSaveFile &copy, QByteArrayView block)
{
    copy.write(block.data(), block.size() / 2);
    errno = ENOSPC;
    return false;
}

// Leaves out the last ten bytes of the block and still reports success, so only the copy's length
// gives it away.
bool dropsTheEnd(QSaveFile &copy, QByteArrayView block)
{
    copy.write(block.data(), block.size() - 10);
    return true;
}

// Keeps the length and changes one byte, so a check of the length finds nothing and the contents
// have to be compared.
bool changesAByte(QSaveFile &copy, QByteArrayView block)
{
    QByteArray changed = block.toByteArray();
    changed[7] = 'X';
    return copy.write(changed) == changed.size();
}

bool failsAtTheEnd(QSaveFile &copy, QByteArrayView block)
{
    copy.write(block.data(), block.size());
    copy.cancelWriting(); // its commit now fails, as a failed flush or close does
    return true;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// base beside that of FileMoveTest.
class CopyFaultTest : public FileMoveTest, public testing::WithParamInterface<CopyFault> {};

TEST_P(CopyFaultTest, AFailingCopyLeavesTheFileAndNoCopyAndSaysWhy)
{
    const CopyFault &fault = GetParam();
    // The second attempt shows that a failed move leaves nothing behind that would change the
    // outcome of the next one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const MoveOutcome outcome = moveByCopy(from(), to(), fault.write);
        EXPECT_EQ(outcome.result, MoveOutcome::Failed);
        EXPECT_EQ(outcome.reason, QString::fromUtf8(fault.reason));
        EXPECT_EQ(bytesOf(from()), program);
        EXPECT_EQ(QFileInfo(from()).lastModified(), written);
        EXPECT_EQ(trashEntries(), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CopyFaultTest,
    testing::Values(CopyFault{"DiskFullPartWay", fullAfterHalf, "ディスクの空きがありません"},
                    CopyFault{"BytesLostSilently", dropsTheEnd, "コピーの長さが元のファイルと違います"},
                    CopyFault{"BytesChangedSilently", changesAByte, "コピーの内容が元のファイルと違います"},
                    CopyFault{"FlushOrCloseFails", failsAtTheEnd, "ファイルに書き込めません"}),
    [](const testing::TestParamInfo<CopyFault> &info) { return std::string(info.param.name); });

TEST_F(FileMoveTest, ANameTakenBeforeTheMoveIsRefusedAndBothStay)
{
    QFile taken(to());
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("taken");
    taken.close();
    // Both lambdas are wrapped in std::function because each has a type of its own and the list
    // needs a common one.
    for (const auto &move : {std::function<MoveOutcome()>([&] { return moveEntry(from(), to()); }),
                             std::function<MoveOutcome()>([&] { return moveByCopy(from(), to()); })}) {
        EXPECT_EQ(move().result, MoveOutcome::TargetExists);
        EXPECT_EQ(bytesOf(from()), program);
        EXPECT_EQ(bytesOf(to()), "taken");
        EXPECT_EQ(trashEntries(), QStringList{QStringLiteral("$$ 0$$PROG.txt")});
    }
}

// Two names of one file stand for a volume that ignores case, where "prog.txt"
// names the file "PROG.txt" itself.
struct OtherNameCase {
    const char *name;
    const char *linkName; // a second name of the file
    const char *newName;
    MoveOutcome::Result result;
};

class OtherNameTest : public FileMoveTest, public testing::WithParamInterface<OtherNameCase> {};

TEST_P(OtherNameTest, OnlyTheFileItselfUnderACaseChangeIsRenamed)
{
    const OtherNameCase &c = GetParam();
    // A hard link, so both names lead to the same file number, as two spellings do on a volume
    // that ignores case.
    ASSERT_EQ(link(QFile::encodeName(from()).constData(),
                   QFile::encodeName(dir.filePath(QString::fromUtf8(c.linkName))).constData()),
              0);
    const MoveOutcome outcome = moveEntry(from(), dir.filePath(QString::fromUtf8(c.newName)));
    EXPECT_EQ(outcome.result, c.result) << outcome.reason.toStdString();
    // Holds for both outcomes: after a rename the new name is the moved file, and after a refusal
    // it is still the second name of the same file.
    EXPECT_EQ(bytesOf(dir.filePath(QString::fromUtf8(c.newName))), program);
}

// PROG.txt to prog.txt differs in case alone and is renamed, though the name exists. O2.txt names
// the same file too but is a different name, so it counts as taken.
INSTANTIATE_TEST_SUITE_P(
    Names, OtherNameTest,
    testing::Values(OtherNameCase{"CaseAlone", "prog.txt", "prog.txt", MoveOutcome::Moved},
                    OtherNameCase{"AnotherName", "O2.txt", "O2.txt", MoveOutcome::TargetExists}),
    [](const testing::TestParamInfo<OtherNameCase> &info) { return std::string(info.param.name); });

// This needs a temporary folder that tells case apart; elsewhere opening prog.txt would empty
// PROG.txt itself.
TEST_F(FileMoveTest, ACaseChangeOntoAnotherFileIsRefused)
{
    QFile other(dir.filePath(QStringLiteral("prog.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("other");
    other.close();
    EXPECT_EQ(moveEntry(from(), other.fileName()).result, MoveOutcome::TargetExists);
    EXPECT_EQ(bytesOf(other.fileName()), "other");
    EXPECT_EQ(bytesOf(from()), program);
}

// A volume that ignores case, as a FAT volume served by FUSE: every spelling of a
// listed name is taken, each under its own file number.
bool takenIgnoringCase(const QString &path)
{
    const QFileInfo entry(path);
    // QDir matches name filters without regard to case unless asked otherwise, so "prog.txt" finds
    // a listed "PROG.txt".
    return !QDir(entry.path()).entryList({entry.fileName()}, QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty();
}

TEST_F(FileMoveTest, ACaseChangeOnAVolumeThatIgnoresCaseRenamesTheFileToOneEntry)
{
    ASSERT_TRUE(takenIgnoringCase(dir.filePath(QStringLiteral("prog.txt"))));
    const MoveOutcome outcome = moveEntry(from(), dir.filePath(QStringLiteral("prog.txt")), takenIgnoringCase);
    EXPECT_EQ(outcome.result, MoveOutcome::Moved) << outcome.reason.toStdString();
    // The listing shows the spelling on disk, so this proves that the new name replaced the old
    // one and did not join it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("prog.txt")});
    EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("prog.txt"))), program);
}

// A volume that leaves another spelling of the name beside the renamed file (shown
// by a second name of the file, "Prog.txt", which the rename leaves): the case
// change is not reported as done.
TEST_F(FileMoveTest, ACaseChangeThatLeavesTwoEntriesOfTheNameIsNotDone)
{
    // The third spelling stays when PROG.txt becomes prog.txt, so the folder ends with Prog.txt
    // and prog.txt, two entries that match the new name.
    ASSERT_EQ(link(QFile::encodeName(from()).constData(),
                   QFile::encodeName(dir.filePath(QStringLiteral("Prog.txt"))).constData()),
              0);
    const MoveOutcome outcome = moveEntry(from(), dir.filePath(QStringLiteral("prog.txt")), takenIgnoringCase);
    EXPECT_EQ(outcome.result, MoveOutcome::Failed);
    EXPECT_EQ(outcome.reason, QStringLiteral("名前の変更後、そのファイルが一つだけ残っていません"));
}

// takenIgnoringCase answers yes for a spelling of the same file and for a separate file alike, so
// its answer alone must not let the rename go ahead: here that would destroy the other file.
TEST_F(FileMoveTest, OnAVolumeThatIgnoresCaseAListedSpellingIsStillAnotherFile)
{
    QFile other(dir.filePath(QStringLiteral("prog.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("other");
    other.close();
    EXPECT_EQ(moveEntry(from(), other.fileName(), takenIgnoringCase).result, MoveOutcome::TargetExists);
    EXPECT_EQ(bytesOf(other.fileName()), "other");
    EXPECT_EQ(bytesOf(from()), program);
}

struct RefusalCase {
    const char *name;
    // Gets the folder's path with its closing slash and returns the full target path.
    std::function<QString(const QString &folder)> target;
    // The source is removed before the move, so there are no bytes to compare afterwards.
    bool sourceGone;
    const char *reason;
};

class RefusalTest : public FileMoveTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, TheReasonComesFromTheErrorInTheUsersWords)
{
    const RefusalCase &c = GetParam();
    if (c.sourceGone) {
        ASSERT_TRUE(QFile::remove(from()));
    }
    const MoveOutcome outcome = moveEntry(from(), c.target(dir.path() + u'/'));
    EXPECT_EQ(outcome.result, MoveOutcome::Failed);
    EXPECT_EQ(outcome.reason, QString::fromUtf8(c.reason));
    if (!c.sourceGone) {
        EXPECT_EQ(bytesOf(from()), program);
    }
}

// 300 letters exceed the 255 bytes that common Linux file systems allow for a name. A missing
// source and a missing target folder both end in ENOENT and so share one text.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    testing::Values(
        RefusalCase{"NameTooLong", [](const QString &f) { return f + QString(300, u'a'); }, false,
                    "ファイル名が長すぎます"},
        RefusalCase{"FileGone", [](const QString &f) { return f + QStringLiteral("O2.txt"); }, true,
                    "ファイルまたはフォルダーが見つかりません"},
        RefusalCase{"FolderGone", [](const QString &f) { return f + QStringLiteral("gone/O2.txt"); }, false,
                    "ファイルまたはフォルダーが見つかりません"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

TEST_F(FileMoveTest, AFolderThatMayNotBeWrittenIsNamedAsTheReason)
{
    // Permission bits do not hold root back, so the move would succeed there.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    // Read and execute without write: the folder can still be entered and searched, but no entry
    // can be added to it.
    QFile::setPermissions(trash(), QFile::ReadOwner | QFile::ExeOwner);
    const MoveOutcome outcome = moveEntry(from(), to());
    // Write permission comes back before the checks, so that the temporary folder can be cleared
    // whatever the move left in it.
    QFile::setPermissions(trash(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(outcome.reason, QStringLiteral("フォルダーまたはファイルに書き込みが許可されていません"));
    EXPECT_EQ(bytesOf(from()), program);
}

}
