#include "find_dialogs.h"

#include "frm_edit.h"

#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

frm置換::frm置換(Forms &forms)
    : FindDialog(forms, QStringLiteral("置換"), &Frm編集::RichTextBox2, &Frm編集::検索)
{
    setTwipsSize(4680, 3195);
    placeControls(1320, 1935, 1080, 3480);
    Label4 = placed<Label>(this, QStringLiteral("置換する字列"), 120, 640, 1100, 255);
    Text2 = placed<QLineEdit>(this, 1320, 600, 1935, 330);
    Command3 = placed<CommandButton>(this, QStringLiteral("置換"), 3480, 600, 1095, 375);
    Command4 = placed<CommandButton>(this, QStringLiteral("すべて置換"), 3480, 1080, 1095, 375);
    placeTwips(*Command2, 3480, 1560, 1095, 375);
    Command3->Click = [this] { Command3_Click(); };
    Command4->Click = [this] { Command4_Click(); };
    // The replacement is typed right after the search text.
    orderTabs({Text2}, {Command3, Command4});
}

void frm置換::Form_Load()
{
    FindDialog::Form_Load();
    Text1->setText(forms().get<frm検索>().Text1->text());
}

// Continues at the hit handed over by the find dialog, or at the replacement
// made there last.
void frm置換::Form_Activate()
{
    if (Tag.get().isEmpty() || Text1->text().isEmpty())
        return;
    const int handedOver = Tag.get().toInt();
    if (handedOver < 0)
        return;
    RichTextBox &box = view();
    findpos = box.Find(Text1->text(), handedOver);
    if (findpos == -1)
        findpos = box.Find(Text2->text(), handedOver);
}

void frm置換::Command1_Click()
{
    RichTextBox &box = view();
    const QString text = Text1->text();
    colourSelection(colours::cyan);
    if (downwards()) {
        findpos = box.Find(text, box.SelStart() + box.SelLength());
        if (findpos == -1)
            notFound(QStringLiteral("ファイル終端まで検索しました"));
    } else {
        findpos = box.FindBackward(text, box.SelStart() - int(text.size()) + 1);
        if (findpos == -1)
            notFound(QStringLiteral("ファイル先頭まで検索しました"));
    }
    colourSelection(colours::cyan);
    lastpos_ = findpos;
}

// No further hit: the last one stays current; replace-all stops without a word.
void frm置換::notFound(const QString &message)
{
    findpos = lastpos_;
    if (tikan == 1)
        tikan = 99;
    else
        forms().prompts().msgBox(message);
}

void frm置換::Command2_Click()
{
    Tag = QString::number(findpos);
    forms().get<frm検索>().Tag = QString::number(findpos);
    FindDialog::Command2_Click();
}

void frm置換::Command3_Click()
{
    replaceHit();
    Command1_Click();
    Tag = QString::number(findpos);
}

// Replaces from the current hit onwards in the chosen direction. Every search
// starts beyond the last hit or replacement, so the walk always ends. The walk is
// one edit of the view, which shows where it ended; replaceHit marks the text
// changed when it replaces.
void frm置換::Command4_Click()
{
    tikan = 1;
    editor().asProgram([&] {
        view().asOneEdit([&] {
            while (tikan != 99) {
                replaceHit();
                Command1_Click();
            }
        });
    });
    tikan = 0;
    forms().prompts().msgBox(downwards() ? QStringLiteral("終端まで検索しました")
                                         : QStringLiteral("先頭まで検索しました"));
}

// Replaces the current hit when it is still selected and still the search text,
// and leaves the replacement selected, so that a downward search goes on after
// it; the replacement takes the hit's colour, yellow. A replacement is the user's
// edit of the text.
void frm置換::replaceHit()
{
    RichTextBox &box = view();
    const QString text = Text1->text();
    const QString replacement = Text2->text();
    const bool onHit = findpos >= 0 && !text.isEmpty() && box.SelStart() == findpos && box.SelLength() == text.size()
        && box.SelText().compare(text, Qt::CaseInsensitive) == 0;
    if (!onHit || replacement.isEmpty())
        return;
    colourSelection(colours::yellow);
    box.setSelText(replacement);
    editor().richtext2henkou = 3;
    box.setSelStart(findpos);
    box.setSelLength(int(replacement.size()));
}
