/*
 * Offers to save the edit view's changed text; the result is false only when the user wanted the
 * save and it was not completed.
 */
#include "frm_edit.h"
#include "program_text_file.h"
#include "save_dialog.h"
#include "save_names.h"

#include "platform/windows/forms.h"
#include "platform/prompts/program_filters.h"
#include "platform/files/program_folder.h"
#include "platform/windows/rich_text_box.h"

#include <QDir>

bool Frm編集::mysave(bool textStays)
{
    if (richtext2henkou != 3)
        return true;
    const QString machine = Label3->Caption();
    const QString e = machine.right(3);
    mydir = QDir(programFolder()).filePath(machine);
    if (prompts().msgBox(QStringLiteral("編集ウインドウのテキストの保存をしますか?"), msg::YesNo,
                         QStringLiteral("エディターテキスト保存")) != msg::Yes) {
        // With textStays the flag keeps its 3 after a refusal, so the next call asks again.
        if (!textStays)
            richtext2henkou = 0;
        return true;
    }
    const QString name = firstLineName(RichTextBox2->Text()).value_or(dateName(clock()));
    const auto path = chooseSavePath(forms().dialogs(), mydir, fileNameOf(name) + u'.' + e, programFilters(e),
                                     fileAsRead_);
    // After a cancelled dialog or a failed write the flag is still 3: the text counts as unsaved.
    if (!path || !saveAs(*path, savedTextLines(RichTextBox2->Text())))
        return false;
    richtext2henkou = 0;
    return true;
}
