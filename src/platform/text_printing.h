#pragma once

#include "text_pages.h"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class PrintProgress;
class QPaintDevice;
class QPrinter;

// How a print ended: every page printed, stopped by the user, or failed.
enum class PrintEnd { Printed, Stopped, Failed };

// The pages and copies chosen in the printer's dialog. Copies are the program's to
// make only where the printer does not make them itself, as a PDF file does not.
PageChoice pageChoiceOf(const QPrinter &printer);

// A device that prints page by page: its pages are `page` big (in its pixels);
// `newPage` ends one page and starts the next, false when it fails; `abort` throws
// away what the print has made so far.
struct PagedDevice {
    QPaintDevice &device;
    QSizeF page;
    std::function<bool()> newPage;
    std::function<void()> abort;
};

// Prints the pages of the text chosen on the device. The progress hears of each
// page printed and may stop the print; a print that is stopped or fails is
// aborted.
PrintEnd printTextPages(const PagedDevice &paged, const QString &text, const QFont &font, const PageChoice &choice,
                        PrintProgress &progress);

// Prints plain text (TextPages) on the printer with the pages, copies and order
// chosen in its dialog.
PrintEnd printPlainText(QPrinter &printer, const QString &text, const QFont &font, PrintProgress &progress);

// The PDF file that the printer, set to write one, would write of the text, made in
// memory with the printer's page, resolution and document name; nothing when the
// print is stopped.
std::optional<QByteArray> plainTextPdf(const QPrinter &printer, const QString &text, const QFont &font,
                                       PrintProgress &progress);
