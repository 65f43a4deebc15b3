#include "extended_attributes.h"
#include "file_bytes.h"
#include "file_times.h"
#include "receive_fixture.h"

#include "platform/files/native_path.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray oldProgram = "O1234\r\nG0X10.\r\nM30\r\n";
constexpr uid_t nobody = 65534;

class ReceiveBackupTest : public ReceiveTest {
protected:
    QString oldFile() { return writeFile(QStringLiteral("O1.rv4"), oldProgram); }

    // The file of the program folder, other than `except`, that holds the bytes.
    QString fileHolding(const QByteArray &bytes, const QString &except) const
    {
        for (const QString &name : QDir(home.path()).entryList(QDir::Files | QDir::Hidden))
            if (home.filePath(name) != except && fileBytes(home.filePath(name)) == bytes)
                return home.filePath(name);
        return QString();
    }
};

class PutBackTest;

// How a receive into the file ends with the file put back.
struct PutBackEnd {
    const char *name;
    void (PutBackTest::*end)();
    // The volume is FAT through FUSE: it drops a file's time across a rename, and a
    // change of the modification time alone, while it takes both times set together.
    bool fat;
};

// A rename that leaves the file with the time of the rename.
std::error_code renameDroppingTime(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    if (!error)
        std::filesystem::last_write_time(nativePath(to), std::filesystem::file_time_type::clock::now(), error);
    return error;
}

struct stat statusOf(const QString &path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

class PutBackTest : public ReceiveBackupTest, public testing::WithParamInterface<PutBackEnd> {
public:
    void cancelIt() { cancel(); }
};

// The file put back is the file it was: its bytes, its mode, both its times and,
// where the system allows it (root), its owner; the backup bore its times too.
TEST_P(PutBackTest, TheFileKeepsItsModeTimesAndOwner)
{
    const QString path = oldFile();
    const QByteArray native = QFile::encodeName(path);
    const QDateTime dated(QDate(2022, 3, 4), QTime(5, 6, 8));
    ASSERT_EQ(::chmod(native.constData(), 0600), 0);
    ASSERT_TRUE(setModified(path, dated));
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(native.constData(), nobody, nobody), 0);
    }
    if (GetParam().fat) {
        transfer().renameBackup = renameDroppingTime;
        transfer().setBackupTimes = settingBothTimesOnly;
    }
    receiveFirstLines(path);
    EXPECT_EQ(QFileInfo(runningBackup()).lastModified(), dated);
    (this->*GetParam().end)();
    const struct stat status = statusOf(path); // before a read can change the access time
    EXPECT_EQ(fileBytes(path), oldProgram);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(QFileInfo(path).lastModified(), dated);
    EXPECT_EQ(status.st_atime, dated.toSecsSinceEpoch());
    if (root) {
        EXPECT_EQ(status.st_uid, nobody);
        EXPECT_EQ(status.st_gid, nobody);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, PutBackTest,
                         testing::Values(PutBackEnd{"Cancel", &PutBackTest::cancelIt, false},
                                         PutBackEnd{"FailedWrite", &PutBackTest::failTheWrite, false},
                                         PutBackEnd{"CancelOnFat", &PutBackTest::cancelIt, true},
                                         PutBackEnd{"FailedWriteOnFat", &PutBackTest::failTheWrite, true}),
                         [](const testing::TestParamInfo<PutBackEnd> &info) { return std::string(info.param.name); });

// The file put back keeps its ACL and its user attribute.
TEST_F(ReceiveBackupTest, ACancelledReceiveKeepsTheAclAndTheUserAttribute)
{
    const QString path = oldFile();
    if (const auto why = attributes::give(path))
        GTEST_SKIP() << why->toStdString();
    const std::optional<QByteArray> acl = attributes::valueOf(path, attributes::acl);
    receiveFirstLines(path);
    cancel();
    EXPECT_EQ(fileBytes(path), oldProgram);
    EXPECT_EQ(attributes::valueOf(path, attributes::user), attributes::userValue);
    EXPECT_EQ(attributes::valueOf(path, attributes::acl), acl);
}

// A volume that keeps no time set on a file: the old program is back, and the box
// says that its date is not.
TEST_F(ReceiveBackupTest, AFilePutBackWithoutItsDateIsToldOf)
{
    const QString path = oldFile();
    ASSERT_TRUE(setModified(path, QDateTime(QDate(2022, 3, 4), QTime(5, 6, 8))));
    transfer().renameBackup = renameDroppingTime;
    transfer().setBackupTimes = [](int, const timespec (&)[2]) { return 0; };
    receiveFirstLines(path);
    cancel();
    EXPECT_EQ(fileBytes(path), oldProgram);
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("受信中止されましたので ファイル") + path +
                          QStringLiteral("はそのままで書き換えられていません ただし日付は元に戻せませんでした")});
    EXPECT_FALSE(QFile::exists(runningBackup()));
}

// A file whose name leaves no room for a longer name beside it (249 bytes): a
// receive into it cut off keeps the old program in a file that the message names,
// and a later receive into another file of the folder, which ends normally and
// leaves its own backup as "bak$$$.$$$", does not replace that file.
TEST_F(ReceiveBackupTest, AnOldProgramKeptByACutOffReceiveOutlivesTheNextReceive)
{
    const QString longName = QStringLiteral("O") + QString(244, QLatin1Char('x')) + QStringLiteral(".rv4");
    ASSERT_EQ(QFile::encodeName(longName).size(), 249);
    const QString longPath = writeFile(longName, oldProgram);
    const QString other = writeFile(QStringLiteral("O2.rv4"), "O2\r\n");
    receiveFirstLines(longPath);
    transfer().close();
    settle();
    const QString says = QStringLiteral("受信中に画面が閉じられたので受信を中止しました ファイル") + longPath +
                         QStringLiteral("は途中まで受信しています 元の中身はファイル");
    const QString ending = QStringLiteral("に残っています");
    ASSERT_EQ(prompts.messages().size(), 1);
    const QString message = prompts.messages().front();
    ASSERT_TRUE(message.startsWith(says) && message.endsWith(ending)) << message.toStdString();
    const QString kept = message.mid(says.size()).chopped(ending.size());
    EXPECT_EQ(QFileInfo(kept).absolutePath(), home.path());
    EXPECT_EQ(fileBytes(kept), oldProgram);

    prompts.clear();
    startReceive(other);
    line.send("%\nO3\n%");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("終了")});
    EXPECT_EQ(fileBytes(kept), oldProgram);
    EXPECT_EQ(fileBytes(backup()), QByteArray("O2\r\n"));
}

// A folder that already has the backup's first name is left alone: the backup
// takes the next free name, and a cancel puts the file back from it.
TEST_F(ReceiveBackupTest, AFolderWithTheBackupsFirstNameMakesItTakeTheNext)
{
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("bak1$$$.$$$")));
    const QString path = oldFile();
    receiveFirstLines(path);
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_EQ(fileBytes(home.filePath(QStringLiteral("bak2$$$.$$$"))), oldProgram);
    cancel();
    EXPECT_EQ(fileBytes(path), oldProgram);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("受信中止されましたので ファイル") + path +
                                              QStringLiteral("はそのままで書き換えられていません")});
    EXPECT_TRUE(QFileInfo(runningBackup()).isDir());
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("bak2$$$.$$$"))));
}

// Another program took the backup's name during the receive: a cancel does not put
// that file in place of the one received into, and says so.
TEST_F(ReceiveBackupTest, ABackupReplacedDuringTheReceiveIsNotPutBack)
{
    const QString path = oldFile();
    receiveFirstLines(path);
    const QString made = fileHolding(oldProgram, path);
    ASSERT_FALSE(made.isEmpty());
    const QString theirs = writeFile(QStringLiteral("theirs"), "O9\r\n");
    ASSERT_EQ(std::rename(QFile::encodeName(theirs).constData(), QFile::encodeName(made).constData()), 0);
    cancel();
    EXPECT_EQ(fileBytes(path), QByteArray("\r\n\r\nO1\r\n"));
    EXPECT_EQ(fileBytes(made), QByteArray("O9\r\n"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("受信中止されました ファイル") + path +
                                              QStringLiteral("は途中まで受信しています 控えのファイル") + made +
                                              QStringLiteral("は受信中に消されたか置き換えられたため元の中身は戻せません")});
}


// What another program does to the receive file while the receive runs, and how
// the receive ends.
// What happens to the receive file meanwhile.
enum class Stray { Removed, RenamedOver, SavedByTheProgram };

struct StrayCase {
    const char *name;
    bool existing;  // the file held the old program
    Stray what;
    bool cancelled; // 受信中止, else the end mark
    const char *message; // %1 the file, %2 the first kept file, %3 the second
    QByteArray kept;     // what the first kept file holds: what came
    QByteArray keptOld;  // what the second holds: the old program, or none
};

void PrintTo(const StrayCase &c, std::ostream *os) { *os << c.name; }

class StrayTest : public ReceiveBackupTest, public testing::WithParamInterface<StrayCase> {};

// No byte received is lost without a word, and nothing is put back over a file
// that the receive did not write.
TEST_P(StrayTest, WhatCameIsKeptAndTheOtherFileLeftAlone)
{
    const StrayCase &c = GetParam();
    const QString path = c.existing ? oldFile() : receivePath();
    receiveFirstLines(path);
    const QByteArray theirs = "O9\r\n";
    const bool removed = c.what == Stray::Removed;
    if (removed) {
        ASSERT_TRUE(QFile::remove(path));
    } else if (c.what == Stray::RenamedOver) {
        const QString other = writeFile(QStringLiteral("theirs.tmp"), theirs);
        ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    } else {
        // As the editors' saves write it.
        writeTextLines(path, {QStringLiteral("O9")});
    }
    if (c.cancelled) {
        cancel();
    } else {
        line.send("G1\n%");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    }
    const QString first = home.filePath(QStringLiteral("bak1$$$O1.rv4"));
    const QString second = home.filePath(QStringLiteral("bak2$$$O1.rv4"));
    EXPECT_EQ(prompts.messages(),
              QStringList{QString::fromUtf8(c.message).arg(path, first, second)});
    EXPECT_EQ(QFile::exists(path), !removed);
    if (!removed) {
        EXPECT_EQ(fileBytes(path), theirs);
    }
    EXPECT_EQ(fileBytes(first), c.kept);
    EXPECT_EQ(QFile::exists(second), !c.keptOld.isEmpty());
    if (!c.keptOld.isEmpty()) {
        EXPECT_EQ(fileBytes(second), c.keptOld);
    }
}

const char *const strayEnd = "終了 受信中にファイル%1がほかのファイルに置き換えられたか消されました "
                             "受信した中身はファイル%2に残しました";
const char *const strayCancel = "受信中止されました 受信中にファイル%1がほかのファイルに置き換えられたか消されました "
                                "受信した中身はファイル%2に残しました";
const char *const strayCancelOld = "受信中止されました 受信中にファイル%1がほかのファイルに置き換えられたか消されました "
                                   "受信した中身はファイル%2に残しました 元の中身はファイル%3に残っています";

INSTANTIATE_TEST_SUITE_P(
    OtherPrograms, StrayTest,
    testing::Values(
        StrayCase{"RenamedOverThenEnd", true, Stray::RenamedOver, false, strayEnd, "\r\n\r\nO1\r\nG1\r\n\r\n", {}},
        StrayCase{"RenamedOverThenCancel", true, Stray::RenamedOver, true, strayCancelOld, "\r\n\r\nO1\r\n", oldProgram},
        StrayCase{"NewFileRenamedOverThenCancel", false, Stray::RenamedOver, true, strayCancel, "\r\n\r\nO1\r\n", {}},
        StrayCase{"RemovedThenEnd", false, Stray::Removed, false, strayEnd, "\r\n\r\nO1\r\nG1\r\n\r\n", {}},
        StrayCase{"RemovedThenCancel", true, Stray::Removed, true, strayCancelOld, "\r\n\r\nO1\r\n", oldProgram},
        StrayCase{"SavedByTheProgramThenEnd", true, Stray::SavedByTheProgram, false, strayEnd,
                  "\r\n\r\nO1\r\nG1\r\n\r\n", {}}),
    [](const testing::TestParamInfo<StrayCase> &info) { return std::string(info.param.name); });

}
