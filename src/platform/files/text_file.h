#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Program files are code page 932 text. Reading: a line ends at CR, CR LF or LF CR;
// in a text that holds no CR at all, a lone LF ends a line too (files written by
// Linux tools would otherwise read as one line); elsewhere a lone LF stays inside
// the line. Written lines end with CR LF. Every reader of program text, the settings
// file and the hand-over file goes through lineViews (splitLines and
// readTextLines use it).

// Reading keeps every byte: a byte that code page 932 cannot map, alone or as the
// lead byte of a pair it does not assign, reads as its stand-in, the lone surrogate
// U+DC00 + byte, and the byte after such a lead byte is read on its own. Writing
// turns each stand-in back into its byte, so that bytes read and written again are
// the same bytes (a character with two codes in the table comes back as the
// table's code, unless that code would join the byte of a stand-in just before it
// into a pair: then as the first of its codes that does not, and the code it was
// read with is such a code). A character the code
// page cannot hold (any other surrogate included) does not read back as itself
// from the bytes written for it.
QString decodeCp932(const QByteArray &bytes);
// The stand-in of byte b is standInBase + b.
inline constexpr char16_t standInBase = 0xDC00;
QByteArray encodeCp932(const QString &text);
// Whether the character at `i` is a stand-in: a lone surrogate U+DC80 to U+DCFF,
// not the second half of a character beyond U+FFFF.
bool isStandInAt(QStringView text, qsizetype i);
// Decodes the run of bytes from 0x80 up that starts at `from`, with the trail byte
// of each pair in it, into `out` from `length` on, which it advances; returns where
// the run ends. A text read as its ASCII bytes, each its own character, and these
// runs is decodeCp932's text.
qsizetype decodeCp932Run(QByteArrayView bytes, qsizetype from, char16_t *out, qsizetype &length);

// The lines of decoded text by the rule above, as views into it; a final line
// without an end counts, a final line end adds no empty line.
std::vector<QStringView> lineViews(QStringView text);
// The same for a part of a text, with whether the whole text holds no CR.
std::vector<QStringView> lineViews(QStringView text, bool lfEndsLines);
// Where the line after the line end at `end` starts: past a CR, and past the LF
// after it, or past an LF in a text without CR.
qsizetype lineStartAfter(QStringView text, qsizetype end, bool lfEndsLines);
// Where the content of the line from `start` to its line end at `end` ends: before
// an LF that comes before the CR.
qsizetype lineContentEnd(QStringView text, qsizetype start, qsizetype end, bool lfEndsLines);
// The same lines as texts of their own.
QStringList splitLines(const QString &text);
// The end of a written line.
inline const QString crlf = QStringLiteral("\r\n");

// Reads a whole file as decoded text. Raises "file not found" when the path names
// nothing or the file cannot be opened, and "path/file access error" when it
// names something that is not a regular file (a folder, a device, a FIFO, a
// socket): such a file is never opened, since reading one may never end.
QString readText(const QString &path);
// The same as bytes, not decoded.
QByteArray readBytes(const QString &path);
// The same as lines.
QStringList readTextLines(const QString &path);

// Writes the lines, each followed by CR LF, through a staging file of a short name
// in the file's folder that takes the old file's place only when the whole text has
// been written, so a failed write leaves the old file whole. A file that a new one
// cannot stand for (one with other names, one whose owner, group, ACL or user
// attributes a new file cannot take, one in a folder that takes no new file) is written in place
// instead, its old bytes kept until the new ones are written (writeInPlace, which
// raises InPlaceWriteFailure when that write fails). Through a link, the file the
// link names, by the bytes of its target, in the folder the system finds for it,
// takes the text; the link stays. Raises "path not found" when the folder is
// missing, "path/file access error" when the path names something that is not a
// regular file, and "permission denied" when the file is read-only (its owner write
// bit is clear, whoever runs the program) or cannot be written or replaced, or a
// link on the way cannot be followed.
void writeTextLines(const QString &path, const QStringList &lines);
// The same for bytes, written as they are.
void writeBytes(const QString &path, const QByteArray &bytes);
