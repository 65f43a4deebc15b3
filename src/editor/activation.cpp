#include "frm_edit.h"
#include "buffer_reading.h"
#include "find_dialogs.h"

#include "filescreen/frm_file.h"
#include "serial/frm_rs232c.h"
#include "shell/frm_menu.h"

#include "platform/files/file_attributes.h"
#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"
#include "platform/windows/twips.h"

#include "runtime/resume_next.h"

#include <QMenuBar>
#include <QScopeGuard>

#include <utility>

namespace {

// Why the file handed over is not taken, if it is not: read-only, hidden or not a
// regular file, or a reading would not take it (it cannot be read, or it is beyond
// the buffer's limits).
std::optional<QString> handOverRefusal(const QString &path)
{
    if (refusedForEditing(fileAttributes(path)))
        return refusedForEditingMessage(path);
    return readingRefusal(path);
}

} // namespace

void Frm編集::Form_Activate()
{
    if (drawing()) {
        activationPending_ = true;
        return;
    }
    activating_ = true;
    shownThisActivation_.clear();
    resumeNext([&] { maximize(); });
    if (std::exchange(layoutUndone_, false))
        resumeNext([&] { layOutAgain(); });
    auto &screen = forms().get<frmファイル操作>();
    bool keptText = false;
    if (!screen.Tag.get().isEmpty())
        resumeNext([&] { keptText = !takeHandedOverFile(); });
    else if (fname.isEmpty())
        resumeNext([&] { firstLayout(); });
    if (!keptText)
        resumeNext([&] { selectAgain(); });
    activating_ = false;
}

// Coming back to the window selects program p again. A modified edit text stays
// as it is, so nothing needs asking: the list is only redrawn, as while it opens.
void Frm編集::selectAgain()
{
    if (richtext2henkou != 3) {
        fileload(p);
        return;
    }
    const auto restore = qScopeGuard([this, lock = flglock] { flglock = lock; });
    flglock = 1;
    fileload(p);
}

// The extension of a file taken becomes the machine code, selecting the machine
// whose code it is.
void Frm編集::machineOfTakenFile(const QString &path)
{
    Label3->setCaption(forms().get<frmMenu>().selectMachineOf(path).value_or(QString()));
}

// Takes the file the file screen hands over. A changed read view and a modified
// edit text are offered for saving once, before it is read; false when the user
// keeps one of them unsaved (Cancel, or the save cancelled or failed): then nothing
// is read over it, the current file and its machine code stay. A hand-over that
// names a folder (the file screen's 終了 leaves ".") or a file that is refused,
// with a message saying why, only comes back: nothing is asked, nothing read, and
// the machine code stays that of the file shown.
bool Frm編集::takeHandedOverFile()
{
    auto &screen = forms().get<frmファイル操作>();
    const QString loadreq = screen.Tag;
    screen.Tag = QString();
    if (namesFolder(loadreq))
        return true;
    if (const auto why = handOverRefusal(loadreq)) {
        forms().prompts().msgBox(*why);
        return true;
    }
    if (!offerReadViewSave(true) || !mysave())
        return false;
    resumeNext([&] { machineOfTakenFile(loadreq); });
    fname = loadreq;
    yomidasi_fname = fname;
    readHandedOverFile();
    return true;
}

void Frm編集::readHandedOverFile()
{
    resumeNext([&] { captionFollowsFile(); });
    readFileAfresh();
    flglock = 0;
    resumeNext([&] { Command1_Click(0); });
    RichTextBox1->Tag = QStringLiteral("0");
    p = 1;
    resumeNext([&] { Form_MouseDown(0, 0, 5290, 560); });
    Timer1.setInterval(1);
    Timer1.start();
    mytimer = 1;
}

// Reads the current file into a buffer emptied of everything the last file left,
// the page buttons' captions and visibility included.
void Frm編集::readFileAfresh()
{
    resumeNext([&] { fileload(-1); });
    resumeNext([&] { fileload(0); });
    resumeNext([&] { fileload(1000); });
}

void Frm編集::captionFollowsFile()
{
    setCaption(fname + QStringLiteral("  Kestrova/2018"));
}

void Frm編集::firstLayout()
{
    // A part that passes its focus on to its control (a view's viewport) sets the
    // control's policy with its own: it is left alone, the control has its turn.
    for (QWidget *control : client()->findChildren<QWidget *>())
        if (!control->focusProxy())
            control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~Qt::TabFocus));
    RichTextBox2->resize(twips::toPixels(ScaleWidth() - 10320 - 150), twips::toPixels(ScaleHeight() - 1200));
    mytimer = 99;
    textColourRule();
    読出_Click();
}

void Frm編集::Command1_Click(int index)
{
    for (CommandButton *button : Command1)
        resumeNext([&] { button->setBackColor(colours::buttonFace); });
    resumeNext([&] { Command1[index]->setBackColor(colours::yellow); });
    resumeNext([&] { fileload(std::int16_t(index + 1000)); });
    if (Command1[index]->isVisible())
        Command1[index]->setFocus();
}

void Frm編集::Timer1_Timer()
{
    if (mytimer == 1) {
        flglock = 1;
        mytimer = 99;
        個別プログラム名表示_Click();
    }
    mytimer = 99;
}

void Frm編集::Form_QueryUnload(int &cancel, int unloadMode)
{
    if (unloadMode != unload_mode::closeBox)
        return;
    cancel = 1;
    for (QWidget *control : client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->show();
    QMenuBar *bar = findChild<QMenuBar *>();
    for (QAction *item : bar->actions())
        item->setVisible(true);
    bar->show();
    for (CommandButton *button : Command1)
        if (button->Caption().isEmpty())
            button->hide();
    終了_Click();
    // A user who stays sees the window as it was at once.
    if (isHidden())
        layoutUndone_ = true;
    else if (drawing())
        host_.hideControls();
    else
        layOutAgain();
}

void Frm編集::Form_Unload(int &cancel)
{
    Q_UNUSED(cancel);
    // At the program's end the window goes for good: its changed texts go only
    // saved or given up. Otherwise it is only hidden, and the user may stay in it.
    const bool ending = forms().ending();
    if (!offerReadViewSave(!ending))
        return;
    qflg = 9999;
    while (!mysave(!ending)) {
    }
    forms().show<frmMenu>();
    Hide();
}

void Frm編集::終了_Click()
{
    int cancel = 0;
    Form_Unload(cancel);
}

void Frm編集::読出_Click() { forms().show<frmファイル操作>(); }

void Frm編集::送受信_Click()
{
    myhide();
    auto &transfer = forms().get<frmrs232c>();
    transfer.Tag = mydir;
    transfer.cmd送信->Tag = myfname;
    forms().show<frmrs232c>();
}

void Frm編集::検索_Click()
{
    検索->setEnabled(false);
    forms().get<frm検索>().showOwnedBy(*this);
}

void Frm編集::読出しファイル内検索_Click()
{
    読出しファイル内検索->setEnabled(false);
    auto &dialog = forms().get<frm読出しファイル内検索>();
    if (RichTextBox1->SelLength() > 0)
        dialog.Text1->setText(RichTextBox1->SelText());
    dialog.showOwnedBy(*this);
}
