#include "frm_menu.h"

#include "settings_file.h"

#include "editor/frm_edit.h"
#include "editor/frm_memo.h"
#include "serial/frm_rs232c.h"

#include "platform/windows/forms.h"
#include "platform/windows/key_mapping.h"
#include "platform/files/program_folder.h"
#include "platform/prompts/prompts.h"
#include "platform/files/single_instance.h"

#include "platform/files/interrupted_save.h"
#include "runtime/resume_next.h"

#include <QDir>
#include <QKeyEvent>

frmMenu::frmMenu(Forms &forms) : Form(forms)
{
    setCaption(QStringLiteral("menu  Kestrova/2018"));
    setTwipsSize(4095, 3600);
    const double optionLeft[] = {120, 1095, 2070, 3000};
    for (int i = 0; i < 4; ++i) {
        Option1[i] = placed<OptionButton>(this, optionLeft[i], 240, 975, 225);
    }
    // Selected at creation, before the options answer their clicks.
    Option1[0]->setValue(true);
    for (int i = 0; i < 4; ++i)
        Option1[i]->Click = [this, i] { Option1_Click(i); };
    const QString captions[] = {QStringLiteral("ファイル編集"), QStringLiteral("rs232c入出力"), QStringLiteral("終了")};
    const double buttonTop[] = {840, 1560, 2310};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = placed<CommandButton>(this, captions[i], 600, buttonTop[i], 2175, 735);
        Command1[i]->Click = [this, i] { Command1_Click(i); };
        Command1[i]->installEventFilter(this);
    }
    setTabOrder(Command1[0], Command1[1]);
    setTabOrder(Command1[1], Command1[2]);
    setTabOrder(Command1[2], Option1[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(Option1[i], Option1[i + 1]);
}

void frmMenu::Form_Load()
{
    if (const SingleInstance &instance = singleInstance(); instance.anotherRunning) {
        // Silent when another copy runs; a copy that cannot tell says why.
        if (!instance.refusal.isEmpty())
            forms().prompts().msgBox(instance.refusal, msg::Critical);
        forms().beginEnding();
        return;
    }
    mmmdir();
    setTop(330);
    setLeft(330);
    Option1_Click(0);
    openTransferPort();
    tellInterruptedSaves();
    // Keys act from the start, on the first button.
    Command1[0]->setFocus();
}

// A save cut off while it wrote a file in a folder that takes no new file left
// the file's old bytes in the temporary folder; the user hears of it at the start.
void frmMenu::tellInterruptedSaves()
{
    if (const QString interrupted = interruptedSaves(QDir::tempPath()); !interrupted.isEmpty())
        forms().prompts().msgBox(interrupted);
}

// A port that cannot be opened stays closed; the transfer window shows its state.
void frmMenu::openTransferPort()
{
    SerialControl &port = forms().get<frmrs232c>().MSComm1;
    if (!port.PortOpen())
        resumeNext([&] { port.setPortOpen(true); });
}

void frmMenu::mmmdir()
{
    if (settingsRead_)
        return;
    Frm編集 &editor = forms().get<Frm編集>();
    editor.Tag = QStringLiteral("m");
    settingsRead_ = true;
    const MachineSettings settings = loadSettings(QDir(programFolder()).filePath(QStringLiteral("vexonc.ini")));
    editor.Tag = settings.lathemode;
    mdir = settings.mdir;
    for (int i = 0; i < 4; ++i)
        Option1[i]->setCaption(mdir[i]);
}

void frmMenu::Option1_Click(int index)
{
    const QString code = Option1[index]->Caption();
    forms().get<Frm編集>().Label3->setCaption(code);
    forms().get<frmrs232c>().Label2->setCaption(code);
}

void frmMenu::Command1_Click(int index)
{
    switch (index) {
    case 0:
        forms().show<Frm編集>();
        Hide();
        break;
    case 1:
        forms().show<frmrs232c>();
        Hide();
        break;
    default:
        endProgram();
        break;
    }
}

void frmMenu::Command1_KeyDown(int &keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode == 'Q')
        endProgram();
}

bool frmMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        int keyCode = keyCodeOf(*static_cast<QKeyEvent *>(event));
        Command1_KeyDown(keyCode, shiftStateOf(static_cast<QKeyEvent *>(event)->modifiers()));
        if (keyCode == 0 || forms().ending())
            return true;
    }
    return Form::eventFilter(watched, event);
}

void frmMenu::endProgram()
{
    int cancel = 0;
    Form_Unload(cancel);
}

// The end may still be given up while the simple editor keeps a changed text; once
// the windows go, none can stay.
void frmMenu::Form_Unload(int &cancel)
{
    if (unloading_)
        return;
    if (auto *memo = forms().find<frmMemo>(); memo && !memo->mayDropText()) {
        cancel = 1;
        return;
    }
    unloading_ = true;
    if (auto *transfer = forms().find<frmrs232c>())
        transfer->MSComm1.setPortOpen(false);
    // From here on no window is loaded or shown again: each loaded one is unloaded
    // once, in the order they were loaded, with its own unload handling.
    forms().beginEnding();
    for (Form *form : forms().loadedForms()) {
        const auto still = forms().loadedForms();
        if (form != this && std::find(still.begin(), still.end(), form) != still.end())
            forms().unload(*form, unload_mode::code);
    }
    forms().unload(*this, unload_mode::code);
}
