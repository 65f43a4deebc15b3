#include "frm_memo.h"
#include "program_text_file.h"
#include "save_dialog.h"
#include "save_names.h"

#include "shell/frm_menu.h"

#include "platform/windows/forms.h"
#include "platform/prompts/program_filters.h"
#include "platform/windows/rich_text_box.h"

// The save: the folder and the extension from the caption (the extension from the
// name after the folder only), the name from the start of the text. The caption,
// `mydir` and `myfname` name the new file only once the whole text is written.
void frmMemo::Command1_Click() { saveText(); }

bool frmMemo::saveText()
{
    const QString folder = captionFolder();
    const QString extension =
        forms().get<frmMenu>().selectMachineOf(Caption().mid(folder.size())).value_or(QString());
    const QString name = fileNameOf(leadingName(RichTextBox1->Text())) + u'.' + extension;
    const auto path =
        chooseSavePath(forms().dialogs(), folder, name, programFilters(extension), fileAsRead_, NewFile::Take);
    if (!path || !saveProgramText(forms().prompts(), *path, savedTextLines(RichTextBox1->Text())))
        return false;
    mydir = folder;
    myfname = *path;
    fileAsRead_ = fileStamp(*path);
    setCaption(myfname);
    edits_.forget();
    return true;
}
