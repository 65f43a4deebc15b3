/*
 * Empties the program buffer at two depths: lines, index, marks and pages alone, or also the
 * loaded flag and the page buttons.
 */
#include "program_buffer.h"

namespace {

void clearLinesAndIndex(ProgramBuffer &buffer)
{
    // Each line is emptied in place, so the vector keeps its size and every line index stays
    // valid.
    for (QString &line : buffer.filelines)
        line.clear();
    buffer.progstart.fill(0);
    buffer.progmark.fill(0);
}

void clearPage(ProgramBuffer &buffer, int page)
{
    buffer.pagetext[page].clear();
    buffer.pageSeparators[page].clear();
}

} // namespace

void ProgramBuffer::clearArrays()
{
    clearLinesAndIndex(*this);
    for (int i = 0; i < pageCount; ++i)
        clearPage(*this, i);
}

void emptyBuffer(ProgramBuffer &buffer, PageButtonSink &buttons)
{
    clearLinesAndIndex(buffer);
    buffer.fileloaded = 0;
    for (int i = 0; i < ProgramBuffer::pageCount; ++i) {
        clearPage(buffer, i);
        buttons.setCaption(i, QString());
        buttons.setVisible(i, true);
    }
}
