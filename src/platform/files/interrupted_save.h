#pragma once

#include <QString>

// A note left beside the copy of a file's old bytes while the file is written in
// place: a save cut off by a crash or a power loss leaves both, and the next look
// at the copy's folder tells the user which file was cut and where its old bytes
// are. The note is a hidden file ".vexonc-" + a number + ".cut" holding the bytes
// of the file's path and of the copy's, each ended by NUL.
class InterruptedSaveNote {
public:
    // Writes the note of the save of `file` whose old bytes are in `copy`, in the
    // folder of `copy`; nothing when it cannot be written.
    InterruptedSaveNote(const QString &file, const QString &copy);
    // The save is over: the note goes.
    void remove() const;

private:
    QString note_;
};

// What the running account's notes in the folder tell, one line for each save
// cut off whose copy is still there, for one box; empty when there is none. Each note read goes; the
// copies stay, whatever the user does with the box.
QString interruptedSaves(const QString &folder);
