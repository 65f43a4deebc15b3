/*
 * Fills the four side-by-side lists with the entries of a folder and picks the row to select. A
 * click on a place label sets seldir and runs mydirlist(), which reads the folder, has
 * showNewest() cut the rows at maxRows and fillLists() write them, then selects a row and shows
 * what messages there are. seldir is the folder to list and listedFolder_ the one listed last, so
 * the two differ from a change of folder until the new rows are in. Row i of each filled list
 * belongs to the same entry.
 */
#include "folder_listing.h"
#include "frm_file.h"
#include "listing_rules.h"
#include "row_order.h"

#include "platform/windows/forms.h"
#include "platform/prompts/prompts.h"

#include "platform/files/interrupted_save.h"

#include <algorithm>

namespace {

const QString busyStart = QStringLiteral("*******************");
const QString busyEnd = QStringLiteral(":ﾃﾞｨﾚｸﾄﾘｰ内ファイル検索中******************");

// The row that lists `name`, -1 when none does.
int rowNamed(const ListBox &names, const QString &name)
{
    for (int row = 0; row < names.ListCount(); ++row)
        if (names.List(row) == name)
            return row;
    return -1;
}

// The row of the newest entry other than "." and "..", which the listing dates by
// the folder itself (the first of equal dates); the first row when there is none.
int newestEntryRow(const ListBox &names, const ListBox &dates)
{
    int newest = -1;
    // Keys are compared as texts, so the century must lead: "99/12/31" becomes "1999/12/31" and
    // stays behind "05/01/01", which becomes "2005/01/01". The strict comparison keeps the first
    // of equal dates.
    for (int row = 0; row < names.ListCount(); ++row)
        if (!dotName(names.List(row)) && (newest < 0 || dateKey(dates.List(row)) > dateKey(dates.List(newest))))
            newest = row;
    return std::max(newest, 0);
}

}

void frmファイル操作::mydirlist()
{
    // Both are taken before the lists are emptied and listedFolder_ is overwritten;
    // selectAfterListing() needs them to find the old row again.
    const QString folder = listedFolder_;
    const QString name = selectedName();
    Form_MouseUp();
    fillLists({}, false);
    // Callers may leave the slash off, as enterFolder() does. It must be there before the listing,
    // because entry names are appended to seldir directly and selectAfterListing() compares it
    // with the earlier listedFolder_.
    if (!seldir.endsWith(u'/'))
        seldir += u'/';
    FolderListing listing = listFolder(seldir, machineCodes());
    const QString cut = showNewest(std::move(listing.rows));
    sortname = 0;
    Label3_Click();
    listedFolder_ = seldir;
    selectAfterListing(folder, name);
    focusNames();
    if (!listing.readable)
        forms().prompts().msgBox(QStringLiteral("フォルダーを読めません ") + seldir);
    if (!cut.isEmpty())
        forms().prompts().msgBox(cut);
    if (const QString interrupted = interruptedSaves(seldir); !interrupted.isEmpty())
        forms().prompts().msgBox(interrupted);
}

void frmファイル操作::selectAfterListing(const QString &folder, const QString &name)
{
    // The old name counts only when the same folder is listed again; a file of that name in
    // another folder is a different file.
    const int kept = folder == seldir && !dotName(name) ? rowNamed(*List1, name) : -1;
    List1->setListIndex(kept >= 0 ? kept : newestEntryRow(*List1, *List3));
}

QString frmファイル操作::showNewest(std::vector<FileRow> rows)
{
    CutRows cut = newestRows(std::move(rows), maxRows);
    // The message is made first, since leftOut is moved away below.
    const QString message = cut.leftOut.empty() ? QString() : cutMessage(cut);
    fillLists(cut.shown, false);
    leftOut_ = std::move(cut.leftOut);
    return message;
}

void frmファイル操作::fillLists(const std::vector<FileRow> &rows, bool withHits)
{
    QStringList names, sizes, dates, hits;
    for (const FileRow &row : rows) {
        names.append(row.name);
        sizes.append(row.size);
        dates.append(row.date);
        hits.append(row.hit);
    }
    // While the flag is set, alignRows() returns at once; otherwise a selection change during
    // filling would align lists of unequal length.
    listsFilling_ = true;
    for (ListBox *list : {List1, List2, List3, List4})
        list->clear();
    List1->addItems(names);
    List2->addItems(sizes);
    List3->addItems(dates);
    if (withHits)
        List4->addItems(hits);
    listsFilling_ = false;
}

std::vector<FileRow> frmファイル操作::rowsOfLists() const
{
    std::vector<FileRow> rows;
    const int n = std::min(List1->ListCount(), maxRows);
    rows.reserve(n);
    // Without hits List4 is empty, and List() then gives an empty text for the hit.
    for (int i = 0; i < n; ++i)
        rows.push_back({List4->List(i), List1->List(i), List2->List(i), List3->List(i)});
    return rows;
}

void frmファイル操作::Label5_Click(int index)
{
    mylabel5index = std::int16_t(index);
    const QString place = Label5[index]->Caption();
    if (place.isEmpty())
        return;
    setControlsEnabled(false);
    const QString caption = Caption();
    setCaption(busyStart + place + busyEnd);
    List4->hide();
    Form_Resize();
    setKeywordColours(colours::black, colours::black);
    seldir = place.mid(4);
    // The cyan label marks the current place: currentPlace() finds it by this colour, so the
    // others must be reset first.
    for (Label *label : Label5)
        label->setForeColor(colours::white);
    Label5[index]->setForeColor(colours::cyan);
    sortdate = 1;
    mydirlist();
    setControlsEnabled(true);
    // Repeated here because the call within mydirlist() ran while the controls were disabled, and
    // Qt gives a disabled widget no focus.
    focusNames();
    Label4->setCaption(seldir + List1->List(List1->ListIndex()));
    setCaption(caption);
    bindPlaceToTab(index);
}

void frmファイル操作::setControlsEnabled(bool enabled)
{
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->setEnabled(enabled);
}

// The place gets the tab that already shows it, else the first empty one, else none.
void frmファイル操作::bindPlaceToTab(int index)
{
    const QString place = Label5[index]->Caption();
    auto tab = std::find_if(Command5.begin(), Command5.end(), [&](CommandButton *b) { return b->Caption() == place; });
    if (tab == Command5.end())
        tab = std::find_if(Command5.begin(), Command5.end(), [](CommandButton *b) { return b->Caption().isEmpty(); });
    if (tab == Command5.end())
        return;
    const int k = int(tab - Command5.begin());
    Command5_MouseDown(k, 1, 1);
    Command5[k]->setCaption(place);
    Command5[k]->Tag = QString::number(index);
    highlightTab(k);
}
