#pragma once

#include "app_fixture.h"
#include "qstring_printer.h"

#include "editor/frm_memo.h"
#include "platform/windows/rich_text_box.h"

#include <QTest>

// The program started and the simple editor shown with a text under a caption, as
// the file screen shows it.
class MemoFixture : public AppFixture {
protected:
    frmMemo &showMemo(const QString &text, const QString &caption)
    {
        if (!forms->find<frmMenu>())
            start();
        frmMemo &window = memo();
        window.fill(text);
        window.setCaption(caption);
        window.Show();
        settle();
        return window;
    }

    void click(QWidget *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    frmMemo &memo() { return forms->get<frmMemo>(); }
};
