#include "frm_edit.h"

#include "platform/rich_text_box.h"

namespace {

constexpr double sizeStep = 2;
constexpr double largestBeforeStep = 72;
constexpr double smallestBeforeStep = 3;

// Runs `format` on the whole text of the view selected, then gives the selection
// back its start and length.
template <typename Format>
void formatWholeText(RichTextBox &view, Format format)
{
    const int start = view.SelStart();
    const int length = view.SelLength();
    view.setSelStart(0);
    view.setSelLength(view.TextLength());
    format();
    view.setSelStart(start);
    view.setSelLength(length);
}

} // namespace

void Frm編集::文字大_Click()
{
    const auto size = RichTextBox2->SelFontSize();
    if (size && *size < largestBeforeStep)
        stepTextSize(sizeStep);
}

void Frm編集::文字小_Click()
{
    const auto size = RichTextBox2->SelFontSize();
    if (size && *size > smallestBeforeStep)
        stepTextSize(-sizeStep);
}

// The whole edit text takes the size of its first ten characters plus `step`, and
// the text colour.
void Frm編集::stepTextSize(double step)
{
    const int start = RichTextBox2->SelStart();
    const int length = RichTextBox2->SelLength();
    const auto fallback = RichTextBox2->SelFontSize();
    RichTextBox2->setSelStart(0);
    RichTextBox2->setSelLength(10);
    const double first = RichTextBox2->SelFontSize().value_or(fallback.value_or(0));
    RichTextBox2->setSelStart(start);
    RichTextBox2->setSelLength(length);
    asProgram([&] {
        formatWholeText(*RichTextBox2, [&] {
            RichTextBox2->setSelFontSize(first + step);
            RichTextBox2->setSelColor(Colour(myrich2co));
        });
    });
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
