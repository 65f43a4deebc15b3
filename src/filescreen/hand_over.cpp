#include "frm_file.h"
#include "listing_rules.h"
#include "simple_edit_text.h"

#include "editor/buffer_reading.h"
#include "editor/frm_edit.h"
#include "editor/frm_memo.h"
#include "shell/frm_menu.h"

#include "platform/files/file_attributes.h"
#include "platform/prompts/file_dialogs.h"
#include "platform/windows/forms.h"
#include "platform/prompts/key_codes.h"
#include "platform/prompts/program_filters.h"
#include "platform/prompts/prompts.h"

#include "platform/files/file_names.h"
#include "runtime/resume_next.h"
#include "platform/files/text_file.h"

#include <algorithm>

QString frmファイル操作::selectedName() const
{
    return List1->List(List1->ListIndex());
}

bool frmファイル操作::fileRowSelected() const
{
    return isFileRow(List1->ListIndex());
}

bool frmファイル操作::isFileRow(int row) const
{
    const QString name = List1->List(row);
    return !name.isEmpty() && !dotName(name) && List2->List(row) != folderSizeText;
}

void frmファイル操作::Command1_Click()
{
    if (fileRowSelected())
        handOver();
}

void frmファイル操作::handOver()
{
    if (!tooLongToEdit(Label4->Caption()))
        loadInEditor(Label4->Caption());
}

// The editor comes to the front, whichever window was in front of it, and its
// activation reads the file.
void frmファイル操作::loadInEditor(const QString &path)
{
    Tag = path;
    forms().show<Frm編集>();
}

bool frmファイル操作::tooLongToEdit(const QString &path)
{
    return refusalShown(programFileRefusal(path));
}

bool frmファイル操作::refusalShown(const std::optional<QString> &why)
{
    if (why)
        forms().prompts().msgBox(*why);
    return why.has_value();
}

void frmファイル操作::List1_KeyDown(int &keyCode, int shift) { rowKeys(*List1, keyCode, shift); }

// Delete and rename take the key; the others go on to the arrows, Enter and Shift+F2.
void frmファイル操作::rowKeys(ListBox &source, int &keyCode, int shift)
{
    if (keyCode == keys::del && deleteIntoTrash()) {
        keyCode = 0;
        return;
    }
    if (keyCode == 'N' || (keyCode == keys::f2 && shift == 0)) {
        renameSelected();
        keyCode = 0;
        return;
    }
    arrowSteps(source, keyCode);
    if (keyCode == keys::enter)
        Command1_Click();
    else if (keyCode == keys::f2 && shift == shiftState::shift)
        openDialog(keyCode);
}

void frmファイル操作::Command7_Click()
{
    int keyCode = keys::f2;
    List1_KeyDown(keyCode, shiftState::shift);
}

void frmファイル操作::openDialog(int &keyCode)
{
    QString ext = forms().get<Frm編集>().Label3->Caption().right(3);
    // Without a machine code the first filter would list nothing.
    if (ext.isEmpty() || dotName(ext))
        ext = forms().get<frmMenu>().Option1[0]->Caption();
    FileDialogRequest request;
    request.title = QStringLiteral("編集ファイル選択");
    request.initDir = seldir;
    request.filters = programFilters(ext);
    request.filterIndex = 1;
    request.mustExist = true;
    const QString name = selectedName();
    request.fileName = dotName(name) ? QString() : name;
    const auto chosen = forms().dialogs().open(request);
    if (!chosen) {
        keyCode = 0;
        return;
    }
    if (chosen->isEmpty())
        return;
    const auto attributes = fileAttributes(*chosen);
    if (refusedForEditing(attributes))
        forms().prompts().msgBox(refusedForEditingMessage(*chosen));
    if (attributes != FileAttribute::Normal && attributes != FileAttribute::Archive)
        return;
    if (tooLongToEdit(*chosen))
        return;
    Label4->setCaption(*chosen);
    Hide();
    loadInEditor(*chosen);
}

void frmファイル操作::Command4_Click()
{
    Tag = QStringLiteral(".");
    Hide();
    if (auto *editor = forms().find<Frm編集>())
        editor->Hide();
    forms().show<frmMenu>();
}

void frmファイル操作::Command9_Click()
{
    Hide();
    forms().show<Frm編集>();
}

void frmファイル操作::Form_QueryUnload(int &cancel, int unloadMode)
{
    Q_UNUSED(cancel);
    Q_UNUSED(unloadMode);
    Tag = QString();
    forms().show<Frm編集>();
}

// 簡易編集 and 新規作成 replace the simple editor's text: a text that the user
// changed goes only saved or given up, and Cancel keeps it in place of the new one.
// A file too large for the simple editor to show whole is named in a message and
// the simple editor keeps its text, from a hit row too (its block is read from
// the file's start).
void frmファイル操作::Command6_Click()
{
    frmMemo &memo = forms().get<frmMemo>();
    if (!memo.mayDropText())
        return;
    if (fileRowSelected() && refusalShown(wholeFileRefusal(seldir + selectedName())))
        return;
    memo.fill(QString());
    if (!fileRowSelected())
        return;
    const QString path = seldir + selectedName();
    const std::optional<FileStamp> read = fileStamp(path);
    QStringList lines;
    try {
        lines = readTextLines(path);
    } catch (const RunError &) {
        forms().prompts().msgBox(QStringLiteral("ファイルを開けません ") + readableFileName(path));
        return;
    }
    if (List4->isHidden()) {
        showSimpleEditor(wholeFileText(lines), path, read);
        return;
    }
    const HitLines hit = hitLines(List4->List(List1->ListIndex()), lines);
    const int first = std::max(hit.first, 1);
    const int last = std::min<int>(hit.last, lines.size());
    showSimpleEditor(simpleEditText(lines.mid(first - 1, std::max(last - first + 1, 0))), path, read);
    if (hit.last > lines.size())
        forms().prompts().msgBox(QStringLiteral("ファイルが検索時より短くなっています"));
}

void frmファイル操作::Command8_Click()
{
    if (forms().get<frmMemo>().mayDropText())
        showSimpleEditor(QString(), seldir);
}

void frmファイル操作::showSimpleEditor(const QString &text, const QString &caption,
                                          const std::optional<FileStamp> &read)
{
    frmMemo &memo = forms().get<frmMemo>();
    memo.fill(text, read);
    resumeNext([&] { memo.setCaption(caption); });
    resumeNext([&] { memo.Show(); });
    resumeNext([&] { memo.SetFocus(); });
}
