/*
 * Deletes or renames the selected file and then brings the lists and the highlighted tab up to
 * date. Both operations ask the user first, leave the work to moveToTrash or renameInFolder, and
 * show the message those return on failure. updateHighlightedTab comes last because it copies the
 * rows that the lists show by then.
 */
#include "file_operations.h"
#include "frm_file.h"

#include "platform/windows/forms.h"
#include "platform/prompts/prompts.h"

#include "platform/files/file_names.h"

#include <algorithm>

namespace {

const QString deleteRefused =
    QStringLiteral("このプログラムの起動フォルダー以外の別フォルダーのファイルは削除できないようにしています");
const QString deleteTitle = QStringLiteral("ファイル削除確認 削除しますか？");
const QString noActiveTab = QStringLiteral("アクティブなディレクトリーが選択されていないかありません");

}

// Only files listed from the start folder itself, chosen as the place, go to the trash.
bool frmファイル操作::deleteIntoTrash()
{
    Prompts &prompts = forms().prompts();
    // The place's caption counts from its fifth character on, and both it and the current folder
    // must equal the start folder.
    if (Label5[mylabel5index]->Caption().mid(4) != startdir || seldir != startdir) {
        prompts.msgBox(deleteRefused);
        return true;
    }
    if (!fileRowSelected())
        return true;
    const QString name = selectedName();
    // The only path that returns false: a file row is selected, but no plain file of that name is
    // there.
    if (!plainFile(seldir + name))
        return false;
    if (prompts.msgBox(readableFileName(name), msg::OkCancel, deleteTitle) != msg::Ok)
        return true;
    if (const auto failure = moveToTrash(seldir + name, trashFolder())) {
        prompts.msgBox(*failure);
        return true;
    }
    // The neighbour is looked up while the list still holds the deleted file's row, from which the
    // search starts.
    selectRow(*List1, nearestFileRow(List1->ListIndex()));
    Label5_Click(mylabel5index);
    updateHighlightedTab();
    return true;
}

// The listing keeps the file after the one gone, or the one before it when none
// follows.
int frmファイル操作::nearestFileRow(int row) const
{
    // With row 3 deleted and row 4 not a file row, the answer is row 5 if that is one.
    for (int next = row + 1; next < List1->ListCount(); ++next)
        if (isFileRow(next))
            return next;
    for (int before = row - 1; before >= 0; --before)
        if (isFileRow(before))
            return before;
    return row;
}

void frmファイル操作::renameSelected()
{
    if (!fileRowSelected() || !plainFile(seldir + selectedName()))
        return;
    const QString name = selectedName();
    const QString shown = readableFileName(name);
    const QString answer = forms().prompts().inputBox(
        shown + QStringLiteral("のファイル名を変更します\r\n新しいファイル名を入力してください"),
        QStringLiteral("ファイル名変更"), shown);
    // An empty answer changes nothing, nor does the name left as it was shown.
    if (answer.isEmpty() || answer == shown)
        return;
    if (const auto failure = renameInFolder(seldir, name, cleanedName(answer))) {
        forms().prompts().msgBox(*failure);
        return;
    }
    sortdate = 1;
    List4->hide();
    mydirlist();
    // Cleaned the same way as for the renaming, so "a?b" is looked for as "a b", the name the file
    // now has.
    selectAfterListing(seldir, cleanedName(answer));
    updateHighlightedTab();
}

void frmファイル操作::updateHighlightedTab()
{
    // The highlighted tab is known by its colour, not by mycommand5index.
    const auto tab = std::find_if(Command5.begin(), Command5.end(),
                                  [](const CommandButton *b) { return b->BackColor() == colours::cyan; });
    if (tab == Command5.end()) {
        forms().prompts().msgBox(noActiveTab);
        return;
    }
    const auto k = std::size_t(tab - Command5.begin());
    // Only a tab that holds this same folder, stored without the hit column, is refreshed; stored
    // search hits stay as they were.
    if (mytabinfo[k].folder == seldir && mytabinfo[k].hitShown == QLatin1String("0")) {
        mytablist[k] = rowsOfLists();
        mytabinfo[k].leftOut = leftOut_;
    }
}
