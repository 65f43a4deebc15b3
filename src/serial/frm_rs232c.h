#pragma once

#include "data_kind.h"
#include "iso_send.h"
#include "monitor_view.h"
#include "receive_backup.h"
#include "received_file.h"
#include "receive_machine.h"

#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/serial/serial_control.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>

#include <functional>
#include <initializer_list>

// The transfer window: its serial control `MSComm1`, opened with fixed defaults
// whenever the window is loaded; the status line of the port's settings; the
// settings window behind 設定; and the hand-over mailboxes through which the
// editors open it: `Tag` (`senddir`, the folder to send from), `cmd送信.Tag`
// (`sendname`, the file name) and `Command3.Tag` (`frommemo`: "out-memo" sends at
// once on activation, "memo" sends 終了 and 編集 back to the simple editor).
// 送信 sends a file in ISO code; 受信 records what the machine control sends.
class frmrs232c : public Form {
public:
    static constexpr const char *formName = "frmrs232c";
    explicit frmrs232c(Forms &forms);

    CommandButton *cmd受信;
    CommandButton *cmd送信;
    CommandButton *Command3;
    CommandButton *Command5;
    CommandButton *cmd終了;
    Label *Label1;
    Label *Label2;
    // Shown under the status line while the port cannot be opened: the port, its
    // device and why.
    Label *portFailure;
    QLineEdit *Text2;
    const MonitorText &monitorText() const { return monitorText_; }
    // What sending and receiving print: the line count, the lines still to send
    // and the monitor area below them.
    Label *totalLines;
    Label *remainingLines;
    MonitorView *monitor;
    SerialControl MSComm1;
    // The file being sent or received.
    QString fil;
    // Writes received bytes to the receive file and flushes them; false when not
    // all of them reached it, errno then the system's error (0 when it gave none).
    // Replaceable, so that a full disk can be tried.
    std::function<bool(QFile &file, const QByteArray &bytes)> writeReceived = writeWhole;
    // Renames a receive's backup over the file it puts back. Replaceable, so that a
    // volume that drops the time across a rename can be tried.
    BackupRename renameBackup = renameReplacing;
    // Sets the times of the backup and of the file put back. Replaceable, so that a
    // volume that drops a change of the modification time alone can be tried.
    TimeSetting setBackupTimes = setTimesOfFile;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;
    void Command3_Click();
    void cmd終了_Click();
    void Command5_Click();
    void cmd送信_Click();
    void cmd受信_Click();
    void MSComm1_OnComm();

    // The receive running: the receive button reads "受信中止".
    bool receiving() const;

private:
    // Enables or disables every control of the window but the given ones.
    void setControlsEnabled(bool enabled, std::initializer_list<QWidget *> except);

    // Sending.
    void sendChosenFile(const DataKind &kind);
    std::optional<QStringList> linesToSend();
    bool transmit(const QStringList &lines, const iso::SendPlan &plan);
    // Puts one block on the line within the per-line limit, painting meanwhile.
    bool sendBlock(const QByteArray &bytes);
    void abortSend();
    void sendDone(int lineCount);
    void restoreAfterSend();
    void keepPainting();
    void clearPrinting();

    // Receiving.
    void startReceive();
    bool beginReceive();
    void cancelReceive();
    // Puts the old content back after a cancel; the cancel's message.
    QString cancelled(qint64 written);
    void receiveWaiting();
    // Shows the name of a communication event other than a receive in Text2.
    void nameEvent(int event);
    bool storeReceived();
    void failReceive();
    // Puts the backup this receive made back in place of the receive file.
    ReceiveBackup::PutBack putBackupBack();
    // Keeps the backup this receive made under a name of its own and says where
    // the old content is; empty when this receive made none.
    QString keptBackup();
    // Says that the backup is no longer the file this receive made.
    QString replacedBackup() const;
    // What the receive left where: that it was received in part (receivedSoFar),
    // or, when the chosen path no longer names the file it wrote, that the file
    // was replaced or removed and where what came is kept.
    QString whatCame(qint64 written);
    QString strayedReceive();
    // The window closes, maybe during a receive.
    void receiveCutOff();
    void endReceive();
    void stopReceive(const QString &message);
    // The box is shown with incoming bytes left waiting until it closes.
    void receiveBox(const QString &text);
    void backToIdle();
    void portLost();


    void setPortDefaults();
    void openPortIfClosed();
    // Opens the port for a transfer; false, after the port's message and the
    // transfer's own ending, when it cannot be opened.
    bool portReadyFor(const QString &ending);
    // Writes the status line and shows or hides the port's failure under it.
    void writeStatusLine();
    QString portFailureText() const;
    // Shows the simple editor again when it opened this window to send its text,
    // and clears its mark; false when it did not.
    bool backToSimpleEditor();
    static bool writeWhole(QFile &file, const QByteArray &bytes);

    bool sending_ = false;
    QElapsedTimer paintClock_;
    MonitorText monitorText_;
    ReceiveMachine receiver_{monitorText_};
    QFile receiveFile_;
    // The backup this receive made of the file it replaces.
    ReceiveBackup backup_;
    ReceivedFile received_;
    // The system's error of the last failed write to the receive file (errno), or 0.
    int writeError_ = 0;
    // A box of the receive is open: arriving bytes wait.
    bool inReceiveBox_ = false;
};
