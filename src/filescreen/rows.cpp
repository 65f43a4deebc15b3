/*
 * Keeps the four lists on the same row and acts on a double click. Mouse moves and arrow keys pass
 * through followList() or arrowSteps(), which set the other lists by selectRow() and end in
 * showPath(). A double click either enters a folder, changing seldir and listing again through
 * mydirlist(), or hands a file over for editing. listsFilling_ is shared with the filling code and
 * keeps a selection set here from starting another alignment.
 */
#include "frm_file.h"
#include "listing_rules.h"

#include "platform/files/file_attributes.h"
#include "platform/files/file_system.h"
#include "platform/windows/forms.h"
#include "platform/prompts/key_codes.h"
#include "platform/prompts/prompts.h"

#include "platform/files/native_path.h"

#include <filesystem>
#include <system_error>

namespace {

const QString busySuffix = QStringLiteral("検索中");

}

void frmファイル操作::selectRow(ListBox &list, int row)
{
    if (row < 0 || row >= list.ListCount())
        return;
    // The earlier value is put back instead of false, so a call made while the flag is already set
    // does not end that state too soon.
    const bool filling = listsFilling_;
    listsFilling_ = true;
    list.setListIndex(row);
    listsFilling_ = filling;
}

void frmファイル操作::showPath()
{
    Label4->setCaption(seldir + List1->List(List1->ListIndex()));
}

void frmファイル操作::alignRows(ListBox &list)
{
    if (listsFilling_)
        return;
    for (ListBox *other : {List1, List2, List3, List4})
        if (other != &list)
            selectRow(*other, list.ListIndex());
    showPath();
}

void frmファイル操作::mouseMove(ListBox &list)
{
    if (&list == List1)
        List1_MouseMove();
    else
        followList(list);
}

void frmファイル操作::List1_MouseMove()
{
    for (ListBox *other : {List2, List3, List4})
        selectRow(*other, List1->ListIndex());
    showPath();
}

void frmファイル操作::List2_MouseMove() { followList(*List2); }
void frmファイル操作::List3_MouseMove() { followList(*List3); }
void frmファイル操作::List4_MouseMove() { followList(*List4); }

// A list without a selection takes List1's row; otherwise List1 takes the list's.
void frmファイル操作::followList(ListBox &source)
{
    // The source is settled first, because the loop below copies its row to the remaining lists.
    if (source.ListIndex() < 0)
        selectRow(source, List1->ListIndex());
    else
        selectRow(*List1, source.ListIndex());
    for (ListBox *other : {List2, List3, List4})
        if (other != &source)
            selectRow(*other, source.ListIndex());
    showPath();
}

void frmファイル操作::List1_KeyUp()
{
    showPath();
}

void frmファイル操作::List2_KeyDown(int &keyCode, int shift) { rowKeys(*List2, keyCode, shift); }
void frmファイル操作::List3_KeyDown(int &keyCode, int shift) { rowKeys(*List3, keyCode, shift); }
void frmファイル操作::List4_KeyDown(int &keyCode) { arrowSteps(*List4, keyCode); }

// Right and Left act as Down and Up; the other lists go where the source list is
// about to move (the list itself moves after this).
void frmファイル操作::arrowSteps(ListBox &source, int &keyCode)
{
    if (keyCode == keys::right)
        keyCode = keys::down;
    else if (keyCode == keys::left)
        keyCode = keys::up;
    // The step is fixed before the loop moves List1. With List1 on row 4 of 10, Down sends the
    // others to the source's row plus 1; on the last row, 9, the step stays 0 and nothing runs
    // past the end.
    int step = 0;
    if (keyCode == keys::down && List1->ListIndex() < List1->ListCount() - 1)
        step = 1;
    else if (keyCode == keys::up && List1->ListIndex() > 0)
        step = -1;
    for (ListBox *other : {List1, List2, List3, List4})
        if (other != &source)
            selectRow(*other, source.ListIndex() + step);
    showPath();
}

QString frmファイル操作::currentPlace() const
{
    // Stays empty when no label is cyan. The four characters dropped are the same ones
    // Label5_Click() drops to get seldir.
    QString place;
    for (const Label *label : Label5)
        if (label->ForeColor() == colours::cyan)
            place = label->Caption().mid(4);
    return place;
}

void frmファイル操作::List1_DblClick()
{
    const QString caption = Caption();
    const QString name = selectedName();
    const bool dots = dotName(name);
    if (dots && isRoot(seldir))
        return;
    const auto attributes = fileAttributes(seldir + name);
    if (dots || attributes == FileAttribute::Folder || attributes == (FileAttribute::Folder | FileAttribute::ReadOnly)) {
        const QString place = currentPlace();
        // ".." does not lead above the current place, nor anywhere from a folder outside it. With
        // no current place, place is empty, every path starts with it, and going up is allowed.
        if (name == QLatin1String("..") && (seldir == place || !seldir.startsWith(place)))
            return;
        enterFolder(name);
        setCaption(caption);
    } else if (opensForEditing(attributes)) {
        handOver();
    } else if (refusedForEditing(attributes)) {
        forms().prompts().msgBox(refusedForEditingMessage(seldir + name));
    }
    showPath();
}

void frmファイル操作::enterFolder(const QString &name)
{
    setCaption(seldir + name + busySuffix);
    std::error_code ignored;
    // Done while seldir is still the old folder, since name is relative to it. A failure is
    // ignored because the listing goes by seldir, not by the working directory.
    std::filesystem::current_path(nativePath(seldir + name), ignored);
    if (name == QLatin1String("..")) {
        // Relies on the closing slash: "C:/a/b/" is chopped to "C:/a/b" and then cut after its
        // last slash to "C:/a/".
        seldir.chop(1);
        seldir.truncate(seldir.lastIndexOf(u'/') + 1);
    } else if (name != QLatin1String(".")) {
        // mydirlist() adds the closing slash.
        seldir += name;
    }
    sortdate = 1;
    List4->hide();
    mydirlist();
}
