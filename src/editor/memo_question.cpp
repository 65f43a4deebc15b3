#include "frm_memo.h"

#include "platform/windows/forms.h"
#include "platform/prompts/prompts.h"

bool frmMemo::mayDropText()
{
    if (!textChanged())
        return true;
    const msg::Answer answer = forms().prompts().msgBox(QStringLiteral("簡易編集ウインドウのテキストの保存をしますか?"),
                                                        msg::YesNoCancel, QStringLiteral("簡易エディターテキスト保存"));
    if (answer == msg::No || (answer == msg::Yes && saveText()))
        return true;
    // A text kept in the hidden window (after 終了) would be out of reach: the
    // window shows it again.
    if (isHidden()) {
        Show();
        SetFocus();
    }
    return false;
}
