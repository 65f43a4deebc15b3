#include "print_dialog.h"
#include "program_text_file.h"

#include "platform/file_dialogs.h"
#include "platform/print_progress.h"
#include "platform/prompts.h"
#include "platform/text_printing.h"
#include "runtime/file_names.h"

#include <QPrinter>

namespace {

QString printFailure(const QString &name, const QString &reason = {})
{
    QString text = QStringLiteral("印刷できませんでした\r\n") + name;
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    return text;
}

// The PDF is made whole in memory first, so that a stopped print leaves no file and
// one that cannot be written leaves the file as it was.
void printToPdf(QPrinter &printer, Prompts &prompts, const QString &text, const QFont &font,
                PrintProgress &progress)
{
    const auto pdf = plainTextPdf(printer, text, font, progress);
    if (!pdf)
        return;
    const QString path = printer.outputFileName();
    if (const auto why = fileUnwritten(path, *pdf))
        prompts.msgBox(printFailure(readableFileName(path), *why));
}

}

void printWithDialog(FileDialogs &dialogs, Prompts &prompts, const QString &text, const QFont &font)
{
    QPrinter printer;
    if (!dialogs.setUpPrinter(printer))
        return;
    const std::unique_ptr<PrintProgress> progress = dialogs.printProgress();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        printToPdf(printer, prompts, text, font, *progress);
    else if (printPlainText(printer, text, font, *progress) == PrintEnd::Failed)
        prompts.msgBox(printFailure(printer.printerName()));
}
