#pragma once

#include "platform/prompts/print_progress.h"

#include <QProgressDialog>

class QWidget;

// A print's progress on Qt's progress dialog: "印刷中" with the pages printed of
// the pages to print and a キャンセル button that stops the print. The dialog
// comes up only once the print, its laying out counted, has taken about a second,
// and then holds the other windows while the print goes on.
class QtPrintProgress : public PrintProgress {
public:
    explicit QtPrintProgress(QWidget *parent);

    void start(int pages) override;
    bool carryOn(int done) override;

private:
    QProgressDialog dialog_;
};
