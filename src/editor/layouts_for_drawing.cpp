/*
 * Shows the edit view with the keyboard in it, and cancels the search dialogs that are open.
 */
#include "frm_edit.h"

#include "find_dialogs.h"

#include "platform/forms.h"
#include "platform/rich_text_box.h"

void Frm編集::編集_Click()
{
    RichTextBox2->show();
    RichTextBox2->setFocus();
}

void Frm編集::myhide()
{
    // A null result or a hidden dialog is skipped, not cancelled.
    for (FindDialog *dialog : std::initializer_list<FindDialog *>{forms().find<frm検索>(), forms().find<frm置換>(),
                                                                  forms().find<frm読出しファイル内検索>()})
        if (dialog && dialog->isVisible())
            dialog->キャンセル_Click();
}
