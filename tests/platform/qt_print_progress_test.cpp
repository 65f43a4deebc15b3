/*
 * Reports the pages of a long print one by one, cancels from the dialog and checks that carryOn
 * then says to stop.
 */
#include "modal_driver.h"
#include "platform/printing/qt_print_progress.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PrintProgressDialog : public ModalDriver {};

// A print that has taken a second shows its page count, and キャンセル stops it.
TEST_F(PrintProgressDialog, ComesUpAfterASecondWithThePageCountAndCancelStopsThePrint)
{
    QtPrintProgress progress(nullptr);
    progress.start(1000);
    // Lets the first second pass before any page is reported.
    QTest::qWait(1100);
    bool cancelled = false;
    whenShown<QProgressDialog>([&](QProgressDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("印刷中"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("1000 ページを印刷しています"));
        auto *cancel = dialog->findChild<QPushButton *>();
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
        cancel->click();
        cancelled = true;
    });
    bool going = true;
    // Ends at the first false from carryOn. Without a cancel, going would still be true after 999
    // pages and the last check would fail.
    for (int done = 1; going && done < 1000; ++done) {
        going = progress.carryOn(done);
        QTest::qWait(20);
    }
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(going);
}

} // namespace
