/*
 * Sums what a path is into an int of flags, from one status query and the path's spelling, and
 * decides on that sum whether the path is opened for editing. The path goes through nativePath for
 * the query, and through readableFileName for the message shown to the user.
 */
#include "file_attributes.h"

#include "native_path.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

bool hiddenName(const QString &path)
{
#ifdef Q_OS_WIN
    return QFileInfo(path).isHidden();
#else
    QString name = path;
    while (name.size() > 1 && name.endsWith(u'/'))
        name.chop(1);
    // With no slash in the name, lastIndexOf gives -1 and the whole name is kept; "/" leaves an
    // empty name, which is not hidden.
    name = name.mid(name.lastIndexOf(u'/') + 1);
    return name.startsWith(u'.') && name != QLatin1String(".") && name != QLatin1String("..");
#endif
}

}

std::optional<int> fileAttributes(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    std::error_code error;
    const auto status = std::filesystem::status(nativePath(path), error); // a link's target
    // A missing file may show as an error or only as the status type, so both are tested.
    if (error || !std::filesystem::exists(status))
        return std::nullopt;
    int attributes = FileAttribute::Normal;
    if (std::filesystem::is_directory(status))
        attributes += FileAttribute::Folder;
    else if (!std::filesystem::is_regular_file(status))
        attributes += FileAttribute::System;
    if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        attributes += FileAttribute::ReadOnly;
    if (hiddenName(path))
        attributes += FileAttribute::Hidden;
    return attributes;
}

bool namesFolder(const QString &path)
{
    const auto attributes = fileAttributes(path);
    return attributes && (*attributes & FileAttribute::Folder);
}

bool opensForEditing(std::optional<int> attributes)
{
    // The whole sum is compared, not single bits: a read-only hidden file has 1 + 2 = 3 and is not
    // opened.
    return !attributes || *attributes == FileAttribute::Normal || *attributes == FileAttribute::Archive;
}

bool refusedForEditing(std::optional<int> attributes)
{
    // A read-only folder has 16 + 1 = 17: it is not opened, yet not refused either. An empty
    // result counts as open, so it is not dereferenced.
    return !opensForEditing(attributes) && !(*attributes & FileAttribute::Folder);
}

QString refusedForEditingMessage(const QString &path)
{
    return QStringLiteral("読み取り専用・隠し・特殊なファイルは編集用に開きません") + u'\r' + readableFileName(path);
}
