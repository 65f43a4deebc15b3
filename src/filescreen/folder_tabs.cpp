/*
 * Stores listings in the folder tabs and brings them back. Command5, mytablist and mytabinfo share
 * one index, and a tab counts as free when its caption is empty. Command5_MouseDown with Shift
 * stores into a free tab or clears one, storeResult stores a search result, and Command5_Click
 * restores. The tab's Tag holds the index of its place in Label5 as text, or nothing when no place
 * was selected.
 */
#include "frm_file.h"

#include "platform/prompts/key_codes.h"

#include <algorithm>

namespace {

constexpr int leftButton = 1;
constexpr int rightButton = 2;
constexpr int lastTab = 9;

}

void frmファイル操作::highlightTab(int index)
{
    // All tabs turn grey first, so that just one is cyan; updateHighlightedTab takes the first
    // cyan tab it meets.
    for (CommandButton *tab : Command5)
        tab->setBackColor(tabGrey);
    Command5[index]->setBackColor(colours::cyan);
    mycommand5index = std::int16_t(index);
}

QString frmファイル操作::selectedPlace() const
{
    // The selected place is known by its label's colour: if the third label is cyan, the result is
    // "2".
    const auto place = std::find_if(Label5.begin(), Label5.end(),
                                    [](const Label *label) { return label->ForeColor() == colours::cyan; });
    return place == Label5.end() ? QString() : QString::number(place - Label5.begin());
}

void frmファイル操作::storeListing(int index)
{
    mytablist[index] = rowsOfLists();
    TabInfo &info = mytabinfo[index];
    info.leftOut = leftOut_;
    info.folder = seldir;
    info.hitShown = !List4->isHidden() ? QStringLiteral("1") : QStringLiteral("0");
    info.text1 = Text1->text();
    info.text2 = Text2->text();
}

// A tab with a caption keeps what it holds; an empty one takes the listing and the
// name of the selected file.
void frmファイル操作::Command5_MouseDown(int index, int button, int shift)
{
    if (shift != shiftState::shift)
        return;
    if (button == rightButton) {
        clearTab(index);
        return;
    }
    if (button != leftButton || !Command5[index]->Caption().isEmpty())
        return;
    const QString place = selectedPlace();
    storeListing(index);
    Command5[index]->setCaption(List1->List(List1->ListIndex()));
    highlightTab(index);
    Command5[index]->Tag = place;
}

// A cleared tab keeps its colour: the highlighted one stays cyan.
void frmファイル操作::clearTab(int index)
{
    // The folder, hit flag and search texts stay behind, but Command5_Click passes over a tab
    // without a caption.
    mytablist[index].clear();
    mytabinfo[index].leftOut.clear();
    Command5[index]->setCaption(QString());
    Command5[index]->Tag = QString();
}

// The tab's rows come back in their stored order with their folder and hit column;
// the tab and its place are highlighted even when it holds no rows.
void frmファイル操作::Command5_Click(int index)
{
    CommandButton &tab = *Command5[index];
    if (tab.Caption().isEmpty())
        return;
    if (!mytablist[index].empty()) {
        // Folder and name are read before the lists and listedFolder_ are overwritten, since
        // selectAfterListing needs the old ones.
        const QString folder = listedFolder_;
        const QString name = selectedName();
        fillLists(mytablist[index], true);
        leftOut_ = mytabinfo[index].leftOut;
        seldir = mytabinfo[index].folder;
        listedFolder_ = seldir;
        const bool hits = mytabinfo[index].hitShown == QLatin1String("1");
        List4->setVisible(hits);
        Label9->setVisible(hits);
        selectAfterListing(folder, name);
        focusNames();
        Form_Resize();
    }
    highlightTab(index);
    for (Label *label : Label5)
        label->setForeColor(colours::white);
    bool numeric = false;
    // An empty Tag is no number, so no place is highlighted then and mylabel5index keeps its
    // value.
    const int place = tab.Tag.get().toInt(&numeric);
    if (numeric && place >= 0 && place < int(Label5.size())) {
        Label5[place]->setForeColor(colours::cyan);
        mylabel5index = std::int16_t(place);
    }
    List1_MouseMove();
}

void frmファイル操作::storeResult(const QString &keywordText)
{
    const auto empty =
        std::find_if(Command5.begin(), Command5.end(), [](const CommandButton *b) { return b->Caption().isEmpty(); });
    // With no free tab left, the result replaces what the tab at index 9 held.
    const int index = empty == Command5.end() ? lastTab : int(empty - Command5.begin());
    storeListing(index);
    for (CommandButton *tab : Command5)
        tab->setBackColor(tabGrey);
    // A result without rows gives the tab no caption, so a free tab stays free, and no tab is left
    // highlighted.
    if (List1->ListCount() == 0)
        return;
    QString caption = keywordText;
    // A plain "&" in a button's text usually marks a shortcut letter and is not shown, so "G0&M3"
    // becomes "G0＆M3".
    Command5[index]->setCaption(caption.replace(u'&', u'＆'));
    highlightTab(index);
    Command5[index]->Tag = selectedPlace();
}
