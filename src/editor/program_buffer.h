#pragma once

#include "page_buttons.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The main editor's program buffer: one NC program file held as lines,
// indexed by program and cut into pages of 1,000 line indices. The window
// `Frm編集` owns one ProgramBuffer for as long as it lives; its fields are the
// window-level state of the editor, and nothing of it is stored on disk.
//
// The buffer is large (30,001 lines), so it is never copied: the window holds it
// and every function takes it by reference.
struct ProgramBuffer {
    // Limits.
    static constexpr int lastLineIndex = 30000; // filelines(0 to 30,000)
    static constexpr int maxLinesRead = 25999;  // header and program lines of a file together
    // Lines of an editor's text: its save ends it with an empty line, and the file
    // is then read whole.
    static constexpr int maxLinesEdited = maxLinesRead - 1;
    static constexpr int lastListIndex = 200;   // progstart and progmark (0 to 200)
    static constexpr int maxPrograms = 199;     // so that the list with its free entry has pend <= 200
    static constexpr int pageCount = PageButtonSink::count; // pagetext(0 to 26), one page per button
    static constexpr int pageLines = 1000;      // a page boundary at every multiple of 1,000
    static constexpr int maxLineLength = 10000;     // characters of one line that the views show at once
    static constexpr int maxTextLength = 4000000;   // characters of the lines read, together

    ProgramBuffer() = default;
    ProgramBuffer(const ProgramBuffer &) = delete;
    ProgramBuffer &operator=(const ProgramBuffer &) = delete;

    // The program lines as read: the first line after the header at index 1; index 0
    // stays empty.
    std::vector<QString> filelines = std::vector<QString>(lastLineIndex + 1);
    // progstart(k): the line index at which program k starts, for k = 1 to pend - 1;
    // progstart(pend): one past the last line read.
    std::array<std::int16_t, lastListIndex + 1> progstart{};
    // Join marks, -1 = marked.
    std::array<std::int16_t, lastListIndex + 1> progmark{};
    // The read-view text of each page.
    std::array<QString, pageCount> pagetext;
    // The lines of each page text, counted from 0, that are the separator lines put
    // between its programs (not file lines that read the same).
    std::array<QList<int>, pageCount> pageSeparators;
    // The header lines, each followed by CR LF.
    QString headtext;
    // 1 = a file is in the buffer; 0 = the next command that needs it reads the file.
    std::int16_t fileloaded = 0;
    // The window's `p` at the end of the previous fileload call.
    std::int16_t lastp = 0;
    // The text of the free-writing entry; its lines end with LF.
    static inline const QString defaultFreeText = QStringLiteral("O0999\n(自由書き込み領域)\nM30\n");
    QString freetext = defaultFreeText;
    // The read view's text length when page 0 was last shown; -1 = not recorded
    // since the last reading.
    double rtb1len = -1;

    // Value -1's clearing (among the first steps of fileload): every line and page text
    // empty, every program start and join mark 0. Nothing else changes.
    void clearArrays();
};

// Emptying the buffer (fileload value 0 with the buffer loaded), steps 1 and 3 and
// the buffer's part of step 2: every line empty, every program start and join mark 0,
// `fileloaded` = 0, every page text and page-button caption empty and every page
// button visible. The window does the rest: join mode off (`Label2`), the program
// list cleared, `RichTextBox2` = " ", `Label1` empty, the end steps.
void emptyBuffer(ProgramBuffer &buffer, PageButtonSink &buttons);
