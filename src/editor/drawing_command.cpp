#include "frm_edit.h"

#include "backplot/drawing_input.h"
#include "platform/windows/forms.h"
#include "platform/prompts/program_fetch.h"

#include "runtime/resume_next.h"

#include <QFileInfo>
#include <QMenuBar>

Prompts &Frm編集::prompts() { return forms().prompts(); }

bool Frm編集::drawing() const { return engine_.run() != nullptr; }

// The drawing command: the edit layout, every control hidden, the lathe type asked,
// then the run on the window itself.
void Frm編集::描画_Click()
{
    if (drawing())
        return;
    engine_.myhnum(0, QStringLiteral("0"), 0);
    qflg = 0;
    編集_Click();
    myhide();
    resumeNext([&] { host_.showControls(); });
    resumeNext([&] { host_.hideControls(); });
    canvas_.box(0, 0, ScaleWidth(), ScaleHeight(), colours::buttonFace);
    if (!askLatheType()) {
        host_.showControls();
        canvas_.box(0, 0, ScaleWidth(), ScaleHeight(), colours::buttonFace);
        surface_->paintNow();
        編集_Click();
        return;
    }
    mybflg = QString();
    engine_.byouga();
    if (qflg == 9999) {
        qflg = 0;
        return;
    }
    編集_Click();
    if (std::exchange(activationPending_, false))
        Form_Activate();
}

// Asks for the lathe type with the current one proposed; an empty or cancelled
// answer keeps the type and declines the drawing.
bool Frm編集::askLatheType()
{
    if (Tag.get().isEmpty())
        Tag = QStringLiteral("t");
    const QString prompt = QStringLiteral("描画モード\n") + Label1->Caption() + QStringLiteral("\n立て旋盤用描画:t 横型旋盤用:m");
    const QString answer =
        prompts().inputBox(prompt, QString(), Tag, ScreenPos{int(Width() / 3), int(Height() - 3500)});
    if (answer.isEmpty())
        return false;
    Tag = answer == QLatin1String("m") || answer == QLatin1String("M") ? QStringLiteral("m") : QStringLiteral("t");
    return true;
}

void Frm編集::Form_KeyDown(int &keyCode, int shift)
{
    Q_UNUSED(shift);
    if (drawing())
        drawingKeyDown(engine_.state(), keyCode);
}

void Frm編集::fetchProgram(const QString &name, Prompts &boxes)
{
    const QString folder = fname.isEmpty() ? QString() : QFileInfo(fname).absolutePath();
    fetchCalledProgram(boxes, folder, name, true);
}
