/*
 * Passes the edit view's text and font to the shared printing routine.
 */
#include "frm_edit.h"
#include "print_dialog.h"

#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

void Frm編集::印刷_Click()
{
    printWithDialog(forms().dialogs(), prompts(), RichTextBox2->Text(), RichTextBox2->font());
}
