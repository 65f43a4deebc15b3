/*
 * Changes size and colour through the view's selection, which is saved before each step and put
 * back afterwards. The public steps check the limits, stepTextSize works out the new size, and
 * formatWholeText applies it to the whole text.
 */
#include "text_size.h"

#include "platform/windows/rich_text_box.h"

namespace {

constexpr double sizeStep = 2;
constexpr double largestBeforeStep = 72;
constexpr double smallestBeforeStep = 3;

void stepTextSize(RichTextBox &view, double step, Colour colour)
{
    const int start = view.SelStart();
    const int length = view.SelLength();
    const auto fallback = view.SelFontSize();
    view.setSelStart(0);
    view.setSelLength(10);
    // When the first ten characters report no size, the user's selection supplies it. A first size
    // of 12 makes the whole text 14 or 10.
    const double first = view.SelFontSize().value_or(fallback.value_or(0));
    view.setSelStart(start);
    view.setSelLength(length);
    formatWholeText(view, [&] {
        view.setSelFontSize(first + step);
        view.setSelColor(colour);
    });
}

} // namespace

void formatWholeText(RichTextBox &view, const std::function<void()> &format)
{
    const int start = view.SelStart();
    const int length = view.SelLength();
    view.setSelStart(0);
    view.setSelLength(view.TextLength());
    // `format` must not change the text's length, or the start and length restored below would
    // mark other characters.
    format();
    view.setSelStart(start);
    view.setSelLength(length);
}

void largerText(RichTextBox &view, Colour colour)
{
    const auto size = view.SelFontSize();
    if (size && *size < largestBeforeStep)
        stepTextSize(view, sizeStep, colour);
}

void smallerText(RichTextBox &view, Colour colour)
{
    const auto size = view.SelFontSize();
    if (size && *size > smallestBeforeStep)
        stepTextSize(view, -sizeStep, colour);
}
