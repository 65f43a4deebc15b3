#pragma once

#include "byte_names.h"
#include "file_bytes.h"
#include "poll_until.h"
#include "qstring_printer.h"
#include "transfer_fixture.h"

#include <QDir>

#include <cerrno>

// The transfer window with a receive driven from the line's other end.
class ReceiveTest : public TransferFixture {
protected:
    // 受信 with kind 1 into the file chosen in the save dialog.
    void startReceive(const QString &path)
    {
        prompts.answerInput(QStringLiteral("1"));
        dialogs.answer(path);
        transfer().cmd受信->Click();
    }

    void cancel() { transfer().cmd受信->Click(); }

public:
    // Every write to the receive file fails, as on a full disk: the next line sent
    // ends the receive.
    void failTheWrite()
    {
        transfer().writeReceived = [](QFile &, const QByteArray &) {
            errno = ENOSPC;
            return false;
        };
        line.send("G1\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer().receiving(); }, generousWaitMs));
    }

protected:

    // Waits until the file holds the bytes.
    bool fileReaches(const QString &path, const QByteArray &bytes)
    {
        return QTest::qWaitFor([&] { return fileBytes(path) == bytes; }, generousWaitMs);
    }

    // A receive into the file that has stored its first lines.
    void receiveFirstLines(const QString &path)
    {
        startReceive(path);
        line.send("%\nO1\n");
        ASSERT_TRUE(fileReaches(path, "\r\n\r\nO1\r\n"));
    }

    // A receive into `file` (a path from the program folder, by its bytes), which
    // held "G0", has started: the backup beside it holds that, the first lines come
    // into it, and a cancel puts it back, saying so with the file as `shown` (from
    // the program folder, as the file screen shows it).
    void receivedIntoAndPutBack(const QByteArray &file, const QString &shown)
    {
        const QByteArray folder = file.left(file.lastIndexOf('/') + 1);
        ASSERT_EQ(prompts.messages(), QStringList());
        EXPECT_EQ(readByteNamed(home.path(), folder + "bak1$$$.$$$"), QByteArray("G0\r\n"));
        line.send("%\nO1\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return readByteNamed(home.path(), file) == "\r\n\r\nO1\r\n"; },
                                    generousWaitMs));
        cancel();
        EXPECT_EQ(readByteNamed(home.path(), file), QByteArray("G0\r\n"));
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("受信中止されましたので ファイル") + home.path() +
                                                  shown + QStringLiteral("はそのままで書き換えられていません")});
    }

    // The backup a receive that ended normally leaves.
    QString backup() const { return home.filePath(QStringLiteral("bak$$$.$$$")); }
    // The backup a receive makes while it runs, when no earlier one is kept.
    QString runningBackup() const { return home.filePath(QStringLiteral("bak1$$$.$$$")); }
    QString receivePath() const { return home.filePath(QStringLiteral("O1.rv4")); }
};
