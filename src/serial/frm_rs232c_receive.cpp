// The receive button of the transfer window and its communication events: what
// the machine control sends goes into a file, with a backup of the file replaced.
//
// The receive file stays open across communication events. It is kept safe in
// three ways: an existing file is first copied, whole, to a backup beside it
// (written through QSaveFile); every batch is flushed as soon as it is handled;
// and a cancel or a failed write puts back only the backup that this receive made,
// by renaming it, which needs no room on a full disk.
#include "frm_rs232c.h"

#include "transfer_dialog.h"

#include "filescreen/frm_file.h"

#include "platform/colour.h"
#include "platform/file_attributes.h"
#include "platform/forms.h"
#include "platform/native_path.h"
#include "platform/prompts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <map>

namespace {

const QString receivingCaption = QStringLiteral("受信中止");
const QString backupName = QStringLiteral("bak$$$.$$$");

// The names shown in Text2 for the communication events other than a receive.
const std::map<int, QString> &eventNames()
{
    static const std::map<int, QString> names{
        {1, "evsend"},   {3, "evcts"},      {4, "evdsr"},  {5, "evcd"},    {6, "evring"}, {7, "evedf"},
        {1001, "break"}, {1002, "cts"},     {1003, "dsr"}, {1004, "frm"},  {1006, "overrun"},
        {1007, "cdtd"},  {1008, "rxover"},  {1009, "rxparity"}, {1010, "txfull"}, {1011, "dcb"}};
    return names;
}

// The folder of the file screen's selected path: the text before its last path
// separator (one in the last place does not count), or the whole path.
QString receiveFolder(const QString &selected)
{
    for (qsizetype index = selected.size() - 2; index >= 0; --index)
        if (selected[index] == QLatin1Char('/') || selected[index] == QLatin1Char('\\'))
            return selected.left(index);
    return selected;
}

// Copies a file whole: the target is replaced only once every byte is written.
// The flush comes first and on its own: commit() does not notice a failed flush.
bool copyWhole(const QString &from, const QString &to)
{
    QFile source;
    if (openForReading(source, from) != Opening::Opened)
        return false;
    QSaveFile target(to);
    return target.open(QIODevice::WriteOnly) && target.write(source.readAll()) == source.size() &&
           target.flush() && target.commit();
}

QString inFile(const QString &path) { return QStringLiteral("ファイル") + readableFileName(path); }

// The backup's own name cannot be received into: the backup would replace it. It
// is refused in any case, as a file system that ignores case would take it.
bool isBackupName(const QString &path)
{
    return QFileInfo(path).fileName().compare(backupName, Qt::CaseInsensitive) == 0;
}


}

bool frmrs232c::receiving() const { return cmd受信->Caption() == receivingCaption; }

void frmrs232c::cmd受信_Click()
{
    if (receiving())
        cancelReceive();
    else
        startReceive();
}

void frmrs232c::startReceive()
{
    const std::optional<DataKind> kind = kindmenu(forms().prompts(), QStringLiteral("受信データ種類選択"));
    if (!kind)
        return;
    setControlsEnabled(false, {cmd受信, Label1});
    const QString folder = receiveFolder(forms().get<frmファイル操作>().Label4->Caption());
    const QString extension = Label2->Caption().right(3);
    const QString proposed = QString(kind->kindch) +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhh")) +
                             QLatin1Char('.') + extension;
    const std::optional<QString> chosen = forms().dialogs().save(
        transferDialog(*kind, QStringLiteral("受信ファイル選択画面"), folder, extension, proposed));
    if (!chosen || chosen->isEmpty()) {
        backToIdle();
        return;
    }
    fil = *chosen;
    if (!beginReceive()) {
        backToIdle();
        return;
    }
    cmd受信->setBackColor(colours::yellow);
    cmd受信->setCaption(receivingCaption);
}

// Opens the port, backs up the file to be replaced and opens it empty; nothing
// is touched when the port cannot be opened.
bool frmrs232c::beginReceive()
{
    if (isBackupName(fil)) {
        forms().prompts().msgBox(inFile(fil) + QStringLiteral("は受信前の控えに使う名前です 受信しません"));
        return false;
    }
    openPortIfClosed();
    if (!MSComm1.PortOpen()) {
        forms().prompts().msgBox(QStringLiteral("通信ポートが使えなくなりました 受信しません"));
        return false;
    }
    const QString cannotStart = inFile(fil) + QStringLiteral("に書き込めません 受信しません");
    const QFileInfo target(fil);
    const auto attributes = fileAttributes(fil);
    ownBackup_.clear();
    if (attributes) {
        const QString backup = target.dir().filePath(backupName);
        if (*attributes & (FileAttribute::Folder | FileAttribute::System) || !copyWhole(fil, backup)) {
            forms().prompts().msgBox(cannotStart);
            return false;
        }
        ownBackup_ = backup;
    }
    MSComm1.setInputLen(0);
    if (!openForWriting(receiveFile_, fil)) {
        forms().prompts().msgBox(cannotStart);
        return false;
    }
    receiver_.start();
    return true;
}

void frmrs232c::cancelReceive()
{
    receiveWaiting();
    if (!receiving())
        return;
    const qint64 written = receiveFile_.size();
    receiveFile_.close();
    if (!ownBackup_.isEmpty()) {
        const bool restored = putBackupBack();
        forms().prompts().msgBox(restored ? QStringLiteral("受信中止されましたので ") + inFile(fil) +
                                                QStringLiteral("はそのままで書き換えられていません")
                                          : inFile(fil) + QStringLiteral("に書き込めません 受信を中止しました"));
    } else if (written < 1) {
        forms().prompts().msgBox(QStringLiteral("受信中止されました まだ一行も受信していません ") + inFile(fil) +
                                 QStringLiteral("の中身は空です"));
    } else {
        forms().prompts().msgBox(QStringLiteral("受信中止されました ") + inFile(fil) +
                                 QStringLiteral("は途中まで受信しています"));
    }
    backToIdle();
}

void frmrs232c::MSComm1_OnComm()
{
    if (!receiving() || inReceiveBox_)
        return;
    if (MSComm1.CommEvent() != comm_event::receive) {
        const auto name = eventNames().find(MSComm1.CommEvent());
        if (name != eventNames().end())
            Text2->setText(name->second);
        return;
    }
    receiveWaiting();
}

// Handles every byte waiting, batch after batch, in order; bytes that arrive
// while one of its boxes is open are handled after it has closed.
void frmrs232c::receiveWaiting()
{
    while (receiving() && MSComm1.InBufferCount() > 0) {
        const QByteArray batch = MSComm1.InputBytes();
        qsizetype pos = 0;
        for (;;) {
            const ReceiveMachine::Stop stop = receiver_.feed(batch, pos);
            Text2->setText(receiver_.Text2());
            monitor->showWhenDue();
            if (!storeReceived()) {
                failReceive();
                return;
            }
            if (stop == ReceiveMachine::Stop::EndMark) {
                endReceive();
                return;
            }
            if (stop == ReceiveMachine::Stop::Done)
                break;
            receiveBox(QStringLiteral("road stop 13H"));
            if (!receiving())
                return;
        }
    }
    if (receiving() && !MSComm1.PortOpen())
        stopReceive(QStringLiteral("通信ポートが使えなくなりました ") + inFile(fil) +
                    QStringLiteral("は途中まで受信しています"));
}

bool frmrs232c::storeReceived() { return writeReceived(receiveFile_, receiver_.takeFileBytes()); }

bool frmrs232c::writeWhole(QFile &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size() && file.flush();
}

// A write failed, as on a full disk: the file this receive replaced comes back as
// a cancel brings it back, or stays in the backup when even that fails.
void frmrs232c::failReceive()
{
    QString message = inFile(fil) + QStringLiteral("に書き込めません 受信を中止しました");
    receiveFile_.close();
    if (!ownBackup_.isEmpty()) {
        const QString backup = inFile(ownBackup_);
        message += putBackupBack() ? QStringLiteral(" ") + backup + QStringLiteral("から元に戻しました")
                                   : QStringLiteral(" 元の中身は") + backup + QStringLiteral("に残っています");
    }
    stopReceive(message);
}

bool frmrs232c::putBackupBack()
{
    receiveFile_.close();
    std::error_code failed;
    std::filesystem::rename(nativePath(ownBackup_), nativePath(fil), failed);
    return !failed;
}

void frmrs232c::endReceive()
{
    monitorText_.print(readableFileName(fil) + QStringLiteral("   読み込み終了"));
    monitorText_.endLine();
    monitor->showNow();
    stopReceive(QStringLiteral("終了"));
}

// Ends the receive, the file closed and the window idle, then tells the user;
// what was written and any backup are kept.
void frmrs232c::stopReceive(const QString &message)
{
    backToIdle();
    receiveBox(message);
}

// What came before the device was lost is stored first, and the receive ends
// after that; while one of the receive's boxes is open, both wait until it closes.
void frmrs232c::portLost()
{
    if (!inReceiveBox_)
        receiveWaiting();
}

void frmrs232c::receiveBox(const QString &text)
{
    inReceiveBox_ = true;
    forms().prompts().msgBox(text);
    inReceiveBox_ = false;
}

void frmrs232c::backToIdle()
{
    receiveFile_.close();
    ownBackup_.clear();
    cmd受信->setBackColor(colours::buttonFace);
    cmd受信->setCaption(QStringLiteral("受信"));
    setControlsEnabled(true, {});
}
