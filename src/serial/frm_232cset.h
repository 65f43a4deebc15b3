#pragma once

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

#include <QString>

#include <cstdint>
#include <vector>

class SerialControl;

// The settings window of the transfer window's serial control: six groups of
// option buttons (baud rate, data bits, stop bits, parity, flow control, port).
// Every click applies the whole set at once (`comset`); a port that cannot be
// opened is reported and the port before it taken back.
class frm232cset : public Form {
public:
    static constexpr const char *formName = "frm232cset";
    // A program whose executable name ends in "okm" gets RTS flow control each time
    // the window is loaded.
    frm232cset(Forms &forms, QString executableName);
    explicit frm232cset(Forms &forms);

    OptionButton *Option1{}, *Option2{}, *Option3{}, *Option4{}, *Option5{}, *Option6{};
    OptionButton *Option7{}, *Option8{};
    OptionButton *Option9{}, *Option10{};
    OptionButton *Option11{}, *Option12{}, *Option13{};
    OptionButton *Option14{}, *Option15{}, *Option16{}, *Option17{};
    OptionButton *Option18{}, *Option19{}, *Option20{}, *Option21{}, *Option22{};
    CommandButton *Command2{};
    Label *Label1{};
    // The port last opened through this window; 0 when opening failed at load.
    std::int16_t myport = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;
    void Command2_Click();

private:
    // An option and the value it contributes to the settings.
    struct Choice {
        OptionButton *option;
        QString value;
    };
    using Group = std::vector<Choice>;

    void comset();
    void returnToPreviousPort(int failedPort);
    void writeLabel(const QString &hsname);
    // Takes its own copy of the settings: each selection rewrites the control's.
    void selectFrom(QString settings, int handshaking);
    SerialControl &control();
    OptionButton *portOption(int port) const;
    static QString selectedValue(const Group &group);
    static void select(const Group &group, const QString &value);

    QString executableName_;
    Group baud_, dataBits_, stopBits_, parity_, flow_, ports_;
};
