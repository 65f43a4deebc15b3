#include "find_dialogs.h"

#include "frm_edit.h"

#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

frm読出しファイル内検索::frm読出しファイル内検索(Forms &forms)
    : FindDialog(forms, QStringLiteral("全ファイル内検索"), &Frm編集::RichTextBox1, &Frm編集::読出しファイル内検索)
{
    setTwipsSize(4035, 1590);
    placeControls(1200, 1560, 600, 2880);
    leftOffset_ = 4100;
}

// A downward search finds the next occurrence after the walk's last hit; an
// upward one goes back through the hits found so far. Whatever happened, the
// selection is coloured.
void frm読出しファイル内検索::Command1_Click()
{
    if (!Text1->text().isEmpty())
        findtext_ = Text1->text();
    if (prevtext_ != findtext_ || walkFills_ != editor().readViewFills())
        startWalk();
    prevtext_ = findtext_;
    if (downwards())
        findDown();
    else
        findUp();
    colourSelection(colours::yellow);
}

void frm読出しファイル内検索::startWalk()
{
    hitpos_.clear();
    hitidx_ = -1;
    walkEnded_ = false;
    walkFills_ = editor().readViewFills();
}

void frm読出しファイル内検索::findDown()
{
    if (walkEnded_)
        startWalk();
    if (hitidx_ + 1 < int(hitpos_.size())) {
        showHit(hitpos_[++hitidx_]);
        return;
    }
    const int from = hitpos_.empty() ? 0 : hitpos_.back() + int(findtext_.size());
    const int hit = view().Find(findtext_, from);
    if (hit == -1) {
        walkEnded_ = true;
        forms().prompts().msgBox(QStringLiteral("下方向文字列の検索は完了しました"));
        return;
    }
    hitpos_.push_back(hit);
    ++hitidx_;
    showHit(hit);
}

void frm読出しファイル内検索::findUp()
{
    walkEnded_ = false;
    if (hitidx_ <= 0) {
        forms().prompts().msgBox(QStringLiteral("上方向文字列の検索は完了しました"));
        return;
    }
    showHit(hitpos_[--hitidx_]);
}

// Selects the hit. The view first jumps to the top, so that it scrolls back to
// the hit; a hit that begins a program's first line brings the separator line
// ("...))" and its break) before it into view.
void frm読出しファイル内検索::showHit(int hit)
{
    RichTextBox &box = view();
    const bool programStart = box.Find(QStringLiteral("))"), hit - 60, hit - 2) == hit - 4;
    if (programStart || !downwards())
        box.Find(QStringLiteral("%"), 2);
    box.Find(findtext_, hit);
    if (programStart)
        box.UpTo(QStringLiteral("))"), false, false);
    box.Find(findtext_, hit);
}
