#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QLineEdit>

class QAction;

// The find dialogs of the main editor: loaded once, afterwards only hidden and
// shown, so that what they hold lasts as long as the program. The editor command
// that opens one disables its menu item; キャンセル (or Esc) hides the dialog and
// enables the item again. Searching itself is not built yet.
class FindDialog : public Form {
public:
    FindDialog(Forms &forms, const QString &caption);

    QLineEdit *Text1;
    CommandButton *Command2;

    // Shows the dialog in front of the editor window, not modal.
    void showOwnedBy(Form &owner, QAction *menuItem);
    void キャンセル_Click();

    void Form_KeyPreview(int &keyCode, int shift) override;
    // Closing the dialog from its title bar hides it as キャンセル does.
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    QAction *menuItem_ = nullptr;
};

class frm検索 : public FindDialog {
public:
    static constexpr const char *formName = "frm検索";
    explicit frm検索(Forms &forms) : FindDialog(forms, QStringLiteral("検索")) {}
};

class frm置換 : public FindDialog {
public:
    static constexpr const char *formName = "frm置換";
    explicit frm置換(Forms &forms) : FindDialog(forms, QStringLiteral("置換")) {}
};

class frm読出しファイル内検索 : public FindDialog {
public:
    static constexpr const char *formName = "frm読出しファイル内検索";
    explicit frm読出しファイル内検索(Forms &forms) : FindDialog(forms, QStringLiteral("読出しファイル内検索")) {}
};
