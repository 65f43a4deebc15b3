/*
 * Lays text out against a PDF writer set up like the printer, then paints the chosen pages through
 * it into a byte array. The painting loop knows the device only as a paint device and a function
 * for the next page, and it reports to the progress object after each page. Layout happens at
 * construction, so a later change of the printer's pages shows up only through fits.
 */
#include "text_printing.h"
#include "platform/prompts/print_progress.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {

// Sets the writer's pages as the printer's, and gives the part of a page printed on.
QSizeF setAsPrinter(QPdfWriter &writer, const QPrinter &printer)
{
    writer.setPdfVersion(printer.pdfVersion());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    return writer.pageLayout().paintRectPixels(writer.resolution()).size();
}

}

PageChoice pageChoiceOf(const QPrinter &printer)
{
    PageChoice choice;
    choice.fromPage = printer.fromPage();
    choice.toPage = printer.toPage();
    choice.copies = printer.outputFormat() == QPrinter::PdfFormat ? printer.copyCount() : 1;
    choice.collate = printer.collateCopies();
    choice.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    return choice;
}

PrintEnd printTextPages(const PagedDevice &paged, const TextPages &pages, const std::vector<int> &printed,
                        PrintProgress &progress)
{
    QPainter painter;
    if (!painter.begin(&paged.device))
        return PrintEnd::Failed;
    progress.start(int(printed.size()));
    for (std::size_t i = 0; i < printed.size(); ++i) {
        // Beginning the painter already opens the first page, so a new one is asked for only
        // between pages.
        if (i > 0 && !paged.newPage())
            return PrintEnd::Failed;
        pages.draw(painter, printed[i]);
        // The last page is followed by this check too, so a cancel seen there still ends as
        // Stopped.
        if (!progress.carryOn(int(i) + 1))
            return PrintEnd::Stopped;
    }
    // Ending the painter completes the PDF, so a failure here fails the whole print.
    return painter.end() ? PrintEnd::Printed : PrintEnd::Failed;
}

// The members depend on their declaration order: the writer needs the buffer, and setAsPrinter
// runs as an argument of pages_, so the writer has its resolution and page layout before the text
// is measured on it.
TextPdf::TextPdf(const QPrinter &printer, const QString &text, const QFont &font)
    : buffer_(&bytes_), writer_(&buffer_), pages_(text, font, &writer_, setAsPrinter(writer_, printer))
{
    buffer_.open(QIODevice::WriteOnly);
}

bool TextPdf::fits(const QPrinter &printer) const
{
    return writer_.resolution() == printer.resolution() && writer_.pageLayout() == printer.pageLayout();
}

PrintEnd TextPdf::make(const std::vector<int> &printed, PrintProgress &progress)
{
    const PagedDevice paged{writer_, [this] { return writer_.newPage(); }};
    return printTextPages(paged, pages_, printed, progress);
}
