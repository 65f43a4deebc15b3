#pragma once

#include "runtime/run_error.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;
class QFileDevice;

// Whether the file has other names (hard links): a new file put in its place by a
// rename would take over this name alone.
bool hasOtherNames(const QString &path);

// Writes the bytes and flushes them, errno cleared before each call, so that a
// failure leaves in errno what that call set (or 0).
bool writeAndFlush(QFileDevice &file, const QByteArray &bytes);

// Empties the open file and writes the bytes into it, flushed and on the disk;
// errno tells why not.
bool rewriteInPlace(QFile &file, const QByteArray &bytes);

// A write into the file itself that failed after the file was emptied: the old
// bytes were written back, or, when even that failed, `keptIn` names the copy that
// holds them (empty when they were written back).
class InPlaceWriteFailure : public RunError {
public:
    InPlaceWriteFailure(const QString &path, int systemError, const QString &keptIn);
    const QString &keptIn() const { return keptIn_; }

private:
    QString keptIn_;
};

// Writes the bytes into the file `file` itself, so that every name it has, its
// owner and group and its mode stay as they are. The old bytes are first copied
// whole beside the file, or in the system's temporary folder when the file's folder
// takes no new file, under a name the file screen lists ("bak1$$$" + the file's
// name, the first free), with a note of the save (InterruptedSaveNote); the copy
// and the note go once the new bytes are written, or the old ones written back
// after a failure. A save cut off meanwhile leaves both. Raises "permission denied"
// when the file cannot be opened for writing or the copy cannot be made (nothing
// changed then), and InPlaceWriteFailure when the write itself fails (the old
// bytes written back bear their old times again); `path` is the
// path the user named. The bytes go into the file through `rewrite`
// (rewriteInPlace; tests put a save cut off at some point in its place).
using InPlaceRewrite = std::function<bool(QFile &file, const QByteArray &bytes)>;
void writeInPlace(const QString &path, const QString &file, const QByteArray &bytes,
                  const InPlaceRewrite &rewrite = rewriteInPlace);
