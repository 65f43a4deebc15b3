#include "frm_edit.h"
#include "text_size.h"

#include "platform/windows/rich_text_box.h"

void Frm編集::文字大_Click()
{
    asProgram([&] { largerText(*RichTextBox2, Colour(myrich2co)); });
}

void Frm編集::文字小_Click()
{
    asProgram([&] { smallerText(*RichTextBox2, Colour(myrich2co)); });
}

// F5: the dark scheme (yellow on black) and the light one (navy on silver) in turn.
void Frm編集::switchColourScheme()
{
    const bool dark = editBackColour_ == colours::black || editBackColour_ == 0x80000012;
    editBackColour_ = dark ? Colour(0xC0C0C0) : colours::black;
    const Colour text = dark ? Colour(0x800000) : colours::yellow;
    myrich2co = float(text);
    paintBackColor(*RichTextBox2, editBackColour_);
    asProgram([&] { formatWholeText(*RichTextBox2, [&] { RichTextBox2->setSelColor(text); }); });
}
