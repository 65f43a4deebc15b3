/*
 * Builds the user's message for a serial port that failed to open: a Japanese reason chosen from
 * the path and the port's error code, then the port's own error text in parentheses. It must run
 * while the port still holds that error.
 */
#include "port_open_reason.h"

#include "file_error_reason.h"

#include <QFileInfo>
#include <QSerialPort>

namespace {

QString japaneseReason(const QSerialPort &port, const QString &device)
{
    // The system tells a folder only by its own words.
    if (QFileInfo(device).isDir())
        return fileErrorReason(std::make_error_code(std::errc::is_a_directory));
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError: return QStringLiteral("デバイスがありません");
    case QSerialPort::PermissionError: return QStringLiteral("使用中か、使う許可がありません");
    case QSerialPort::OpenError: return QStringLiteral("すでに開かれています");
    case QSerialPort::UnsupportedOperationError: return QStringLiteral("シリアルポートとして使えません");
    case QSerialPort::ResourceError: return QStringLiteral("デバイスが応答しません");
    // Takes every remaining code, so the message never lacks a Japanese part.
    default: return QStringLiteral("デバイスのエラーです");
    }
}

}

QString portOpenReason(const QSerialPort &port, const QString &device)
{
    return japaneseReason(port, device) + QStringLiteral(" (") + port.errorString() + QLatin1Char(')');
}
