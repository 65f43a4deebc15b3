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

// The whole text with each break as CR LF.
QString text(const QTextDocument &doc);

// `text` with each break (CR LF, a lone CR or a lone LF) as one LF, the form in
// which a QTextDocument takes text in.
QString withLfBreaks(const QString &text);

}
