#pragma once

#include "text_pages.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPdfWriter>
#include <QString>

#include <functional>
#include <vector>

class PrintProgress;
class QPaintDevice;
class QPrinter;

// How a print ended: every page printed, stopped by the user, or failed.
enum class PrintEnd { Printed, Stopped, Failed };

// The pages and copies chosen in the printer's dialog. Copies are the program's to
// make only in a PDF file; a print system makes them itself.
PageChoice pageChoiceOf(const QPrinter &printer);

// A device that prints page by page; `newPage` ends one page and starts the next,
// false when it fails.
struct PagedDevice {
    QPaintDevice &device;
    std::function<bool()> newPage;
};

// Prints `printed` (page indexes as printedPages gives them) of the pages on the
// device. The progress hears of each page printed and may stop the print.
PrintEnd printTextPages(const PagedDevice &paged, const TextPages &pages, const std::vector<int> &printed,
                    PrintProgress &progress);

// Plain text laid out (TextPages) on the pages of a printer, as the PDF that it
// prints, made whole in memory: nothing reaches a file or a print queue before
// every page is made, and a stopped print has nothing to throw away.
class TextPdf {
public:
    // The text on the pages, at the resolution, of the printer as it is set now,
    // with its document name.
    TextPdf(const QPrinter &printer, const QString &text, const QFont &font);

    int pageCount() const { return pages_.count(); }
    // Whether the printer still has the pages the text was laid out on.
    bool fits(const QPrinter &printer) const;
    // Makes the PDF of the pages `printed`, in that order, once.
    PrintEnd make(const std::vector<int> &printed, PrintProgress &progress);
    // The PDF once made.
    const QByteArray &bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfWriter writer_;
    TextPages pages_;
};
