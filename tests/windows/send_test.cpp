#include "byte_names.h"
#include "poll_until.h"
#include "fake_line_status.h"
#include "transfer_fixture.h"

#include "serial/iso_send.h"

#include "platform/files/text_file.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <future>

namespace {

const QByteArray mark = "\xa5\n";
const QString endOfSend = QStringLiteral("\r\n送信を終了します");
const QString lineFailure =
    QStringLiteral("NCが受信になっていないかケーブルがつながれていないか\r通信が異常です 処理を中断終了します");

// A file, the kind chosen for it, the bytes on the line and the one message;
// "%1" in the message stands for the file's path.
struct SendCase {
    const char *name;
    QByteArray file;
    const char *kind;
    QByteArray wire;
    QString message;
};

class SendTest : public TransferFixture, public testing::WithParamInterface<SendCase> {};

TEST_P(SendTest, PutsTheBlocksOnTheLineOrRefusesWithItsMessage)
{
    const QString path = writeFile(QStringLiteral("P.rv4"), GetParam().file);
    send(QString::fromUtf8(GetParam().kind), path);
    EXPECT_EQ(lineBytes(), GetParam().wire);
    EXPECT_EQ(prompts.messages(), QStringList{GetParam().message.arg(path)});
    EXPECT_EQ(transfer().cmd送信->Caption(), QStringLiteral("送信"));
    EXPECT_TRUE(transfer().cmd終了->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SendTest,
    testing::Values(
        SendCase{"OneLineProgram", "O1234", "1", "\xa5\n\xcf\xb1\xb2\x33\xb4\n\xa5\n",
                 QStringLiteral("%1  総行数 1   送信完了")},
        SendCase{"FiveLinesKeepTheirOwnEndMark", "%\r\nO1234\r\nG00X0\r\nM30\r\n%\r\n", "1",
                 mark + "\xcf\xb1\xb2\x33\xb4\n\x47\x30\x30\xd8\x30\n\x4d\x33\x30\n" + mark,
                 QStringLiteral("%1  総行数 5   送信完了")},
        SendCase{"FixtureOffsetsStartAtH", "(F)\r\nH1\r\nH2\r\n%\r\n", "5", mark + "\x48\xb1\n\x48\xb2\n" + mark,
                 QStringLiteral("%1  総行数 4   送信完了")},
        SendCase{"FourthTrailingEmptyLineIsAnEmptyBlock", "O1\r\nG1\r\n\r\n\r\n\r\n\r\n", "1",
                 mark + "\xcf\xb1\n\x47\xb1\n\n" + mark, QStringLiteral("%1  総行数 3   送信完了")},
        SendCase{"EmptyFile", "", "1", "", QStringLiteral("ファイル%1は空です")},
        SendCase{"TwoMarksBeforeTheData", "%\r\n%\r\nO1\r\nG1\r\n", "1", "",
                 QStringLiteral("データーはじめの印% とデーター終わりの印% の間に データーがありません") + endOfSend},
        SendCase{"StartLineBeforeTheLast", "%\r\nO1234\r\n%\r\n", "1", "",
                 QStringLiteral("Oで始まる  1-Oプログラムデーターファイル がありません") + endOfSend},
        SendCase{"NoStartLineInTheFirstFour", "A\r\nB\r\nC\r\nD\r\nO1\r\nG1\r\nG2\r\n", "1", "",
                 QStringLiteral("Oで始まる   1-Oプログラムデーターファイル がありません") + endOfSend},
        SendCase{"ToolTableWithoutItsLetter", "O1\r\nG1\r\nG2\r\nG3\r\nG4\r\n", "2", "",
                 QStringLiteral("Pで始まる 2-P工具テーブルデーターファイル がありません") + endOfSend},
        SendCase{"CharacterParityCannotCarry", "O1\r\nG1(\x82\xa0)\r\nM30\r\n", "1", "",
                 QStringLiteral("行 2の 4文字目の「あ」は送信できません") + endOfSend},
        SendCase{"CharacterParityCannotCarryOnTheLastLine", "O1\r\nG1\r\nM30(\x82\xa0)\r\n", "1", "",
                 QStringLiteral("行 3の 5文字目の「あ」は送信できません") + endOfSend}),
    [](const testing::TestParamInfo<SendCase> &info) { return std::string(info.param.name); });

TEST_F(SendTest, AnUnreadableFileIsReported)
{
    const QString path = home.filePath(QStringLiteral("gone.rv4"));
    send(QStringLiteral("1"), path);
    EXPECT_EQ(lineBytes(), QByteArray());
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイル") + path + QStringLiteral("が読めません") + endOfSend});
}

TEST_F(SendTest, TheDialogProposesTheHandedOverNameInItsFolder)
{
    transfer().Tag = home.path();
    transfer().cmd送信->Tag = QStringLiteral("A.NC");
    prompts.answerInput(QStringLiteral("5"));
    dialogs.cancel();
    transfer().cmd送信->Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const FileDialogRequest &request = dialogs.shown().front().request;
    EXPECT_EQ(request.title, QStringLiteral("5-Fﾌｨｸﾁｬｰｵﾌｾｯﾄ送信ファイル選択画面"));
    EXPECT_EQ(request.initDir, home.path());
    EXPECT_EQ(request.fileName, QStringLiteral("A.NC"));
    EXPECT_EQ(request.filters.front(), (FileFilter{QStringLiteral("NCファイル (F*.NC)"), QStringLiteral("F*.NC")}));
    EXPECT_EQ(lineBytes(), QByteArray());
}

TEST_F(SendTest, MoreThan39999LinesSendsTheFirst39999OnlyWhenTheUserAgrees)
{
    QStringList lines{QStringLiteral("O1")};
    for (int i = 1; i < 40000; ++i)
        lines << QStringLiteral("G1");
    const QString path = home.filePath(QStringLiteral("long.rv4"));
    writeTextLines(path, lines);
    const QString question =
        QStringLiteral("ファイル") + path + QStringLiteral("は39999行を超えています 先頭の39999行だけ送信します");

    prompts.answerMsg(msg::Cancel);
    send(QStringLiteral("1"), path);
    EXPECT_EQ(lineBytes(), QByteArray());
    EXPECT_EQ(prompts.messages(), QStringList{question});

    prompts.clear();
    const QByteArray expected = mark + "\xcf\xb1\n" + QByteArray("\x47\xb1\n").repeated(39998) + mark;
    std::future<QByteArray> seen = std::async(std::launch::async, [&] { return line.receive(expected.size(), 20000); });
    send(QStringLiteral("1"), path);
    EXPECT_EQ(seen.get(), expected);
    EXPECT_EQ(lineBytes(), QByteArray());
    EXPECT_EQ(prompts.messages(), (QStringList{question, path + QStringLiteral("  総行数 39999   送信完了")}));
}

// A port that can be opened is opened for the send (one that cannot is told, see
// the transfer window's tests).
TEST_F(SendTest, AClosedPortIsOpenedForTheSend)
{
    transfer().MSComm1.setPortOpen(false);
    const QString path = writeFile(QStringLiteral("P.rv4"), "O1\r\nG1\r\nM30\r\n");
    send(QStringLiteral("1"), path);
    EXPECT_EQ(lineBytes(), mark + "\xcf\xb1\n\x47\xb1\n\x4d\x33\x30\n" + mark);
    EXPECT_EQ(prompts.messages(), QStringList{path + QStringLiteral("  総行数 3   送信完了")});
    EXPECT_TRUE(transfer().MSComm1.PortOpen());
}

// XOFF from the machine control holds the line: nothing goes out, and the
// message comes once the line's six seconds are over. Meanwhile the program goes
// on handling its events, and closing the transfer window is ignored.
TEST_F(SendTest, HeldLineEndsTheSendAfterSixSecondsWithNothingSent)
{
    line.send("\x13x");
    ASSERT_TRUE(QTest::qWaitFor([&] { return transfer().MSComm1.InBufferCount() > 0; }, generousWaitMs));
    bool closedWhileSending = false;
    QTimer::singleShot(100, &transfer(), [&] {
        closedWhileSending = transfer().cmd送信->Caption() == QStringLiteral("送信中");
        transfer().close();
    });
    QElapsedTimer clock;
    clock.start();
    send(QStringLiteral("1"), writeFile(QStringLiteral("P.rv4"), "O1234"));
    const qint64 elapsed = clock.elapsed();
    EXPECT_TRUE(closedWhileSending);
    ASSERT_NE(forms->find<frmrs232c>(), nullptr);
    EXPECT_TRUE(transfer().isVisible());
    EXPECT_EQ(prompts.messages(), QStringList{lineFailure});
    // The line is given its six seconds; how much later the box comes depends on
    // the machine.
    EXPECT_GE(elapsed, 6000);
    line.send("\x11");
    EXPECT_EQ(lineBytes(), QByteArray());
}

// A machine control that stops and resumes the line about every millisecond
// while it takes a long program: a write that finds the line stopped waits for
// room instead of taking the device as lost, and the whole program arrives.
TEST_F(SendTest, ALineStoppedAndResumedOftenTakesTheWholeProgram)
{
    QByteArray file = "O1\r\n";
    QByteArray expected = mark + "\xcf\xb1\n";
    for (int i = 1; i < 20000; ++i) {
        file += "G01X123.456Z-78.9F0.2\r\n";
        expected += iso::block(QStringLiteral("G01X123.456Z-78.9F0.2"));
    }
    expected += mark;
    const QString path = writeFile(QStringLiteral("P.rv4"), file);
    std::atomic<bool> sendEnded = false;
    std::future<QByteArray> seen = std::async(std::launch::async, [&] {
        QByteArray bytes;
        for (bool stop = true; bytes.size() < expected.size() && !sendEnded; stop = !stop) {
            line.send(stop ? "\x13" : "\x11");
            bytes += line.receive(expected.size() - bytes.size(), 1);
        }
        line.send("\x11");
        return bytes + lineBytes(expected.size() - bytes.size());
    });
    send(QStringLiteral("1"), path);
    sendEnded = true;
    EXPECT_EQ(seen.get(), expected);
    EXPECT_EQ(prompts.messages(), QStringList{path + QStringLiteral("  総行数 20000   送信完了")});
    EXPECT_TRUE(transfer().MSComm1.PortOpen());
}

// The device's output queue as the test says it drains.
class SendQueueTest : public TransferFixture {
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        transfer().MSComm1.setLineStatus(std::make_unique<FakeLineStatus>(fake));
    }

    FakeLine fake;
};

// The blocks are out of the program's hands long before the device has sent them.
TEST_F(SendQueueTest, TheSendIsDoneOnlyOnceTheDeviceHasSentItsQueue)
{
    fake.queued = 200;
    fake.drainStep = 10;
    const QString path = writeFile(QStringLiteral("P.rv4"), "O1234");
    const QString done = path + QStringLiteral("  総行数 1   送信完了");
    qint64 queuedWhenDone = -1;
    prompts.whileShowing(done, [&] { queuedWhenDone = fake.queued; });
    send(QStringLiteral("1"), path);
    EXPECT_EQ(prompts.messages(), QStringList{done});
    EXPECT_EQ(queuedWhenDone, 0);
    EXPECT_EQ(lineBytes(), QByteArray("\xa5\n\xcf\xb1\xb2\x33\xb4\n\xa5\n"));
}

TEST_F(SendQueueTest, ALineLostWhileTheQueueWaitsGetsTheLineMessage)
{
    fake.queued = 100;
    QTimer::singleShot(200, &transfer(), [&] { line.hangUp(); });
    send(QStringLiteral("1"), writeFile(QStringLiteral("P.rv4"), "O1234"));
    EXPECT_EQ(prompts.messages(), QStringList{lineFailure});
    EXPECT_EQ(transfer().cmd送信->Caption(), QStringLiteral("送信"));
}

// A file whose name is code page 932 bytes, chosen by the path the file screen
// keeps for it, is read by those bytes and named decoded.
TEST_F(SendTest, AFileNamedInCodePage932BytesIsSentByItsBytes)
{
    ASSERT_TRUE(writeByteNamed(home.path(), encodeCp932(QStringLiteral("Oテスト.rv4")), "O1234",
                               QDateTime::currentDateTime()));
    fileScreen().Label5_Click(0);
    const QString path = listedPath(QStringLiteral("Oテスト.rv4"));
    ASSERT_FALSE(path.isEmpty());
    send(QStringLiteral("1"), path);
    EXPECT_EQ(lineBytes(), QByteArray("\xa5\n\xcf\xb1\xb2\x33\xb4\n\xa5\n"));
    EXPECT_EQ(prompts.messages(), QStringList{home.path() + QStringLiteral("/Oテスト.rv4  総行数 1   送信完了")});
}

}
