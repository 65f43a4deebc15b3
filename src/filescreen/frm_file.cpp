#include "frm_file.h"

#include "editor/frm_edit.h"
#include "shell/frm_menu.h"

#include "platform/file_attributes.h"
#include "platform/file_dialogs.h"
#include "platform/forms.h"
#include "platform/program_filters.h"
#include "platform/program_folder.h"

#include "runtime/resume_next.h"

frmファイル操作::frmファイル操作(Forms &forms) : Form(forms)
{
    setCaption(QStringLiteral("ファイル操作"));
    setTwipsSize(9000, 2400);
    const QString folder = programFolder();
    startdir = folder.endsWith(u'/') ? folder : folder + u'/';
    seldir = startdir;
    Label4 = placed<Label>(this, startdir, 120, 120, 8700, 315);
    Command7 = placed<CommandButton>(this, QStringLiteral("ｴｸｽﾌﾟﾛｰﾗｰ"), 120, 600, 1935, 495);
    Command7->Click = [this] { Command7_Click(); };
    Command4 = placed<CommandButton>(this, QStringLiteral("終了"), 2160, 600, 1335, 495);
    Command4->Click = [this] { Command4_Click(); };
}

void frmファイル操作::Command4_Click()
{
    Tag = QStringLiteral(".");
    Hide();
    if (auto *editor = forms().find<Frm編集>())
        editor->Hide();
    forms().show<frmMenu>();
}

void frmファイル操作::Form_QueryUnload(int &cancel, int unloadMode)
{
    Q_UNUSED(cancel);
    Q_UNUSED(unloadMode);
    Tag = QString();
    forms().show<Frm編集>();
}

void frmファイル操作::Command7_Click()
{
    QString ext = forms().get<Frm編集>().Label3->Caption().right(3);
    // Without a machine code the first filter would list nothing.
    if (ext.isEmpty() || ext == QLatin1String(".") || ext == QLatin1String(".."))
        ext = forms().get<frmMenu>().Option1[0]->Caption();
    FileDialogRequest request;
    request.title = QStringLiteral("編集ファイル選択");
    request.initDir = seldir;
    request.filters = programFilters(ext);
    request.filterIndex = 1;
    request.mustExist = true;
    const auto chosen = forms().dialogs().open(request);
    if (!chosen || chosen->isEmpty())
        return;
    const auto attributes = fileAttributes(*chosen);
    if (!attributes || (*attributes != 0 && *attributes != 32))
        return;
    Label4->setCaption(*chosen);
    Tag = *chosen;
    Hide();
}
