/*
 * Edits the serial parameters of the transfer window's port through option buttons. The
 * constructor builds the buttons from a table and stores them in groups with the value they stand
 * for; loading reads the port's present state and selects the matching buttons. A selected button
 * runs `comset`, which rebuilds the settings from the whole set and reopens the port if its number
 * changed. `myport` links these steps: it tells `comset` whether the port is new and tells the
 * rollback where to return. Leaving the window applies the set again and shows the transfer
 * window.
 */
#include "frm_232cset.h"

#include "frm_rs232c.h"
#include "handshake_name.h"

#include "platform/windows/forms.h"
#include "platform/prompts/prompts.h"
#include "platform/serial/serial_control.h"

#include "runtime/number_text.h"
#include "runtime/resume_next.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>

namespace {

struct OptionDesign {
    const char *caption;
    const char *value;
};

struct GroupDesign {
    const char *frame;
    std::vector<OptionDesign> options;
};

// The groups in the order of their options, Option1 to Option22.
const GroupDesign groupDesigns[] = {
    {"Baud Rate", {{"300", "300"}, {"600", "600"}, {"1200", "1200"}, {"2400", "2400"}, {"4800", "4800"}, {"9600", "9600"}}},
    {"Data Bits", {{"7bits", "7"}, {"8bits", "8"}}},
    {"Stpo Bits", {{"1", "1"}, {"2", "2"}}},
    {"Parity", {{"無し", "N"}, {"偶数", "E"}, {"奇数", "O"}}},
    {"FlowＣｏｎｔｒｏｌ", {{"Ｎｏｎｅ", "0"}, {"RST", "2"}, {"RST/Xon/Xoff", "3"}, {"Xon/Xoff", "1"}}},
    {"com port", {{"com1", "1"}, {"com2", "2"}, {"com3", "3"}, {"com4", "4"}, {"com5", "5"}}},
};

// This list must stay in step with `groupDesigns`: the constructor takes one entry per option, and
// 6+2+2+3+4+5 options use up exactly these 22.
OptionButton *frm232cset::*const optionNames[] = {
    &frm232cset::Option1,  &frm232cset::Option2,  &frm232cset::Option3,  &frm232cset::Option4,
    &frm232cset::Option5,  &frm232cset::Option6,  &frm232cset::Option7,  &frm232cset::Option8,
    &frm232cset::Option9,  &frm232cset::Option10, &frm232cset::Option11, &frm232cset::Option12,
    &frm232cset::Option13, &frm232cset::Option14, &frm232cset::Option15, &frm232cset::Option16,
    &frm232cset::Option17, &frm232cset::Option18, &frm232cset::Option19, &frm232cset::Option20,
    &frm232cset::Option21, &frm232cset::Option22,
};

// Frames stand in two rows of three, each tall enough for six options.
constexpr double frameWidth = 1800;
constexpr double frameHeight = 2160;
constexpr double optionPitch = 300;

QString defaultExecutableName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

// The character `back` places from the end of the text (1 is the last), or none.
QString fromEnd(const QString &text, int back) { return text.size() >= back ? text.mid(text.size() - back, 1) : QString(); }

}

frm232cset::frm232cset(Forms &forms) : frm232cset(forms, defaultExecutableName()) {}

frm232cset::frm232cset(Forms &forms, QString executableName) : Form(forms), executableName_(std::move(executableName))
{
    setCaption(QStringLiteral("シリアル通信設定"));
    setTwipsSize(3 * frameWidth + 240, 2 * frameHeight + 1800);
    Group *groups[] = {&baud_, &dataBits_, &stopBits_, &parity_, &flow_, &ports_};
    int number = 0;
    // Column is g % 3 and row is g / 3, so group 4 (flow control) stands at left 120 + 1800 = 1920
    // and top 120 + 2160 = 2280. `groups` must list the members in the order of `groupDesigns`, as
    // both are indexed by g.
    for (int g = 0; g < 6; ++g) {
        auto *frame = placed<QGroupBox>(this, 120 + (g % 3) * frameWidth, 120 + (g / 3) * frameHeight,
                                        frameWidth - 120, frameHeight - 120);
        frame->setTitle(QString::fromUtf8(groupDesigns[g].frame));
        for (const OptionDesign &design : groupDesigns[g].options) {
            // The group's size before the push gives the row: the first option stands at 300, the
            // second at 600.
            auto *option = placed<OptionButton>(frame, QString::fromUtf8(design.caption), 120,
                                                300 + int(groups[g]->size()) * optionPitch, frameWidth - 240, 255);
            // `number` runs on across the groups, so the first data bits option becomes Option7.
            this->*optionNames[number++] = option;
            groups[g]->push_back({option, QString::fromUtf8(design.value)});
        }
    }
    // Selected at creation, before the options answer their clicks.
    for (OptionButton *option : {Option6, Option7, Option9, Option12, Option16, Option18})
        option->setValue(true);
    // Connected after the initial selection because `comset` reaches for the transfer window's
    // port and writes to `Label1`, which is created last.
    for (OptionButton *frm232cset::*name : optionNames)
        (this->*name)->Click = [this] { comset(); };
    Command2 = placed<CommandButton>(this, QStringLiteral("終了"), 120, 2 * frameHeight + 240, 1200, 375);
    Command2->Click = [this] { Command2_Click(); };
    Label1 = placed<Label>(this, QString(), 1560, 2 * frameHeight + 240, 3000, 1200);
}

// Looked up at each call, so this class stores no reference to another window's control.
SerialControl &frm232cset::control() { return forms().get<frmrs232c>().MSComm1; }

// Ports count from 1, so COM3 is `ports_[2]`; the argument must lie within 1 to 5.
OptionButton *frm232cset::portOption(int port) const { return ports_[port - 1].option; }

// A group with nothing selected gives an empty string, which `comset` turns into 0 for the flow
// control.
QString frm232cset::selectedValue(const Group &group)
{
    for (const Choice &choice : group)
        if (choice.option->Value())
            return choice.value;
    return {};
}

// A value that no option carries leaves the group's selection as it was.
void frm232cset::select(const Group &group, const QString &value)
{
    for (const Choice &choice : group)
        if (choice.value == value)
            choice.option->setValue(true);
}

void frm232cset::comset()
{
    SerialControl &port = control();
    // The order is baud rate, parity, data bits, stop bits, which differs from the order of the
    // frames. The options selected at creation give "9600,E,7,1".
    port.setSettings(selectedValue(baud_) + QLatin1Char(',') + selectedValue(parity_) + QLatin1Char(',') +
                     selectedValue(dataBits_) + QLatin1Char(',') + selectedValue(stopBits_));
    const int handshaking = selectedValue(flow_).toInt();
    port.setHandshaking(handshaking);
    int selectedPort = 0;
    try {
        for (int number = 1; number <= 5; ++number) {
            if (!portOption(number)->Value())
                continue;
            // Noted before the port is touched, so that the handler can name the port that failed.
            selectedPort = number;
            // A change of another group, such as the baud rate, must not close and reopen the port
            // in use.
            if (myport == number)
                continue;
            port.setPortOpen(false);
            port.setCommPort(number);
            port.setPortOpen(true);
            // Assigned after the open has succeeded; on an error `myport` still holds the earlier
            // port.
            myport = std::int16_t(number);
        }
    } catch (const RunError &) {
        returnToPreviousPort(selectedPort);
    }
    // Written after any rollback. The `comset` that the rollback sets off may have seen the port
    // still closed, so this last write shows the final state.
    writeLabel(handshakeName(handshaking));
}

// With `myport` 1 and a failed COM3, the box names 3, the port options are cleared and com1 is
// selected again. That selection runs `comset` once more, but it finds number 1 equal to `myport`
// and leaves the port alone, so the rollback does not start over. The port itself is then set back
// and opened below.
void frm232cset::returnToPreviousPort(int failedPort)
{
    if (failedPort > 0)
        forms().prompts().msgBox(QStringLiteral("ポート番号") + Str(failedPort) + QStringLiteral("はできません  元に戻します"));
    for (const Choice &choice : ports_)
        choice.option->setValue(false);
    if (myport <= 0)
        return;
    portOption(myport)->setValue(true);
    SerialControl &port = control();
    // Errors are swallowed here: if the earlier port cannot be opened either, it stays closed and
    // the label shows "xx".
    resumeNext([&] { port.setCommPort(myport); });
    if (!port.PortOpen())
        resumeNext([&] { port.setPortOpen(true); });
}

void frm232cset::writeLabel(const QString &hsname)
{
    SerialControl &port = control();
    const QString number = port.PortOpen() && myport > 0 ? Str(port.CommPort()) : QStringLiteral("xx");
    Label1->setCaption(QStringLiteral("\n  通信設定:") + port.Settings() + QStringLiteral("\n  handshak:") + hsname +
                       QStringLiteral("\n  COM:") + number);
}

// The flow control and the port are read from the control before any option is
// selected, since each selection applies the whole option set.
void frm232cset::Form_Load()
{
    // Option18 (com1) is selected from creation. Left on, the first selection made below would run
    // `comset` with com1 chosen and move a port opened as, say, COM3 over to COM1.
    Option18->setValue(false);
    SerialControl &port = control();
    try {
        myport = std::int16_t(port.CommPort());
        if (!port.PortOpen())
            port.setPortOpen(true);
    } catch (const RunError &) {
        // With 0, `selectFrom` selects no port and the label shows "xx".
        myport = 0;
    }
    // Done before the handshaking is read below, so that the option with value 2 is the one
    // selected. The comparison is case-sensitive.
    if (executableName_.endsWith(QLatin1String("okm")))
        resumeNext([&] { port.setHandshaking(2); });
    selectFrom(port.Settings(), port.Handshaking());
}

void frm232cset::selectFrom(QString settings, int handshaking)
{
    // The first digit is enough to tell the baud rates on offer apart: 3, 6, 1, 2, 4 and 9.
    const QString first = settings.left(1);
    for (const Choice &choice : baud_)
        if (!first.isEmpty() && choice.value.startsWith(first))
            choice.option->setValue(true);
    // Counting from the end makes the length of the baud rate irrelevant: "9600,e,7,1" gives "1",
    // then "7", then "e", raised to "E" to match the option's value.
    select(stopBits_, fromEnd(settings, 1));
    select(dataBits_, fromEnd(settings, 3));
    select(parity_, fromEnd(settings, 5).toUpper());
    select(flow_, QString::number(handshaking));
    // Comes last and equals `myport`, so the `comset` it causes does not reopen the port.
    if (myport > 0)
        select(ports_, QString::number(myport));
}

void frm232cset::Form_Activate() { forms().get<frmrs232c>().Hide(); }

void frm232cset::Command2_Click()
{
    // Applied before the transfer window is shown, since that window's activation writes its
    // status line from the port.
    comset();
    forms().show<frmrs232c>();
    Hide();
}

// At the end of the program a transfer window already unloaded is not loaded again.
void frm232cset::Form_Unload(int &cancel)
{
    Q_UNUSED(cancel);
    if (forms().ending() && !forms().find<frmrs232c>())
        return;
    // Closing the window this way applies the options just as 終了 does.
    comset();
    forms().show<frmrs232c>();
}
