#include "byte_names.h"
#include "poll_until.h"
#include "fake_line_status.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "receive_fixture.h"

#include "platform/files/file_names.h"
#include "platform/files/text_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>

namespace {

const QByteArray example = "%\nO1234\nG00X0\nM30\n%";
const QByteArray exampleFile = "\r\n\r\nO1234\r\nG00X0\r\nM30\r\n\r\n";

TEST_F(ReceiveTest, TheExampleIsStoredAndEndsAtItsEndMark)
{
    fileScreen().Label4->setCaption(home.filePath(QStringLiteral("A.NC")));
    const QString proposed = QStringLiteral("O") + QDateTime::currentDateTime().toString("yyMMddhh") + ".rv4";
    startReceive(receivePath());
    EXPECT_EQ(transfer().cmd受信->Caption(), QStringLiteral("受信中止"));
    EXPECT_FALSE(transfer().cmd送信->isEnabled());
    EXPECT_TRUE(transfer().Label1->isEnabled());
    const FileDialogRequest &request = dialogs.shown().front().request;
    EXPECT_EQ(request.title, QStringLiteral(" 1-Oプログラム受信ファイル選択画面"));
    EXPECT_EQ(request.initDir, home.path());
    EXPECT_EQ(request.fileName, proposed);

    line.send(example + "\nO9\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    EXPECT_EQ(fileBytes(receivePath()), exampleFile);
    EXPECT_EQ(transfer().Text2->text(), QStringLiteral("O1234"));
    EXPECT_TRUE(transfer().monitorText().text().endsWith(receivePath() + QStringLiteral("   読み込み終了\n")));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("終了")});
    EXPECT_EQ(transfer().cmd受信->Caption(), QStringLiteral("受信"));
    EXPECT_TRUE(transfer().cmd送信->isEnabled());
}

// A program sent while no receive ran is not the next receive's: whether it
// still waits in the device or the port has already read it, the receive starts
// with nothing waiting and takes the program sent after 受信.
TEST_F(ReceiveTest, WhatCameBeforeTheReceiveStartedIsDropped)
{
    const QByteArray early = "%\nO7777\nG01X9\nM30\n%\n";
    for (const bool readByThePort : {false, true}) {
        SCOPED_TRACE(readByThePort ? "read by the port" : "waiting in the device");
        prompts.clear();
        line.send(early);
        if (readByThePort) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return line.unread() == 0 && transfer().MSComm1.InBufferCount() > 0; },
                                        generousWaitMs));
        } else {
            ASSERT_TRUE(line.waitUnread(early.size(), generousWaitMs));
        }
        startReceive(receivePath());
        EXPECT_EQ(prompts.messages(), QStringList());
        EXPECT_TRUE(transfer().receiving());
        line.send(example);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
        EXPECT_EQ(fileBytes(receivePath()), exampleFile);
        EXPECT_EQ(transfer().Text2->text(), QStringLiteral("O1234"));
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("終了")});
    }
}

TEST_F(ReceiveTest, CancelPutsBackTheFileItsOwnBackupKept)
{
    QFile::copy(writeFile(QStringLiteral("old"), "G0\r\n"), receivePath());
    startReceive(receivePath());
    EXPECT_EQ(fileBytes(runningBackup()), QByteArray("G0\r\n"));
    line.send("%\nO1\n");
    ASSERT_TRUE(fileReaches(receivePath(), "\r\n\r\nO1\r\n"));
    cancel();
    EXPECT_EQ(fileBytes(receivePath()), QByteArray("G0\r\n"));
    EXPECT_FALSE(QFile::exists(runningBackup()));
    EXPECT_FALSE(QFile::exists(backup()));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("受信中止されましたので ファイル") + receivePath() +
                                              QStringLiteral("はそのままで書き換えられていません")});
    EXPECT_EQ(transfer().cmd受信->Caption(), QStringLiteral("受信"));
}

TEST_F(ReceiveTest, CancelWithoutItsOwnBackupKeepsWhatCameAndLeavesAnOlderBackup)
{
    writeFile(QStringLiteral("bak$$$.$$$"), "stale");
    startReceive(receivePath());
    line.send("%\nO1\n");
    ASSERT_TRUE(fileReaches(receivePath(), "\r\n\r\nO1\r\n"));
    cancel();
    EXPECT_EQ(fileBytes(receivePath()), QByteArray("\r\n\r\nO1\r\n"));
    EXPECT_EQ(fileBytes(backup()), QByteArray("stale"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("受信中止されました ファイル") + receivePath() +
                                              QStringLiteral("は途中まで受信しています")});
}

TEST_F(ReceiveTest, CancelBeforeAnythingCameLeavesAnEmptyFile)
{
    startReceive(receivePath());
    cancel();
    EXPECT_TRUE(QFile::exists(receivePath()));
    EXPECT_EQ(fileBytes(receivePath()), QByteArray());
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("受信中止されました まだ一行も受信していません ファイル") + receivePath() +
                          QStringLiteral("の中身は空です")});
}

TEST_F(ReceiveTest, ABackupCutAtItsLastFlushStopsTheReceiveAndKeepsTheFile)
{
    const QByteArray old(3000, 'G');
    QFile::copy(writeFile(QStringLiteral("old"), old), receivePath());
    {
        const FileSizeLimit full(1000);
        startReceive(receivePath());
    }
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイル") + receivePath() +
                                              QStringLiteral("に書き込めません (ファイルが大きすぎます) 受信しません")});
    EXPECT_EQ(fileBytes(receivePath()), old);
    EXPECT_FALSE(QFile::exists(backup()));
    EXPECT_EQ(transfer().cmd受信->Caption(), QStringLiteral("受信"));
}

TEST_F(ReceiveTest, AFileThatCannotBeWrittenDoesNotStart)
{
    const QString path = home.filePath(QStringLiteral("no-folder/O1.rv4"));
    startReceive(path);
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("ファイル") + path +
                          QStringLiteral("に書き込めません (ファイルまたはフォルダーが見つかりません) 受信しません")});
    EXPECT_EQ(transfer().cmd受信->Caption(), QStringLiteral("受信"));
    EXPECT_TRUE(transfer().cmd終了->isEnabled());
}

// What came before the peer closed its end, and what the box says of the file then.
struct PeerClosing {
    const char *name;
    QByteArray sent;
    QByteArray stored;
    const char *before; // the message's text before the file's path
    const char *after;  // and after it
};

class PeerClosingTest : public ReceiveTest, public testing::WithParamInterface<PeerClosing> {};

TEST_P(PeerClosingTest, KeepsWhatCameAndSaysHowMuch)
{
    const PeerClosing &c = GetParam();
    startReceive(receivePath());
    line.send(c.sent);
    ASSERT_TRUE(fileReaches(receivePath(), c.stored));
    line.hangUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    EXPECT_EQ(fileBytes(receivePath()), c.stored);
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8(c.before) + receivePath() + QString::fromUtf8(c.after)});
}

INSTANTIATE_TEST_SUITE_P(
    Peers, PeerClosingTest,
    testing::Values(PeerClosing{"AfterTwoLines", "%\nO1\n", "\r\n\r\nO1\r\n",
                                "通信ポートが使えなくなりました ファイル", "は途中まで受信しています"},
                    PeerClosing{"BeforeAnyByte", "", "",
                                "通信ポートが使えなくなりました まだ一行も受信していません ファイル", "の中身は空です"}),
    [](const testing::TestParamInfo<PeerClosing> &info) { return std::string(info.param.name); });

TEST_F(ReceiveTest, ARoadStopIsToldAndTheReceiveGoesOn)
{
    startReceive(receivePath());
    line.send("%\nA\x93" "B\n%");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    EXPECT_EQ(fileBytes(receivePath()), QByteArray("\r\n\r\nA\x13" "B\r\n\r\n"));
    EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("road stop 13H"), QStringLiteral("終了")}));
}

TEST_F(ReceiveTest, ASendIsRefusedWhileReceiving)
{
    startReceive(receivePath());
    transfer().cmd送信_Click();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("受信中は送信できません")});
    EXPECT_TRUE(transfer().receiving());
    EXPECT_EQ(lineBytes(), QByteArray());
}

// The end-of-file byte is stored like any other, and its own event is named in Text2.
TEST_F(ReceiveTest, OtherEventsAreNamedInText2)
{
    startReceive(receivePath());
    line.send("%\nA\x1a");
    ASSERT_TRUE(QTest::qWaitFor([&] { return transfer().Text2->text() == QStringLiteral("evedf"); }, generousWaitMs));
    EXPECT_TRUE(fileReaches(receivePath(), "\r\n\r\nA\x1a"));
}

TEST_F(ReceiveTest, TheBackupsOwnNameIsRefused)
{
    writeFile(QStringLiteral("bak$$$.$$$"), "G0\r\n");
    startReceive(backup());
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイル") + backup() +
                                              QStringLiteral("は受信前の控えに使う名前です 受信しません")});
    EXPECT_EQ(transfer().cmd受信->Caption(), QStringLiteral("受信"));
    EXPECT_TRUE(transfer().cmd終了->isEnabled());
    cancel();
    EXPECT_EQ(fileBytes(backup()), QByteArray("G0\r\n"));
}

struct FullDiskCase {
    const char *name;
    // The file cannot be put back: a folder has taken its name, which the
    // message tells (%2 the file).
    bool blocked;
    const char *message;
    // The file the message names, and the file that holds the old content then.
    const char *named;
    const char *oldContentIn;
};

class FullDiskTest : public ReceiveTest, public testing::WithParamInterface<FullDiskCase> {};

// The write fails halfway through its bytes, as on a full disk.
TEST_P(FullDiskTest, AFailedWritePutsTheOldFileBackAndSaysSo)
{
    QFile::copy(writeFile(QStringLiteral("old"), "G0\r\n"), receivePath());
    startReceive(receivePath());
    transfer().writeReceived = [&](QFile &file, const QByteArray &bytes) {
        file.write(bytes.left(bytes.size() / 2));
        file.flush();
        if (GetParam().blocked) {
            QFile::remove(receivePath());
            QDir().mkpath(receivePath() + QStringLiteral("/in-the-way"));
        }
        errno = ENOSPC;
        return false;
    };
    line.send("%\nO1\nG1\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイル") + receivePath() +
                                              QStringLiteral("に書き込めません (ディスクの空きがありません) 受信を中止しました ") +
                                              QString::fromUtf8(GetParam().message)
                                                  .arg(home.filePath(QString::fromUtf8(GetParam().named)))
                                                  .replace(QStringLiteral("%2"), receivePath())});
    EXPECT_EQ(fileBytes(home.filePath(QString::fromUtf8(GetParam().oldContentIn))), QByteArray("G0\r\n"));
    EXPECT_FALSE(QFile::exists(backup()));
}

INSTANTIATE_TEST_SUITE_P(
    Backup, FullDiskTest,
    testing::Values(FullDiskCase{"PutBack", false, "ファイル%1から元に戻しました", "bak1$$$.$$$", "O1.rv4"},
                    FullDiskCase{"KeptWhenItCannotGoBack", true,
                                 "受信中にファイル%2がほかのファイルに置き換えられたか消されました "
                                 "元の中身はファイル%1に残っています",
                                 "bak1$$$O1.rv4", "bak1$$$O1.rv4"}),
    [](const testing::TestParamInfo<FullDiskCase> &info) { return std::string(info.param.name); });

// How the bytes sent while a box is open come to be in the port before the line
// is hung up: counted by the control, which collects them, or only taken in by the
// port, which does not tell while the box's own read is still running.
struct HangUpCase {
    const char *name;
    bool counted;
};

class HangUpInBoxTest : public ReceiveTest, public testing::WithParamInterface<HangUpCase> {};

// The device goes while the box of a road stop is open: what came meanwhile is
// stored once the box has closed, and only then is the lost port told.
TEST_P(HangUpInBoxTest, BytesThatCameDuringABoxAreStoredBeforeTheLostPortIsTold)
{
    startReceive(receivePath());
    qsizetype messagesInBox = -1;
    prompts.whileShowing(QStringLiteral("road stop 13H"), [&] {
        line.send("B\nC\n");
        if (GetParam().counted) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return transfer().MSComm1.InBufferCount() == 4; }, generousWaitMs));
        } else {
            EXPECT_TRUE(line.waitUnread(4, 5000));
            EXPECT_TRUE(QTest::qWaitFor([&] { return line.unread() == 0; }, generousWaitMs));
        }
        line.hangUp();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !transfer().MSComm1.PortOpen(); }, generousWaitMs));
        messagesInBox = prompts.messages().size();
    });
    line.send("%\nA\x93");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    EXPECT_EQ(messagesInBox, 1);
    EXPECT_EQ(fileBytes(receivePath()), QByteArray("\r\n\r\nA\x13" "B\r\nC\r\n"));
    EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("road stop 13H"),
                                               QStringLiteral("通信ポートが使えなくなりました ファイル") +
                                                   receivePath() + QStringLiteral("は途中まで受信しています")}));
}

INSTANTIATE_TEST_SUITE_P(Bytes, HangUpInBoxTest,
                         testing::Values(HangUpCase{"CountedByTheControl", true},
                                         HangUpCase{"TakenInByThePortUnseen", false}),
                         [](const testing::TestParamInfo<HangUpCase> &info) { return std::string(info.param.name); });

// An end-of-file byte that comes while the box of a road stop is open is stored,
// and its event named, once the box has closed.
TEST_F(ReceiveTest, AnEndOfFileByteDuringABoxIsNamedAfterIt)
{
    startReceive(receivePath());
    QString shownInBox;
    prompts.whileShowing(QStringLiteral("road stop 13H"), [&] {
        line.send("B\x1a\n");
        EXPECT_TRUE(QTest::qWaitFor([&] { return transfer().MSComm1.InBufferCount() == 3; }, generousWaitMs));
        shownInBox = transfer().Text2->text();
    });
    line.send("%\nO1\nA\x93");
    ASSERT_TRUE(fileReaches(receivePath(), "\r\n\r\nO1\r\nA\x13" "B\x1a\r\n"));
    EXPECT_EQ(shownInBox, QStringLiteral("O1"));
    EXPECT_EQ(transfer().Text2->text(), QStringLiteral("evedf"));
    EXPECT_TRUE(transfer().receiving());
}

// The device's fault counts as the test sets them.
class FakeLineReceiveTest : public ReceiveTest {
protected:
    void SetUp() override
    {
        ReceiveTest::SetUp();
        transfer().MSComm1.setLineStatus(std::make_unique<FakeLineStatus>(fake));
    }

    // Sends the bytes and waits until the file holds what it held and `stored`.
    void sendAndStore(const QByteArray &bytes, const QByteArray &stored)
    {
        const QByteArray before = fileBytes(receivePath());
        line.send(bytes);
        ASSERT_TRUE(fileReaches(receivePath(), before + stored));
    }

    FakeLine fake;
};

struct LineFaultCase {
    const char *name;
    qint64 LineFaults::*count;
    const char *shown;
};

class LineFaultReceiveTest : public FakeLineReceiveTest, public testing::WithParamInterface<LineFaultCase> {};

// A fault on the line is named in Text2 while the receive goes on, until the next
// program-number line takes its place.
TEST_P(LineFaultReceiveTest, AFaultIsNamedInText2UntilTheNextProgramLine)
{
    const QString shown = QLatin1String(GetParam().shown);
    startReceive(receivePath());
    sendAndStore("%\nO1\n", "\r\n\r\nO1\r\n");
    fake.faults.*GetParam().count += 1;
    sendAndStore("G1\n", "G1\r\n");
    EXPECT_EQ(transfer().Text2->text(), shown);
    sendAndStore("G2\n", "G2\r\n");
    EXPECT_EQ(transfer().Text2->text(), shown);
    sendAndStore(":2\n", "O2\r\n");
    EXPECT_EQ(transfer().Text2->text(), QStringLiteral("O2"));
    EXPECT_TRUE(transfer().receiving());
}

INSTANTIATE_TEST_SUITE_P(Faults, LineFaultReceiveTest,
                         testing::Values(LineFaultCase{"Break", &LineFaults::breaks, "break"},
                                         LineFaultCase{"Framing", &LineFaults::framing, "frm"},
                                         LineFaultCase{"Overrun", &LineFaults::overrun, "overrun"},
                                         LineFaultCase{"Parity", &LineFaults::parity, "rxparity"}),
                         [](const testing::TestParamInfo<LineFaultCase> &info) { return std::string(info.param.name); });

// A file whose name is code page 932 bytes, chosen by the path the file screen
// keeps for it, is backed up, received into and put back by those bytes.
TEST_F(ReceiveTest, AFileNamedInCodePage932BytesIsReceivedIntoAndPutBackByItsBytes)
{
    const QByteArray name = encodeCp932(QStringLiteral("Oテスト.rv4"));
    ASSERT_TRUE(writeByteNamed(home.path(), name, "G0\r\n", QDateTime::currentDateTime()));
    fileScreen().Label5_Click(0);
    const QString path = listedPath(QStringLiteral("Oテスト.rv4"));
    ASSERT_FALSE(path.isEmpty());
    startReceive(path);
    EXPECT_EQ(fileBytes(runningBackup()), QByteArray("G0\r\n"));
    line.send("%\nO1\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return readByteNamed(home.path(), name) == "\r\n\r\nO1\r\n"; }, generousWaitMs));
    cancel();
    EXPECT_EQ(readByteNamed(home.path(), name), QByteArray("G0\r\n"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("受信中止されましたので ファイル") + home.path() +
                                              QStringLiteral("/Oテスト.rv4はそのままで書き換えられていません")});
}


// A file in a folder named in code page 932 bytes is backed up beside itself and
// put back by those bytes; the message names the folder as the file screen shows it.
TEST_F(ReceiveTest, AFileInAFolderOfBytesIsBackedUpAndPutBack)
{
    const QByteArray folder = encodeCp932(QStringLiteral("加工"));
    ASSERT_TRUE(makeByteFolder(home.path(), folder));
    ASSERT_TRUE(writeByteNamed(home.path(), folder + "/O1.rv4", "G0\r\n", QDateTime::currentDateTime()));
    startReceive(home.path() + u'/' + fileNameText(folder) + QStringLiteral("/O1.rv4"));
    receivedIntoAndPutBack(folder + "/O1.rv4", QStringLiteral("/加工/O1.rv4"));
}

// The process's current folder is the given one while this lives.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString &folder) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(before_); }
    CurrentFolder(const CurrentFolder &) = delete;
    CurrentFolder &operator=(const CurrentFolder &) = delete;

private:
    QString before_ = QDir::currentPath();
};

// The file screen in a folder named "フォルダ" in code page 932 bytes, OLD.rv4
// selected: the receive's dialog starts in that folder, and a name the dialog gives
// relative to it is that folder's file, never one of the current folder (here the
// program folder, which has an OLD.rv4 too).
TEST_F(ReceiveTest, ANameChosenInAFolderOfBytesIsThatFoldersFile)
{
    const QByteArray folder = encodeCp932(QStringLiteral("フォルダ"));
    ASSERT_TRUE(makeByteFolder(home.path(), folder));
    ASSERT_TRUE(writeByteNamed(home.path(), folder + "/OLD.rv4", "G0\r\n", QDateTime::currentDateTime()));
    const QString programFolderOld = writeFile(QStringLiteral("OLD.rv4"), "G9\r\n");
    const CurrentFolder current(home.path());
    frmファイル操作 &screen = fileScreen();
    screen.Label5_Click(0);
    screen.List1->setListIndex(int(shownItems(*screen.List1).indexOf(QStringLiteral("フォルダ"))));
    screen.List1_DblClick();
    screen.List1->setListIndex(int(shownItems(*screen.List1).indexOf(QStringLiteral("OLD.rv4"))));
    const QString shown = home.path() + u'/' + fileNameText(folder);
    ASSERT_EQ(screen.Label4->Caption(), shown + QStringLiteral("/OLD.rv4"));
    startReceive(QStringLiteral("OLD.rv4"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].request.initDir, shown);
    receivedIntoAndPutBack(folder + "/OLD.rv4", QStringLiteral("/フォルダ/OLD.rv4"));
    EXPECT_EQ(fileBytes(programFolderOld), QByteArray("G9\r\n"));
}

// A link to a file named in code page 932 bytes inside a UTF-8 folder: the backup
// the message names lies in that folder, shown as it is.
TEST_F(ReceiveTest, AMessageThroughALinkShowsTheUtf8FolderOfTheFileItNames)
{
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("共有")));
    const QByteArray target = QStringLiteral("共有/").toUtf8() + encodeCp932(QStringLiteral("Oテスト.rv4"));
    ASSERT_TRUE(writeByteNamed(home.path(), target, "G0\r\n", QDateTime::currentDateTime()));
    const QString link = home.filePath(QStringLiteral("LINK.rv4"));
    ASSERT_EQ(::symlink(target.constData(), QFile::encodeName(link).constData()), 0);
    startReceive(link);
    line.send("%\nO1\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return readByteNamed(home.path(), target) == "\r\n\r\nO1\r\n"; }, generousWaitMs));
    transfer().writeReceived = [](QFile &, const QByteArray &) {
        errno = ENOSPC;
        return false;
    };
    line.send("G1\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    EXPECT_EQ(readByteNamed(home.path(), target), QByteArray("G0\r\n"));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains(QStringLiteral("ファイル") + home.path() + QStringLiteral("/共有/")))
        << prompts.messages()[0].toStdString();
}

}
