/*
 * Saves the edit text, or in join mode the joined text, under a name proposed from the first line
 * of the edit text. The command settles the mode, asks, then lets the dialog give the path; both
 * kinds of save end in saveAs, which makes the written file the current one. Giving up at a
 * question or a failed write leaves the current file's name and stamp alone.
 */
#include "frm_edit.h"
#include "program_text_file.h"
#include "save_dialog.h"
#include "save_names.h"

#include "filescreen/frm_file.h"
#include "platform/windows/forms.h"
#include "platform/prompts/program_filters.h"
#include "platform/windows/rich_text_box.h"

namespace {

const QString yes = QStringLiteral("y");

}

void Frm編集::保存_Click()
{
    const QString e = Label3->Caption().right(3);
    mydir = splitPath(forms().get<frmファイル操作>().Label4->Caption()).folder;
    fileload(9999);
    // Kept in a local because join mode is switched off before the path is chosen, while the
    // choice of what to write comes after that.
    const bool join = joinMode();
    if (join && !mysave(true)) {
        setJoinMode(false);
        return;
    }
    const QString answer =
        join ? prompts().inputBox(QStringLiteral("選択ファイルを結合保存しますか"), QStringLiteral("ファイル結合結合保存"), yes)
             : prompts().inputBox(QStringLiteral("編集ウインドウのテキストの保存をしますか"),
                                  QStringLiteral("エディターテキスト保存"), yes);
    setJoinMode(false);
    if (answer != yes)
        return;
    const auto name = firstLineName(RichTextBox2->Text());
    if (!name) {
        prompts().msgBox(QStringLiteral("先頭行の先頭にファイル名のための文字が見当たりません\r"
                                        "先頭に空白や改行を入れないでください"));
        return;
    }
    // An empty edit text gets past the check above with an empty name, so the proposal is then
    // just the full stop and `e`.
    const auto path = chooseSavePath(forms().dialogs(), mydir, fileNameOf(*name) + u'.' + e, programFilters(e),
                                     fileAsRead_);
    if (!path)
        return;
    // A join save leaves richtext2henkou as it is, since the edit text itself was not what was
    // written.
    if (join)
        saveJoin(*path);
    else if (saveAs(*path, savedTextLines(RichTextBox2->Text())))
        richtext2henkou = 0;
}

bool Frm編集::saveAs(const QString &path, const QStringList &lines)
{
    if (!saveProgramText(prompts(), path, lines))
        return false;
    // Reached only after a successful write; the stamp is taken now so that the next save dialog
    // compares the disk with this version.
    fname = path;
    fileAsRead_ = fileStamp(path);
    myfname = path;
    Label1->setCaption(path);
    captionFollowsFile();
    return true;
}

// Writes the marked programs, and the free entry when it is marked, into `path`.
bool Frm編集::saveJoin(const QString &path)
{
    fileload(9998);
    return saveAs(path, joinSaveText_);
}
