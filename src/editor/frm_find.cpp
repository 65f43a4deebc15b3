/*
 * Searches the edit view up or down from its selection and shares the current hit with the replace
 * dialog. The two dialogs pass positions as text in their `Tag`s: empty means nothing was handed
 * over, a negative number means no hit.
 */
#include "find_dialogs.h"

#include "frm_edit.h"

#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

frm検索::frm検索(Forms &forms)
    : FindDialog(forms, QStringLiteral("編集画面内検索"), &Frm編集::RichTextBox2, &Frm編集::検索)
{
    setTwipsSize(4785, 1860);
    placeControls(1260, 2175, 600, 3600);
    Command3 = placed<CommandButton>(this, QStringLiteral("置換"), 3600, 1080, 1095, 375);
    Command3->Click = [this] { Command3_Click(); };
    orderTabs({}, {Command3});
}

// Takes the edit view's selection as the search text, and continues at the
// replace dialog's last hit when one was handed over.
void frm検索::Form_Activate()
{
    RichTextBox &box = view();
    if (box.SelLength() > 0)
        Text1->setText(box.SelText());
    if (Tag.get().isEmpty()) {
        findpos = -1;
        return;
    }
    // This dialog's own `Tag` only decides whether to continue; the position searched from is the
    // one in the `Tag` of frm置換.
    const int handedOver = Tag.get().toInt();
    if (handedOver >= 0)
        findpos = box.Find(Text1->text(), forms().get<frm置換>().Tag.get().toInt());
}

void frm検索::Command1_Click()
{
    RichTextBox &box = view();
    const QString text = Text1->text();
    if (downwards()) {
        findpos = box.Find(text, box.SelStart() + box.SelLength());
        if (findpos == -1)
            forms().prompts().msgBox(QStringLiteral("下に検索文字列はありません"));
    } else {
        // Unlike the downward branch, a miss here keeps the old `findpos`. With the selection at
        // 10 and a three-character text, the start passed is 8.
        const int hit = box.FindBackward(text, box.SelStart() - int(text.size()) + 1);
        if (hit >= 0)
            findpos = hit;
        else
            forms().prompts().msgBox(QStringLiteral("上に検索文字列はありません"));
    }
    colourSelection(colours::cyan);
    // Written after a miss too; frm置換 ignores a negative number when it activates.
    forms().get<frm置換>().Tag = QString::number(findpos);
}

void frm検索::Command3_Click()
{
    Hide();
    auto &replace = forms().get<frm置換>();
    replace.Tag = QString::number(findpos);
    for (std::size_t i = 0; i < Option1.size(); ++i)
        replace.Option1[i]->setValue(Option1[i]->Value());
    replace.Text1->setText(Text1->text());
    replace.showOwnedBy(editor());
}
