#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/xattr.h>

// A POSIX ACL and a user attribute set on a file through setxattr, as a test
// gives them to a file and reads them back.
namespace attributes {

constexpr const char *acl = "system.posix_acl_access";
constexpr const char *user = "user.vexonc.origin";
const QByteArray userValue = "machine 3";

// An access ACL in the system's form: owner rw, account 1234 r, owning group r,
// mask r, others nothing.
inline QByteArray accessAcl()
{
    QByteArray bytes;
    const auto put = [&](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    };
    const auto entry = [&](quint16 tag, quint16 perm, quint32 id) {
        put(tag, 2);
        put(perm, 2);
        put(id, 4);
    };
    constexpr quint32 undefined = 0xFFFFFFFF;
    put(2, 4); // version
    entry(0x01, 6, undefined);
    entry(0x02, 4, 1234);
    entry(0x04, 4, undefined);
    entry(0x10, 4, undefined);
    entry(0x20, 0, undefined);
    return bytes;
}

inline std::optional<QByteArray> valueOf(const QString &path, const char *name)
{
    char value[1024];
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    if (size < 0)
        return std::nullopt;
    return QByteArray(value, size);
}

// Gives the file both; why not, where its file system takes either of them not.
inline std::optional<QString> give(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const QByteArray aclValue = accessAcl();
    if (::setxattr(native.constData(), user, userValue.constData(), userValue.size(), 0) != 0)
        return QStringLiteral("the file system takes no user attributes: ") + QString::fromLocal8Bit(std::strerror(errno));
    if (::setxattr(native.constData(), acl, aclValue.constData(), aclValue.size(), 0) != 0)
        return QStringLiteral("the file system takes no ACL: ") + QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
}

}
