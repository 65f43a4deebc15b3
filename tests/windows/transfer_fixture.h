#pragma once

#include "app_fixture.h"

#include <QTest>

// The transfer window opened from the menu, on a line whose other end the test holds.
class TransferFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        start();
        QTest::mouseClick(forms->get<frmMenu>().Command1[1], Qt::LeftButton);
        settle();
    }

    frmrs232c &transfer() { return forms->get<frmrs232c>(); }

    // 送信 with the kind answer and the file chosen in the open dialog.
    void send(const QString &kindAnswer, const QString &path)
    {
        prompts.answerInput(kindAnswer);
        dialogs.answer(path);
        transfer().cmd送信->Click();
    }

    // Everything on the line: what comes within a short while, which ends the read.
    QByteArray lineBytes(qsizetype atMost = 1 << 16) { return line.receive(atMost, 300); }
};
