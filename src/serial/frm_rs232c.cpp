#include "frm_rs232c.h"

#include "editor/frm_edit.h"
#include "shell/frm_menu.h"

#include "platform/forms.h"

frmrs232c::frmrs232c(Forms &forms) : Form(forms)
{
    setCaption(QStringLiteral("rs232c送受信"));
    setTwipsSize(11655, 8355);
    const auto button = [this](const char *caption, double left) {
        return placed<CommandButton>(this, QString::fromUtf8(caption), left, 0, 975, 375);
    };
    cmd受信 = button("受信", 3720);
    cmd送信 = button("送信", 4680);
    Command3 = button("設定", 5670);
    Command5 = button("編集", 6645);
    cmd終了 = button("終了", 7620);
    Label2 = placed<Label>(this, QStringLiteral("rv4"), 360, 120, 735, 255);
    Label1 = placed<Label>(this, QStringLiteral("Label1"), 240, 480, 4695, 315);
    Text2 = placed<QLineEdit>(this, 5400, 480, 3255, 375);
    cmd受信->setEnabled(false);
    cmd送信->setEnabled(false);
    Command3->setEnabled(false);
    Command5->Click = [this] { Command5_Click(); };
    cmd終了->Click = [this] { cmd終了_Click(); };
}

void frmrs232c::Form_Activate()
{
    Label1->setCaption(QStringLiteral(" 現在の通信設定 COMxx"));
}

void frmrs232c::cmd終了_Click()
{
    forms().show<frmMenu>();
    Hide();
}

void frmrs232c::Command5_Click()
{
    forms().show<Frm編集>();
    Hide();
}

void frmrs232c::Form_Unload(int &cancel)
{
    Q_UNUSED(cancel);
    forms().show<frmMenu>();
}
