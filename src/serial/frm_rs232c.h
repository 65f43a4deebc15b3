#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QLineEdit>

// The transfer window with its buttons, labels and hand-over mailboxes: `Tag`
// (the folder to send from), `cmd送信.Tag` (the file name) and `Command3.Tag`
// (opened from the simple editor). The serial port is not built yet: the status
// line says that no port is open.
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

    void Form_Activate() override;
    void Form_Unload(int &cancel) override;
    void cmd終了_Click();
    void Command5_Click();
};
