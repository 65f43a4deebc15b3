#include "find_dialogs.h"

#include "platform/key_codes.h"

#include <QAction>
#include <QWindow>

FindDialog::FindDialog(Forms &forms, const QString &caption) : Form(forms)
{
    setCaption(caption);
    setTwipsSize(5500, 1500);
    Text1 = placed<QLineEdit>(this, 120, 120, 3600, 360);
    Command2 = placed<CommandButton>(this, QStringLiteral("キャンセル"), 3960, 120, 1335, 375);
    Command2->Click = [this] { キャンセル_Click(); };
}

void FindDialog::showOwnedBy(Form &owner, QAction *menuItem)
{
    menuItem_ = menuItem;
    winId();
    if (QWindow *window = windowHandle())
        window->setTransientParent(owner.windowHandle());
    Show();
}

void FindDialog::キャンセル_Click()
{
    Hide();
    if (menuItem_)
        menuItem_->setEnabled(true);
}

void FindDialog::Form_KeyPreview(int &keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode == keys::escape) {
        keyCode = 0;
        キャンセル_Click();
    }
}

void FindDialog::Form_QueryUnload(int &cancel, int unloadMode)
{
    if (unloadMode != unload_mode::closeBox)
        return;
    cancel = 1;
    キャンセル_Click();
}
