#pragma once

#include "page_buttons.h"
#include "program_buffer.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Reading a file into the program buffer, also a file without a program line.
//
// The reading fills the buffer (`filelines`, `progstart`, `headtext`, `fileloaded`,
// `rtb1len`) and the page-button captions and visibility; what else it does to the
// window comes back as data that the window applies, in this order:
//   - `読出し画面保存`.`Enabled` = false (every reading);
//   - the program-list area cleared (every reading);
//   - `RichTextBox1`.`SelColor` = 255 (red), `RichTextBox1`.`Text` = `readView`,
//     and after a complete reading `RichTextBox1`.`SelColor` = 0 (black);
//   - each of `messages` in a message box (default title, OK);
//   - `pend` and `p` set from the result;
//   - after a complete reading only, the page texts built;
//   - the end steps of fileload.

namespace bufferText {
// No line of the file ended the header (an empty file included).
inline const QString noProgramLine = QStringLiteral("Oを頭にしたファイル名がありませんでした");
// A line was left unread because header and program lines together reached 25,999.
inline const QString tooManyLines =
    QStringLiteral("26000行を超えるファイルは編集できません 前半の25999行までを読み込みます");
// The reading stopped before the 200th program start.
inline const QString tooManyPrograms =
    QStringLiteral("199を超えるプログラムは編集できません 前半の199プログラムまでを読み込みます");
// The file could not be read: this, CR, and its path.
QString cannotRead(const QString &path);
// The file is not read since one of its lines (the first, `number` counted from 1)
// is longer than ProgramBuffer::maxLineLength: this, CR, its path, CR, the line
// and the limit; when that line holds an LF, also why the LF ends no line there.
QString lineTooLong(const QString &path, qsizetype number, bool holdsLf);
// The file is not read since the lines to be read are longer than
// ProgramBuffer::maxTextLength together: this, CR, its path, CR and the limit.
QString textTooLong(const QString &path);
// A window that shows the whole file does not take it since it has more lines
// than ProgramBuffer::maxLinesRead: this, CR, its path, CR and the limit.
QString tooManyLinesToShow(const QString &path);
}

struct BufferReading {
    enum class Outcome {
        Complete,      // a line ended the header: the programs are in the buffer
        NoProgramLine, // the file ended within its header (or was empty)
        Unreadable,    // the file could not be read: the buffer holds no line of it
        Refused,       // the file is too long to show (programFileRefusal): the buffer holds no line of it
    };

    Outcome outcome = Outcome::Complete;
    // The read view's text after the reading: the header lines, each with CR LF
    // (the same text as the buffer's `headtext`). Written once per reading.
    QString readView;
    // The messages to show, in order.
    QStringList messages;
    // The number of list entries: the programs found plus the free-writing entry
    // (1 when no program was found).
    std::int16_t pend = 1;
    // The window's `p` after the reading: 0 after a complete reading, else 1.
    std::int16_t p = 1;

    bool programFound() const { return outcome == Outcome::Complete; }
};

// Reads the lines of a file (as readTextLines gives them) into the buffer. Lines
// past the limits are left unread with their message: at most 25,999 header and
// program lines together, at most 199 programs.
BufferReading readProgramLines(ProgramBuffer &buffer, PageButtonSink &buttons, const QStringList &lines);

// Why the buffer does not take the file at `path`, if it does not: its lines to be
// read are more than the views could show at once (each step would take seconds).
// bufferText::lineTooLong when one of them is longer than
// ProgramBuffer::maxLineLength, bufferText::textTooLong when together they are
// longer than ProgramBuffer::maxTextLength. Nothing for a file that cannot be read.
std::optional<QString> programFileRefusal(const QString &path);

// Why a window that shows the whole file at `path` does not take it, if it does
// not: programFileRefusal's limits over every line of the file,
// bufferText::tooManyLinesToShow for a file of more lines than the buffer reads
// (each line is a paragraph of the text box, which would take seconds to fill),
// and bufferText::textTooLong for a file longer than the bytes that decide a
// reading. Nothing for a file that cannot be read.
std::optional<QString> wholeFileRefusal(const QString &path);

// Why the buffer does not take the file at `path`, if it does not: the reasons of
// programFileRefusal, or bufferText::cannotRead(path) for a file that cannot be read.
std::optional<QString> readingRefusal(const QString &path);

// Reads the file at `path` into the buffer. A file that cannot be read gives the
// outcome Unreadable with the message bufferText::cannotRead(path); a file that
// programFileRefusal refuses gives the outcome Refused with its message. The buffer
// is then left as after reading an empty file (`headtext` empty, the page buttons
// untouched but for button 0's caption " 1"), without the no-program message.
BufferReading readProgramFile(ProgramBuffer &buffer, PageButtonSink &buttons, const QString &path);
