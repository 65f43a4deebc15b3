/*
 * Reads and sets the access and modification times of an open file through its handle, and judges
 * success by what the file bears afterwards. takeTimes reads the source's times and passes them to
 * giveTimes, which calls the given setter and then reads the target back. No state is kept between
 * calls.
 */
#include "time_pair.h"

#include <QFile>

#include <sys/stat.h>

#ifdef Q_OS_WIN
#include <sys/utime.h>
#endif

namespace {

constexpr long long nanoseconds = 1'000'000'000;

// The coarsest step of time a volume keeps: FAT's two seconds.
constexpr long long coarsestStep = 2 * nanoseconds;

// Whether `kept` is `wanted` as a volume keeps it: less than one step of FAT's
// apart, whichever way the volume rounds.
bool sameTime(const std::timespec &kept, const std::timespec &wanted)
{
    // Seconds are widened before multiplying so the product fits. Kept 10 s against wanted 11.5 s
    // gives -1,500,000,000 and passes; exactly two seconds apart, either way, does not.
    const long long difference =
        (static_cast<long long>(kept.tv_sec) - wanted.tv_sec) * nanoseconds + (kept.tv_nsec - wanted.tv_nsec);
    return difference > -coarsestStep && difference < coarsestStep;
}

bool bears(int handle, const FileTimes &times)
{
    // Only the modification time is compared; a differing access time still counts as success.
    const std::optional<FileTimes> kept = fileTimes(handle);
    return kept && sameTime(kept->modified, times.modified);
}

}

std::optional<FileTimes> fileTimes(int handle)
{
#ifdef Q_OS_WIN
    struct _stat64 status {};
    if (_fstat64(handle, &status) != 0)
        return std::nullopt;
    return FileTimes{{status.st_atime, 0}, {status.st_mtime, 0}};
#else
    struct stat status {};
    if (::fstat(handle, &status) != 0)
        return std::nullopt;
    return FileTimes{status.st_atim, status.st_mtim};
#endif
}

int setTimesOfFile(int handle, const std::timespec (&times)[2])
{
#ifdef Q_OS_WIN
    __utimbuf64 both{times[0].tv_sec, times[1].tv_sec};
    return _futime64(handle, &both);
#else
    return ::futimens(handle, times);
#endif
}

bool giveTimes(int handle, const FileTimes &times, const TimeSetting &set)
{
    const std::timespec both[2] = {times.accessed, times.modified};
    // The second attempt also covers a setter that returned 0 without the modification time
    // taking.
    for (int attempt = 0; attempt < 2; ++attempt)
        if (set(handle, both) == 0 && bears(handle, times))
            return true;
    return false;
}

bool takeTimes(const QFile &source, const QFile &copy, const TimeSetting &set)
{
    const std::optional<FileTimes> times = fileTimes(source.handle());
    return times && giveTimes(copy.handle(), *times, set);
}
