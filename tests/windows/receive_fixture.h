#pragma once

#include "file_bytes.h"
#include "poll_until.h"
#include "qstring_printer.h"
#include "transfer_fixture.h"

#include <QDir>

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

    // Waits until the file holds the bytes.
    bool fileReaches(const QString &path, const QByteArray &bytes)
    {
        return QTest::qWaitFor([&] { return fileBytes(path) == bytes; }, generousWaitMs);
    }

    QString backup() const { return home.filePath(QStringLiteral("bak$$$.$$$")); }
    QString receivePath() const { return home.filePath(QStringLiteral("O1.rv4")); }
};
