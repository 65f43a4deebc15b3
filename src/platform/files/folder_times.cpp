/*
 * Reads the folder's times through a descriptor, runs make, and sets them back through the same
 * descriptor. When they cannot be read, make still runs and the result is false.
 */
#include "folder_times.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include "time_pair.h"

#include <fcntl.h>
#include <unistd.h>

bool keepFolderTimes(const QString &folder, const std::function<void()> &make)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::optional<FileTimes> before = handle >= 0 ? fileTimes(handle) : std::nullopt;
    const auto giveBack = [&] {
        const bool given = before && giveTimes(handle, *before);
        if (handle >= 0)
            ::close(handle);
        return given;
    };
    try {
        make();
    } catch (...) {
        // Closes the descriptor on this way out too.
        giveBack();
        throw;
    }
    return giveBack();
}

#else

bool keepFolderTimes(const QString &, const std::function<void()> &make)
{
    make();
    return false;
}

#endif
