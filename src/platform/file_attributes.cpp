/*
 * Sums what a path is into an int of flags, and judges from that sum whether it is opened for
 * editing. fileAttributes does the looking; namesFolder calls it, while opensForEditing and
 * refusedForEditing take a result the caller already holds. An empty result means nothing was
 * found.
 */
#include "file_attributes.h"

#include <QFileInfo>

namespace {

bool hiddenName(const QFileInfo &info, const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return info.isHidden();
#else
    Q_UNUSED(info);
    // Trailing slashes go first, so "/a/.git/" gives ".git" and is hidden; "/" keeps its slash and
    // gives an empty name, which is not.
    QString name = path;
    while (name.size() > 1 && name.endsWith(u'/'))
        name.chop(1);
    name = name.mid(name.lastIndexOf(u'/') + 1);
    return name.startsWith(u'.') && name != QLatin1String(".") && name != QLatin1String("..");
#endif
}

}

std::optional<int> fileAttributes(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path); // type and mode bits of a link's target
    if (!info.exists())
        return std::nullopt;
    int attributes = FileAttribute::Normal;
    if (info.isDir())
        attributes += FileAttribute::Folder;
    else if (!info.isFile())
        attributes += FileAttribute::System;
    if (!(info.permissions() & QFileDevice::WriteOwner))
        attributes += FileAttribute::ReadOnly;
    if (hiddenName(info, path))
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
    return !attributes || *attributes == FileAttribute::Normal || *attributes == FileAttribute::Archive;
}

bool refusedForEditing(std::optional<int> attributes)
{
    // An empty result already counts as open, so the dereference is reached only with a value.
    return !opensForEditing(attributes) && !(*attributes & FileAttribute::Folder);
}

QString refusedForEditingMessage(const QString &path)
{
    return QStringLiteral("読み取り専用・隠し・特殊なファイルは編集用に開きません") + u'\r' + path;
}
