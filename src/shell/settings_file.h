#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The settings file "vexonc.ini" in the program folder: the shop's four machine
// codes and the lathe type. It is created with the default lines when missing and
// never written again.
struct MachineSettings {
    std::array<QString, 4> mdir;
    // "t" vertical lathe, "m" horizontal lathe.
    QString lathemode = QStringLiteral("m");
};

// The five lines a missing settings file is created with.
QStringList defaultSettingsLines();
// The machine codes "rv4", "rvk", "53m", "53n".
const std::array<QString, 4> &defaultMachineCodes();

// What the lines of a settings file set: machine lines ("Dir" or "dir" first) in
// their order, the first four only; lathe lines ("tate/yoko" first), the last one
// deciding. Machine codes left empty are not yet given their defaults.
MachineSettings parseSettings(const QStringList &lines);

// Reads the settings file, creating it first when it is missing; empty codes take
// their defaults. A file that cannot be created or read leaves the lines read so
// far (none, with the lathe type "m").
MachineSettings loadSettings(const QString &path);
