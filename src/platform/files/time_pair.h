#pragma once

#include <ctime>
#include <functional>
#include <optional>

class QFile;

// A file's access and modification times, as the system keeps them.
struct FileTimes {
    std::timespec accessed{};
    std::timespec modified{};
};

// The times of an open file or folder (its handle); nothing when they cannot be
// asked.
std::optional<FileTimes> fileTimes(int handle);

// How the times of an open file (its handle) are set, as futimens sets them (0 when
// done, else -1 and errno): either time may be left as it is. setTimesOfFile in the
// program; tests put in its place a volume that drops a change of the modification
// time alone, as FAT through FUSE does while it takes both times set together.
using TimeSetting = std::function<int(int handle, const std::timespec (&times)[2])>;
int setTimesOfFile(int handle, const std::timespec (&times)[2]);

// Gives the open file or folder (its handle) both times together, and reads them
// back: whether it then bears the modification time, as closely as its volume
// keeps it (FAT to two seconds). A setting that did not take is tried once more.
bool giveTimes(int handle, const FileTimes &times, const TimeSetting &set = setTimesOfFile);

// Gives the open file `copy` the times of the open file `source` (giveTimes); false
// when the source's cannot be read either.
bool takeTimes(const QFile &source, const QFile &copy, const TimeSetting &set = setTimesOfFile);
