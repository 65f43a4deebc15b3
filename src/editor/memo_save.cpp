#include "frm_memo.h"
#include "program_text_file.h"
#include "save_dialog.h"
#include "save_names.h"

#include "shell/frm_menu.h"

#include "platform/forms.h"
#include "platform/program_filters.h"
#include "platform/rich_text_box.h"

// The save: the folder and the extension from the caption, the name from the start
// of the text. The caption names the new file only once the whole text is written.
void frmMemo::Command1_Click()
{
    mydir = captionFolder();
    const QString extension = forms().get<frmMenu>().selectMachineOf(Caption()).value_or(QString());
    myfname = fileNameOf(leadingName(RichTextBox1->Text())) + u'.' + extension;
    const auto path = chooseSavePath(forms().dialogs(), mydir, myfname, programFilters(extension));
    if (!path)
        return;
    myfname = *path;
    if (saveProgramText(forms().prompts(), myfname, savedTextLines(RichTextBox1->Text())))
        setCaption(myfname);
}
