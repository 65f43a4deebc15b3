#include "frm_memo.h"

#include "platform/controls.h"
#include "platform/rich_text_box.h"

frmMemo::frmMemo(Forms &forms) : Form(forms)
{
    setTwipsSize(9600, 7200);
    RichTextBox1 = placed<RichTextBox>(this, 0, 0, 9600, 7200);
}

void frmMemo::SetFocus()
{
    activateWindow();
    RichTextBox1->setFocus();
}

void frmMemo::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    RichTextBox1->resize(size());
}
