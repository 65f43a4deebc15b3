#include "file_bytes.h"
#include "file_times.h"
#include "receive_fixture.h"

#include "runtime/native_path.h"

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

}
