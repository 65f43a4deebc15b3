#pragma once

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

#include <QGroupBox>
#include <QLineEdit>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

class Frm編集;
class QAction;
class RichTextBox;

// What the three find dialogs of the main editor share: the search box, the
// direction group, 次を検索 and キャンセル. They are loaded once and afterwards
// only hidden and shown, so that what they hold lasts as long as the program. The
// editor command that opens one disables its menu item; キャンセル (or Esc, or
// the editor hiding the dialog) hides it and enables the item again. Positions
// are the view's, counted from 0; -1 stands for no hit.
class FindDialog : public Form {
public:
    // The dialog's editor view and menu item, as members of the editor.
    using ViewOf = RichTextBox *Frm編集::*;
    using MenuItemOf = QAction *Frm編集::*;

    FindDialog(Forms &forms, const QString &caption, ViewOf view, MenuItemOf menuItem);

    Label *Label1;
    QLineEdit *Text1;
    QGroupBox *Frame1;
    std::array<OptionButton *, 2> Option1{};
    Label *Label2;
    Label *Label3;
    CommandButton *Command1;
    CommandButton *Command2;

    // Shows the dialog in front of the editor window, not modal.
    void showOwnedBy(Form &owner);
    virtual void Command1_Click() = 0;
    virtual void Command2_Click();
    // Hides the dialog and enables the editor's menu item again.
    void dismiss();

    void Form_Load() override;
    void Form_KeyPreview(int &keyCode, int shift) override;
    // Closing the dialog from its title bar hides it as キャンセル does.
    void Form_QueryUnload(int &cancel, int unloadMode) override;

protected:
    // Places the controls that every find dialog has: the search box and the
    // direction group in a column from `fieldLeft`, 次を検索 and キャンセル at
    // `buttonLeft`.
    void placeControls(double fieldLeft, double fieldWidth, double frameTop, double buttonLeft);
    // Tab goes from the search box through `fields` (the dialog's other boxes) and
    // `buttons` (the dialog's own) to キャンセル, then to 次を検索 and the directions.
    void orderTabs(std::initializer_list<QWidget *> fields, std::initializer_list<QWidget *> buttons);
    Frm編集 &editor();
    RichTextBox &view();
    bool downwards() const { return Option1[1]->Value(); }
    // Colours the view's selection; not an edit of the text.
    void colourSelection(Colour colour);
    // How far left of the editor's centre the dialog stands, in twips.
    double leftOffset_ = 0;

private:
    ViewOf view_;
    MenuItemOf menuItem_;
};

// 編集画面内検索: finds in the edit view, and hands over to the replace dialog.
class frm検索 : public FindDialog {
public:
    static constexpr const char *formName = "frm検索";
    explicit frm検索(Forms &forms);

    CommandButton *Command3;
    int findpos = -1;

    void Form_Activate() override;
    void Command1_Click() override;
    void Command3_Click();
};

// 置換: finds, replaces the current hit, or replaces every hit in one direction.
class frm置換 : public FindDialog {
public:
    static constexpr const char *formName = "frm置換";
    explicit frm置換(Forms &forms);

    Label *Label4;
    QLineEdit *Text2;
    CommandButton *Command3;
    CommandButton *Command4;
    int findpos = -1;
    // Replace-all: 0 idle, 1 running, 99 no more hits.
    std::int16_t tikan = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click() override;
    void Command2_Click() override;
    void Command3_Click();
    void Command4_Click();

private:
    void replaceHit();
    void notFound(const QString &message);
    int lastpos_ = -1;
};

// 全ファイル内検索: walks the hits of the whole read view down and back up.
class frm読出しファイル内検索 : public FindDialog {
public:
    static constexpr const char *formName = "frm読出しファイル内検索";
    explicit frm読出しファイル内検索(Forms &forms);

    void Command1_Click() override;

private:
    void startWalk();
    void findDown();
    void findUp();
    void showHit(int hit);

    // The hits of the current walk in text order; `hitidx_` is the selected one
    // (-1 before the first).
    std::vector<int> hitpos_;
    int hitidx_ = -1;
    // The last downward search found nothing: the next one starts from the top.
    bool walkEnded_ = false;
    // The editor's count of read-view fills when the walk began: a walk holds
    // positions in the text it was made on.
    int walkFills_ = 0;
    QString findtext_;
    QString prevtext_;
};
