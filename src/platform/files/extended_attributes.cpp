/*
 * Copies selected extended attributes between two open files on Linux, through their handles; on
 * other systems it copies nothing and returns true. The names are listed and filtered, then each
 * value is read and set on the copy in turn.
 */
#include "extended_attributes.h"

#include <QByteArray>
#include <QFileDevice>
#include <QList>

#include <optional>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/xattr.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// Names outside these, such as "security.", are passed over and so cannot make the copy fail.
bool kept(const QByteArray &name)
{
    return name.startsWith("user.") || name == "system.posix_acl_access" || name == "system.posix_acl_default";
}

// The names of the file's extended attributes; nothing where it has none or the
// file system keeps none.
QList<QByteArray> attributeNames(int handle)
{
    const ssize_t size = ::flistxattr(handle, nullptr, 0);
    if (size <= 0)
        return {};
    QByteArray names(size, '\0');
    const ssize_t read = ::flistxattr(handle, names.data(), names.size());
    if (read <= 0)
        return {};
    // Each name ends in a zero byte. Without the last one, split adds no empty name: "user.a" and
    // "user.b" take 14 bytes, cut to 13, and give two names.
    names.truncate(read - 1);
    return names.split('\0');
}

// The value of the attribute; nothing when it is gone.
std::optional<QByteArray> attributeValue(int handle, const QByteArray &name)
{
    const ssize_t size = ::fgetxattr(handle, name.constData(), nullptr, 0);
    if (size < 0)
        return std::nullopt;
    QByteArray value(size, '\0');
    const ssize_t read = ::fgetxattr(handle, name.constData(), value.data(), value.size());
    if (read < 0)
        return std::nullopt;
    // The value may have become shorter since its size was asked.
    value.truncate(read);
    return value;
}
#endif

}

bool takeExtendedAttributes(const QFileDevice &source, QFileDevice &copy)
{
#ifdef Q_OS_LINUX
    for (const QByteArray &name : attributeNames(source.handle())) {
        if (!kept(name))
            continue;
        const std::optional<QByteArray> value = attributeValue(source.handle(), name);
        if (value && ::fsetxattr(copy.handle(), name.constData(), value->constData(), value->size(), 0) != 0)
            return false;
    }
#else
    Q_UNUSED(source);
    Q_UNUSED(copy);
#endif
    return true;
}
