#pragma once

#include "platform/files/file_identity.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The file a receive writes, told by its identity, and every byte stored in it,
// so that a receive whose file another program replaced or removed meanwhile (or
// a save of the program's own put another file in its place) loses nothing: what
// came is then kept under a name of its own beside the file.
class ReceivedFile {
public:
    // The receive opened the file that the chosen path names (receivedFile).
    void start(const QString &chosen);
    void stored(const QByteArray &bytes) { bytes_ += bytes; }
    bool holdsNothing() const { return bytes_.isEmpty(); }
    // Whether the chosen path still names the file this receive writes.
    bool inPlace() const;
    // Writes what came under the first free name "bak1$$$" + the file's name,
    // "bak2$$$" + ..., beside it, never replacing anything; the path it is kept
    // under, or nothing when it could not be written.
    std::optional<QString> keep() const;
    void forget();

private:
    QString chosen_;
    QString file_;
    std::optional<FileIdentity> identity_;
    QByteArray bytes_;
};
