#include "acting_account.h"
#include "file_size_limit.h"
#include "file_times.h"
#include "refused_calls.h"

#include "platform/files/in_place_write.h"
#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// A save keeps what the file is besides its bytes: every name it has, its owner,
// group and mode; it saves a file that may be written in a folder that takes no
// new file, and it stages beside the file, wherever the link to it lies. Each test
// is judged by every entry of the folders afterwards: names, bytes, owners, modes
// and which file each name is.

namespace {

const QByteArray oldProgram = "O0001\r\nG0X1.\r\nM30\r\n";
const QByteArray newProgram = "O0002\r\nM30\r\n";
const QStringList newLines{QStringLiteral("O0002"), QStringLiteral("M30")};

// An entry as the tests judge it.
struct Entry {
    std::string bytes; // a link's target after "-> "
    uid_t owner;
    gid_t group;
    mode_t mode;
    ino_t file;
    bool operator==(const Entry &) const = default;
};

void PrintTo(const Entry &e, std::ostream *os)
{
    *os << "{" << testing::PrintToString(e.bytes) << " " << e.owner << ":" << e.group << " " << std::oct << e.mode
        << std::dec << " #" << e.file << "}";
}

Entry entryAt(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0)
        return {"(gone)", 0, 0, 0, 0};
    std::string bytes;
    if (S_ISLNK(status.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(native.constData(), target, sizeof target);
        bytes = "-> " + std::string(target, size_t(std::max<ssize_t>(n, 0)));
    } else if (S_ISREG(status.st_mode)) {
        QFile file(path);
        bytes = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(unreadable)";
    }
    return {bytes, status.st_uid, status.st_gid, mode_t(status.st_mode & 07777), status.st_ino};
}

// Every entry of the folder, hidden ones too, by name.
std::map<std::string, Entry> entriesOf(const QString &folder)
{
    std::map<std::string, Entry> entries;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                      QDir::NoDotAndDotDot))
        entries[name.toStdString()] = entryAt(QDir(folder).filePath(name));
    return entries;
}

// The same file, its bytes the new program.
Entry rewritten(Entry entry)
{
    entry.bytes = newProgram.toStdString();
    return entry;
}

// Folders that the saving account reaches (root acts as another account for the
// folder tests: its own writes pass every check), and a temporary folder of the
// system's own for the test alone, which the save must leave empty.
class WholeSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        savedTemp = qgetenv("TMPDIR");
        ASSERT_TRUE(QDir(base.path()).mkdir(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(temp()));
        made(temp(), 0777);
    }

    void TearDown() override
    {
        acting.reset();
        qputenv("TMPDIR", savedTemp);
        // Folders a test took write access from take it back, for the cleanup.
        for (const QString &folder : QDir(base.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            ::chmod(QFile::encodeName(path(folder)).constData(), 0755);
    }

    QString path(const QString &name) const { return QDir(base.path()).filePath(name); }
    QString temp() const { return path(QStringLiteral("tmp")); }

    // The account that saves: root acts as another one; anyone else is itself.
    bool root() const { return ::geteuid() == 0; }
    uid_t saver() const { return root() ? nobody : ::geteuid(); }
    gid_t saversGroup() const { return root() ? nobody : ::getegid(); }

    // Gives an entry made by the test its mode and, when root made it, the owner.
    void made(const QString &entry, mode_t mode, std::optional<uid_t> owner = std::nullopt)
    {
        const QByteArray native = QFile::encodeName(entry);
        if (root()) {
            ASSERT_EQ(::lchown(native.constData(), owner.value_or(nobody), owner.value_or(nobody)), 0);
        }
        ASSERT_EQ(::chmod(native.constData(), mode), 0);
    }
    void folder(const QString &name, mode_t mode, std::optional<uid_t> owner = std::nullopt)
    {
        ASSERT_TRUE(QDir(base.path()).mkdir(name));
        made(path(name), mode, owner);
    }
    void file(const QString &name, mode_t mode, std::optional<uid_t> owner = std::nullopt)
    {
        QFile written(path(name));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        ASSERT_EQ(written.write(oldProgram), oldProgram.size());
        written.close();
        made(path(name), mode, owner);
    }

    // nc/H.rv4, the saver's, with its second name nc/H2.rv4.
    void fileOfTwoNames()
    {
        folder(QStringLiteral("nc"), 0755, saver());
        file(QStringLiteral("nc/H.rv4"), 0640, saver());
        ASSERT_EQ(::link(QFile::encodeName(path(QStringLiteral("nc/H.rv4"))).constData(),
                         QFile::encodeName(path(QStringLiteral("nc/H2.rv4"))).constData()),
                  0);
    }

    // From here on the saver's own account writes, root's acting one in the
    // `second` groups besides its own.
    void actAsSaver(const std::vector<gid_t> &second = {})
    {
        if (!root())
            return;
        if (!reachableByAll(base.path()))
            GTEST_SKIP() << "no folder that another account can reach under " << qPrintable(QDir::tempPath());
        acting.emplace(nobody, second);
        ASSERT_TRUE(acting->acting());
    }

    // The file `name`, alone in its folder, is `before` but for its bytes, now the
    // new program, and which file it is (a new one took its place); no copy is left.
    void replacedAlone(const QString &name, const Entry &before) const
    {
        Entry after = entryAt(path(name));
        after.file = before.file;
        EXPECT_EQ(after, rewritten(before));
        EXPECT_EQ(entriesOf(QFileInfo(path(name)).path()).size(), 1u);
        EXPECT_TRUE(entriesOf(temp()).empty());
    }

    // The save; the error it raised, if any.
    std::optional<RunError> save(const QString &name)
    {
        try {
            writeTextLines(path(name), newLines);
        } catch (const RunError &error) {
            return error;
        }
        return std::nullopt;
    }

    QTemporaryDir base;
    QByteArray savedTemp;
    std::optional<ActingAs> acting;
};

// A file with a second name takes the text into itself: both names hold it and
// stay one file, with its owner and mode; no copy is left anywhere.
TEST_F(WholeSaveTest, AFileWithAnotherNameTakesTheTextUnderEveryName)
{
    fileOfTwoNames();
    auto expected = entriesOf(path(QStringLiteral("nc")));
    for (auto &[name, entry] : expected)
        entry = rewritten(entry);
    actAsSaver();

    EXPECT_EQ(save(QStringLiteral("nc/H.rv4")), std::nullopt);

    EXPECT_EQ(entriesOf(path(QStringLiteral("nc"))), expected);
    EXPECT_TRUE(entriesOf(temp()).empty());
}

// A write into the file itself that fails (at the file-size limit, as on a full
// disk) writes the old bytes back and says so; when the copy of the old bytes
// cannot even be made, nothing is written. Either way both names keep the old
// program, and no copy is left.
struct FailedInPlace {
    const char *name;
    rlim_t limit;
    bool copied; // whether the old bytes were copied before the write
};

void PrintTo(const FailedInPlace &c, std::ostream *os) { *os << c.name; }

class FailedInPlaceTest : public WholeSaveTest, public testing::WithParamInterface<FailedInPlace> {};

TEST_P(FailedInPlaceTest, LeavesTheOldBytesUnderEveryName)
{
    fileOfTwoNames();
    const QDateTime dated(QDate(2020, 5, 6), QTime(7, 8, 10));
    ASSERT_TRUE(setModified(path(QStringLiteral("nc/H.rv4")), dated));
    const auto before = entriesOf(path(QStringLiteral("nc")));
    std::optional<RunError> error;
    bool writtenBack = false;
    {
        const FileSizeLimit limit(GetParam().limit);
        try {
            writeTextLines(path(QStringLiteral("nc/H.rv4")), QStringList(50, QStringLiteral("G01X123.456Z-78.9")));
        } catch (const InPlaceWriteFailure &failure) {
            writtenBack = failure.keptIn().isEmpty();
            error = failure;
        } catch (const RunError &failure) {
            error = failure;
        }
    }

    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), RunError::PermissionDenied);
    EXPECT_EQ(error->systemError(), EFBIG);
    EXPECT_EQ(writtenBack, GetParam().copied);
    EXPECT_EQ(entriesOf(path(QStringLiteral("nc"))), before);
    EXPECT_EQ(QFileInfo(path(QStringLiteral("nc/H2.rv4"))).lastModified(), dated);
    EXPECT_TRUE(entriesOf(temp()).empty());
}

INSTANTIATE_TEST_SUITE_P(Limits, FailedInPlaceTest,
                         testing::Values(FailedInPlace{"WrittenBack", 64, true},
                                         FailedInPlace{"NoRoomForTheCopy", 8, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A staged save whose last step, the rename of the staged file over the program,
// fails: the program stays the same file with its old bytes, the staged file is
// gone, and the failure is the system's.
TEST_F(WholeSaveTest, AStagedSaveWhoseRenameFailsLeavesTheFolderAsItWas)
{
    folder(QStringLiteral("nc"), 0755, saver());
    file(QStringLiteral("nc/F.rv4"), 0644, saver());
    const auto before = entriesOf(path(QStringLiteral("nc")));
    std::optional<RunError> error;
    {
        const RefusedRename refused(path(QStringLiteral("nc/F.rv4")));
        error = save(QStringLiteral("nc/F.rv4"));
    }

    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), RunError::PermissionDenied);
    EXPECT_EQ(error->systemError(), EIO);
    EXPECT_EQ(entriesOf(path(QStringLiteral("nc"))), before);
    EXPECT_TRUE(entriesOf(temp()).empty());
}

// A write into the file itself whose new bytes do not reach the disk, nor the old
// ones written back after them: the copy of the old bytes is left beside the file,
// named by the failure and readable by its owner alone.
TEST_F(WholeSaveTest, AFailedWriteAndWriteBackLeaveTheOldBytesInAPrivateCopy)
{
    fileOfTwoNames();
    std::optional<InPlaceWriteFailure> failure;
    {
        const RefusedSync refused(path(QStringLiteral("nc/H.rv4")));
        try {
            writeTextLines(path(QStringLiteral("nc/H.rv4")), newLines);
        } catch (const InPlaceWriteFailure &error) {
            failure = error;
        }
    }

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->systemError(), EIO);
    const QString kept = failure->keptIn();
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(QFileInfo(kept).dir(), QDir(path(QStringLiteral("nc"))));
    const Entry copy = entryAt(kept);
    EXPECT_EQ(copy.bytes, oldProgram.toStdString());
    EXPECT_EQ(copy.mode, 0600u);
    EXPECT_NE(copy.file, entryAt(path(QStringLiteral("nc/H.rv4"))).file);
}

// Root's save of another account's file leaves it that account's, group and mode too.
TEST_F(WholeSaveTest, RootsSaveKeepsTheOwnerAndGroup)
{
    if (!root())
        GTEST_SKIP() << "only root can save a file of another account";
    folder(QStringLiteral("nc"), 0755, 0);
    file(QStringLiteral("nc/F.rv4"), 0664, nobody);
    const Entry before = entryAt(path(QStringLiteral("nc/F.rv4")));

    EXPECT_EQ(save(QStringLiteral("nc/F.rv4")), std::nullopt);

    replacedAlone(QStringLiteral("nc/F.rv4"), before);
}

// The saver's own file in a group that a new file of the saver's would not have:
// root's file of another group, and a plain account's file of a second group of
// its own (root acts as an account that has one). The save leaves it in that group.
struct OwnFileOfAnotherGroup {
    const char *name;
    bool plain; // saved by a plain account, not by root
};

void PrintTo(const OwnFileOfAnotherGroup &c, std::ostream *os) { *os << c.name; }

class OwnFileOfAnotherGroupTest : public WholeSaveTest, public testing::WithParamInterface<OwnFileOfAnotherGroup> {
protected:
    // A group number no account needs to have: the second group root's acting
    // account is given.
    static constexpr gid_t actingSecondGroup = nobody - 1;

    // A group of the plain saver's besides the one its new files take; nothing
    // when it has none.
    std::optional<gid_t> plainSecondGroup() const
    {
        if (root())
            return actingSecondGroup;
        std::vector<gid_t> groups(size_t(std::max(::getgroups(0, nullptr), 0)));
        groups.resize(size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
        for (gid_t group : groups)
            if (group != ::getegid())
                return group;
        return std::nullopt;
    }
};

TEST_P(OwnFileOfAnotherGroupTest, KeepsItsGroup)
{
    const bool plain = GetParam().plain;
    if (!plain && !root())
        GTEST_SKIP() << "only root saves as root";
    const std::optional<gid_t> group = plain ? plainSecondGroup() : std::optional<gid_t>(nobody);
    if (!group)
        GTEST_SKIP() << "the account running the tests has no second group";
    const uid_t owner = plain ? saver() : 0;
    folder(QStringLiteral("nc"), 0755, owner);
    file(QStringLiteral("nc/F.rv4"), 0644, owner);
    ASSERT_EQ(::chown(QFile::encodeName(path(QStringLiteral("nc/F.rv4"))).constData(), owner, *group), 0);
    const Entry before = entryAt(path(QStringLiteral("nc/F.rv4")));
    if (plain)
        actAsSaver({actingSecondGroup});
    if (IsSkipped())
        return;

    EXPECT_EQ(save(QStringLiteral("nc/F.rv4")), std::nullopt);

    replacedAlone(QStringLiteral("nc/F.rv4"), before);
}

INSTANTIATE_TEST_SUITE_P(Savers, OwnFileOfAnotherGroupTest,
                         testing::Values(OwnFileOfAnotherGroup{"Root", false},
                                         OwnFileOfAnotherGroup{"PlainAccountOfASecondGroup", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A file the saver may write, in a folder the saver may not: written in place.
TEST_F(WholeSaveTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    folder(QStringLiteral("nc"), 0755, saver());
    file(QStringLiteral("nc/F.rv4"), 0664, saver());
    made(path(QStringLiteral("nc")), 0555, saver());
    auto expected = entriesOf(path(QStringLiteral("nc")));
    expected["F.rv4"] = rewritten(expected["F.rv4"]);
    actAsSaver();

    EXPECT_EQ(save(QStringLiteral("nc/F.rv4")), std::nullopt);

    EXPECT_EQ(entriesOf(path(QStringLiteral("nc"))), expected);
    EXPECT_TRUE(entriesOf(temp()).empty());
}

// A link in a folder the saver may not write, to a file in a folder the saver may:
// the file is staged beside itself and replaced whole (a new file under its name),
// as any file of one name in such a folder; the link's folder stays as it was.
TEST_F(WholeSaveTest, ASaveThroughALinkStagesBesideTheFileNotTheLink)
{
    folder(QStringLiteral("jobs"), 0755, saver());
    file(QStringLiteral("jobs/O1.rv4"), 0644, saver());
    folder(QStringLiteral("links"), 0755, saver());
    ASSERT_EQ(::symlink("../jobs/O1.rv4", QFile::encodeName(path(QStringLiteral("links/LAST.rv4"))).constData()), 0);
    made(path(QStringLiteral("links")), 0555, saver());
    const auto links = entriesOf(path(QStringLiteral("links")));
    const Entry before = entryAt(path(QStringLiteral("jobs/O1.rv4")));
    actAsSaver();

    EXPECT_EQ(save(QStringLiteral("links/LAST.rv4")), std::nullopt);

    EXPECT_EQ(entriesOf(path(QStringLiteral("links"))), links);
    const auto jobs = entriesOf(path(QStringLiteral("jobs")));
    ASSERT_EQ(jobs.size(), 1u);
    const Entry after = jobs.at("O1.rv4");
    EXPECT_NE(after.file, before.file);
    Entry expected = rewritten(before);
    expected.file = after.file;
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(entriesOf(temp()).empty());
}

// Another account's file in a shared folder that keeps each account's entries its
// own (mode 1777): no new file may take its place. One that the saver may write is
// written in place and stays the other account's; one the saver may not write is
// refused, as the system refuses it. Nothing else is left in the folder.
struct SharedFolderFile {
    const char *name;
    mode_t mode;
    bool saved;
};

void PrintTo(const SharedFolderFile &c, std::ostream *os) { *os << c.name; }

class SharedFolderTest : public WholeSaveTest, public testing::WithParamInterface<SharedFolderFile> {};

TEST_P(SharedFolderTest, AnotherAccountsFileIsWrittenInPlaceOrRefused)
{
    if (!root())
        GTEST_SKIP() << "only root can make a file of another account";
    folder(QStringLiteral("shared"), 01777, 0);
    file(QStringLiteral("shared/F.rv4"), GetParam().mode, 0);
    auto expected = entriesOf(path(QStringLiteral("shared")));
    if (GetParam().saved)
        expected["F.rv4"] = rewritten(expected["F.rv4"]);
    actAsSaver();

    const std::optional<RunError> error = save(QStringLiteral("shared/F.rv4"));

    EXPECT_EQ(error.has_value(), !GetParam().saved);
    if (error) {
        EXPECT_EQ(error->number(), RunError::PermissionDenied);
        EXPECT_EQ(error->systemError(), EACCES);
    }
    EXPECT_EQ(entriesOf(path(QStringLiteral("shared"))), expected);
    EXPECT_TRUE(entriesOf(temp()).empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, SharedFolderTest,
                         testing::Values(SharedFolderFile{"WritableByAll", 0666, true},
                                         SharedFolderFile{"WritableByItsOwner", 0644, false}),
                         [](const auto &info) { return std::string(info.param.name); });

}
