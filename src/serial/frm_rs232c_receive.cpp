// The receive button of the transfer window and its communication events: what
// the machine control sends goes into a file, with a backup of the file replaced.
//
// A receive starts with nothing waiting: what the port held before is dropped.
// The receive file stays open across communication events. It is kept safe in
// five ways: an existing file is first copied, whole, to a backup of its own beside
// it (ReceiveBackup); every batch is flushed as soon as it is handled; a cancel or
// a failed write puts back only the backup that this receive made, while it is
// still that file, and only where the chosen path still names the file written;
// what came into a file that another program (or a save) replaced or removed
// meanwhile is kept beside it (ReceivedFile) and named; and a receive cut off by
// a lost port or a closed window keeps that backup and names it. A symbolic link is written through, the link left a
// link; a file with other names (hard links) is written through all of them and
// takes its old content back the same way; a read-only file is refused before
// anything is written. A receive ends, whatever ends it, before its box
// opens: what arrives while the box is open is neither stored nor shown.
#include "frm_rs232c.h"

#include "receive_backup.h"
#include "transfer_dialog.h"

#include "filescreen/frm_file.h"

#include "platform/canvas/colour.h"
#include "platform/files/file_attributes.h"
#include "platform/files/file_error_reason.h"
#include "platform/windows/forms.h"
#include "platform/prompts/prompts.h"

#include "platform/files/file_names.h"

#include <QDateTime>
#include <QDir>

#include <cerrno>
#include <map>

namespace {

const QString receivingCaption = QStringLiteral("受信中止");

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

// The chosen path made whole: a name the dialog gave relative to its folder is
// joined to that folder's text, which keeps the bytes of its names. Nothing is
// resolved through the current folder.
QString wholePath(const QString &chosen, const QString &folder)
{
    return QDir::isAbsolutePath(chosen) ? chosen : QDir::cleanPath(folder + u'/' + chosen);
}

QString inFile(const QString &path) { return QStringLiteral("ファイル") + readableFileName(path); }

// What the saves say of a file its owner may not write.
QString readOnlyReason() { return fileErrorReason(std::make_error_code(std::errc::permission_denied)); }

QString cannotStart(const QString &path, const QString &reason)
{
    return inFile(path) + QStringLiteral("に書き込めません (") + reason + QStringLiteral(") 受信しません");
}

// What a receive ended before its end mark left in the file.
QString receivedSoFar(qint64 written, const QString &path)
{
    return written < 1 ? QStringLiteral("まだ一行も受信していません ") + inFile(path) + QStringLiteral("の中身は空です")
                       : inFile(path) + QStringLiteral("は途中まで受信しています");
}

// What a put-back adds when the file came back with another date than it had.
QString undated(ReceiveBackup::PutBack putBack)
{
    return putBack == ReceiveBackup::PutBack::Undated ? QStringLiteral(" ただし日付は元に戻せませんでした")
                                                      : QString();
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
    fil = wholePath(*chosen, folder);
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
    if (isBackupName(fil) || isBackupName(receivedFile(fil))) {
        forms().prompts().msgBox(inFile(fil) + QStringLiteral("は受信前の控えに使う名前です 受信しません"));
        return false;
    }
    if (!portReadyFor(QStringLiteral(" 受信しません")))
        return false;
    backup_.forget();
    if (const auto attributes = fileAttributes(fil)) {
        if (*attributes & (FileAttribute::Folder | FileAttribute::System)) {
            forms().prompts().msgBox(cannotStart(fil, QStringLiteral("ファイルではありません")));
            return false;
        }
        if (*attributes & FileAttribute::ReadOnly) {
            forms().prompts().msgBox(cannotStart(fil, readOnlyReason()));
            return false;
        }
        if (const std::optional<QString> reason = backup_.make(fil, setBackupTimes)) {
            forms().prompts().msgBox(cannotStart(fil, *reason));
            return false;
        }
    }
    MSComm1.setInputLen(0);
    if (!openForWriting(receiveFile_, fil)) {
        forms().prompts().msgBox(cannotStart(fil, fileErrorReason(receiveFile_.error(), errno)));
        return false;
    }
    received_.start(fil);
    MSComm1.discardInput();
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
    stopReceive(cancelled(written));
}

// Puts the old content back, when there is a backup, and says what became of the file.
QString frmrs232c::cancelled(qint64 written)
{
    const QString soFar = QStringLiteral("受信中止されました ") + whatCame(written);
    if (!received_.inPlace())
        return soFar + keptBackup();
    if (!backup_.made())
        return soFar;
    const ReceiveBackup::PutBack putBack = putBackupBack();
    switch (putBack) {
    case ReceiveBackup::PutBack::Done:
    case ReceiveBackup::PutBack::Undated:
        return QStringLiteral("受信中止されましたので ") + inFile(fil) +
               QStringLiteral("はそのままで書き換えられていません") + undated(putBack);
    case ReceiveBackup::PutBack::Replaced: return soFar + replacedBackup();
    case ReceiveBackup::PutBack::Failed: break;
    }
    return inFile(fil) + QStringLiteral("に書き込めません 受信を中止しました") + keptBackup();
}

// The window is closed while a receive runs: the receive ends there, what came and
// the old content kept, and the user is told once.
void frmrs232c::receiveCutOff()
{
    receiveWaiting();
    if (!receiving())
        return;
    const qint64 written = receiveFile_.size();
    stopReceive(QStringLiteral("受信中に画面が閉じられたので受信を中止しました ") + whatCame(written) + keptBackup());
}

void frmrs232c::MSComm1_OnComm()
{
    if (!receiving())
        return;
    if (MSComm1.CommEvent() != comm_event::receive)
        nameEvent(MSComm1.CommEvent());
    else if (!inReceiveBox_)
        receiveWaiting();
}

// The name stays in Text2 until the next program-number line takes its place.
void frmrs232c::nameEvent(int event)
{
    const auto name = eventNames().find(event);
    if (name == eventNames().end())
        return;
    receiver_.nameEvent(name->second);
    Text2->setText(receiver_.Text2());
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
        stopReceive(QStringLiteral("通信ポートが使えなくなりました ") + whatCame(receiveFile_.size()) + keptBackup());
}

bool frmrs232c::storeReceived()
{
    const QByteArray bytes = receiver_.takeFileBytes();
    errno = 0;
    const bool stored = writeReceived(receiveFile_, bytes);
    writeError_ = errno;
    if (stored)
        received_.stored(bytes);
    return stored;
}

bool frmrs232c::writeWhole(QFile &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size() && file.flush();
}

// A write failed, as on a full disk: the file this receive replaced comes back as
// a cancel brings it back, or stays in the backup when even that fails.
void frmrs232c::failReceive()
{
    QString message = inFile(fil) + QStringLiteral("に書き込めません ");
    if (writeError_ != 0)
        message += QStringLiteral("(") + fileErrorReason(std::error_code(writeError_, std::generic_category())) +
                   QStringLiteral(") ");
    message += QStringLiteral("受信を中止しました");
    receiveFile_.close();
    if (!received_.inPlace()) {
        stopReceive(message + QStringLiteral(" ") + strayedReceive() + keptBackup());
        return;
    }
    if (backup_.made()) {
        const QString backup = inFile(backup_.path());
        const ReceiveBackup::PutBack putBack = putBackupBack();
        switch (putBack) {
        case ReceiveBackup::PutBack::Done:
        case ReceiveBackup::PutBack::Undated:
            message += QStringLiteral(" ") + backup + QStringLiteral("から元に戻しました") + undated(putBack);
            break;
        case ReceiveBackup::PutBack::Replaced: message += replacedBackup(); break;
        case ReceiveBackup::PutBack::Failed: message += keptBackup(); break;
        }
    }
    stopReceive(message);
}

ReceiveBackup::PutBack frmrs232c::putBackupBack()
{
    receiveFile_.close();
    return backup_.putBack(renameBackup, setBackupTimes);
}

QString frmrs232c::keptBackup()
{
    if (!backup_.made())
        return QString();
    if (!backup_.isOwn())
        return replacedBackup();
    return QStringLiteral(" 元の中身は") + inFile(backup_.keep()) + QStringLiteral("に残っています");
}

QString frmrs232c::replacedBackup() const
{
    return QStringLiteral(" 控えの") + inFile(backup_.path()) +
           QStringLiteral("は受信中に消されたか置き換えられたため元の中身は戻せません");
}

// The backup of a receive that came to its end mark stays as "bak$$$.$$$"; the box
// says where the old content is when it cannot.
void frmrs232c::endReceive()
{
    monitorText_.print(readableFileName(fil) + QStringLiteral("   読み込み終了"));
    monitorText_.endLine();
    monitor->showNow();
    const QString strayed = received_.inPlace() ? QString() : QStringLiteral(" ") + strayedReceive();
    const bool settled = !backup_.made() || backup_.settle();
    stopReceive(QStringLiteral("終了") + strayed + (settled ? QString() : keptBackup()));
}

QString frmrs232c::whatCame(qint64 written)
{
    return received_.inPlace() ? receivedSoFar(written, fil) : strayedReceive();
}

// What came stays, under a name of its own, when the file it went into is no
// longer the chosen path's.
QString frmrs232c::strayedReceive()
{
    const QString lost = QStringLiteral("受信中に") + inFile(fil) + QStringLiteral("がほかのファイルに置き換えられたか消されました");
    if (received_.holdsNothing())
        return lost;
    const std::optional<QString> kept = received_.keep();
    return lost + (kept ? QStringLiteral(" 受信した中身は") + inFile(*kept) + QStringLiteral("に残しました")
                        : QStringLiteral(" 受信した中身を残せませんでした"));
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
    backup_.forget();
    received_.forget();
    cmd受信->setBackColor(colours::buttonFace);
    cmd受信->setCaption(QStringLiteral("受信"));
    setControlsEnabled(true, {});
}
