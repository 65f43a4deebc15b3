#include "frm_edit.h"
#include "find_dialogs.h"
#include "variable_panel.h"

#include "platform/windows/forms.h"
#include "platform/windows/plain_text_box.h"
#include "platform/windows/rich_text_box.h"
#include "platform/windows/twips.h"

#include "runtime/resume_next.h"

#include <QLineEdit>

#include <utility>

namespace {

constexpr Colour panelBackColour = 0x80FFFF;

double leftOf(const QWidget &control) { return twips::fromPixels(control.x()); }
double topOf(const QWidget &control) { return twips::fromPixels(control.y()); }
double widthOf(const QWidget &control) { return twips::fromPixels(control.width()); }
double heightOf(const QWidget &control) { return twips::fromPixels(control.height()); }

void moveLeft(QWidget &control, double left) { control.move(twips::toPixels(left), control.y()); }
void setWidth(QWidget &control, double width) { control.resize(twips::toPixels(width), control.height()); }
void setHeight(QWidget &control, double height) { control.resize(control.width(), twips::toPixels(height)); }

} // namespace

// The list layout: the read view, the page buttons, the program list and a narrow
// edit view; the keyboard goes to the list.
void Frm編集::個別プログラム名表示_Click()
{
    resumeNext([&] {
        if (RichTextBox1->Tag.get() == QStringLiteral("1"))
            読出し画面保存->setEnabled(true);
    });
    w画面->setEnabled(true);
    編集->setEnabled(true);
    Text1->hide();
    読出しファイル内検索->setEnabled(true);
    for (int i = 0; i < 27 && !Command1[i]->Caption().isEmpty(); ++i)
        Command1[i]->show();
    RichTextBox1->show();
    Text2->show();
    Text2->setFocus();
    Label2->show();
    moveLeft(*RichTextBox2, 10320);
    setWidth(*RichTextBox2, Width() - 10320 - 150);
    Timer1.setInterval(100);
    Timer1.start();
    mytimer = 1;
    flglock = 1;
    resumeNext([&] { fileload(p); });
    Text2->show();
    Text2->setFocus();
    madeLayout(Layout::List);
}

// The edit layout: a wide edit view with the variable panel beside it.
void Frm編集::編集_Click()
{
    madeLayout(Layout::Edit);
    Text2->hide();
    mytimer = 9;
    for (CommandButton *button : Command1)
        button->hide();
    RichTextBox1->hide();
    Label2->hide();
    読出し画面保存->setEnabled(false);
    読出しファイル内検索->setEnabled(false);
    編集->setEnabled(false);
    w画面->setEnabled(true);
    forms().get<frm読出しファイル内検索>().Hide();
    moveLeft(*RichTextBox2, 0);
    setWidth(*RichTextBox2, Width() / 4 * 3 - 150);
    setHeight(*RichTextBox2, Height() - 1200);
    placeTwips(*Text1, widthOf(*RichTextBox2), topOf(*RichTextBox2), Width() / 4, heightOf(*RichTextBox2));
    paintBackColor(*Text1, panelBackColour);
    Text1->show();
    fillVariablePanel(false);
    if (RichTextBox2->isVisible())
        RichTextBox2->setFocus();
}

// The two-pane layout: the read view and the edit view side by side.
void Frm編集::w画面_Click()
{
    madeLayout(Layout::TwoPane);
    mytimer = 9;
    for (int i = 0; i <= 12; ++i)
        Command1[i]->hide();
    RichTextBox1->show();
    Text2->hide();
    moveLeft(*RichTextBox2, leftOf(*Command1[0]));
    if (RichTextBox1->Tag.get() == QStringLiteral("1"))
        読出し画面保存->setEnabled(true);
    編集->setEnabled(true);
    w画面->setEnabled(false);
    検索->setEnabled(true);
    読出しファイル内検索->setEnabled(true);
    setWidth(*RichTextBox2, Width() - widthOf(*RichTextBox1) - 150);
    setHeight(*RichTextBox2, Height() - 1200);
    Text1->hide();
}

void Frm編集::madeLayout(Layout layout)
{
    layoutBefore_ = std::exchange(layout_, layout);
}

// The two-pane layout leaves the join switch and the lower page buttons as the
// layout before it left them: that one is made first.
void Frm編集::layOutAgain()
{
    const Layout shown = layout_;
    if (shown == Layout::TwoPane)
        makeLayout(layoutBefore_);
    makeLayout(shown);
}

void Frm編集::fitScreen(const QRect &area)
{
    if (isHidden()) {
        layoutUndone_ = true;
        return;
    }
    if (drawing())
        return;
    setGeometry(area);
    layOutAgain();
    maximize();
}

void Frm編集::makeLayout(Layout layout)
{
    switch (layout) {
    case Layout::List:
        個別プログラム名表示_Click();
        break;
    case Layout::Edit:
        編集_Click();
        break;
    case Layout::TwoPane:
        w画面_Click();
        break;
    }
}

// Hides the find dialogs; each gives its menu item back, without moving the focus.
void Frm編集::myhide()
{
    forms().get<frm検索>().dismiss();
    forms().get<frm置換>().dismiss();
    forms().get<frm読出しファイル内検索>().dismiss();
}

// The variable panel from the edit text as it is now.
void Frm編集::fillVariablePanel(bool refresh)
{
    const auto rule = refresh ? variablePanel::Rule::Refresh : variablePanel::Rule::Layout;
    Text1->setPlainText(variablePanel::text(RichTextBox2->Text(), rule));
}
