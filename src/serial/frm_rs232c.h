#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/serial_control.h"

#include <QLineEdit>

// The transfer window: its serial control `MSComm1`, opened with fixed defaults
// whenever the window is loaded; the status line of the port's settings; the
// settings window behind 設定; and the hand-over mailboxes through which the
// editors open it: `Tag` (`senddir`, the folder to send from), `cmd送信.Tag`
// (`sendname`, the file name) and `Command3.Tag` (`frommemo`: "out-memo" sends at
// once on activation, "memo" sends 終了 and 編集 back to the simple editor).
class frmrs232c : public Form {
public:
    static constexpr const char *formName = "frmrs232c";
    explicit frmrs232c(Forms &forms);

    CommandButton *cmd受信;
    CommandButton *cmd送信;
    CommandButton *Command3;
    CommandButton *Command5;
    CommandButton *cmd終了;
    Label *Label1;
    Label *Label2;
    QLineEdit *Text2;
    SerialControl MSComm1;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;
    void Command3_Click();
    void cmd終了_Click();
    void Command5_Click();

private:
    void setPortDefaults();
    void openPortIfClosed();
    void writeStatusLine();
    // Shows the simple editor again when it opened this window to send its text,
    // and clears its mark; false when it did not.
    bool backToSimpleEditor();
};
