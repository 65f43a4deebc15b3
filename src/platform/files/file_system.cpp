/*
 * Answers the file screen's questions through std::filesystem, mostly with the calls that take an
 * error_code, so that a failure becomes an empty optional or false. Paths pass through nativePath
 * on the way in, and names through pathText on the way out. No state is kept between calls: an
 * entry may vanish between two of them, so each function checks its own result.
 */
#include "file_system.h"
#include "file_error_reason.h"
#include "mount_table.h"
#include "native_path.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

constexpr int driveCount = 24; // c: to z:

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString withoutSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

// Devices, FIFOs and sockets: never a program file nor a folder. A link counts as
// what it points to; a dangling one stays (its row shows that it cannot be read).
bool specialEntry(const std::filesystem::directory_entry &entry)
{
    std::error_code error;
    if (entry.is_regular_file(error) || entry.is_directory(error))
        return false;
    // A dangling link has the status not_found, which is_other does not count, so it is not
    // special.
    const std::filesystem::file_status status = entry.status(error);
    return !error && std::filesystem::is_other(status);
}

// A time in local time as the listing shows it: "yyyy/MM/dd HH:mm:ss".
QString dateText(qint64 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

// Names that differ only in case fall back to the exact comparison, which keeps the order
// definite: "a" and "A" fold to 0, and then "A" comes first.
bool nameOrder(const QString &a, const QString &b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

}

std::optional<QStringList> folderEntries(const QString &folder)
{
    // The slash goes because "/x/file/" does not resolve when file is a regular file, and would
    // pass for a missing folder. A root keeps its slash: "/" would become empty.
    if (!pathExists(isRoot(folder) ? folder : withoutSlash(folder)))
        return QStringList();
    std::error_code error;
    std::filesystem::directory_iterator entries(nativePath(folder), error);
    if (error)
        return std::nullopt;
    QStringList names;
    while (entries != std::filesystem::directory_iterator()) {
        const QString name = pathText(entries->path().filename());
        if (!name.startsWith(u'.') && !specialEntry(*entries))
            names.append(name);
        entries.increment(error);
        // An iterator that fails becomes the end iterator, so without this check a listing cut
        // short would pass for a whole one.
        if (error)
            return std::nullopt;
    }
    std::sort(names.begin(), names.end(), nameOrder);
    // Put in front after the sort, since a name such as "!a" sorts before ".".
    if (!isRoot(folder))
        names = QStringList{QStringLiteral("."), QStringLiteral("..")} + names;
    return names;
}

std::optional<qint64> fileLength(const QString &path)
{
    std::error_code error;
    const auto status = std::filesystem::status(nativePath(path), error);
    if (error || !std::filesystem::exists(status))
        return std::nullopt;
    if (std::filesystem::is_directory(status))
        return 0;
    const auto length = std::filesystem::file_size(nativePath(path), error);
    return error ? std::nullopt : std::optional<qint64>(qint64(length));
}

std::optional<QString> fileDateText(const QString &path)
{
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(nativePath(path), error);
    if (error)
        return std::nullopt;
    // The file clock may count from another epoch, so to_sys moves the time to 1970 first; the
    // cast then drops the fraction, 1.9 s becoming 1.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(modified).time_since_epoch());
    return dateText(seconds.count());
}

std::optional<QString> entryDateText(const QString &path)
{
    // This follows links and so fails for a dangling one; only then is the entry itself examined
    // below.
    if (auto date = fileDateText(path))
        return date;
#ifdef Q_OS_WIN
    // The attributes of a link are its own, not its target's.
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(nativePath(path).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    // A FILETIME counts 100 ns ticks from 1601 in two halves: 116444736000000000 / 10000000 -
    // 11644473600 gives 0, the start of 1970.
    const ULARGE_INTEGER ticks{{data.ftLastWriteTime.dwLowDateTime, data.ftLastWriteTime.dwHighDateTime}};
    constexpr quint64 ticksPerSecond = 10000000;
    constexpr quint64 secondsBefore1970 = 11644473600;
    return dateText(qint64(ticks.QuadPart / ticksPerSecond - secondsBefore1970));
#else
    struct stat status {};
    if (::lstat(nativeFileName(path).constData(), &status) != 0)
        return std::nullopt;
    return dateText(status.st_mtime);
#endif
}

bool pathExists(const QString &path)
{
    std::error_code error;
    return !path.isEmpty() && std::filesystem::exists(nativePath(path), error);
}

bool entryExists(const QString &path)
{
    std::error_code error;
    return !path.isEmpty() && std::filesystem::exists(std::filesystem::symlink_status(nativePath(path), error));
}

std::optional<QString> makeFolder(const QString &path)
{
    std::error_code error;
    std::filesystem::create_directory(nativePath(path), error);
    // A folder already there leaves the error clear and passes the type test. An error still clear
    // after that test fails means that something else has the name.
    if (!error && std::filesystem::is_directory(nativePath(path), error))
        return std::nullopt;
    return error ? fileErrorReason(error) : QStringLiteral("フォルダーではない同名のファイルがあります");
}

bool isRoot(const QString &path)
{
    // QDir takes an empty path for the current folder, so it is ruled out first.
    return !path.isEmpty() && QDir(path).isRoot();
}

QStringList driveRoots()
{
    QStringList roots;
    const QString listed = qEnvironmentVariable("VEXONC_DRIVES");
    if (!listed.isEmpty()) {
        for (const QString &root : listed.split(QDir::listSeparator(), Qt::SkipEmptyParts))
            roots.append(withSlash(root));
    } else {
#ifdef Q_OS_WIN
        // "A:/" and "B:/" compare below "C:/" and drop out.
        for (const QFileInfo &drive : QDir::drives())
            if (drive.absolutePath().compare(QStringLiteral("C:/"), Qt::CaseInsensitive) >= 0)
                roots.append(withSlash(drive.absolutePath()));
#else
        roots.append(withSlash(QDir::homePath()));
        std::optional<QStringList> mounted = volumesInMountTable(QStringLiteral("/proc/self/mounts"));
        // Asked only when the first table gives nothing; an empty list from it is an answer and
        // stands.
        if (!mounted)
            mounted = volumesInMountTable(QStringLiteral("/etc/mtab"));
        roots += mounted.value_or(QStringList());
#endif
    }
    // Index 0 stands for c: and index 23 for z:, so later roots have no letter and are cut off.
    return roots.mid(0, driveCount);
}
