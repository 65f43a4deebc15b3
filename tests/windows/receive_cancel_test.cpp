#include "file_bytes.h"
#include "receive_fixture.h"

#include <QTimer>

#include <utility>

namespace {

const QByteArray oldProgram = "O1234\r\nG0X10.\r\nM30\r\n";

// A cancel while the machine control goes on sending, and the one box it gives.
struct CancelCase {
    const char *name;
    // The file received into held the old program.
    bool existing;
    // The line is hung up while the box is open.
    bool hangUpInBox;
    const char *message; // %1 the file
};

class CancelWhileSendingTest : public ReceiveTest, public testing::WithParamInterface<CancelCase> {
protected:
    // The machine control sends a line every 20 ms until the line is hung up.
    void keepSending()
    {
        sender_.setInterval(20);
        QObject::connect(&sender_, &QTimer::timeout, [this] {
            line.send("G1\n");
            ++sent_;
        });
        sender_.start();
    }

    // Waits while the machine control sends `lines` more lines and the port has
    // read every byte sent.
    bool moreLinesRead(int lines)
    {
        const int until = sent_ + lines;
        return QTest::qWaitFor([&] { return sent_ >= until && line.unread() == 0; }, generousWaitMs);
    }

    void hangUp()
    {
        sender_.stop();
        line.hangUp();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !transfer().MSComm1.PortOpen(); }, generousWaitMs));
    }

private:
    QTimer sender_;
    int sent_ = 0;
};

// The receive is left before its box opens: what comes while the box is open, and
// after it, is neither stored nor shown, and a hang-up then tells nothing more.
TEST_P(CancelWhileSendingTest, OneBoxSaysWhatHappenedAndNothingLaterIsTaken)
{
    const CancelCase &c = GetParam();
    if (c.existing)
        writeFile(QStringLiteral("O1.rv4"), oldProgram);
    startReceive(receivePath());
    line.send("%\nO1\n");
    keepSending();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileBytes(receivePath()).count("G1\r\n") >= 3; }, generousWaitMs));

    QByteArray fileInBox;
    QString monitorInBox;
    bool firstBox = true;
    prompts.whileOpen([&](const QString &) {
        if (!std::exchange(firstBox, false))
            return;
        fileInBox = fileBytes(receivePath());
        monitorInBox = transfer().monitorText().text();
        EXPECT_TRUE(moreLinesRead(10));
        if (c.hangUpInBox)
            hangUp();
    });
    cancel();
    if (!c.hangUpInBox) {
        EXPECT_TRUE(moreLinesRead(10));
    }

    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8(c.message).arg(receivePath())});
    EXPECT_FALSE(transfer().receiving());
    EXPECT_EQ(fileBytes(receivePath()), c.existing ? oldProgram : fileInBox);
    EXPECT_TRUE(fileInBox.startsWith(c.existing ? oldProgram : QByteArray("\r\n\r\nO1\r\nG1\r\n")));
    EXPECT_EQ(transfer().monitorText().text(), monitorInBox);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CancelWhileSendingTest,
    testing::Values(CancelCase{"ExistingFile", true, false,
                               "受信中止されましたので ファイル%1はそのままで書き換えられていません"},
                    CancelCase{"NewFile", false, false, "受信中止されました ファイル%1は途中まで受信しています"},
                    CancelCase{"HangUpInTheBox", true, true,
                               "受信中止されましたので ファイル%1はそのままで書き換えられていません"}),
    [](const testing::TestParamInfo<CancelCase> &info) { return std::string(info.param.name); });

}
