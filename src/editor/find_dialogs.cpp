/*
 * Holds what the find dialogs share: building and placing the controls, the tab order, and opening
 * and closing beside the editor. The search itself is left to each dialog's Command1_Click. The
 * editor's view and menu item are reached through member pointers given at construction, so the
 * same code serves different views. Cancel, Esc and the title bar all end in Command2_Click, which
 * hides the dialog without unloading it.
 */
#include "find_dialogs.h"

#include "frm_edit.h"

#include "platform/windows/control_events.h"
#include "platform/windows/forms.h"
#include "platform/prompts/key_codes.h"
#include "platform/windows/rich_text_box.h"

#include <QAction>
#include <QWindow>

#include <algorithm>

FindDialog::FindDialog(Forms &forms, const QString &caption, ViewOf view, MenuItemOf menuItem)
    : Form(forms), view_(view), menuItem_(menuItem)
{
    setCaption(caption);
    Label1 = new Label(this);
    Label1->setCaption(QStringLiteral("検索する字列"));
    Text1 = new QLineEdit(this);
    Frame1 = new QGroupBox(QStringLiteral("検索する方向"), this);
    for (auto &option : Option1)
        option = new OptionButton(Frame1);
    Label2 = new Label(Frame1);
    Label2->setCaption(QStringLiteral("上へ"));
    Label3 = new Label(Frame1);
    Label3->setCaption(QStringLiteral("下へ"));
    Option1[1]->setValue(true);
    Command1 = new CommandButton(this);
    Command1->setCaption(QStringLiteral("次を検索"));
    Command2 = new CommandButton(this);
    Command2->setCaption(QStringLiteral("キャンセル"));

    QObject::connect(Text1, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            Command1->setEnabled(true);
    });
    // Enter searches even while the button is disabled, so Command1_Click can be called with an
    // empty search text.
    ControlEvents::of(*Text1).KeyDown = [this](int &keyCode, int) {
        if (keyCode == keys::enter)
            Command1_Click();
    };
    // The virtual call is made at click time, when the derived dialog is complete, so its override
    // runs.
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
}

// The label reaches up to the search box; the second direction stands at the
// middle of a narrow group.
void FindDialog::placeControls(double fieldLeft, double fieldWidth, double frameTop, double buttonLeft)
{
    constexpr double optionLabelWidth = 420;
    placeTwips(*Label1, 60, 160, fieldLeft - 60, 255);
    placeTwips(*Text1, fieldLeft, 120, fieldWidth, 330);
    placeTwips(*Frame1, fieldLeft, frameTop, fieldWidth, 735);
    // Keeps the second label inside the group: at a width of 1500 the option stands at 780 and its
    // label ends at 1480. From 1740 on the position stays 1020.
    const double secondOption = std::min(1020.0, fieldWidth - 720);
    placeTwips(*Option1[0], 120, 300, 255, 255);
    placeTwips(*Label2, 400, 300, optionLabelWidth, 255);
    placeTwips(*Option1[1], secondOption, 300, 255, 255);
    placeTwips(*Label3, secondOption + 280, 300, optionLabelWidth, 255);
    placeTwips(*Command1, buttonLeft, 120, 1095, 375);
    placeTwips(*Command2, buttonLeft, 600, 1095, 375);
}

void FindDialog::orderTabs(std::initializer_list<QWidget *> fields, std::initializer_list<QWidget *> buttons)
{
    std::vector<QWidget *> chain{Text1};
    chain.insert(chain.end(), fields);
    chain.insert(chain.end(), buttons);
    chain.insert(chain.end(), {Command2, Command1, Option1[0], Option1[1]});
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void FindDialog::Form_Load()
{
    Command1->setEnabled(false);
    Frm編集 &owner = editor();
    // leftOffset_ must be set before loading, as it is read only here.
    setLeft(owner.Width() / 2 - leftOffset_);
    setTop(owner.Height() / 2);
}

void FindDialog::showOwnedBy(Form &owner)
{
    // Forces the native window to exist; before that windowHandle() can be null and the editor
    // could not be set as transient parent.
    winId();
    if (QWindow *window = windowHandle())
        window->setTransientParent(owner.windowHandle());
    Show();
}

void FindDialog::Command2_Click()
{
    // Must come before setFocus: dismiss enables the editor, and a disabled window's controls
    // cannot take the focus.
    dismiss();
    if (Frm編集 *owner = forms().find<Frm編集>())
        (owner->*view_)->setFocus();
}

void FindDialog::dismiss()
{
    if (Frm編集 *owner = forms().find<Frm編集>()) {
        // Enabled before the dialog hides, so that the editor can become the active window in its
        // place.
        owner->setEnabled(true);
        (owner->*menuItem_)->setEnabled(true);
    }
    Hide();
}

void FindDialog::Form_KeyPreview(int &keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode == keys::escape) {
        keyCode = 0;
        Command2_Click();
    }
}

void FindDialog::Form_QueryUnload(int &cancel, int unloadMode)
{
    // Other kinds of unloading go through, so the dialog does not hold up the end of the program.
    if (unloadMode != unload_mode::closeBox)
        return;
    cancel = 1;
    Command2_Click();
}

Frm編集 &FindDialog::editor()
{
    return forms().get<Frm編集>();
}

RichTextBox &FindDialog::view()
{
    return *(editor().*view_);
}

void FindDialog::colourSelection(Colour colour)
{
    editor().asProgram([&] { view().setSelColor(colour); });
}
