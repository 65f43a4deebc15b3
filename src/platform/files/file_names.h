#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringView>

// File names as the system keeps them. On Linux a name is bytes, normally UTF-8; a
// name copied from a Windows machine without conversion holds code page 932 bytes
// instead, which Qt cannot read back. Such a name keeps its bytes inside the
// system: each of its bytes from 0x80 up stands as the lone surrogate U+DC00 +
// byte (the stand-in that program text uses for a byte it cannot map), so that the
// text of the name, and of every path through it, gives back the same bytes. A
// name that is UTF-8 keeps every character, a leading byte-order mark too; one
// whose text would not give back its bytes is kept as bytes. On Windows names are
// the system's own UTF-16 and pass unchanged.

// The text of a name (or path, each of its names on its own) from its bytes.
QString fileNameText(QByteArrayView native);

// The bytes of a name or path: its stand-ins as their bytes, the rest in UTF-8.
QByteArray nativeFileName(QStringView path);

// Whether a name or path holds a name kept as bytes.
bool holdsNameBytes(QStringView path);

// A name or path as the user reads it: each of its parts kept as bytes is decoded
// from code page 932.
QString readableFileName(const QString &path);

// Opens a regular file for reading by the bytes of its name. Anything else (a
// folder, a device, a FIFO, a socket) is never opened for reading, since reading
// one may never end; errno tells why a missing file could not be opened.
enum class Opening { Opened, Missing, NotAFile };
Opening openForReading(QFile &file, const QString &path);

// Opens a file for writing by the bytes of its name, made when missing and emptied
// when there; errno tells why it could not.
bool openForWriting(QFile &file, const QString &path);

// Opens a regular file that is there for reading and writing by the bytes of its
// name, its bytes kept, unbuffered: a failed write keeps nothing back for a later
// one; errno tells why it could not.
bool openForUpdating(QFile &file, const QString &path);
