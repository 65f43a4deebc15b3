#include "frm_memo.h"
#include "frm_edit.h"

#include "backplot/drawing_input.h"
#include "platform/windows/forms.h"
#include "platform/prompts/program_fetch.h"
#include "platform/windows/rich_text_box.h"

#include <QDir>

#include <exception>

namespace {

constexpr Colour darkBlue = 0xC00000;

}

// The drawing command: the lathe type of the main editor, never asked; the window
// maximised with its controls hidden, then the run on the window itself.
void frmMemo::Command5_Click()
{
    if (drawing())
        return;
    engine_.myhnum(0, QStringLiteral("00"), 0);
    engine_.state().lathemode =
        forms().get<Frm編集>().Tag.get() == QLatin1String("m") ? QStringLiteral("m") : QStringLiteral("t");
    maximize();
    host_.hideControls();
    canvas_.box(0, 0, Width(), Height(), darkBlue);
    try {
        engine_.byouga();
    } catch (const std::exception &error) {
        giveBackControls();
        forms().prompts().msgBox(QStringLiteral("描画を続けられませんでした\r\n") + QString::fromUtf8(error.what()));
        return;
    }
    giveBackControls();
}

// A run that ends because the window was closed, or that a failure ends, leaves the
// controls hidden: they come back, the keyboard in the text, as after a run that
// the user left.
void frmMemo::giveBackControls()
{
    if (!RichTextBox1->isHidden())
        return;
    host_.showControls();
    host_.focusEditView();
    canvas_.box(0, 0, Width(), Height(), colours::buttonFace);
    surface_->paintNow();
    engine_.state().bflg = 0;
}

void frmMemo::Form_KeyDown(int &keyCode, int shift)
{
    Q_UNUSED(shift);
    if (drawing())
        drawingKeyDown(engine_.state(), keyCode);
}

// Clicks count only while the controls are hidden for a drawing run.
void frmMemo::Form_MouseDown(int button, int shift, double x, double y)
{
    Q_UNUSED(shift);
    if (Command1->isHidden())
        drawingMouseDown(engine_.state(), button, x, y);
}

void frmMemo::fetchProgram(const QString &name, Prompts &boxes)
{
    const QString folder = captionFolder();
    fetchCalledProgram(boxes, folder.isEmpty() ? QDir::currentPath() : folder, name, false);
}
