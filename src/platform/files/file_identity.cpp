/*
 * Reads the pair of numbers that identifies a directory entry, from an opened handle on Windows
 * and from lstat elsewhere.
 */
#include "file_identity.h"

#include "native_path.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

std::optional<FileIdentity> fileIdentity(const QString &path)
{
#ifdef Q_OS_WIN
    // Access 0 asks for no right to read or write the contents. Backup semantics are needed to
    // open a folder, and the reparse flag opens a link itself.
    const HANDLE handle =
        CreateFileW(nativePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    // The high half is widened before the shift, since 32 bits cannot be shifted by 32: high 1 and
    // low 2 give 4294967298.
    return FileIdentity{information.dwVolumeSerialNumber,
                        (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
#else
    struct stat status;
    if (::lstat(nativePath(path).c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
#endif
}
