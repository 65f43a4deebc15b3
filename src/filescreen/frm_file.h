#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>

// The file screen as far as it is built: it hands a file to the main editor through
// its open dialog (ｴｸｽﾌﾟﾛｰﾗｰ), in the selected path `Label4` and the load request
// `Tag`, and leaves to the menu (終了) or back to the editor (closing it).
class frmファイル操作 : public Form {
public:
    static constexpr const char *formName = "frmファイル操作";
    explicit frmファイル操作(Forms &forms);

    Label *Label4;
    CommandButton *Command4;
    CommandButton *Command7;

    // The folder listed; the open dialog starts in it.
    QString startdir;
    QString seldir;

    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Command4_Click();
    void Command7_Click();
};
