#pragma once

#include <QString>

class QTextDocument;

// Positions in a text as the users' rich text box counted them: UTF-16 units from
// 0, each line break counting two (CR LF). A QTextDocument holds the same text as
// blocks, one per line, and counts a break as one (the block's end), so a break
// adds one unit per block before the position: units = Qt position + the block
// number of the block that holds it. The mapping goes through the document's own
// block tables (QTextDocument::findBlock and findBlockByNumber), never by walking
// the text from its start.
namespace textpos {

// The text's length in units: its characters plus two for every break.
int length(const QTextDocument &doc);

// The units before Qt position `qtPos` (clamped to the document).
int toUnits(const QTextDocument &doc, int qtPos);

// What a position between the CR and the LF of a break becomes: the break's start
// (before its CR), or its end (after its LF, the next line's start).
enum class InBreak { start, end };

// The Qt position of `units`, clamped to 0 .. length(doc). A position inside a
// break goes to its start or end as `inBreak` says.
int toQt(const QTextDocument &doc, int units, InBreak inBreak);

// A lone LF inside a line, as a file with CR line ends holds it, is one character
// of its line as program text has it: the document holds it as a line separator
// (U+2028), which QTextDocument keeps inside its block and shows as a new row of
// the same line. It counts one unit, as the LF it stands for; code page 932 has
// no U+2028, so it stands for nothing else.

// The whole text with each break as CR LF, each line separator as LF.
QString text(const QTextDocument &doc);

// `text` in the form in which a QTextDocument takes text in: each break as one LF,
// each lone LF inside a line as a line separator. A break is CR LF or a lone CR, or,
// in a text without CR, a lone LF (as when a file is read).
QString withLfBreaks(const QString &text);

}
