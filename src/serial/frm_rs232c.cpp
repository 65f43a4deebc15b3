/*
 * Builds the transfer window, prepares its serial port and moves between it and the settings, menu
 * and editor windows. Loading sets the port's defaults and tries to open it; activation tries
 * again if it is still closed, refreshes the status line and starts a send that the simple editor
 * asked for. `Command3->Tag` carries that request from activation to the button that leaves the
 * window. Closing ends a running receive before the menu is shown.
 */
#include "frm_rs232c.h"

#include "frm_232cset.h"
#include "handshake_name.h"

#include "editor/frm_edit.h"
#include "editor/frm_memo.h"
#include "shell/frm_menu.h"

#include "platform/canvas/colour.h"
#include "platform/windows/forms.h"
#include "platform/files/single_instance.h"

#include "runtime/number_text.h"
#include "runtime/resume_next.h"

#include <algorithm>

namespace {

const QString outMemo = QStringLiteral("out-memo");
const QString memo = QStringLiteral("memo");

}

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
    portFailure = placed<Label>(this, QString(), 240, 840, 11175, 315);
    portFailure->setForeColor(colours::red);
    portFailure->setGrowsToCaption(true);
    portFailure->hide();
    totalLines = placed<Label>(this, QString(), 0, 800, 2400, 300);
    remainingLines = placed<Label>(this, QString(), 2400, 800, 3600, 300);
    monitor = new MonitorView(this, monitorText_);
    placeTwips(*monitor, 0, 1200, 10000, 8355 - 1200);
    cmd受信->Click = [this] { cmd受信_Click(); };
    cmd送信->Click = [this] { cmd送信_Click(); };
    Command3->Click = [this] { Command3_Click(); };
    Command5->Click = [this] { Command5_Click(); };
    cmd終了->Click = [this] { cmd終了_Click(); };
    MSComm1.OnComm = [this] { MSComm1_OnComm(); };
    // The status line comes first because `portLost` can end a receive with a message box, which
    // would hold the update back until it closes.
    MSComm1.DeviceLost = [this] {
        writeStatusLine();
        portLost();
    };
}

// `portFailure` is not in the list, so the red message is never greyed out.
void frmrs232c::setControlsEnabled(bool enabled, std::initializer_list<QWidget *> except)
{
    for (QWidget *control : std::initializer_list<QWidget *>{cmd受信, cmd送信, Command3, Command5, cmd終了, Label1,
                                                             Label2, Text2, totalLines, remainingLines, monitor})
        if (std::find(except.begin(), except.end(), control) == except.end())
            control->setEnabled(enabled);
}

void frmrs232c::Form_Load()
{
    resumeNext([&] { setTop(0); });
    resumeNext([&] { setLeft(0); });
    // A second instance leaves before the port is configured or opened.
    if (anotherInstanceRunning()) {
        forms().beginEnding();
        return;
    }
    setPortDefaults();
    openPortIfClosed();
}

// Separate `resumeNext` calls let the remaining properties be set when the control refuses one of
// them.
void frmrs232c::setPortDefaults()
{
    resumeNext([&] { MSComm1.setSettings(QStringLiteral("9600,e,7,1")); });
    resumeNext([&] { MSComm1.setDTREnable(true); });
    resumeNext([&] { MSComm1.setEOFEnable(true); });
    resumeNext([&] { MSComm1.setHandshaking(3); });
    resumeNext([&] { MSComm1.setRTSEnable(true); });
    resumeNext([&] { MSComm1.setRThreshold(1); });
    resumeNext([&] { MSComm1.setSThreshold(0); });
    resumeNext([&] { MSComm1.setInputMode(0); });
    resumeNext([&] { MSComm1.setInputLen(0); });
}

// An absent or busy device leaves the port closed; the status line says so.
void frmrs232c::openPortIfClosed()
{
    if (!MSComm1.PortOpen())
        resumeNext([&] { MSComm1.setPortOpen(true); });
}

bool frmrs232c::portReadyFor(const QString &ending)
{
    openPortIfClosed();
    // Written before the box opens, so the window behind it already shows the failure.
    writeStatusLine();
    if (MSComm1.PortOpen())
        return true;
    forms().prompts().msgBox(portFailureText() + ending);
    return false;
}

void frmrs232c::writeStatusLine()
{
    const QString port =
        MSComm1.PortOpen() ? QStringLiteral(" COM") + Str(MSComm1.CommPort()) : QStringLiteral(" COMxx");
    Label1->setCaption(QStringLiteral(" 現在の通信設定") + MSComm1.Settings() + QLatin1Char(' ') +
                       handshakeName(MSComm1.Handshaking()) + port);
    // Both conditions count: a closed port with no recorded reason shows no red line, and a reason
    // left from an earlier attempt is ignored once the port is open.
    const bool failed = !MSComm1.PortOpen() && !MSComm1.openFailure().reason.isEmpty();
    portFailure->setCaption(failed ? portFailureText() : QString());
    portFailure->setVisible(failed);
}

QString frmrs232c::portFailureText() const
{
    const PortOpenFailure &failure = MSComm1.openFailure();
    // Device and reason go in through one `arg` call, which replaces both in a single pass; a "%3"
    // inside the device name would therefore stay as it is.
    return QStringLiteral("通信ポートCOM%1 (%2) を開けません: %3").arg(failure.port).arg(failure.device, failure.reason);
}

void frmrs232c::Form_Activate()
{
    openPortIfClosed();
    writeStatusLine();
    if (Command3->Tag.get() == outMemo) {
        // Changed before the click, so that another activation does not send the text again. The
        // new mark stays until `backToSimpleEditor` uses it.
        Command3->Tag = memo;
        if (cmd送信->Click)
            cmd送信->Click();
    }
}

// The settings window's activation comes last: it comes up in front with the
// keyboard, and hides this window.
void frmrs232c::Command3_Click()
{
    forms().show<frm232cset>();
    Hide();
    // Read after the settings window has been shown, because its loading can rewrite the port's
    // settings.
    Label1->setCaption(QStringLiteral("現在の通信設定") + MSComm1.Settings());
    Show();
    forms().show<frm232cset>();
}

bool frmrs232c::backToSimpleEditor()
{
    if (Command3->Tag.get() != memo)
        return false;
    // Cleared so that one hand-over leads back to the simple editor once; the next 終了 goes to the
    // menu and the next 編集 to the other editor.
    Command3->Tag = QString();
    forms().show<frmMemo>();
    return true;
}

void frmrs232c::cmd終了_Click()
{
    receiveFile_.close();
    if (!backToSimpleEditor())
        forms().show<frmMenu>();
    Hide();
}

void frmrs232c::Command5_Click()
{
    if (!backToSimpleEditor())
        forms().show<Frm編集>();
    Hide();
}

// A send runs to its end: closing the window meanwhile is ignored.
void frmrs232c::Form_QueryUnload(int &cancel, int unloadMode)
{
    // Unloads for other reasons than the close box go through even during a send.
    if (sending_ && unloadMode == unload_mode::closeBox)
        cancel = 1;
}

void frmrs232c::Form_Unload(int &cancel)
{
    Q_UNUSED(cancel);
    // Must come before the file is closed: it still stores the bytes waiting at the port and reads
    // the file's size for its message.
    receiveCutOff();
    receiveFile_.close();
    forms().show<frmMenu>();
}
