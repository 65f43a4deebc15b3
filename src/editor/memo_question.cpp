#include "frm_memo.h"

#include "platform/forms.h"
#include "platform/prompts.h"

bool frmMemo::mayDropText()
{
    if (!textChanged())
        return true;
    const msg::Answer answer = forms().prompts().msgBox(QStringLiteral("簡易編集ウインドウのテキストの保存をしますか?"),
                                                        msg::YesNoCancel, QStringLiteral("簡易エディターテキスト保存"));
    if (answer == msg::No || (answer == msg::Yes && saveText()))
        return true;
    // The kept text may be in the hidden window (after 終了): the user sees it again.
    Show();
    SetFocus();
    return false;
}
