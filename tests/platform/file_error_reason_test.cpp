/*
 * Checks the Japanese reason given for a failed file operation, which comes from the system's
 * error number when there is one and otherwise from the QFileDevice error.
 */
#include "qstring_printer.h"
#include "platform/files/file_error_reason.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Several numbers may share one text, as EACCES and EPERM do. EDOM stands for the errors without a
// text of their own: the general message then carries the number, 33 on Linux.
TEST(FileErrorReasonTest, EachSystemErrorHasItsReasonInTheUsersWords)
{
    const struct {
        int error;
        const char *reason;
    } cases[] = {
        {EACCES, "フォルダーまたはファイルに書き込みが許可されていません"},
        {EPERM, "フォルダーまたはファイルに書き込みが許可されていません"},
        {EROFS, "読み取り専用のドライブです"},
        {ENOSPC, "ディスクの空きがありません"},
        {EFBIG, "ファイルが大きすぎます"},
        {ENAMETOOLONG, "ファイル名が長すぎます"},
        {ENOENT, "ファイルまたはフォルダーが見つかりません"},
        {ENOTDIR, "ファイルまたはフォルダーが見つかりません"},
        {EEXIST, "同じ名前のファイルがあります"},
        {EISDIR, "フォルダーです"},
        {EBUSY, "ファイルが使用中です"},
        {EIO, "ディスクの読み書きに失敗しました"},
        {ETXTBSY, "ファイルが使用中です"},
        {ELOOP, "リンクが循環しているか多すぎてたどれません"},
        {EXDEV, "別のドライブへは移せません"},
        {EDQUOT, "ディスクの使用量の上限を超えています"},
        {EOVERFLOW, "ファイルが大きすぎます"},
        {ENOTEMPTY, "フォルダーが空ではありません"},
        {EMLINK, "リンクの数が上限に達しています"},
        {EINVAL, "このドライブでは使えない名前か操作です"},
        {EILSEQ, "このドライブでは名前に使えない文字があります"},
        {ESTALE, "ネットワークドライブ上のファイルが無効になりました"},
        {ENOTCONN, "ドライブとの接続が切れています"},
        {ETIMEDOUT, "ドライブが応答しません"},
        {EMFILE, "開いているファイルが多すぎます"},
        {ENFILE, "開いているファイルが多すぎます"},
        {ENOMEM, "メモリーが足りません"},
        {EAGAIN, "一時的に使えません"},
        {EINTR, "操作が中断されました"},
        {ENOTSUP, "このドライブではできない操作です"},
        {ENOSYS, "このドライブではできない操作です"},
        {ENODEV, "装置が見つかりません"},
        {ENXIO, "装置が見つかりません"},
        {EDOM, "ファイル操作に失敗しました (エラー番号 33)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fileErrorReason(std::error_code(c.error, std::generic_category())), QString::fromUtf8(c.reason))
            << c.error;
        // WriteError is passed with every number to show that the system's error wins; if the
        // device's error were used instead, each row would give ファイルに書き込めません.
        EXPECT_EQ(fileErrorReason(QFileDevice::WriteError, c.error), QString::fromUtf8(c.reason)) << c.error;
    }
}

// An error number of 0 means that the system gave none. ResourceError and PermissionsError then
// give the same texts as ENOSPC and EACCES do above.
TEST(FileErrorReasonTest, WithoutASystemErrorTheDevicesErrorGivesTheReason)
{
    const struct {
        QFileDevice::FileError error;
        const char *reason;
    } cases[] = {
        {QFileDevice::ResourceError, "ディスクの空きがありません"},
        {QFileDevice::ReadError, "ファイルを読めません"},
        {QFileDevice::OpenError, "ファイルを開けません"},
        {QFileDevice::PermissionsError, "フォルダーまたはファイルに書き込みが許可されていません"},
        {QFileDevice::WriteError, "ファイルに書き込めません"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileErrorReason(c.error, 0), QString::fromUtf8(c.reason)) << int(c.error);
}

}
