#include "frm_edit.h"
#include "save_names.h"

#include "platform/file_dialogs.h"
#include "platform/forms.h"
#include "platform/program_filters.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"

#include "runtime/run_error.h"
#include "runtime/text_file.h"

#include <QDir>

void Frm編集::mysave()
{
    if (richtext2henkou != 3)
        return;
    richtext2henkou = 0;
    const QString machine = Label3->Caption();
    const QString e = machine.right(3);
    mydir = QDir(programFolder()).filePath(machine);
    if (prompts().msgBox(QStringLiteral("編集ウインドウのテキストの保存をしますか?"), msg::YesNo,
                         QStringLiteral("エディターテキスト保存")) != msg::Yes)
        return;
    const QString text = RichTextBox2->Text();
    const QString name = firstLineName(text);
    FileDialogRequest request;
    request.title = QStringLiteral("パス取得");
    request.initDir = mydir;
    request.filters = programFilters(e);
    request.filterIndex = 1;
    request.fileName = (name.isEmpty() ? dateName(QDateTime::currentDateTime()) : name) + u'.' + e;
    request.confirmOverwrite = true;
    const auto chosen = forms().dialogs().save(request);
    if (!chosen || chosen->isEmpty())
        return;
    fname = *chosen;
    Label1->setCaption(fname);
    try {
        if (Label2->BackColor() == colours::yellow) {
            fileload(9998);
            writeTextLines(fname, joinSaveText_);
        } else {
            writeTextLines(fname, {text, QString()});
        }
    } catch (const RunError &) {
        prompts().msgBox(QStringLiteral("保存できませんでした") + u'\r' + fname);
    }
}
