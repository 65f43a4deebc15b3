#include "frm_memo.h"

#include "platform/forms.h"
#include "platform/prompts.h"

bool frmMemo::mayDropText()
{
    if (!textChanged())
        return true;
    switch (forms().prompts().msgBox(QStringLiteral("簡易編集ウインドウのテキストの保存をしますか?"),
                                     msg::YesNoCancel, QStringLiteral("簡易エディターテキスト保存"))) {
    case msg::Yes: return saveText();
    case msg::No: return true;
    default: return false;
    }
}
