/*
 * Finds the Japanese wording for a failed file operation. An error code is reduced to its generic
 * condition, whose value is looked up as an errno number in a table; a code without an entry is
 * shown by its number. A device error takes the same path when the failing call left an errno
 * value, and only without one is it worded from the device's own kind of error.
 */
#include "file_error_reason.h"

#include <cerrno>
#include <map>

namespace {

// These wordings are shared, by several errno values or by both reasonOf functions, so that the
// same cause reads the same whichever way it was reported.
const QString notAllowed = QStringLiteral("フォルダーまたはファイルに書き込みが許可されていません");
const QString noSpace = QStringLiteral("ディスクの空きがありません");
const QString tooLarge = QStringLiteral("ファイルが大きすぎます");
const QString notFound = QStringLiteral("ファイルまたはフォルダーが見つかりません");
const QString inUse = QStringLiteral("ファイルが使用中です");
const QString tooManyOpen = QStringLiteral("開いているファイルが多すぎます");
const QString notOnThisDrive = QStringLiteral("このドライブではできない操作です");
const QString noDevice = QStringLiteral("装置が見つかりません");

// The words for each error that opening, writing, flushing, renaming, linking,
// removing, making folders and setting owners or times can give.
QString reasonOf(int error)
{
    // A map rather than a switch, because some of these names can have the same value: on Linux
    // ENOTSUP and EOPNOTSUPP are both 95, which a switch rejects as duplicate cases. The map keeps
    // the first entry of a repeated key, so names that may coincide need the same wording.
    static const std::map<int, QString> reasons{
        {EACCES, notAllowed},
        {EPERM, notAllowed},
        {EROFS, QStringLiteral("読み取り専用のドライブです")},
        {ENOSPC, noSpace},
#ifdef EDQUOT
        {EDQUOT, QStringLiteral("ディスクの使用量の上限を超えています")},
#endif
        {EFBIG, tooLarge},
        {EOVERFLOW, tooLarge},
        {ENAMETOOLONG, QStringLiteral("ファイル名が長すぎます")},
        {ENOENT, notFound},
        {ENOTDIR, notFound},
        {EEXIST, QStringLiteral("同じ名前のファイルがあります")},
        {ENOTEMPTY, QStringLiteral("フォルダーが空ではありません")},
        {EISDIR, QStringLiteral("フォルダーです")},
        {EBUSY, inUse},
        {ETXTBSY, inUse},
        {EIO, QStringLiteral("ディスクの読み書きに失敗しました")},
        {ELOOP, QStringLiteral("リンクが循環しているか多すぎてたどれません")},
        {EXDEV, QStringLiteral("別のドライブへは移せません")},
        {EMLINK, QStringLiteral("リンクの数が上限に達しています")},
        {EINVAL, QStringLiteral("このドライブでは使えない名前か操作です")},
        {EILSEQ, QStringLiteral("このドライブでは名前に使えない文字があります")},
#ifdef ESTALE
        {ESTALE, QStringLiteral("ネットワークドライブ上のファイルが無効になりました")},
#endif
        {ENOTCONN, QStringLiteral("ドライブとの接続が切れています")},
        {ETIMEDOUT, QStringLiteral("ドライブが応答しません")},
        {EMFILE, tooManyOpen},
        {ENFILE, tooManyOpen},
        {ENOMEM, QStringLiteral("メモリーが足りません")},
        {EAGAIN, QStringLiteral("一時的に使えません")},
        {EINTR, QStringLiteral("操作が中断されました")},
        {ENOTSUP, notOnThisDrive},
        {EOPNOTSUPP, notOnThisDrive},
        {ENOSYS, notOnThisDrive},
        {ENODEV, noDevice},
        {ENXIO, noDevice},
    };
    const auto reason = reasons.find(error);
    // The empty string tells fileErrorReason that the table has no entry.
    return reason == reasons.end() ? QString() : reason->second;
}

QString reasonOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ResourceError: return noSpace;
    case QFileDevice::ReadError: return QStringLiteral("ファイルを読めません");
    case QFileDevice::OpenError: return QStringLiteral("ファイルを開けません");
    case QFileDevice::PermissionsError: return notAllowed;
    // Kinds not listed are worded as a failed write, including those that have nothing to do with
    // writing.
    default: return QStringLiteral("ファイルに書き込めません");
    }
}

}

QString fileErrorReason(std::error_code error)
{
    // On Linux a system error 28 becomes the generic condition 28, ENOSPC, and finds the full-disk
    // wording. A condition of another category has numbers of its own, which must not be looked up
    // as errno values.
    const std::error_condition condition = error.default_error_condition();
    const QString reason =
        condition.category() == std::generic_category() ? reasonOf(condition.value()) : QString();
    return reason.isEmpty() ? QStringLiteral("ファイル操作に失敗しました (エラー番号 %1)").arg(error.value()) : reason;
}

QString fileErrorReason(QFileDevice::FileError error, int systemError)
{
    // A nonzero errno value wins even when the table lacks it; the numbered message is then shown,
    // not the device's wording.
    if (systemError != 0)
        return fileErrorReason(std::error_code(systemError, std::generic_category()));
    return reasonOf(error);
}
