/*
 * Turns the error of a failed file operation into a Japanese sentence for the user. A system error
 * is reduced to its portable condition and looked up; a device error goes that way too when an
 * errno value comes with it, and otherwise gets a coarser wording of its own.
 */
#include "file_error_reason.h"

namespace {

// An empty string means that no wording fits; fileErrorReason then shows the error number instead.
QString reasonOf(std::errc error)
{
    switch (error) {
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted: return QStringLiteral("フォルダーまたはファイルに書き込みが許可されていません");
    case std::errc::read_only_file_system: return QStringLiteral("読み取り専用のドライブです");
    case std::errc::no_space_on_device: return QStringLiteral("ディスクの空きがありません");
    case std::errc::file_too_large: return QStringLiteral("ファイルが大きすぎます");
    case std::errc::filename_too_long: return QStringLiteral("ファイル名が長すぎます");
    case std::errc::no_such_file_or_directory:
    case std::errc::not_a_directory: return QStringLiteral("ファイルまたはフォルダーが見つかりません");
    case std::errc::file_exists: return QStringLiteral("同じ名前のファイルがあります");
    case std::errc::is_a_directory: return QStringLiteral("フォルダーです");
    case std::errc::device_or_resource_busy:
    case std::errc::text_file_busy: return QStringLiteral("ファイルが使用中です");
    case std::errc::io_error: return QStringLiteral("ディスクの読み書きに失敗しました");
    default: return QString();
    }
}

QString reasonOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ResourceError: return QStringLiteral("ディスクの空きがありません");
    case QFileDevice::ReadError: return QStringLiteral("ファイルを読めません");
    case QFileDevice::OpenError: return QStringLiteral("ファイルを開けません");
    case QFileDevice::PermissionsError: return QStringLiteral("フォルダーまたはファイルに書き込みが許可されていません");
    default: return QStringLiteral("ファイルに書き込めません");
    }
}

}

QString fileErrorReason(std::error_code error)
{
    // Only a condition of the generic category has a value that can be read as a std::errc.
    const std::error_condition condition = error.default_error_condition();
    const QString reason =
        condition.category() == std::generic_category() ? reasonOf(std::errc(condition.value())) : QString();
    // The number shown is the one of the code passed in, not of its condition.
    return reason.isEmpty() ? QStringLiteral("ファイル操作に失敗しました (エラー番号 %1)").arg(error.value()) : reason;
}

QString fileErrorReason(QFileDevice::FileError error, int systemError)
{
    if (systemError != 0)
        return fileErrorReason(std::error_code(systemError, std::generic_category()));
    return reasonOf(error);
}
