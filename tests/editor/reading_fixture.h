#pragma once

#include "editor/buffer_reading.h"
#include "editor/page_buttons.h"
#include "editor/program_buffer.h"

#include "qstring_printer.h"

#include <QString>
#include <QStringList>

// One editor's buffer and page buttons, read from lines made up in the test.
struct Reader {
    ProgramBuffer buffer;
    PlainPageButtons buttons;

    BufferReading read(const QStringList &lines) { return readProgramLines(buffer, buttons, lines); }

    // The window's calling order starts with an emptying: empty captions, all visible.
    BufferReading readAfterEmptying(const QStringList &lines)
    {
        emptyBuffer(buffer, buttons);
        return read(lines);
    }

    // Captions of buttons 0 to 26, empty and hidden ones as they are.
    QStringList captions() const
    {
        QStringList all;
        for (const QString &caption : buttons.captions)
            all.append(caption);
        return all;
    }
};

// `count` lines: a program start "O0001" (numbered from `firstProgram`) every
// `programLength` lines, motion lines between them.
inline QStringList programLines(int count, int programLength, int firstProgram = 1)
{
    QStringList lines;
    lines.reserve(count);
    int program = firstProgram;
    for (int i = 0; i < count; ++i) {
        if (i % programLength == 0)
            lines.append(QStringLiteral("O%1(PART %2)").arg(program++, 4, 10, QLatin1Char('0')).arg(i));
        else
            lines.append(QStringLiteral("G01X%1.Z-%2.F0.2").arg(i % 97).arg(i % 1013));
    }
    return lines;
}

// `count` header lines that never end the header.
inline QStringList headerLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("% header line %1").arg(i));
    return lines;
}
