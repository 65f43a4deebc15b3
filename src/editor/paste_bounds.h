#pragma once

class Forms;
class PlainTextBox;

// Bounds a text box of an editor window to what its file holds: a paste or a drop
// that would make a line longer than ProgramBuffer::maxLineLength, or more lines
// than a saved file gives back whole when it is read again, is refused with a
// message box.
void boundEditorPastes(PlainTextBox &box, Forms &forms);
