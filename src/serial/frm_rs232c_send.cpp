// The send button of the transfer window: one file in ISO code to the machine control.
#include "frm_rs232c.h"

#include "transfer_dialog.h"

#include "shell/frm_menu.h"

#include "platform/canvas/colour.h"
#include "platform/windows/forms.h"
#include "platform/files/path_extension.h"
#include "platform/files/program_folder.h"
#include "platform/prompts/prompts.h"

#include "platform/files/file_names.h"
#include "runtime/number_text.h"
#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

const QString sendingCaption = QStringLiteral("送信中");
// While a block waits, the windows repaint this often.
constexpr qint64 paintSliceMs = 16;
// The remaining count and the monitor start again every this many lines.
constexpr int linesPerPage = 40;

const QString lineFailure = QStringLiteral("NCが受信になっていないかケーブルがつながれていないか\r"
                                           "通信が異常です 処理を中断終了します");

// The machine code of the selected machine, or of the fourth when none of the
// first three is selected.
QString machineCode(frmMenu &menu)
{
    for (int index = 0; index < 3; ++index)
        if (menu.Option1[index]->Value())
            return menu.Option1[index]->Caption();
    return menu.Option1[3]->Caption();
}

}

void frmrs232c::cmd送信_Click()
{
    if (receiving()) {
        forms().prompts().msgBox(QStringLiteral("受信中は送信できません"));
        return;
    }
    if (cmd送信->Caption() == sendingCaption)
        return;
    const std::optional<DataKind> kind = kindmenu(forms().prompts(), QStringLiteral("出力データ種類選択"));
    if (kind)
        sendChosenFile(*kind);
    restoreAfterSend();
}

void frmrs232c::sendChosenFile(const DataKind &kind)
{
    const QString sendname = cmd送信->Tag.get();
    const QString folder = Tag.get().isEmpty() ? programFolder() : Tag.get();
    const QString extension = pathExtension(sendname).value_or(machineCode(forms().get<frmMenu>()));
    const std::optional<QString> chosen = forms().dialogs().open(
        transferDialog(kind, QStringLiteral("送信ファイル選択画面"), folder, extension, sendname));
    if (!chosen || chosen->isEmpty())
        return;
    fil = *chosen;
    if (!portReadyFor(QStringLiteral("\r\n送信を終了します")))
        return;
    cmd送信->setBackColor(colours::yellow);
    cmd送信->setCaption(sendingCaption);
    setControlsEnabled(false, {cmd送信, Label1});
    const std::optional<QStringList> lines = linesToSend();
    if (!lines)
        return;
    const int last = iso::lastLineKept(*lines);
    totalLines->setCaption(QStringLiteral("総行数") + Str(last + 1));
    const std::variant<iso::SendPlan, QString> plan = iso::planSend(*lines, last, kind);
    if (const QString *refusal = std::get_if<QString>(&plan)) {
        forms().prompts().msgBox(*refusal);
        return;
    }
    sending_ = true;
    const bool sent = transmit(*lines, std::get<iso::SendPlan>(plan));
    sending_ = false;
    if (sent)
        sendDone(last + 1);
    else
        abortSend();
}

// The file's lines, at most the first 39,999 when the user agrees; nothing, after
// a message, when there is nothing to send.
std::optional<QStringList> frmrs232c::linesToSend()
{
    const QString file = QStringLiteral("ファイル") + readableFileName(fil);
    QStringList lines;
    try {
        lines = readTextLines(fil);
    } catch (const RunError &) {
        forms().prompts().msgBox(file + QStringLiteral("が読めません\r\n送信を終了します"));
        return std::nullopt;
    }
    if (lines.isEmpty()) {
        forms().prompts().msgBox(file + QStringLiteral("は空です"));
        return std::nullopt;
    }
    if (lines.size() > iso::maxSendLines) {
        const QString text = file + QStringLiteral("は39999行を超えています 先頭の39999行だけ送信します");
        if (forms().prompts().msgBox(text, msg::OkCancel) != msg::Ok)
            return std::nullopt;
        lines.resize(iso::maxSendLines);
    }
    return lines;
}

bool frmrs232c::transmit(const QStringList &lines, const iso::SendPlan &plan)
{
    if (!sendBlock(iso::markBlock()))
        return false;
    for (int index = plan.first; index <= plan.last; ++index) {
        if (index % linesPerPage == 0) {
            remainingLines->setCaption(QStringLiteral("残り行数") + Str(plan.last - index));
            monitorText_.clear();
        }
        monitorText_.print(lines[index]);
        monitorText_.endLine();
        keepPainting();
        if (!sendBlock(iso::block(lines[index])))
            return false;
    }
    if (plan.endMark && !sendBlock(iso::markBlock()))
        return false;
    // The last blocks may still wait in the device: the send is done when they are out.
    return MSComm1.drainOutput(lineStallMs, [this] { keepPainting(); });
}

// Each block must be out within the line's six seconds, held flow control included.
bool frmrs232c::sendBlock(const QByteArray &bytes)
{
    const QDeadlineTimer limit(lineStallMs);
    const auto slice = [&] { return int(std::min(paintSliceMs, limit.remainingTime())); };
    try {
        bool out = MSComm1.Output(bytes, slice());
        while (!out && MSComm1.PortOpen() && !limit.hasExpired()) {
            keepPainting();
            out = MSComm1.Output(QByteArray(), slice());
        }
        return out;
    } catch (const RunError &) {
        return false;
    }
}

void frmrs232c::abortSend()
{
    if (MSComm1.PortOpen())
        MSComm1.discardOutput();
    clearPrinting();
    cmd送信->setBackColor(colours::buttonFace);
    cmd送信->setCaption(QString());
    forms().prompts().msgBox(lineFailure);
}

void frmrs232c::sendDone(int lineCount)
{
    cmd送信->setBackColor(colours::buttonFace);
    cmd送信->setCaption(QString());
    const QString done = readableFileName(fil) + QStringLiteral("  総行数") + Str(lineCount) + QStringLiteral("   送信完了");
    monitorText_.print(done);
    monitorText_.endLine();
    remainingLines->setCaption(QStringLiteral("残り行数") + Str(0));
    monitor->showNow();
    forms().prompts().msgBox(done);
}

void frmrs232c::restoreAfterSend()
{
    cmd送信->setBackColor(colours::buttonFace);
    cmd送信->setCaption(QStringLiteral("送信"));
    setControlsEnabled(true, {});
}

// The windows repaint while a send runs; the user's input waits until it has ended.
void frmrs232c::keepPainting()
{
    if (!paintClock_.isValid() || paintClock_.elapsed() >= paintSliceMs) {
        monitor->showNow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        paintClock_.start();
    }
}

void frmrs232c::clearPrinting()
{
    monitorText_.clear();
    totalLines->setCaption(QString());
    remainingLines->setCaption(QString());
    monitor->showNow();
}
