#include "frm_edit.h"
#include "find_dialogs.h"
#include "program_list.h"

#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

#include "runtime/number_text.h"

namespace {

const QString joinOnCaption = QStringLiteral("結合:右ｸﾘｯｸ 結合ﾓｰﾄﾞ解除:ｽﾍﾟｰｽ 全選択:* 全解除:/");
const QString joinOffCaption = QStringLiteral("結合ﾓｰﾄﾞ：ｽﾍﾟｰｽ or ここをｸﾘｯｸ");

}

// Selects entry `program` of the list: redraws the list and, unless the list is
// only being opened (`flglock` = 1), puts the program's text into the edit view.
void Frm編集::selectProgram(std::int16_t program, bool marktoggle)
{
    if (program < 1 || program > pend)
        return;
    if (flglock != 1) {
        // The free-writing entry keeps what was typed there, also when a mark
        // toggle moves on from it.
        keepFreeText();
        if (!marktoggle)
            asProgram([&] { RichTextBox2->setText(QStringLiteral(" ")); });
    }
    drawList(program, marktoggle);
    if (flglock == 1)
        return;
    const Colour textColour = Colour(myrich2co);
    if (program != pend) {
        fillEditView(programList::programText(buffer_, program, pend), textColour);
        freeEntryShown_ = false;
    }
    forms().get<frm検索>().Tag = QString();
    // An entry emptied by the user starts again from its default text.
    if (buffer_.freetext.isEmpty())
        buffer_.freetext = ProgramBuffer::defaultFreeText;
    if (program == pend) {
        Label1->setCaption(Str(program) + u':' + programList::freeEntryCaption);
        fillEditView(buffer_.freetext, colours::yellow);
        freeEntryShown_ = true;
    } else if (marktoggle && !joinMode()) {
        return;
    } else {
        Label1->setCaption(Str(program) + u':' + buffer_.filelines[buffer_.progstart[program]]);
    }
    RichTextBox2->setVisible(true);
}

// While the edit view shows the free-writing entry, what it holds is the entry's
// text.
void Frm編集::keepFreeText()
{
    if (freeEntryShown_)
        buffer_.freetext = RichTextBox2->Text();
}

// The new text takes the colour throughout.
void Frm編集::fillEditView(const QString &text, Colour colour)
{
    asProgram([&] {
        RichTextBox2->setSelStart(0);
        RichTextBox2->setSelLength(1);
        RichTextBox2->setSelColor(colour);
        RichTextBox2->setText(text);
        RichTextBox2->setSelColor(colour);
    });
}

void Frm編集::drawList(std::int16_t selected, bool marktoggle)
{
    programList::Drawing drawing;
    drawing.pend = pend;
    drawing.p = selected;
    drawing.joinMode = joinMode();
    drawing.marktoggle = marktoggle;
    programList::draw(canvas(), buffer_, drawing);
    surface_->update();
}

void Frm編集::clearList()
{
    programList::clear(canvas());
    surface_->update();
}

void Frm編集::joinIndicator()
{
    p = buffer_.lastp;
    Label2->setBackColor(colours::buttonFace);
    for (int i = 1; i <= pend; ++i)
        if (buffer_.progmark[i] == -1) {
            Label2->setBackColor(colours::yellow);
            break;
        }
}

bool Frm編集::joinMode() const
{
    return Label2->BackColor() == colours::yellow;
}

void Frm編集::setJoinMode(bool on)
{
    if (on) {
        Label2->setCaption(joinOnCaption);
        Label2->setBackColor(colours::yellow);
    } else {
        Label2->setBackColor(colours::buttonFace);
        Label2->setCaption(joinOffCaption);
    }
}

void Frm編集::Label2_Click()
{
    setJoinMode(!joinMode());
}
