/*
 * Registers the window classes by type, which is how code such as `frmMenu` then reaches the other
 * windows through `get`, `show` and `find`.
 */
#include "windows.h"

#include "frm_menu.h"

#include "editor/find_dialogs.h"
#include "editor/frm_edit.h"
#include "editor/frm_memo.h"
#include "filescreen/frm_file.h"
#include "serial/frm_232cset.h"
#include "serial/frm_rs232c.h"

#include "platform/windows/forms.h"

void registerWindows(Forms &forms)
{
    forms.add<frmMenu>();
    forms.add<Frm編集>();
    forms.add<frmファイル操作>();
    forms.add<frmrs232c>();
    forms.add<frm232cset>();
    forms.add<frm検索>();
    forms.add<frm置換>();
    forms.add<frm読出しファイル内検索>();
    forms.add<frmMemo>();
}
