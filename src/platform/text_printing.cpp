/*
 * Prints text page by page through a PagedDevice, which gives a printer and an in-memory PDF
 * writer the same path. printTextPages() begins the painter, lays the text out for the device and
 * has the chosen pages drawn, and it aborts the device unless the print ends complete. The two
 * public entry points differ in the device they wrap and in what abort does.
 */
#include "text_printing.h"
#include "print_progress.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

PrintEnd printedPagesOf(const PagedDevice &paged, QPainter &painter, const TextPages &pages,
                        const std::vector<int> &printed, PrintProgress &progress)
{
    progress.start(int(printed.size()));
    for (std::size_t i = 0; i < printed.size(); ++i) {
        // newPage() runs only between pages, as the painter's begin has already started the first:
        // three pages need two calls.
        if (i > 0 && !paged.newPage())
            return PrintEnd::Failed;
        pages.draw(painter, printed[i]);
        // Asked after the last page too, so a stop at that point still counts as stopped.
        if (!progress.carryOn(int(i) + 1))
            return PrintEnd::Stopped;
    }
    // Ending the painter completes the output, so a failure here fails the print even though every
    // page was drawn.
    return painter.end() ? PrintEnd::Printed : PrintEnd::Failed;
}

QSizeF paintedPage(const QPagedPaintDevice &device, int resolution)
{
    return device.pageLayout().paintRectPixels(resolution).size();
}

}

PageChoice pageChoiceOf(const QPrinter &printer)
{
    PageChoice choice;
    choice.fromPage = printer.fromPage();
    choice.toPage = printer.toPage();
    // One copy when the printer multiplies them itself; otherwise 3 copies asked for would come
    // out as 9.
    choice.copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    choice.collate = printer.collateCopies();
    choice.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    return choice;
}

PrintEnd printTextPages(const PagedDevice &paged, const QString &text, const QFont &font, const PageChoice &choice,
                        PrintProgress &progress)
{
    QPainter painter;
    if (!painter.begin(&paged.device)) {
        paged.abort();
        return PrintEnd::Failed;
    }
    const TextPages pages(text, font, &paged.device, paged.page);
    const PrintEnd end = printedPagesOf(paged, painter, pages, printedPages(pages.count(), choice), progress);
    if (end != PrintEnd::Printed)
        paged.abort();
    return end;
}

PrintEnd printPlainText(QPrinter &printer, const QString &text, const QFont &font, PrintProgress &progress)
{
    const PagedDevice paged{printer, paintedPage(printer, printer.resolution()), [&printer] { return printer.newPage(); },
                            [&printer] { printer.abort(); }};
    return printTextPages(paged, text, font, pageChoiceOf(printer), progress);
}

std::optional<QByteArray> plainTextPdf(const QPrinter &printer, const QString &text, const QFont &font,
                                       PrintProgress &progress)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setResolution(printer.resolution());
    // Resolution and layout must be set before paintedPage() measures the writer below, or the
    // text would be laid out for another page size.
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    // Nothing reaches a file before the print has ended: a stopped one has nothing
    // to throw away.
    const PagedDevice paged{writer, paintedPage(writer, writer.resolution()), [&writer] { return writer.newPage(); },
                            [] {}};
    // A failed print gives nothing as well, so a caller that must tell it from a stop cannot do so
    // from the result.
    if (printTextPages(paged, text, font, pageChoiceOf(printer), progress) != PrintEnd::Printed)
        return std::nullopt;
    return bytes;
}
