#include "program_buffer.h"

namespace {

void clearLinesAndIndex(ProgramBuffer &buffer)
{
    for (QString &line : buffer.filelines)
        line.clear();
    buffer.progstart.fill(0);
    buffer.progmark.fill(0);
}

} // namespace

void ProgramBuffer::clearArrays()
{
    clearLinesAndIndex(*this);
    for (QString &text : pagetext)
        text.clear();
}

void emptyBuffer(ProgramBuffer &buffer, PageButtonSink &buttons)
{
    clearLinesAndIndex(buffer);
    buffer.fileloaded = 0;
    for (int i = 0; i < ProgramBuffer::pageCount; ++i) {
        buffer.pagetext[i].clear();
        buttons.setCaption(i, QString());
        buttons.setVisible(i, true);
    }
}
