#pragma once

#include <QString>

// The program folder holds the settings file, the machine folders and the
// hand-over file: the folder named by the environment variable VEXONC_HOME when it
// is set, otherwise the folder of the executable. A relative VEXONC_HOME is made
// absolute against the current folder when it is first read, and stays so.
QString programFolder();

// The hand-over file "tenmp.$$$" in the program folder, through which the editor
// passes text to the drawing run and the run to the roughing cycles.
QString handOverFilePath();
