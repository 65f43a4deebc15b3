/*
 * Marks the text changed unless an asProgram call is running.
 */
#include "user_edits.h"

#include "platform/windows/rich_text_box.h"

void UserEdits::watch(RichTextBox &view)
{
    view.Change = [this] {
        if (programEdits_ == 0)
            changed_ = true;
    };
}
