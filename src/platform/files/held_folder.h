#pragma once

#include <QString>

// A folder in which Qt, which names files by their UTF-8 text, writes files of
// plain ASCII names, whatever bytes the folder's own name holds. A folder named
// by bytes (file_names.h) is held open by them while this lives and reached
// through the process's descriptor of it; any other folder by its path.
class HeldFolder {
public:
    explicit HeldFolder(const QString &folder);
    ~HeldFolder();
    HeldFolder(const HeldFolder &) = delete;
    HeldFolder &operator=(const HeldFolder &) = delete;

    // The errno value of a folder that could not be opened, or 0.
    int error() const { return error_; }
    // The path by which Qt reaches the folder itself.
    const QString &path() const { return reached_; }
    // The path by which Qt reaches the file `name` (plain ASCII) in the folder.
    QString filePath(const QString &name) const;
    // A hidden name that no entry of the folder has, ".vexonc-" + a number +
    // `suffix`, as filePath gives it: the short-lived copy of a write or a move,
    // whose name always fits.
    QString freeHiddenPath(const QString &suffix) const;

private:
    QString reached_;
    int descriptor_ = -1;
    int error_ = 0;
};
