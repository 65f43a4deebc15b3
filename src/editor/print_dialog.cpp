#include "print_dialog.h"
#include "program_text_file.h"

#include "platform/prompts/file_dialogs.h"
#include "platform/prompts/print_progress.h"
#include "platform/printing/print_queue.h"
#include "platform/prompts/prompts.h"
#include "platform/printing/text_printing.h"
#include "platform/files/file_names.h"

#include <QPageSize>
#include <QPrinter>

#include <memory>

namespace {

QString failureMessage(const QString &name, const QString &reason = {})
{
    QString text = QStringLiteral("印刷できませんでした\r\n") + name;
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    return text;
}

bool toPdfFile(const QPrinter &printer) { return printer.outputFormat() == QPrinter::PdfFormat; }

// The paper as the print system names it: the printer's page size, unless it is
// one of the user's own.
QString mediaOf(const QPrinter &printer)
{
    const QPageSize size = printer.pageLayout().pageSize();
    return size.id() == QPageSize::Custom ? QString() : size.key();
}

QString sidesOf(const QPrinter &printer)
{
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide: return QStringLiteral("two-sided-long-edge");
    case QPrinter::DuplexShortSide: return QStringLiteral("two-sided-short-edge");
    case QPrinter::DuplexAuto:
        return printer.pageLayout().orientation() == QPageLayout::Portrait ? QStringLiteral("two-sided-long-edge")
                                                                          : QStringLiteral("two-sided-short-edge");
    case QPrinter::DuplexNone: break;
    }
    return QStringLiteral("one-sided");
}

// The finished PDF to its file, which it replaces only whole, or to the printer's
// queue with the copies chosen; why it did not get there.
std::optional<QString> handedOver(const QPrinter &printer, const QByteArray &pdf)
{
    if (toPdfFile(printer))
        return fileUnwritten(printer.outputFileName(), pdf);
    return queueRefusal({printer.printerName(), printer.docName(), pdf, printer.copyCount(), printer.collateCopies(),
                         mediaOf(printer), sidesOf(printer)});
}

// Prints the pages chosen on the printer while its progress is shown; the failure
// message, after the progress has gone, when it fails. A print stopped by the user
// says nothing.
std::optional<QString> printFailure(FileDialogs &dialogs, const QPrinter &printer, TextPdf &pdf)
{
    const QString name = toPdfFile(printer) ? readableFileName(printer.outputFileName()) : printer.printerName();
    const std::vector<int> printed = printedPages(pdf.pageCount(), pageChoiceOf(printer));
    if (printed.empty())
        return failureMessage(name, QStringLiteral("%1 ページ目はありません (全 %2 ページ)")
                                      .arg(printer.fromPage())
                                      .arg(pdf.pageCount()));
    const std::unique_ptr<PrintProgress> progress = dialogs.printProgress();
    switch (pdf.make(printed, *progress)) {
    case PrintEnd::Stopped: return std::nullopt;
    case PrintEnd::Failed: return failureMessage(name);
    case PrintEnd::Printed: break;
    }
    const auto why = handedOver(printer, pdf.bytes());
    return why ? std::optional(failureMessage(name, *why)) : std::nullopt;
}

}

void printWithDialog(FileDialogs &dialogs, Prompts &prompts, const QString &text, const QFont &font)
{
    QPrinter printer;
    auto pdf = std::make_unique<TextPdf>(printer, text, font);
    if (!dialogs.setUpPrinter(printer, pdf->pageCount()))
        return;
    if (!pdf->fits(printer))
        pdf = std::make_unique<TextPdf>(printer, text, font);
    if (const auto failure = printFailure(dialogs, printer, *pdf))
        prompts.msgBox(*failure);
}
