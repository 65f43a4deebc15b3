/*
 * Keeps a copy of what a receive stores, beside the identity its file had at the start. `start`
 * must come first, as `inPlace` and `keep` work from the paths it records.
 */
#include "received_file.h"

#include "receive_backup.h"

#include "platform/files/file_system.h"

#include <QFileInfo>

void ReceivedFile::start(const QString &chosen)
{
    chosen_ = chosen;
    file_ = receivedFile(chosen);
    identity_ = fileIdentity(file_);
    bytes_.clear();
}

bool ReceivedFile::inPlace() const
{
    // With no identity from the start the answer is no, even if the path yields none now.
    return identity_ && fileIdentity(receivedFile(chosen_)) == identity_;
}

std::optional<QString> ReceivedFile::keep() const
{
    const QString folder = QFileInfo(file_).path();
    QString staged;
    // The empty name forces a first pass, then the number rises until no entry has it.
    for (int n = 0; staged.isEmpty() || entryExists(staged); ++n)
        staged = folder + QStringLiteral("/.vexonc-%1.receive").arg(n);
    if (writeNewFile(staged, bytes_))
        return std::nullopt;
    const QString kept = keepBeside(staged, file_);
    return kept == staged ? std::nullopt : std::optional<QString>(kept);
}

void ReceivedFile::forget()
{
    chosen_.clear();
    file_.clear();
    identity_.reset();
    bytes_.clear();
}
