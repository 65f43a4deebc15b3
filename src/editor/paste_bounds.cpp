/*
 * Limits pastes into an editor's text box and reports refusals.
 */
#include "paste_bounds.h"

#include "program_buffer.h"

#include "platform/windows/forms.h"
#include "platform/windows/plain_text_box.h"
#include "platform/prompts/prompts.h"

void boundEditorPastes(PlainTextBox &box, Forms &forms)
{
    box.setPasteBounds({ProgramBuffer::maxLinesEdited, ProgramBuffer::maxLineLength});
    // The handler keeps a reference to forms, which must outlive it.
    box.PasteRefused = [&forms](const QString &why) { forms.prompts().msgBox(why); };
}
