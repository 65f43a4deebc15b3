#include "frm_edit.h"

#include "platform/windows/control_events.h"
#include "platform/windows/plain_text_box.h"
#include "platform/windows/rich_text_box.h"

#include <QAction>
#include <QLineEdit>

void Frm編集::connectViewEvents()
{
    QObject::connect(個別プログラム名表示, &QAction::triggered, client(), [this] { 個別プログラム名表示_Click(); });
    QObject::connect(編集, &QAction::triggered, client(), [this] { 編集_Click(); });
    QObject::connect(w画面, &QAction::triggered, client(), [this] { w画面_Click(); });
    QObject::connect(文字大, &QAction::triggered, client(), [this] { 文字大_Click(); });
    QObject::connect(文字小, &QAction::triggered, client(), [this] { 文字小_Click(); });

    ControlEvents &edit = ControlEvents::of(*RichTextBox2);
    edit.KeyDown = [this](int &keyCode, int shift) { RichTextBox2_KeyDown(keyCode, shift); };
    edit.GotFocus = [this] { RichTextBox2_GotFocus(); };
    ControlEvents &read = ControlEvents::of(*RichTextBox1);
    read.KeyDown = [this](int &keyCode, int shift) { RichTextBox1_KeyDown(keyCode, shift); };
    read.GotFocus = [this] { RichTextBox1_GotFocus(); };
    ControlEvents::of(*Text1).KeyDown = [this](int &keyCode, int shift) { Text1_KeyDown(keyCode, shift); };
    ControlEvents &list = ControlEvents::of(*Text2);
    list.KeyDown = [this](int &keyCode, int shift) { Text2_KeyDown(keyCode, shift); };
    list.GotFocus = [this] { Text2_GotFocus(); };
    list.LostFocus = [this] { Text2_LostFocus(); };
    Label2->Click = [this] { Label2_Click(); };

    surface_->MouseDown = [this](int button, int shift, double x, double y) {
        Form_MouseDown(button, shift, x, y);
        Form_Click();
    };
    surface_->DblClick = [this] { Form_DblClick(); };
    surface_->KeyDown = [this](int &keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    canvas_.setBackColor(colours::buttonFace);

    // A change of characters that the program did not make itself (typing, a paste
    // by the mouse, a drop, a replacement, an undo) is the user's edit; the
    // program's own fills run through asProgram, and its sizes and colours change
    // no character. An undo or a redo leaves the edit text in the colour scheme and
    // size it shows.
    RichTextBox2->keepOneFormat();
    RichTextBox2->Change = [this] {
        if (programEdits_ == 0)
            richtext2henkou = 3;
    };
    RichTextBox1->Change = [this] {
        if (programEdits_ == 0)
            readViewTyped_ = true;
    };
}
