/*
 * Passes the print loop's page counts to a modal Qt dialog and turns its cancel button into the
 * false that ends the loop.
 */
#include "qt_print_progress.h"

QtPrintProgress::QtPrintProgress(QWidget *parent)
    : dialog_(QString(), QStringLiteral("キャンセル"), 0, 0, parent)
{
    dialog_.setWindowTitle(QStringLiteral("印刷中"));
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(1000);
    // With auto reset, reaching the maximum would clear the canceled state before carryOn reads
    // it.
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
}

void QtPrintProgress::start(int pages)
{
    dialog_.setLabelText(QStringLiteral("%1 ページを印刷しています").arg(pages));
    dialog_.setMaximum(pages);
}

bool QtPrintProgress::carryOn(int done)
{
    dialog_.setValue(done);
    return !dialog_.wasCanceled();
}
