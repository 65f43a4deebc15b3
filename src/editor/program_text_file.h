#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class Prompts;

// Writes program text, each line in code page 932 followed by CR LF, in place of
// the file at `path`: the old file is replaced only once the whole text is written
// (or, written in place, its old bytes are kept until then: writeBytes).
// When a line would not read back from the file as itself (a character that code
// page 932 cannot hold, an LF at its end that the line end would take in), or the
// file cannot be written, nothing changes on disk, the user is told
// why with the path, and the result is false. A write into the file itself that
// fails half-way says what the file holds then: its old bytes again, or, when they
// could not be written back, where the copy of them is.
bool saveProgramText(Prompts &prompts, const QString &path, const QStringList &lines);

// The lines in which an editor writes its text (lines separated by CR LF): the
// text's lines, then one empty line, so that the file ends with two line ends. A
// text that ends with two line ends already, as every text read from a file that
// an editor saved does, is written as it stands, so that saving it again and
// again gives the same file.
QStringList savedTextLines(const QString &text);

// Writes the bytes in place of the file at `path`, the old file replaced only once
// all of them are written; when the file cannot be written, nothing changes on disk
// and the result is why, in the words of a failed save's message.
std::optional<QString> fileUnwritten(const QString &path, const QByteArray &bytes);

// The message of a failed save: "ファイルを保存できませんでした", the path and the
// reason, each on a line of its own.
QString saveFailure(const QString &path, const QString &reason);
