#include "file_size_limit.h"
#include "file_times.h"
#include "poll_until.h"
#include "receive_fixture.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray oldProgram = "O1234\r\nG0X10.\r\nM30\r\n";

class ReceiveFilesTest : public ReceiveTest {
public:
    // Two ways a receive ends.
    void cancelIt() { cancel(); }
    void sendTheEnd()
    {
        line.send("G1\n%");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    }

protected:
    // A file of the program folder holding the old program; its path.
    QString writeOld(const QString &name) { return writeFile(name, oldProgram); }

    // LINK.rv4 names shared/O1234.rv4, which holds the old program.
    void makeLink()
    {
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("shared")));
        writeOld(QStringLiteral("shared/O1234.rv4"));
        ASSERT_TRUE(QFile::link(QStringLiteral("shared/O1234.rv4"), link()));
    }
    QString link() const { return home.filePath(QStringLiteral("LINK.rv4")); }
    QString linked() const { return home.filePath(QStringLiteral("shared/O1234.rv4")); }
    bool stillALink() const { return QFileInfo(link()).isSymLink() && QFileInfo(link()).symLinkTarget() == linked(); }
};

class LinkEndTest;

// How a receive into the link ends, and what the file the link names then holds.
struct LinkEnd {
    const char *name;
    void (LinkEndTest::*end)();
    QByteArray linkedHolds;
    const char *message; // %1 the link, %2 the folder of the file it names
};

class LinkEndTest : public ReceiveFilesTest, public testing::WithParamInterface<LinkEnd> {};

// The backup, the write and the put-back act on the file the link names; the link
// stays a link.
TEST_P(LinkEndTest, TheLinkStaysALinkAndTheFileItNamesIsPutBack)
{
    makeLink();
    receiveFirstLines(link());
    (this->*GetParam().end)();
    EXPECT_TRUE(stillALink());
    EXPECT_EQ(fileBytes(linked()), GetParam().linkedHolds);
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8(GetParam().message)
                                                  .replace(QStringLiteral("%1"), link())
                                                  .replace(QStringLiteral("%2"), home.filePath(QStringLiteral("shared")))});
    EXPECT_FALSE(QFile::exists(backup()));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LinkEndTest,
    testing::Values(LinkEnd{"Cancel", &LinkEndTest::cancelIt, oldProgram,
                            "受信中止されましたので ファイル%1はそのままで書き換えられていません"},
                    LinkEnd{"FailedWrite", &LinkEndTest::failTheWrite, oldProgram,
                            "ファイル%1に書き込めません (ディスクの空きがありません) 受信を中止しました "
                            "ファイル%2/bak1$$$.$$$から元に戻しました"},
                    LinkEnd{"EndMark", &LinkEndTest::sendTheEnd, "\r\n\r\nO1\r\nG1\r\n\r\n", "終了"}),
    [](const testing::TestParamInfo<LinkEnd> &info) { return std::string(info.param.name); });

class OtherNamesTest;

// How a receive into one name of a file with two ends, what both names then hold
// and what the user is told.
struct OtherNamesEnd {
    const char *name;
    void (OtherNamesTest::*end)();
    QByteArray holds;
    const char *message; // %1 the name received into, %2 the program folder
    // What the folder holds afterwards beside the two names.
    QStringList besides;
};

class OtherNamesTest : public ReceiveFilesTest, public testing::WithParamInterface<OtherNamesEnd> {};

// A file with a second name is received into through both; a put-back writes the
// old program into the file itself, so that both names hold it again, with its
// time, and the backup goes; an end mark leaves the backup a copy.
TEST_P(OtherNamesTest, BothNamesHoldTheSameBytesAndStayOneFile)
{
    const QString first = writeOld(QStringLiteral("O1234.rv4"));
    const QString second = home.filePath(QStringLiteral("O5678.rv4"));
    ASSERT_EQ(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()), 0);
    const QDateTime dated(QDate(2030, 1, 1), QTime(0, 0));
    ASSERT_TRUE(setModified(first, dated));
    receiveFirstLines(second);
    (this->*GetParam().end)();
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8(GetParam().message)
                                                  .replace(QStringLiteral("%1"), second)
                                                  .replace(QStringLiteral("%2"), home.path())});
    EXPECT_EQ(fileBytes(first), GetParam().holds);
    EXPECT_EQ(fileBytes(second), GetParam().holds);
    struct stat one {};
    struct stat other {};
    ASSERT_EQ(::stat(QFile::encodeName(first).constData(), &one), 0);
    ASSERT_EQ(::stat(QFile::encodeName(second).constData(), &other), 0);
    EXPECT_EQ(one.st_ino, other.st_ino);
    EXPECT_EQ(one.st_nlink, 2u);
    if (GetParam().holds == oldProgram) {
        EXPECT_EQ(QFileInfo(first).lastModified(), dated);
    }
    QStringList entries = QStringList{QStringLiteral("O1234.rv4"), QStringLiteral("O5678.rv4")} + GetParam().besides;
    entries.sort();
    EXPECT_EQ(QDir(home.path()).entryList(QStringList{QStringLiteral("*$$$*"), QStringLiteral("O*.rv4"),
                                                      QStringLiteral(".vexonc-*")},
                                          QDir::Files | QDir::Hidden, QDir::Name),
              entries);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, OtherNamesTest,
    testing::Values(OtherNamesEnd{"Cancel", &OtherNamesTest::cancelIt, oldProgram,
                                  "受信中止されましたので ファイル%1はそのままで書き換えられていません", {}},
                    OtherNamesEnd{"FailedWrite", &OtherNamesTest::failTheWrite, oldProgram,
                                  "ファイル%1に書き込めません (ディスクの空きがありません) 受信を中止しました "
                                  "ファイル%2/bak1$$$.$$$から元に戻しました",
                                  {}},
                    OtherNamesEnd{"EndMark", &OtherNamesTest::sendTheEnd, "\r\n\r\nO1\r\nG1\r\n\r\n", "終了",
                                  {QStringLiteral("bak$$$.$$$")}}),
    [](const testing::TestParamInfo<OtherNamesEnd> &info) { return std::string(info.param.name); });

// A read-only file (its owner may not write it) is refused as the saves refuse it,
// whoever runs the program, before anything is written: no backup, no byte.
class ReadOnlyTest : public ReceiveFilesTest, public testing::WithParamInterface<bool> {};

TEST_P(ReadOnlyTest, IsRefusedBeforeAnythingIsWritten)
{
    const bool throughLink = GetParam();
    const QString file = throughLink ? linked() : home.filePath(QStringLiteral("O1.rv4"));
    if (throughLink)
        makeLink();
    else
        writeOld(QStringLiteral("O1.rv4"));
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString chosen = throughLink ? link() : file;
    const QStringList before = QDir(QFileInfo(file).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden);
    startReceive(chosen);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイル") + chosen +
                                              QStringLiteral("に書き込めません (フォルダーまたはファイルに書き込みが許可されていません) 受信しません")});
    EXPECT_EQ(transfer().cmd受信->Caption(), QStringLiteral("受信"));
    EXPECT_EQ(fileBytes(file), oldProgram);
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadOnlyTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "ThroughALink" : "ChosenItself");
                         });

// A receive cut off before its end keeps what came and keeps the old program
// under a free name of its own, which the message names: no later receive's
// backup can replace it.
class CutOffTest;

struct CutOff {
    const char *name;
    void (CutOffTest::*cut)();
    const char *says;
    // A copy kept by an earlier cut-off receive of the same file.
    bool earlierCopy;
    const char *keptIn;
};

class CutOffTest : public ReceiveFilesTest, public testing::WithParamInterface<CutOff> {
public:
    void hangUp()
    {
        line.hangUp();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    }
    void closeTheWindow() { transfer().close(); }
};

TEST_P(CutOffTest, TheOldProgramIsKeptUnderAFreeNameThatTheMessageNames)
{
    const CutOff &c = GetParam();
    if (c.earlierCopy)
        writeFile(QStringLiteral("bak1$$$O1.rv4"), "earlier");
    writeOld(QStringLiteral("O1.rv4"));
    receiveFirstLines(receivePath());
    (this->*c.cut)();
    const QString kept = home.filePath(QString::fromUtf8(c.keptIn));
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8(c.says) + QStringLiteral("ファイル") + receivePath() +
                                              QStringLiteral("は途中まで受信しています 元の中身はファイル") + kept +
                                              QStringLiteral("に残っています")});
    EXPECT_EQ(fileBytes(receivePath()), QByteArray("\r\n\r\nO1\r\n"));
    EXPECT_EQ(fileBytes(kept), oldProgram);
    EXPECT_FALSE(QFile::exists(backup()));
    if (c.earlierCopy) {
        EXPECT_EQ(fileBytes(home.filePath(QStringLiteral("bak1$$$O1.rv4"))), QByteArray("earlier"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, CutOffTest,
    testing::Values(CutOff{"HangUp", &CutOffTest::hangUp, "通信ポートが使えなくなりました ", false, "bak1$$$O1.rv4"},
                    CutOff{"WindowClosed", &CutOffTest::closeTheWindow,
                           "受信中に画面が閉じられたので受信を中止しました ", false, "bak1$$$O1.rv4"},
                    CutOff{"HangUpAfterAnEarlierOne", &CutOffTest::hangUp, "通信ポートが使えなくなりました ", true,
                           "bak2$$$O1.rv4"}),
    [](const testing::TestParamInfo<CutOff> &info) { return std::string(info.param.name); });

// The backup's own name is refused in any case and through a link: a volume that
// ignores case takes "BAK$$$.$$$" for the backup itself, which the receive's own
// backup would then replace and empty.
class BackupNameTest : public ReceiveFilesTest, public testing::WithParamInterface<const char *> {};

TEST_P(BackupNameTest, IsRefusedAndTheEarlierBackupStays)
{
    writeFile(QStringLiteral("bak$$$.$$$"), "G0\r\n");
    const QString chosen = home.filePath(QString::fromUtf8(GetParam()));
    if (!QFile::exists(chosen))
        writeOld(QString::fromUtf8(GetParam()));
    startReceive(chosen);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイル") + chosen +
                                              QStringLiteral("は受信前の控えに使う名前です 受信しません")});
    EXPECT_EQ(transfer().cmd受信->Caption(), QStringLiteral("受信"));
    EXPECT_EQ(fileBytes(backup()), QByteArray("G0\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Names, BackupNameTest, testing::Values("BAK$$$.$$$", "Bak$$$.$$$", "bAK$$$.$$$"));

TEST_F(ReceiveFilesTest, ALinkToTheBackupIsRefused)
{
    writeFile(QStringLiteral("bak$$$.$$$"), "G0\r\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("bak$$$.$$$"), link()));
    startReceive(link());
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイル") + link() +
                                              QStringLiteral("は受信前の控えに使う名前です 受信しません")});
    EXPECT_EQ(fileBytes(backup()), QByteArray("G0\r\n"));
}

// A write past the process's file-size limit fails with its error, which the
// message names; the file the receive replaced comes back.
struct SizeLimitCase {
    const char *name;
    bool existing;
    const char *after;
};

class SizeLimitTest : public ReceiveFilesTest, public testing::WithParamInterface<SizeLimitCase> {};

TEST_P(SizeLimitTest, AWritePastTheLimitStopsTheReceiveAndSaysWhy)
{
    if (GetParam().existing)
        writeOld(QStringLiteral("O1.rv4"));
    {
        const FileSizeLimit limit(2000);
        receiveFirstLines(receivePath());
        line.send(QByteArray("G01X1.Z1.\n").repeated(300));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    }
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("ファイル") + receivePath() +
                          QStringLiteral("に書き込めません (ファイルが大きすぎます) 受信を中止しました") +
                          QString::fromUtf8(GetParam().after).replace(QStringLiteral("%1"), runningBackup())});
    if (GetParam().existing)
        EXPECT_EQ(fileBytes(receivePath()), oldProgram);
    else
        EXPECT_EQ(fileBytes(receivePath()).size(), 2000);
}

INSTANTIATE_TEST_SUITE_P(Files, SizeLimitTest,
                         testing::Values(SizeLimitCase{"NewFile", false, ""},
                                         SizeLimitCase{"ExistingFile", true, " ファイル%1から元に戻しました"}),
                         [](const testing::TestParamInfo<SizeLimitCase> &info) { return std::string(info.param.name); });

}
