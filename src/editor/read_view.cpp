#include "frm_edit.h"
#include "page_texts.h"

#include "platform/prompts/key_codes.h"
#include "platform/windows/rich_text_box.h"

#include <QLineEdit>

#include <cmath>

namespace {

const QString separatorStart = QStringLiteral("((****************");

}

// Shows page `page`: the read view holds the whole file and is positioned at the
// page's start. A read view that the user has changed is only positioned, never
// rewritten, so that the changes stay for the read view's save.
void Frm編集::showPage(int page)
{
    readViewCheck();
    if (mytimer == 9)
        return;
    const bool rewrite = !readViewTyped_;
    if (rewrite)
        fillReadView();
    const QString start = buffer_.pagetext[page].left(30);
    const int pos = RichTextBox1->Find(start, 0);
    RichTextBox1->Find(separatorStart, pos);
    RichTextBox1->Find(start);
    RichTextBox1->UpTo(separatorStart);
    if (page == 0 && rewrite)
        buffer_.rtb1len = RichTextBox1->TextLength();
}

void Frm編集::fillReadView()
{
    asProgram([&] {
        RichTextBox1->setText(readViewText(buffer_));
        RichTextBox1->markLines(readViewSeparators(buffer_));
    });
    ++readViewFills_;
}

// The read view shows the file as read again, and nothing marks it changed.
void Frm編集::dropReadViewChanges()
{
    fillReadView();
    keepReadViewAsSaved();
}

// The read view's text, as it stands, is what was saved: nothing marks it changed.
void Frm編集::keepReadViewAsSaved()
{
    buffer_.rtb1len = RichTextBox1->TextLength();
    readViewTyped_ = false;
    RichTextBox1->Tag = QStringLiteral("0");
    読出し画面保存->setEnabled(false);
}

// Notes a changed read view so that its save is offered.
void Frm編集::readViewCheck()
{
    const int length = RichTextBox1->TextLength();
    if (length == 0 || buffer_.rtb1len <= -1)
        return;
    if (std::floor(buffer_.rtb1len) != length || readViewTyped_) {
        RichTextBox1->Tag = QStringLiteral("1");
        読出し画面保存->setEnabled(true);
    }
}

void Frm編集::RichTextBox1_KeyDown(int &keyCode, int shift)
{
    Q_UNUSED(shift);
    fileload(9994);
    if (keyCode == keys::f9)
        Text2->setFocus();
}
