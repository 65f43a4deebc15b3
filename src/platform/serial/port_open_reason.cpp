#include "port_open_reason.h"

#include "platform/files/file_error_reason.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSerialPort>

#include <cerrno>
#include <optional>

namespace {

// The error number whose system words the port gave, among those an open can
// give; nothing for words of Qt's own.
std::optional<int> systemError(const QSerialPort &port)
{
    for (const int error : {EBUSY, EACCES, EPERM, ENOENT, ENODEV, ENXIO, EISDIR, ENOTTY, EIO, EINVAL, EAGAIN})
        if (port.errorString() == qt_error_string(error))
            return error;
    return std::nullopt;
}

// Qt's own words when another program holds the device's lock file.
bool lockHeld(const QSerialPort &port)
{
    return port.errorString() == QCoreApplication::translate("QSerialPort", "Permission error while locking the device");
}

QString japaneseReason(const QSerialPort &port, const QString &device, std::optional<int> error)
{
    // The system tells a folder only by its own words.
    if (QFileInfo(device).isDir())
        return fileErrorReason(std::make_error_code(std::errc::is_a_directory));
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError: return QStringLiteral("デバイスがありません");
    case QSerialPort::PermissionError:
        if (error == EBUSY || error == EAGAIN || lockHeld(port))
            return QStringLiteral("ほかのプログラムが使用中です");
        if (error == EACCES || error == EPERM)
            return QStringLiteral("使う許可がありません");
        return QStringLiteral("使用中か、使う許可がありません");
    case QSerialPort::OpenError: return QStringLiteral("すでに開かれています");
    case QSerialPort::UnsupportedOperationError: return QStringLiteral("シリアルポートとして使えません");
    case QSerialPort::ResourceError: return QStringLiteral("デバイスが応答しません");
    default: return QStringLiteral("デバイスのエラーです");
    }
}

}

QString portOpenReason(const QSerialPort &port, const QString &device)
{
    const std::optional<int> error = systemError(port);
    const QString reason = japaneseReason(port, device, error);
    if (error || lockHeld(port))
        return reason;
    return reason + QStringLiteral(" (") + port.errorString() + QLatin1Char(')');
}
